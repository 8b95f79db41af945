// The HTML5 named character references: the generated rows, the name index,
// and matching a reference after an ampersand.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "lexer/lexer.h"
#include "vocabulary/html5_entities.h"

namespace ordane {
namespace {

// The plain searches the index and the prefix rule must agree with.
const Html5EntitySpec* linear_lookup(std::string_view name) {
  // Reference answer for the name index: an exact, case-sensitive comparison with each row in
  // turn.
  for (const Html5EntitySpec& row : html5_entity_specs())
    if (row.name == name) return &row;
  return nullptr;
}

// Finds the longest legacy name that the text starts with, or null. For "notinx" the row "notin"
// matches but isn't legacy, so the answer is "not". Two different names of equal length can't both
// begin the same text, so the order of rows has no effect.
const Html5EntitySpec* linear_longest_legacy(std::string_view text) {
  const Html5EntitySpec* best = nullptr;
  for (const Html5EntitySpec& row : html5_entity_specs())
    if (row.legacy && text.starts_with(row.name) && (!best || row.name.size() > best->name.size())) best = &row;
  return best;
}

// The totals pin the generated rows, so a lost or doubled row is noticed even if no other test
// names it. Each flag or comparison adds 0 or 1 to its count.
TEST(Html5Entities, CountsOfTheStandardsList) {
  const auto rows = html5_entity_specs();
  ASSERT_EQ(rows.size(), 2125u);
  std::set<std::string_view> names;
  std::size_t legacy = 0, two_code_points = 0, above_bmp = 0;
  for (const Html5EntitySpec& row : rows) {
    EXPECT_TRUE(names.insert(row.name).second) << "repeated name " << row.name;
    legacy += row.legacy;
    // Zero in second_code means that the reference stands for a single character.
    two_code_points += row.second_code != 0;
    above_bmp += row.code > 0xFFFF;
    EXPECT_LE(row.code, 0x10FFFFu) << row.name;
  }
  EXPECT_EQ(rows.size() + legacy, 2231u);  // every name with its semicolon, the legacy ones also without
  EXPECT_EQ(legacy, 106u);
  EXPECT_EQ(two_code_points, 93u);
  EXPECT_EQ(above_bmp, 133u);
}

// Several names may share a code, as amp and AMP do, so unlike the older table a code doesn't lead
// back to one name. The cases include pairs of characters, codes above 0xFFFF and names that
// differ only by case.
TEST(Html5Entities, NamesAndTheirCodePoints) {
  const struct {
    const char* name;
    std::uint32_t code;
    // The character that follows the first, such as 0x338 after 0x2242 for NotEqualTilde, or 0
    // when there is none.
    std::uint32_t second_code;
    bool legacy;
  } cases[] = {
      {"amp", 0x26, 0, true},          {"AMP", 0x26, 0, true},
      {"COPY", 0xA9, 0, true},         {"copy", 0xA9, 0, true},
      {"GT", 0x3E, 0, true},           {"LT", 0x3C, 0, true},
      {"QUOT", 0x22, 0, true},         {"REG", 0xAE, 0, true},
      {"nbsp", 0xA0, 0, true},         {"yuml", 0xFF, 0, true},
      {"not", 0xAC, 0, true},          {"notin", 0x2209, 0, false},
      {"apos", 0x27, 0, false},        {"Yuml", 0x178, 0, false},
      {"NotEqualTilde", 0x2242, 0x338, false},
      {"acE", 0x223E, 0x333, false},   {"bne", 0x3D, 0x20E5, false},
      {"fjlig", 0x66, 0x6A, false},    {"ThickSpace", 0x205F, 0x200A, false},
      {"varsubsetneq", 0x228A, 0xFE00, false},
      {"nvlt", 0x3C, 0x20D2, false},   {"Afr", 0x1D504, 0, false},
      {"zscr", 0x1D4CF, 0, false},     {"NewLine", 0x0A, 0, false},
      {"Tab", 0x09, 0, false},         {"CounterClockwiseContourIntegral", 0x2233, 0, false},
  };
  for (const auto& c : cases) {
    const Html5EntitySpec* row = lookup_html5_entity(c.name);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->code, c.code) << c.name;
    EXPECT_EQ(row->second_code, c.second_code) << c.name;
    EXPECT_EQ(row->legacy, c.legacy) << c.name;
  }
}

// Here too the name must be bare and in the right case. "AMP" and "COPY" are names but "Amp" and
// "Copy" aren't, so the upper-case forms are rows of their own and not a sign that case is
// ignored.
TEST(Html5Entities, LookupMatchesNamesExactly) {
  for (const char* name : {"", "Amp", "amP", "amp;", "&amp", "Notin", "NotEqualtilde", "notit", "nbs", "nbspx",
                           "eacute ", "Copy"})
    EXPECT_EQ(lookup_html5_entity(name), nullptr) << name;
}

// Works through every row, so no name depends on being picked by hand for the other tests.
TEST(Html5Entities, IndexAndPrefixRuleAgreeWithThePlainSearch) {
  for (const Html5EntitySpec& row : html5_entity_specs()) {
    EXPECT_EQ(lookup_html5_entity(row.name), linear_lookup(row.name)) << row.name;
    // Names one character short or long are mostly no name at all.
    const std::string_view shorter = row.name.substr(0, row.name.size() - 1);
    // Held in a string of its own because the lookups below take views of it, which must not
    // outlive the text.
    const std::string longer = std::string(row.name) + "x";
    EXPECT_EQ(lookup_html5_entity(shorter), linear_lookup(shorter)) << shorter;
    EXPECT_EQ(lookup_html5_entity(longer), linear_lookup(longer)) << longer;
    // The added x means that the text goes on after the name. A legacy name can then still match
    // as a prefix, while a name that isn't legacy must fall back to a shorter legacy one or to
    // null: "ltimesx" gives "lt".
    EXPECT_EQ(longest_legacy_html5_entity(longer), linear_longest_legacy(longer)) << longer;
  }
}

// A whole name followed by its semicolon is taken first. Otherwise the longest legacy prefix is
// used, so "ltimes;" gives ltimes but "ltimesx" gives lt. The text starts after the ampersand, and
// numeric forms such as "#65;" aren't matched here.
TEST(Html5Entities, MatchAfterTheAmpersand) {
  const struct {
    const char* text;
    ReferencePlace place;
    const char* name;  // "" when there is no reference
    // Counts the characters used after the ampersand, including the semicolon if there is one: 4
    // for "amp;" and 3 for "amp". A caller moves on by this amount, and it is 0 when nothing
    // matched.
    std::size_t length;
    bool semicolon;
    // Tells two kinds of no match apart. "copy=2" in an attribute sets it, because a legacy name
    // was found but stays as text, while "bogus=" leaves it false because no name was found.
    bool kept_in_attribute;
  } cases[] = {
      {"notin;", ReferencePlace::text, "notin", 6, true, false},
      {"notit;", ReferencePlace::text, "not", 3, false, false},   // "¬" then "it;"
      {"notin", ReferencePlace::text, "not", 3, false, false},    // notin needs its semicolon
      {"amp", ReferencePlace::text, "amp", 3, false, false},
      {"amp;", ReferencePlace::text, "amp", 4, true, false},
      {"ampx", ReferencePlace::text, "amp", 3, false, false},
      {"amp.x", ReferencePlace::text, "amp", 3, false, false},
      {"copy2", ReferencePlace::text, "copy", 4, false, false},
      {"AMP", ReferencePlace::text, "AMP", 3, false, false},
      {"AMP;", ReferencePlace::text, "AMP", 4, true, false},
      {"frac345", ReferencePlace::text, "frac34", 6, false, false},
      {"ltimes;", ReferencePlace::text, "ltimes", 7, true, false},
      {"ltimesx", ReferencePlace::text, "lt", 2, false, false},
      {"lt<b>", ReferencePlace::text, "lt", 2, false, false},
      {"amp ;", ReferencePlace::text, "amp", 3, false, false},
      {"nbsp;x", ReferencePlace::text, "nbsp", 5, true, false},
      {"apos;", ReferencePlace::text, "apos", 5, true, false},
      {"NotEqualTilde;", ReferencePlace::text, "NotEqualTilde", 14, true, false},
      {"Eacute;", ReferencePlace::text, "Eacute", 7, true, false},
      // No reference: not a name, not legacy, not starting with a letter or digit.
      {"apos", ReferencePlace::text, "", 0, false, false},
      {"Amp;", ReferencePlace::text, "", 0, false, false},
      {"frac3", ReferencePlace::text, "", 0, false, false},
      {"bogus;", ReferencePlace::text, "", 0, false, false},
      {"", ReferencePlace::text, "", 0, false, false},
      {";", ReferencePlace::text, "", 0, false, false},
      {"#65;", ReferencePlace::text, "", 0, false, false},
      // In an attribute value, "=" or a letter or digit after a legacy name
      // without its semicolon keeps it as text.
      {"copy=2", ReferencePlace::attribute, "", 0, false, true},
      {"copy=2", ReferencePlace::text, "copy", 4, false, false},
      {"ampx", ReferencePlace::attribute, "", 0, false, true},
      {"copy2", ReferencePlace::attribute, "", 0, false, true},
      {"notit;", ReferencePlace::attribute, "", 0, false, true},
      {"amp=", ReferencePlace::attribute, "", 0, false, true},
      {"amp", ReferencePlace::attribute, "amp", 3, false, false},
      {"amp&", ReferencePlace::attribute, "amp", 3, false, false},
      {"amp-x", ReferencePlace::attribute, "amp", 3, false, false},
      {"amp;x", ReferencePlace::attribute, "amp", 4, true, false},
      {"notin;", ReferencePlace::attribute, "notin", 6, true, false},
      {"bogus=", ReferencePlace::attribute, "", 0, false, false},
  };
  for (const auto& c : cases) {
    // The place matters only for a legacy name without its semicolon. "ampx" is a reference in
    // text but not in an attribute, while "amp;x" is one in both, since the semicolon settles it.
    const Html5Reference found = match_html5_reference(c.text, c.place);
    const bool in_attribute = c.place == ReferencePlace::attribute;
    // A null entity is turned into an empty view, so it can be compared with the "" of the cases.
    // The message ends in 0 or 1 for the place, because some texts appear once for each.
    EXPECT_EQ(found.entity ? found.entity->name : std::string_view(), c.name) << c.text << in_attribute;
    EXPECT_EQ(found.length, c.length) << c.text << in_attribute;
    EXPECT_EQ(found.semicolon, c.semicolon) << c.text << in_attribute;
    EXPECT_EQ(found.kept_in_attribute, c.kept_in_attribute) << c.text << in_attribute;
  }
}

// The refused characters include the direct neighbours of the accepted ranges: slash and colon
// around the digits, @ and [ around the capitals, ` and { around the small letters. The bytes 80
// and E9 may be negative as char and must not count as letters.
TEST(Html5Entities, CharactersThatKeepALegacyNameAsTextInAnAttribute) {
  for (char c : {'=', 'a', 'z', 'A', 'Z', '0', '9'}) EXPECT_TRUE(legacy_reference_stays_text_in_attribute(c)) << c;
  for (char c : {';', '&', ' ', '-', '"', '@', '[', '`', '{', '/', ':', '\x80', '\xE9'})
    EXPECT_FALSE(legacy_reference_stays_text_in_attribute(c)) << c;
}

// Every reference of the older table is one in HTML5, and only its Latin-1
// names and amp, gt, lt, quot work without a semicolon. The characters are
// the same but for lang and rang, which HTML5 moved from the angle brackets
// U+2329 and U+232A (that Unicode deprecated) to U+27E8 and U+27E9.
TEST(Html5Entities, AgreeWithTheOlderEntityTable) {
  // Pins the older table's size first, so that the loop can't pass by running over too few rows.
  ASSERT_EQ(entity_specs().size(), 253u);
  for (const EntitySpec& old : entity_specs()) {
    const Html5EntitySpec* row = lookup_html5_entity(old.name);
    ASSERT_NE(row, nullptr) << old.name;
    // Uses the older code except for the two names that changed, so a difference in any other name
    // fails.
    const std::uint32_t code = old.name == "lang" ? 0x27E8 : old.name == "rang" ? 0x27E9 : old.code;
    EXPECT_EQ(row->code, code) << old.name;
    EXPECT_EQ(row->second_code, 0u) << old.name;
    // Below 256 the older table has the Latin-1 names and the five markup ones, and apos is the
    // one of these that needs its semicolon. So eacute, 233, is legacy, while euro, 8364, isn't.
    EXPECT_EQ(row->legacy, old.code < 256 && old.name != "apos") << old.name;
  }
  // The older table must keep the angle brackets' former codes, so the two tables can't be merged
  // or used in each other's place for these names.
  EXPECT_EQ(lookup_entity("lang")->code, 0x2329u);
  EXPECT_EQ(lookup_entity("rang")->code, 0x232Au);
}

}  // namespace
}  // namespace ordane
