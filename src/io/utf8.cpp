// UTF-8 and the Windows-1252 table shared by decoding and character
// references.
#include "io/io.h"

namespace ordane {

bool utf8_encode(std::uint32_t c, std::string& out) {
  if (c == 0xFFFE || c == 0xFFFF || c > 0x10FFFF) return false;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
  return true;
}

void utf8_encode_in_memory(std::uint32_t c, std::string& out) {
  if (!utf8_encode(c, out)) out.append("\xEF\xBF\xBD");
}

Utf8Result utf8_decode(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {lead, 1, true};
  int length = 0;
  std::uint32_t value = 0;
  if ((lead & 0xE0) == 0xC0) { length = 2; value = lead & 0x1F; }
  else if ((lead & 0xF0) == 0xE0) { length = 3; value = lead & 0x0F; }
  else if ((lead & 0xF8) == 0xF0) { length = 4; value = lead & 0x07; }
  else return {lead, 1, false};
  int used = 1;
  for (; used < length; ++used) {
    if (static_cast<std::size_t>(used) >= bytes.size()) return {value, used, false};
    const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(used)]);
    if ((byte & 0xC0) != 0x80) return {value, used, false};
    value = (value << 6) | (byte & 0x3F);
  }
  static constexpr std::uint32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
  const bool valid = value >= lowest[length] && value <= 0x10FFFF && value != 0xFFFE && value != 0xFFFF;
  return {value, length, valid};
}

Utf8Result utf8_decode_in_memory(std::string_view bytes) {
  Utf8Result result = utf8_decode(bytes);
  if (!result.valid) result.value = 0xFFFD;
  return result;
}

}  // namespace ordane
