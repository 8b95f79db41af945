#pragma once
// The single-byte code pages shared by the decoder and the encoder. Each
// table gives the Unicode character of the bytes 0x80 to 0xFF (0x80 to 0x9F
// for Windows-1252, whose upper half is that of ISO-8859-1); 0 marks a byte
// the code page leaves undefined.

#include <array>
#include <cstdint>

namespace ordane {

using UpperHalfTable = std::array<std::uint16_t, 128>;

extern const std::array<std::uint16_t, 32> windows_1252_table;  // 0x80..0x9F
extern const UpperHalfTable mac_roman_table;                    // 0x80..0xFF
extern const UpperHalfTable ibm858_table;                       // 0x80..0xFF

// The byte (0x80 + position) that holds c in a table, or -1 when it has none.
template <std::size_t size>
int find_code_page_byte(const std::array<std::uint16_t, size>& table, std::uint32_t c) {
  for (std::size_t i = 0; i < size; ++i)
    if (table[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace ordane
