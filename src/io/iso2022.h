#pragma once
// ISO-2022 text is passed through, not decoded: the streams only follow the
// escape sequences to know when the bytes are halves of two-byte codes. The
// decoder marks those bytes with the high bit and the encoder clears it, so
// the lexer never mistakes them for markup.

#include <cstdint>

namespace ordane {

enum Iso2022State : std::uint8_t {
  iso2022_ascii,
  iso2022_escape,               // after ESC
  iso2022_escape_dollar,        // after ESC "$"
  iso2022_escape_dollar_paren,  // after ESC "$" "("
  iso2022_escape_paren,         // after ESC "("
  iso2022_two_byte,
};

// ESC "$" followed by anything but "(" (or ESC "$" "(" and one more byte)
// selects a two-byte set; ESC "(" and one more byte, or any other escape,
// return to ASCII.
constexpr Iso2022State iso2022_state_after(Iso2022State state, std::uint32_t byte) {
  if (byte == 27) return iso2022_escape;
  switch (state) {
    case iso2022_escape:
      return byte == '$' ? iso2022_escape_dollar : byte == '(' ? iso2022_escape_paren : iso2022_ascii;
    case iso2022_escape_dollar: return byte == '(' ? iso2022_escape_dollar_paren : iso2022_two_byte;
    case iso2022_escape_dollar_paren: return iso2022_two_byte;
    case iso2022_escape_paren: return iso2022_ascii;
    case iso2022_ascii:
    case iso2022_two_byte: return state;
  }
  return state;
}

// Whether a byte read or written in this state is half of a two-byte code.
constexpr bool is_iso2022_code_byte(Iso2022State state, std::uint32_t byte) {
  return state == iso2022_two_byte && byte != 27;
}

}  // namespace ordane
