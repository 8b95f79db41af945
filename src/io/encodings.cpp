// Lookups in the encoding table.
#include "io/io.h"
#include "base/ascii.h"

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

// Printable ASCII and LF are single bytes of their own value, read and
// written alike, in every encoding but ISO-2022 and UTF-16.
bool encoding_keeps_ascii(Encoding encoding) {
  switch (encoding) {
    case encoding_raw:
    case encoding_ascii:
    case encoding_latin0:
    case encoding_latin1:
    case encoding_utf8:
    case encoding_mac:
    case encoding_win1252:
    case encoding_ibm858:
    case encoding_big5:
    case encoding_shiftjis:
      return true;
    case encoding_iso2022:
    case encoding_utf16le:
    case encoding_utf16be:
    case encoding_utf16:
      return false;
  }
  return false;
}

}  // namespace ordane
