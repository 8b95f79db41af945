// Lookups in the encoding table.
#include "io/io.h"
#include "lexer/lexer.h"

namespace ordane {

std::optional<Encoding> encoding_by_name(std::string_view name) {
  for (const EncodingSpec& row : encoding_table)
    if (equals_nocase(row.option_name, name)) return row.id;
  return std::nullopt;
}

std::string_view encoding_option_name(int encoding) {
  for (const EncodingSpec& row : encoding_table)
    if (row.id == encoding) return row.option_name;
  return "unknown";
}

// The rows with a charset name come first; the search stops at the first
// row without one, so iso2022, raw and values outside the table have none.
std::string_view encoding_charset_name(int encoding) {
  for (const EncodingSpec& row : encoding_table) {
    if (row.charset_name.empty()) return {};
    if (row.id == encoding) return row.charset_name;
  }
  return {};
}

}  // namespace ordane
