// UTF-8 encoding and decoding in memory.
#include "io/io.h"

namespace ordane {

// Converts single code points to UTF-8 and back. Encoding a refused value leaves the string
// untouched, or appends U+FFFD through utf8_encode_in_memory.
bool utf8_encode(std::uint32_t c, std::string& out) {
  if (c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) return false;
  char bytes[4];
  out.append(bytes, static_cast<std::size_t>(utf8_write(c, bytes)));
  return true;
}

void utf8_encode_in_memory(std::uint32_t c, std::string& out) {
  if (!utf8_encode(c, out)) out.append("\xEF\xBF\xBD");
}

Utf8Result utf8_decode_sequence(std::string_view bytes) {
  // Length 0 occurs only here; a loop advancing by length must stop on empty input.
  if (bytes.empty()) return {0, 0, false};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  const int length = utf8_sequence_length(lead);
  if (length == 0) return {lead, 1, false};
  std::uint32_t value = utf8_lead_bits(lead, length);
  for (int used = 1; used < length; ++used) {
    if (static_cast<std::size_t>(used) >= bytes.size()) return {value, used, false};
    const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(used)]);
    // The offending byte is not counted, so it can start the next sequence: E2 82 41 gives length
    // 2.
    if ((byte & 0xC0) != 0x80) return {value, used, false};
    value = (value << 6) | (byte & 0x3F);
  }
  return {value, length, utf8_value_is_valid(value, length)};
}

}  // namespace ordane
