#pragma once
// ASCII character classes, case folding and case-insensitive comparison.
// Every test folds or classifies ASCII only: a code above 127 is never white,
// a letter or a name character.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ordane {

enum CharClassBit : std::uint8_t {
  char_digit = 1,
  char_letter = 2,
  char_name = 4,     // letters, digits and "-.:_"
  char_white = 8,    // space, tab, CR, LF, FF
  char_newline = 16, // CR, LF, FF
  char_lower = 32,
  char_upper = 64,
};

// The class bits of every byte value; bytes above 127 have none. Built at
// compile time, so there is nothing to fill at start-up.
constexpr std::array<std::uint8_t, 256> make_char_classes() {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 128; ++c) {
    std::uint8_t bits = 0;
    if (c >= '0' && c <= '9') bits |= char_digit | char_name;
    if (c >= 'a' && c <= 'z') bits |= char_letter | char_name | char_lower;
    if (c >= 'A' && c <= 'Z') bits |= char_letter | char_name | char_upper;
    if (c == '-' || c == '.' || c == ':' || c == '_') bits |= char_name;
    if (c == ' ' || c == '\t') bits |= char_white;
    if (c == '\r' || c == '\n' || c == '\f') bits |= char_white | char_newline;
    table[static_cast<std::size_t>(c)] = bits;
  }
  return table;
}
inline constexpr std::array<std::uint8_t, 256> char_classes = make_char_classes();

// The class bits of a character; none for end of input or anything non-ASCII.
constexpr std::uint8_t char_class_of(int c) {
  return c >= 0 && c < 128 ? char_classes[static_cast<std::size_t>(c)] : 0;
}
constexpr bool is_white(int c) { return char_class_of(c) & char_white; }
constexpr bool is_newline(int c) { return char_class_of(c) & char_newline; }
constexpr bool is_digit(int c) { return char_class_of(c) & char_digit; }
constexpr bool is_letter(int c) { return char_class_of(c) & char_letter; }
constexpr bool is_name_char(int c) { return char_class_of(c) & char_name; }
constexpr bool is_upper(int c) { return char_class_of(c) & char_upper; }
constexpr bool is_lower(int c) { return char_class_of(c) & char_lower; }
constexpr bool is_ascii_upper(int c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_lower(int c) { return c >= 'a' && c <= 'z'; }
constexpr int to_lower(int c) { return is_ascii_upper(c) ? c + 32 : c; }
constexpr int to_upper(int c) { return is_ascii_lower(c) ? c - 32 : c; }

// Equal under ASCII case folding.
constexpr bool equals_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (to_lower(static_cast<unsigned char>(a[i])) != to_lower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
// -1, 0 or 1 after ASCII lower-casing both sides; bytes compare unsigned.
int compare_nocase(std::string_view a, std::string_view b);
bool starts_with_nocase(std::string_view text, std::string_view prefix);
// Offset of the first occurrence of needle under ASCII case folding, or
// std::string_view::npos; an empty needle is found at 0.
std::size_t find_nocase(std::string_view haystack, std::string_view needle);
// ASCII letters only, in place.
void lower_in_place(std::string& text);
void upper_in_place(std::string& text);

}  // namespace ordane
