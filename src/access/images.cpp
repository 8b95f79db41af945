// Images, client-side image maps and their areas: alt text, long
// descriptions and the d-link that may stand in for one, server-side maps.
#include <vector>

#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"
#include "parser/parser.h"

namespace ordane {

namespace {

constexpr std::size_t good_alt_limit = 150;     // a good alt text is shorter
constexpr std::size_t suspect_alt_limit = 151;  // from here an alt text is too long
constexpr int narrow_image = 30;
constexpr int wide_image = 150;
constexpr int low_image = 30;

struct ImageFacts {
  bool has_alt = false;
  bool has_long_description = false;
  bool narrow = false;
  bool wide = false;
  bool low = false;
  bool server_map = false;
};

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// A written alt attribute is alt text even when it is empty: HTML reads a
// bare alt, or alt="", as the empty text that marks a decorative image,
// and the attribute scanner keeps both as an attribute without a value.
void judge_alt(AccessDocument& doc, Node& img, const Attribute& alt, ImageFacts& facts) {
  const std::string_view text = value_of(&alt);
  const std::size_t length = character_count(text);
  const bool placeholder = contains(text, "image") || contains(text, "photo");
  const bool file_size = ends_with(text, "bytes");
  const bool file_name = is_image_file(text);
  if (length < good_alt_limit && !placeholder && !contains(text, "object") && !file_size && !file_name) {
    facts.has_alt = true;
    return;
  }
  if (length >= suspect_alt_limit) {
    report_access(doc, &img, checkpoint_alt_too_long);
    facts.has_alt = true;
    return;
  }
  int code = 0;
  if (file_name)
    code = checkpoint_alt_is_file_name;
  else if (placeholder)
    code = checkpoint_alt_is_placeholder;
  else if (file_size)
    code = checkpoint_alt_is_file_size;
  if (!code) return;
  report_access(doc, &img, code);
  facts.has_alt = true;
}

ImageFacts scan_image_attributes(AccessDocument& doc, Node& img) {
  ImageFacts facts;
  for (const Attribute* attribute = img.attributes; attribute; attribute = attribute->next) {
    if (!attribute->spec) continue;
    const bool valued = attribute->value().has_value();
    switch (attribute->spec->id) {
      case attribute_alt: judge_alt(doc, img, *attribute, facts); break;
      case attribute_width:
        if (!valued) break;
        if (decimal_value(*attribute->value()) < narrow_image) facts.narrow = true;
        if (decimal_value(*attribute->value()) > wide_image) facts.wide = true;
        break;
      case attribute_height:
        if (valued && decimal_value(*attribute->value()) < low_image) facts.low = true;
        break;
      case attribute_longdesc:
        if (valued && character_count(*attribute->value()) > 1) facts.has_long_description = true;
        break;
      case attribute_ismap: facts.server_map = true; break;
      default: break;
    }
  }
  return facts;
}

// A d-link is a link whose text is the single letter d, right after the
// image or after one non-element node that follows it.
bool is_d_link(AccessDocument& doc, const Node* node) {
  if (!has_tag(node, tag_a) || !is_text(node->content)) return false;
  const std::string_view text = text_of(doc, node->content);
  return text == "d" || text == "D";
}

struct DLinkSearch {
  bool found = false;
  Node* last_seen = nullptr;  // where the image's own messages are placed
};

DLinkSearch search_d_link(AccessDocument& doc, Node& img) {
  DLinkSearch search{false, &img};
  if (!img.next) return search;
  search.last_seen = img.next;
  search.found = is_d_link(doc, img.next);
  if (search.found || is_element(img.next) || !img.next->next) return search;
  search.last_seen = img.next->next;
  search.found = is_d_link(doc, search.last_seen);
  return search;
}

}  // namespace

void check_image(AccessDocument& doc, Node& img) {
  if (!runs_at(doc, 1)) return;
  const ImageFacts facts = scan_image_attributes(doc, img);
  const DLinkSearch d_link = search_d_link(doc, img);
  Node* at = d_link.last_seen;
  if (!facts.has_alt) report_access(doc, at, checkpoint_img_missing_alt);
  // A small image (low, and narrow or wide) needs no long description.
  const bool small = !facts.has_long_description && facts.low && (facts.narrow || facts.wide);
  if (!small) {
    if (d_link.found && !facts.has_long_description) report_access(doc, at, checkpoint_img_missing_longdesc);
    if (facts.has_long_description && !d_link.found) report_access(doc, at, checkpoint_img_missing_dlink);
    if (!facts.has_long_description && !d_link.found)
      report_access(doc, at, checkpoint_img_missing_longdesc_and_dlink);
  }
  if (facts.server_map) {
    report_access(doc, at, checkpoint_server_map_needs_conversion);
    report_access(doc, at, checkpoint_server_map_needs_text_links);
  }
}

// New windows, then the alt text; an alt written without a value counts.
void check_area(AccessDocument& doc, Node& area) {
  if (runs_at(doc, 2)) {
    for (const Attribute* attribute = area.attributes; attribute; attribute = attribute->next)
      if (attribute->spec && attribute->spec->id == attribute_target) check_new_window(doc, area, *attribute);
  }
  if (runs_at(doc, 1) && !find_attribute(area, attribute_alt)) report_access(doc, &area, checkpoint_area_missing_alt);
}

bool LinkTargets::contains(AccessDocument& doc, std::string_view href) {
  if (!hrefs_) {
    std::vector<std::string_view> found;
    for (Node* node = doc.root.content; node; node = next_in_document_order(node, doc.root)) {
      if (!has_tag(node, tag_a) || !is_element(node)) continue;
      const Attribute* link = find_attribute(*node, attribute_href);
      if (link && link->value()) found.push_back(*link->value());
    }
    hrefs_.emplace(found.begin(), found.end(), found.size());
  }
  return hrefs_->count(href) != 0;
}

// Every area of a client-side map should be repeated as a text link.
void check_client_map(AccessDocument& doc, Node& map, LinkTargets& targets) {
  for (Node* child = map.content; child; child = child->next) {
    if (!has_tag(child, tag_area)) continue;
    const Attribute* href = find_attribute(*child, attribute_href);
    if (!href || !href->value()) continue;
    if (!targets.contains(doc, *href->value())) report_access(doc, &map, checkpoint_client_map_missing_text_links);
  }
}

}  // namespace ordane
