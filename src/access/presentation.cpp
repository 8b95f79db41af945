// Presentation: deprecated and blinking elements, ascii art and the link
// that lets a reader skip it, and style sheets that need testing.
#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"

namespace ordane {

namespace {

struct DeprecatedTag {
  TagId tag;
  int code;
};

constexpr DeprecatedTag deprecated_tags[] = {
//  tag           message
  { tag_applet,   checkpoint_deprecated_applet   },
  { tag_basefont, checkpoint_deprecated_basefont },
  { tag_center,   checkpoint_deprecated_center   },
  { tag_dir,      checkpoint_deprecated_dir      },
  { tag_font,     checkpoint_deprecated_font     },
  { tag_isindex,  checkpoint_deprecated_isindex  },
  { tag_menu,     checkpoint_deprecated_menu     },
  { tag_s,        checkpoint_deprecated_s        },
  { tag_strike,   checkpoint_deprecated_strike   },
  { tag_u,        checkpoint_deprecated_u        },
};

// Drawings made of characters: many lines, or a run of one character.
constexpr int ascii_art_lines = 6;
constexpr std::size_t ascii_art_run = 5;

bool looks_like_ascii_art(std::string_view text) {
  if (text.size() < 2) return false;
  int newlines = 0;
  std::size_t run = 0;
  char previous = 0;
  for (std::size_t at = 1; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\n') ++newlines;
    run = at > 1 && c == previous ? run + 1 : 1;
    previous = c;
    if (run >= ascii_art_run) return true;
  }
  return newlines > ascii_art_lines;
}

// A skip link around the art: an href two nodes before it, and a link
// after it whose name that href names. Two or more count as a way past it.
int count_skip_links(const Node& element) {
  int count = 0;
  const Attribute* href = nullptr;
  if (element.prev && element.prev->prev) {
    for (const Attribute* attribute = element.prev->prev->attributes; attribute; attribute = attribute->next) {
      if (!attribute->spec || attribute->spec->id != attribute_href || !attribute->value()) continue;
      ++count;
      href = attribute;
    }
  }
  if (count != 1 || !has_tag(element.next, tag_a)) return count;
  for (const Attribute* attribute = element.next->attributes; attribute; attribute = attribute->next) {
    if (!attribute->spec || attribute->spec->id != attribute_name || !attribute->value()) continue;
    if (href->value()->find(*attribute->value()) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace

void check_deprecated(AccessDocument& doc, Node& element) {
  if (!runs_at(doc, 2) || !element.tag) return;
  for (const DeprecatedTag& row : deprecated_tags)
    if (row.tag == element.tag->id) report_access(doc, &element, row.code);
}

void check_blink(AccessDocument& doc, Node& element) {
  if (runs_at(doc, 2) && is_text(element.content) && !is_blank(text_of(doc, element.content)))
    report_access(doc, &element, checkpoint_blink_marquee);
}

void check_ascii_art(AccessDocument& doc, Node& element) {
  // A drawing is told by its lines, so the whole text counts, not only its
  // first bytes.
  if (!runs_at(doc, 2) || !looks_like_ascii_art(whole_text_of(doc, element.content))) return;
  report_access(doc, &element, checkpoint_ascii_art_needs_description);
  if (count_skip_links(element) < 2) report_access(doc, &element, checkpoint_skip_ascii_art);
}

void check_style_sheet_link(AccessDocument& doc, Node& link) {
  if (!runs_at(doc, 1)) return;
  const Attribute* rel = find_attribute(link, attribute_rel);
  const Attribute* type = find_attribute(link, attribute_type);
  if (rel && rel->value() && find_nocase(*rel->value(), "stylesheet") != std::string_view::npos && type && type->value())
    report_access(doc, &link, checkpoint_style_sheet_link);
}

void check_style_element(AccessDocument& doc, Node& style) {
  check_colors(doc, style);
  if (runs_at(doc, 1)) report_access(doc, &style, checkpoint_style_sheet_element);
}

}  // namespace ordane
