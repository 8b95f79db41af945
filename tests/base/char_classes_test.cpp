// ASCII character classes against a second definition, the case-folding
// string helpers, and XML names.
#include <gtest/gtest.h>

#include <cctype>

#include "lexer/lexer.h"
#include "vocabulary/xml_name_table.h"

namespace ordane {
namespace {

// The classes written out independently, through the C library in the "C"
// locale, which knows only ASCII letters and digits.
std::uint8_t expected_classes(int c) {
  // Codes above 127 leave before the C library is asked, so 0xE9 gives 0 whatever isalpha might
  // say of it. Callers must pass 0 or more: std::isdigit and its kin are defined only for unsigned
  // char values and EOF.
  if (c > 127) return 0;
  std::uint8_t bits = 0;
  if (std::isdigit(c)) bits |= char_digit;
  if (std::isalpha(c)) bits |= char_letter;
  // Letters and digits count as name characters too, so the bits overlap: 'a' ends with
  // char_letter, char_name and char_lower set, '7' with char_digit and char_name, '-' with
  // char_name alone.
  if (std::isalnum(c) || c == '-' || c == '.' || c == ':' || c == '_') bits |= char_name;
  // The five characters are spelled out because std::isspace would also accept the vertical tab,
  // which belongs to no class here.
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') bits |= char_white;
  if (c == '\r' || c == '\n' || c == '\f') bits |= char_newline;
  if (std::islower(c)) bits |= char_lower;
  if (std::isupper(c)) bits |= char_upper;
  return bits;
}

TEST(CharClasses, EveryByteMatchesASecondDefinition) {
  for (int c = 0; c < 256; ++c) {
    // The table is indexed directly and char_class_of is asked separately, so the two cannot drift
    // apart over the 256 byte values.
    EXPECT_EQ(char_classes[static_cast<std::size_t>(c)], expected_classes(c)) << "byte " << c;
    EXPECT_EQ(char_class_of(c), expected_classes(c)) << "byte " << c;
    EXPECT_EQ(is_white(c), (expected_classes(c) & char_white) != 0) << c;
    EXPECT_EQ(is_newline(c), (expected_classes(c) & char_newline) != 0) << c;
    EXPECT_EQ(is_digit(c), (expected_classes(c) & char_digit) != 0) << c;
    EXPECT_EQ(is_letter(c), (expected_classes(c) & char_letter) != 0) << c;
    EXPECT_EQ(is_name_char(c), (expected_classes(c) & char_name) != 0) << c;
    EXPECT_EQ(is_upper(c), (expected_classes(c) & char_upper) != 0) << c;
    EXPECT_EQ(to_lower(c), c <= 127 ? std::tolower(c) : c) << c;
    EXPECT_EQ(to_upper(c), c <= 127 ? std::toupper(c) : c) << c;
  }
}

// These codes go only through the functions, since -1 cast to an index would read far outside the
// table. 0xA0 and 0x3000 are spaces in Unicode and 0xE9 is a letter, yet none of them may gain an
// ASCII class.
TEST(CharClasses, CodesOutsideAsciiBelongToNoClass) {
  for (int c : {-1, 128, 0xA0, 0xE9, 0x100, 0x3000, 0x10FFFF}) {
    EXPECT_EQ(char_class_of(c), 0) << c;
    EXPECT_FALSE(is_white(c) || is_letter(c) || is_name_char(c)) << c;
    EXPECT_EQ(to_lower(c), c);
    EXPECT_EQ(to_upper(c), c);
  }
}

TEST(Strings, CaseInsensitiveHelpersFoldAsciiOnly) {
  // The result is exactly -1, 0 or 1, not just a sign, and a text that is a prefix of the other
  // sorts first.
  EXPECT_EQ(compare_nocase("ABC", "abc"), 0);
  EXPECT_EQ(compare_nocase("abc", "abd"), -1);
  EXPECT_EQ(compare_nocase("B", "a"), 1);
  EXPECT_EQ(compare_nocase("ab", "abc"), -1);
  EXPECT_EQ(compare_nocase("abc", "AB"), 1);
  EXPECT_EQ(compare_nocase("", ""), 0);
  // The second bytes, A9 and 89, differ by 0x20 just as ASCII letter pairs do, so folding by that
  // bit alone would make them equal.
  EXPECT_NE(compare_nocase("\xC3\xA9", "\xC3\x89"), 0);  // é and É differ: no folding beyond ASCII

  EXPECT_TRUE(equals_nocase("Content-Type", "content-TYPE"));
  EXPECT_FALSE(equals_nocase("[", "{"));  // differ by 0x20 but are not letters
  EXPECT_TRUE(starts_with_nocase("JavaScript:void", "javascript:"));
  EXPECT_FALSE(starts_with_nocase("java", "javascript:"));

  EXPECT_EQ(find_nocase("text/JavaScript", "javascript"), 5u);
  EXPECT_EQ(find_nocase("abc", ""), 0u);
  EXPECT_EQ(find_nocase("abc", "abcd"), std::string_view::npos);
  // The attempt at 0 matches two letters and fails on the third; the search must then go on from
  // 1, not from where it failed.
  EXPECT_EQ(find_nocase("aaab", "AAB"), 1u);
  EXPECT_EQ(find_nocase("xyz", "q"), std::string_view::npos);

  std::string text = "MiXeD \xC3\x89 [x]";
  lower_in_place(text);
  EXPECT_EQ(text, "mixed \xC3\x89 [x]");
  upper_in_place(text);
  EXPECT_EQ(text, "MIXED \xC3\x89 [X]");
}

TEST(XmlNames, NoCharacterIsBothALetterAndAnExtraNameCharacter) {
  // Both ends of a range belong to it, hence the closed comparison.
  for (const CodeRange& extra : xml_name_extra_ranges())
    for (std::uint32_t c = extra.first; c <= extra.last; ++c) EXPECT_FALSE(is_xml_letter(c)) << std::hex << c;
}

TEST(XmlNames, LettersAndNameCharacters) {
  // Several rows sit on either side of a range's end, such as 0x9FA5 and 0x9FA6 or 0xD7A3 and
  // 0xD7A4. A letter is a name character in every row, but not the reverse.
  const struct {
    std::uint32_t code;
    bool letter;
    bool name_char;
  } cases[] = {
      {'a', true, true},      {'Z', true, true},      {'0', false, true},     {'-', false, true},
      {'.', false, true},     {'_', false, true},     {':', false, true},     {' ', false, false},
      {'@', false, false},    {0xB7, false, true},    {0xC0, true, true},     {0xD7, false, false},
      {0xF7, false, false},   {0xFF, true, true},     {0x132, false, false},  {0x300, false, true},
      {0x386, true, true},    {0x387, false, true},   {0x3A2, false, false},  {0x660, false, true},
      {0x5BE, false, false},  {0x0E2F, false, false}, {0x0E30, true, true},   {0x0E31, false, true},
      {0x2126, true, true},   {0x3007, true, true},   {0x3005, false, true},  {0x3021, true, true},
      {0x302A, false, true},  {0x4E00, true, true},   {0x9FA5, true, true},   {0x9FA6, false, false},
      {0xAC00, true, true},   {0xD7A3, true, true},   {0xD7A4, false, false}, {0xFFFD, false, false},
      {0x10000, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_xml_letter(c.code), c.letter) << std::hex << c.code;
    EXPECT_EQ(is_xml_name_char(c.code), c.name_char) << std::hex << c.code;
  }
}

TEST(XmlNames, NamesAndNameTokens) {
  // A name token may start with any name character, a name may not, so "1st" is only a token.
  // Empty and malformed text is neither. The middle dot's literal is split before "b" because a
  // hex escape would take that letter as another digit.
  const struct {
    std::string_view text;
    bool name;
    bool nmtoken;
  } cases[] = {
      {"html", true, true},
      {"_x", true, true},
      {":x", true, true},
      {"xml:lang", true, true},
      {"1st", false, true},
      {"-x", false, true},
      {".", false, true},
      {"\xC3\xA9t\xC3\xA9", true, true},   // été
      {"\xE4\xB8\x80", true, true},         // U+4E00
      {"a\xC2\xB7" "b", true, true},        // middle dot inside
      {"\xC2\xB7", false, true},            // middle dot alone
      {"a b", false, false},
      {"a>", false, false},
      {"", false, false},
      {"a\xC3", false, false},              // truncated UTF-8
      {"\xFF", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(is_xml_name(c.text), c.name) << c.text;
    EXPECT_EQ(is_xml_nmtoken(c.text), c.nmtoken) << c.text;
  }
}

}  // namespace
}  // namespace ordane
