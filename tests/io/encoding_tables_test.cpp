/*
 * Checks the single-byte code page maps, the lookup of encodings by name and number, and the UTF-8
 * and surrogate helpers by calling them directly, with no input stream involved. Hand-picked
 * positions pin single table entries, and sweeps over 0x80 to 0xFF then catch repeated or missing
 * entries that such samples would miss. The UTF-8 part checks how many bytes a bad sequence uses
 * up, since that decides where decoding resumes. The tests share no state and can run in any
 * order.
 */
#include <gtest/gtest.h>

#include <set>

#include "io/io.h"

namespace ordane {
namespace {

// Positions anyone who has met these code pages knows, checked against the
// tables typed into the program.
TEST(CodePages, WellKnownPositions) {
  // The map is a plain function pointer, so one loop can run four different code pages. An
  // expected c of 0 means the byte has no character in that page.
  struct Position { const char* what; std::uint32_t (*map)(std::uint32_t); std::uint32_t byte, c; };
  const Position positions[] = {
    { "1252 euro",               windows_1252_to_unicode, 0x80, 0x20AC },
    { "1252 low-9 quote",        windows_1252_to_unicode, 0x82, 0x201A },
    { "1252 ellipsis",           windows_1252_to_unicode, 0x85, 0x2026 },
    { "1252 left single quote",  windows_1252_to_unicode, 0x91, 0x2018 },
    { "1252 right double quote", windows_1252_to_unicode, 0x94, 0x201D },
    { "1252 en dash",            windows_1252_to_unicode, 0x96, 0x2013 },
    { "1252 trade mark",         windows_1252_to_unicode, 0x99, 0x2122 },
    { "1252 Y diaeresis",        windows_1252_to_unicode, 0x9F, 0x0178 },
    { "1252 leaves 0x81 empty",  windows_1252_to_unicode, 0x81, 0 },
    { "1252 leaves 0x8D empty",  windows_1252_to_unicode, 0x8D, 0 },
    { "1252 leaves 0x8F empty",  windows_1252_to_unicode, 0x8F, 0 },
    { "1252 leaves 0x90 empty",  windows_1252_to_unicode, 0x90, 0 },
    { "1252 leaves 0x9D empty",  windows_1252_to_unicode, 0x9D, 0 },
    { "1252 keeps other values", windows_1252_to_unicode, 0xA0, 0xA0 },
    { "mac A diaeresis",         mac_roman_to_unicode,    0x80, 0x00C4 },
    { "mac dagger",              mac_roman_to_unicode,    0xA0, 0x2020 },
    { "mac infinity",            mac_roman_to_unicode,    0xB0, 0x221E },
    { "mac pi",                  mac_roman_to_unicode,    0xB9, 0x03C0 },
    { "mac no-break space",      mac_roman_to_unicode,    0xCA, 0x00A0 },
    { "mac left double quote",   mac_roman_to_unicode,    0xD2, 0x201C },
    { "mac lozenge",             mac_roman_to_unicode,    0xD7, 0x25CA },
    { "mac euro",                mac_roman_to_unicode,    0xDB, 0x20AC },
    { "mac fi ligature",         mac_roman_to_unicode,    0xDE, 0xFB01 },
    { "mac Apple logo",          mac_roman_to_unicode,    0xF0, 0xF8FF },
    { "mac dotless i",           mac_roman_to_unicode,    0xF5, 0x0131 },
    { "mac caron",               mac_roman_to_unicode,    0xFF, 0x02C7 },
    { "858 C cedilla",           ibm858_to_unicode,       0x80, 0x00C7 },
    { "858 pound",               ibm858_to_unicode,       0x9C, 0x00A3 },
    { "858 florin",              ibm858_to_unicode,       0x9F, 0x0192 },
    { "858 light shade",         ibm858_to_unicode,       0xB0, 0x2591 },
    { "858 light vertical",      ibm858_to_unicode,       0xB3, 0x2502 },
    { "858 double down right",   ibm858_to_unicode,       0xC9, 0x2554 },
    { "858 light cross",         ibm858_to_unicode,       0xC5, 0x253C },
    { "858 euro",                ibm858_to_unicode,       0xD5, 0x20AC },
    { "858 full block",          ibm858_to_unicode,       0xDB, 0x2588 },
    { "858 sharp s",             ibm858_to_unicode,       0xE1, 0x00DF },
    { "858 double low line",     ibm858_to_unicode,       0xF2, 0x2017 },
    { "858 black square",        ibm858_to_unicode,       0xFE, 0x25A0 },
    { "858 no-break space",      ibm858_to_unicode,       0xFF, 0x00A0 },
    { "latin0 euro",             latin0_to_unicode,       0xA4, 0x20AC },
    { "latin0 OE ligature",      latin0_to_unicode,       0xBC, 0x0152 },
    { "latin0 keeps the rest",   latin0_to_unicode,       0xE9, 0x00E9 },
  };
  // EXPECT lets the loop go on after a mismatch, so p.what is needed to tell which row failed.
  for (const Position& p : positions) EXPECT_EQ(p.map(p.byte), p.c) << p.what;
}

// Code page 850, and so 858, holds every character of ISO-8859-1's upper
// half exactly once; the other 32 places are the florin, the double low line,
// the euro and 29 box-drawing and block characters.
TEST(CodePages, Ibm858HoldsAllOfLatin1Once) {
  // A multiset keeps repeats, so a character that sits at two bytes counts 2 and a missing one
  // counts 0; a plain set would hide the first.
  std::multiset<std::uint32_t> seen;
  for (std::uint32_t b = 0x80; b <= 0xFF; ++b) seen.insert(ibm858_to_unicode(b));
  // These are 96 characters. With the 29 drawing characters and the 3 others counted below they
  // make 128, the number of bytes swept, so no place is left over.
  for (std::uint32_t c = 0xA0; c <= 0xFF; ++c) EXPECT_EQ(seen.count(c), 1u) << "U+" << std::hex << c;
  int drawing = 0;
  for (std::uint32_t c : seen)
    if (c >= 0x2500 && c <= 0x25FF) ++drawing;
  EXPECT_EQ(drawing, 29);
  EXPECT_EQ(seen.count(0x192) + seen.count(0x2017) + seen.count(0x20AC), 3u);
}

TEST(CodePages, MacRomanHasNoRepeatsAndNoControls) {
  std::set<std::uint32_t> seen;
  for (std::uint32_t b = 0x80; b <= 0xFF; ++b) {
    const std::uint32_t c = mac_roman_to_unicode(b);
    // insert reports false in second when the value is already there, which means two bytes map to
    // one character.
    EXPECT_TRUE(seen.insert(c).second) << "repeated U+" << std::hex << c;
    // The bound also rejects 0, the value the Windows-1252 map gives for a byte without a
    // character, so a gap in this table would fail here.
    EXPECT_GE(c, 0xA0u);
  }
}

TEST(EncodingTable, LooksUpNames) {
  EXPECT_EQ(encoding_by_name("latin1"), encoding_latin1);
  // Upper and mixed case spellings are accepted, but the hyphen in "utf-8" below is not skipped.
  EXPECT_EQ(encoding_by_name("UTF8"), encoding_utf8);
  EXPECT_EQ(encoding_by_name("ShiftJIS"), encoding_shiftjis);
  EXPECT_EQ(encoding_by_name("utf-8"), std::nullopt) << "charset names are not option names";
  EXPECT_EQ(encoding_by_name(""), std::nullopt);
  EXPECT_EQ(encoding_option_name(encoding_ibm858), "ibm858");
  // A number without a row gives the printable "unknown", whereas the charset lookup below answers
  // such a number with an empty string.
  EXPECT_EQ(encoding_option_name(14), "unknown");
  EXPECT_EQ(encoding_option_name(-1), "unknown");
  EXPECT_EQ(encoding_charset_name(encoding_latin1), "iso-8859-1");
  EXPECT_EQ(encoding_charset_name(encoding_ibm858), "ibm00858");
  EXPECT_EQ(encoding_charset_name(encoding_utf16le), "utf-16");
  EXPECT_EQ(encoding_charset_name(encoding_shiftjis), "shift_jis");
  // The empty string stands both for an encoding with no charset name and for an unknown number,
  // so a caller can't tell the two apart by it.
  EXPECT_EQ(encoding_charset_name(encoding_iso2022), "");
  EXPECT_EQ(encoding_charset_name(encoding_raw), "");
  EXPECT_EQ(encoding_charset_name(99), "");
}

TEST(EncodingTable, EveryEncodingHasOneRowAndItsNameFindsIt) {
  // Ids must run from 0 to encoding_count - 1 without gaps. The way back from name to id also
  // fails if two rows share an option name, because the lookup can return just one of them.
  for (int id = 0; id < encoding_count; ++id) {
    int rows = 0;
    for (const EncodingSpec& row : encoding_table) rows += row.id == id;
    EXPECT_EQ(rows, 1) << id;
    EXPECT_EQ(encoding_by_name(encoding_option_name(id)), static_cast<Encoding>(id));
  }
}

TEST(Utf8, DecodesFromMemory) {
  // length is the number of bytes used up, not the number the lead byte announced. On a fault,
  // value still holds the bits gathered so far.
  struct Case { std::string_view bytes; std::uint32_t value; int length; bool valid; };
  // For "\xC3(" the lead gives 0xC3 & 0x1F = 3 and the length is 1, which leaves '(' to be read
  // next. For "\xE2\x82" the value is 2 << 6 | 2 = 0x82 after two bytes. Overlong forms and 0xFFFF
  // use up their full length but are still invalid.
  const Case cases[] = {
    { "a",                    'a',      1, true  },
    { "\xC3\xA9z",            0xE9,     2, true  },
    { "\xF0\x9F\x98\x80",     0x1F600,  4, true  },
    { "\xC3(",                0x03,     1, false },
    { "\xE2\x82",             0x82,     2, false },
    { "\x80",                 0x80,     1, false },
    { "\xE0\x80\x80",         0,        3, false },
    { "\xF8\x88\x80\x80\x80", 0x200000, 5, false },
    { "\xEF\xBF\xBF",         0xFFFF,   3, false },
    { "",                     0,        0, false },
  };
  for (const Case& c : cases) {
    const Utf8Result result = utf8_decode(c.bytes);
    EXPECT_EQ(result.value, c.value) << c.bytes;
    EXPECT_EQ(result.length, c.length) << c.bytes;
    EXPECT_EQ(result.valid, c.valid) << c.bytes;
  }
  // This variant hides the partial value 0x03 and hands out the replacement character instead.
  EXPECT_EQ(utf8_decode_in_memory("\xC3(").value, 0xFFFDu);
}

TEST(Utf8, EncodesAndRoundTrips) {
  std::string out;
  // A refused character must leave the output untouched, as the check for an empty string shows.
  EXPECT_FALSE(utf8_encode(0xFFFE, out));
  EXPECT_FALSE(utf8_encode(0x110000, out));
  EXPECT_EQ(out, "");
  utf8_encode_in_memory(0xFFFF, out);
  EXPECT_EQ(out, "\xEF\xBF\xBD");
  // The values sit on both sides of the changes in length (0x7F and 0x80, 0x7FF and 0x800) and of
  // the surrogate gap, and at both ends of the range.
  for (std::uint32_t c : {0x0u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFDu, 0x10000u, 0x10FFFFu}) {
    // Encoding appends to its output, so a fresh string is needed for the length comparison.
    std::string bytes;
    ASSERT_TRUE(utf8_encode(c, bytes));
    const Utf8Result result = utf8_decode(bytes);
    EXPECT_TRUE(result.valid);
    EXPECT_EQ(result.value, c);
    EXPECT_EQ(static_cast<std::size_t>(result.length), bytes.size());
  }
  // 0x1F600 - 0x10000 = 0xF600. Its upper ten bits are 0x3D, giving 0xD83D, and its lower ten are
  // 0x200, giving 0xDE00.
  EXPECT_EQ(combine_surrogates(0xD83D, 0xDE00), 0x1F600u);
  EXPECT_EQ(split_surrogates(0x1F600).high, 0xD83Du);
  EXPECT_EQ(split_surrogates(0x1F600).low, 0xDE00u);
}

}  // namespace
}  // namespace ordane
