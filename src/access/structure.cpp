// Document structure: lists used for layout, headings out of order or used
// to format text, paragraphs that look like headings, and the language of
// the page.
#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"

namespace ordane {

namespace {

// A heading of more than this many words formats text rather than heads it.
constexpr int most_heading_words = 20;

int word_count(std::string_view text) {
  int words = 1;
  for (const char c : text)
    if (is_white(static_cast<unsigned char>(c))) ++words;
  return words;
}

bool has_only_elements(const Node& node) {
  for (const Node* child = node.content; child; child = child->next)
    if (!is_element(child)) return false;
  return true;
}

// The first later sibling heading at this level or above decides: it may
// go one level deeper, no more. A scan passes only nodes of lower level, so
// no node is passed by more than six scans.
bool is_followed_by_skipped_level(const Node& heading) {
  const int level = heading_level(&heading);
  for (const Node* sibling = heading.next; sibling; sibling = sibling->next) {
    const int next_level = heading_level(sibling);
    if (next_level >= level) return next_level > level + 1;
  }
  return false;
}

}  // namespace

void check_list(Document& doc, Node& element) {
  if (has_tag(&element, tag_ol) && !has_tag(element.content, tag_li))
    report_access(doc, &element, checkpoint_list_usage_ol);
  if (has_tag(&element, tag_ul) && !has_tag(element.content, tag_li))
    report_access(doc, &element, checkpoint_list_usage_ul);
  if (has_tag(&element, tag_li) && !has_tag(element.parent, tag_ol) && !has_tag(element.parent, tag_ul))
    report_access(doc, &element, checkpoint_list_usage_li);
}

void check_heading(Document& doc, Node& heading) {
  if (!runs_at(doc, 2)) return;
  const bool formats_text = heading.content && !is_element(heading.content) &&
                            word_count(text_of(doc, heading.content)) > most_heading_words;
  if (is_followed_by_skipped_level(heading)) report_access(doc, &heading, checkpoint_headings_improperly_nested);
  if (formats_text) report_access(doc, &heading, checkpoint_heading_formats_text);
}

// A paragraph holding nothing but emphasis is likely a heading in disguise.
void check_potential_heading(Document& doc, Node& paragraph) {
  if (!runs_at(doc, 2) || !is_element(paragraph.content) || !has_only_elements(paragraph)) return;
  if (has_tag(paragraph.content, tag_strong)) report_access(doc, &paragraph, checkpoint_potential_heading_bold);
  if (has_tag(paragraph.content, tag_u)) report_access(doc, &paragraph, checkpoint_potential_heading_underline);
  if (has_tag(paragraph.content, tag_em)) report_access(doc, &paragraph, checkpoint_potential_heading_italics);
}

void check_language(Document& doc, Node& html) {
  if (!runs_at(doc, 3)) return;
  const Attribute* lang = find_attribute(html, attribute_lang);
  if (!lang)
    report_access(doc, &html, checkpoint_language_missing);
  else if (!has_value(lang))
    report_access(doc, &html, checkpoint_language_invalid);
}

}  // namespace ordane
