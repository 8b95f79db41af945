// Finding HTML5 named character references: by exact name, by the longest
// legacy name, and at the start of the text after an ampersand.
#include <algorithm>

#include "vocabulary/html5_entities.h"

namespace ordane {

static constexpr bool is_ascii_alphanumeric(char c) {
  return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
}

const Html5EntitySpec* lookup_html5_entity(std::string_view name) {
  if (name.empty()) return nullptr;
  return find_by_name(html5_entity_specs(), html5_entity_name_index(), name);
}

const Html5EntitySpec* longest_legacy_html5_entity(std::string_view text) {
  for (std::size_t length = std::min(text.size(), html5_legacy_name_longest); length >= html5_legacy_name_shortest;
       --length) {
    const Html5EntitySpec* row = lookup_html5_entity(text.substr(0, length));
    if (row && row->legacy) return row;
  }
  return nullptr;
}

Html5Reference match_html5_reference(std::string_view text, ReferencePlace place) {
  const std::size_t run = static_cast<std::size_t>(
      std::find_if_not(text.begin(), text.end(), is_ascii_alphanumeric) - text.begin());
  if (run == 0) return {};
  // A semicolon can only follow a name at the end of the run, so a name
  // with its semicolon is the whole run or nothing.
  if (run < text.size() && text[run] == ';')
    if (const Html5EntitySpec* row = lookup_html5_entity(text.substr(0, run))) return {row, run + 1, true, false};

  const Html5EntitySpec* row = longest_legacy_html5_entity(text.substr(0, run));
  if (!row) return {};
  const std::size_t length = row->name.size();
  if (place == ReferencePlace::attribute && length < text.size() &&
      legacy_reference_stays_text_in_attribute(text[length]))
    return {nullptr, 0, false, true};
  return {row, length, false, false};
}

}  // namespace ordane
