// The entity table, its name and code indexes, and resolving reference text.
#include <gtest/gtest.h>

#include <set>

#include "vocabulary/entity_table.h"
#include "lexer/lexer.h"

namespace ordane {
namespace {

// The plain first-match searches the indexes must agree with.
const EntitySpec* linear_lookup(std::string_view name) {
  // The empty name is ruled out before comparing, so it finds nothing whatever the rows hold.
  for (const EntitySpec& row : entity_specs())
    if (!name.empty() && row.name == name) return &row;
  return nullptr;
}

// The first row with the code decides. If its versions share no bit with those asked for, the
// result is empty and no later row is tried, which is the behaviour the code index must copy.
std::string_view linear_name_for(std::uint32_t code, std::uint32_t versions) {
  for (const EntitySpec& row : entity_specs())
    if (row.code == code) return (row.versions & versions) ? row.name : std::string_view();
  return {};
}

// Names and codes are both unique, 253 of each, so a lookup by code has one possible answer. The
// rows picked by position lie at the start, at the end and on both sides of two boundaries, so a
// row inserted or moved between them shows up.
TEST(EntityTable, HasEveryRowOnceInItsOrder) {
  const auto rows = entity_specs();
  ASSERT_EQ(rows.size(), 253u);
  std::set<std::string_view> names;
  std::set<std::uint32_t> codes;
  for (const EntitySpec& row : rows) {
    EXPECT_TRUE(names.insert(row.name).second) << "repeated name " << row.name;
    codes.insert(row.code);
  }
  EXPECT_EQ(codes.size(), 253u);
  const char* first_names[] = {"quot", "amp", "apos", "lt", "gt", "nbsp"};
  for (std::size_t i = 0; i < std::size(first_names); ++i) EXPECT_EQ(rows[i].name, first_names[i]);
  EXPECT_EQ(rows[100].name, "yuml");
  EXPECT_EQ(rows[101].name, "fnof");
  EXPECT_EQ(rows[224].name, "diams");
  EXPECT_EQ(rows[225].name, "OElig");
  EXPECT_EQ(rows[252].name, "euro");
}

// The masks are sums of bits. 0x31FFF is 0x20000 for HTML5, 0x10000 for XML and 0x1FFF for the
// other versions. Only quot, amp, apos, lt and gt have the XML bit in these cases. A mask ending
// in FFC lacks the two lowest bits, so the name is missing from those earliest versions.
TEST(EntityTable, WellKnownCodePointsAndVersions) {
  const struct {
    const char* name;
    std::uint32_t code;
    std::uint32_t versions;
  } cases[] = {
      // Every row is an HTML5 reference (0x20000) too, but lang and rang,
      // which HTML5 gives other characters.
      {"quot", 34, 0x31FFF},      {"amp", 38, 0x31FFF},       {"apos", 39, 0x31FFC},
      {"lt", 60, 0x31FFF},        {"gt", 62, 0x31FFF},        {"nbsp", 160, 0x21FFF},
      {"copy", 169, 0x21FFF},      {"shy", 173, 0x21FFF},       {"reg", 174, 0x21FFF},
      {"micro", 181, 0x21FFF},     {"frac34", 190, 0x21FFF},    {"Aacute", 193, 0x21FFF},
      {"AElig", 198, 0x21FFF},     {"ETH", 208, 0x21FFF},       {"times", 215, 0x21FFF},
      {"szlig", 223, 0x21FFF},     {"aacute", 225, 0x21FFF},    {"eacute", 233, 0x21FFF},
      {"divide", 247, 0x21FFF},    {"yuml", 255, 0x21FFF},      {"fnof", 402, 0x21FFC},
      {"Alpha", 913, 0x21FFC},     {"Omega", 937, 0x21FFC},     {"sigmaf", 962, 0x21FFC},
      {"omega", 969, 0x21FFC},     {"thetasym", 977, 0x21FFC},  {"piv", 982, 0x21FFC},
      {"bull", 8226, 0x21FFC},     {"hellip", 8230, 0x21FFC},   {"image", 8465, 0x21FFC},
      {"weierp", 8472, 0x21FFC},   {"trade", 8482, 0x21FFC},    {"alefsym", 8501, 0x21FFC},
      {"crarr", 8629, 0x21FFC},    {"hArr", 8660, 0x21FFC},     {"forall", 8704, 0x21FFC},
      {"minus", 8722, 0x21FFC},    {"infin", 8734, 0x21FFC},    {"ne", 8800, 0x21FFC},
      {"sdot", 8901, 0x21FFC},     {"lang", 9001, 0x1FFC},     {"rang", 9002, 0x1FFC},
      {"loz", 9674, 0x21FFC},      {"diams", 9830, 0x21FFC},    {"OElig", 338, 0x21FFC},
      {"Yuml", 376, 0x21FFC},      {"circ", 710, 0x21FFC},      {"tilde", 732, 0x21FFC},
      {"ensp", 8194, 0x21FFC},     {"zwnj", 8204, 0x21FFC},     {"rlm", 8207, 0x21FFC},
      {"ndash", 8211, 0x21FFC},    {"mdash", 8212, 0x21FFC},    {"bdquo", 8222, 0x21FFC},
      {"Dagger", 8225, 0x21FFC},   {"permil", 8240, 0x21FFC},   {"rsaquo", 8250, 0x21FFC},
      {"euro", 8364, 0x21FFC},
  };
  for (const auto& c : cases) {
    const EntitySpec* row = lookup_entity(c.name);
    // Stops here when a name is missing, because the row is read next.
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(row->code, c.code) << c.name;
    EXPECT_EQ(row->versions, c.versions) << c.name;
  }
}

// Case counts, and the lookup trims nothing: an ampersand, semicolon or space left on the name
// makes it unknown, so callers must pass the bare name.
TEST(EntityTable, LookupMatchesNamesExactly) {
  for (const char* name : {"", "Amp", "AMP", "EAcute", "eacute;", "&eacute", "nbs", "nbspx", "zzzz", "Alpha "})
    EXPECT_EQ(lookup_entity(name), nullptr) << name;
  ASSERT_NE(lookup_entity("Eacute"), nullptr);
  // Two names differing only in the case of one letter stand for different characters, which is
  // why case can't be ignored.
  EXPECT_NE(lookup_entity("Eacute")->code, lookup_entity("eacute")->code);
}

TEST(EntityTable, IndexesAgreeWithThePlainSearchOnEveryRow) {
  for (const EntitySpec& row : entity_specs()) {
    EXPECT_EQ(lookup_entity(row.name), linear_lookup(row.name)) << row.name;
    // The masks mix single bits and groups. 0xE000 has no bit in common with 0x21FFF, so it tests
    // a code that is found but whose name must be withheld.
    for (std::uint32_t versions : {0x1u, 0x4u, 0x1FFFu, 0x10000u, 0x11FFFu, 0xE000u})
      EXPECT_EQ(entity_name_for(row.code, versions), linear_name_for(row.code, versions)) << row.name;
  }
  // Most of these codes have no row, so this checks the gaps between rows as well. The range runs
  // past diams at 0x2666, and codes without a name must give empty text.
  for (std::uint32_t code = 0; code < 0x2700; ++code)
    EXPECT_EQ(entity_name_for(code, 0x1FFFF), linear_name_for(code, 0x1FFFF)) << code;
}

// Each character is asked for under versions with and without its name. The dash 0x2014 has the
// mask 0x21FFC, which contains 0x20 but not 0x2, so only the first of those yields "mdash".
TEST(EntityTable, NameForACharacterDependsOnVersions) {
  EXPECT_EQ(entity_name_for(0xE9, 0x1), "eacute");
  EXPECT_EQ(entity_name_for(0xE9, 0x10000), "");       // Latin-1 names are not XML
  EXPECT_EQ(entity_name_for(39, 0x10000), "apos");
  EXPECT_EQ(entity_name_for(39, 0x2), "");             // apos came with HTML 4.0
  EXPECT_EQ(entity_name_for(0x2014, 0x2), "");
  EXPECT_EQ(entity_name_for(0x2014, 0x20), "mdash");
  EXPECT_EQ(entity_name_for('A', 0x1FFFF), "");
  EXPECT_EQ(entity_name_for(0x10FFFF, 0x1FFFF), "");
}

// The text begins with the ampersand and has no semicolon. A name takes its code and versions from
// its row. A number counts as found even without digits, giving code 0, and has versions 0x1FFF.
TEST(EntityTable, ResolveReferenceText) {
  const struct {
    const char* text;
    // Affects two things: whether a capital X marks hex, and which versions an unknown name
    // reports, 0x10000 for XML and 0xE000 otherwise.
    bool xml_input;
    bool found;
    std::uint32_t code;
    std::uint32_t versions;
  } cases[] = {
      {"&amp", false, true, 38, 0x31FFF},
      {"&eacute", false, true, 233, 0x21FFF},
      {"&EAcute", false, false, 0, 0xE000},
      {"&EAcute", true, false, 0, 0x10000},
      {"&", false, false, 0, 0xE000},
      {"&#65", false, true, 65, 0x1FFF},
      {"&#x41", false, true, 65, 0x1FFF},
      {"&#X41", false, true, 65, 0x1FFF},
      {"&#X41", true, true, 0, 0x1FFF},         // in XML only a small x marks hex
      {"&#x41", true, true, 65, 0x1FFF},
      {"&#xfF", false, true, 255, 0x1FFF},
      {"&#65a", false, true, 65, 0x1FFF},       // the number stops at its first non-digit
      {"&#x4g1", false, true, 4, 0x1FFF},
      {"&#", false, true, 0, 0x1FFF},
      {"&#x", false, true, 0, 0x1FFF},
      {"&#abc", false, true, 0, 0x1FFF},
      {"&#4294967361", false, true, 65, 0x1FFF},  // 2^32 + 65 wraps
      {"&#x110000", false, true, 0x110000, 0x1FFF},
  };
  for (const auto& c : cases) {
    // In "&#x4g1" reading stops at g, so the code is 4 and the final 1 is ignored. A value above
    // 0x10FFFF comes back unchanged, so a caller that needs a real code point has to check the
    // range itself.
    const ResolvedEntity resolved = resolve_entity(c.text, c.xml_input);
    EXPECT_EQ(resolved.found, c.found) << c.text;
    EXPECT_EQ(resolved.code, c.code) << c.text;
    EXPECT_EQ(resolved.versions, c.versions) << c.text;
  }
}

}  // namespace
}  // namespace ordane
