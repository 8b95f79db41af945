// XML names and name tokens on UTF-8 text.
#include <algorithm>

#include "io/io.h"
#include "base/ascii.h"
#include "vocabulary/vocabulary.h"
#include "vocabulary/xml_name_table.h"

namespace ordane {

static bool in_ranges(std::span<const CodeRange> rows, std::uint32_t c) {
  // The first row whose end is not below c is the only one that may hold it.
  const auto row = std::lower_bound(rows.begin(), rows.end(), c,
                                    [](const CodeRange& range, std::uint32_t value) { return range.last < value; });
  return row != rows.end() && row->first <= c;
}

bool is_xml_letter(std::uint32_t c) {
  if (c < 128) return is_letter(static_cast<int>(c));
  return in_ranges(xml_letter_ranges(), c);
}

bool is_xml_name_char(std::uint32_t c) {
  if (c < 128) return is_name_char(static_cast<int>(c));
  return in_ranges(xml_letter_ranges(), c) || in_ranges(xml_name_extra_ranges(), c);
}

// Decodes the text and checks the first character with first_test and every
// later one with is_xml_name_char; empty text and bad UTF-8 fail.
template <typename FirstTest>
static bool is_xml_token(std::string_view text, FirstTest first_test) {
  if (text.empty()) return false;
  bool first = true;
  while (!text.empty()) {
    const Utf8Result decoded = utf8_decode(text);
    if (!decoded.valid) return false;
    if (!(first ? first_test(decoded.value) : is_xml_name_char(decoded.value))) return false;
    first = false;
    text.remove_prefix(static_cast<std::size_t>(decoded.length));
  }
  return true;
}

bool is_xml_name(std::string_view text) {
  return is_xml_token(text, [](std::uint32_t c) { return c == '_' || c == ':' || is_xml_letter(c); });
}

bool is_xml_nmtoken(std::string_view text) { return is_xml_token(text, is_xml_name_char); }

}  // namespace ordane
