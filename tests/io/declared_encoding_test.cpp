/*
 * Checks how an encoding is found from what a document says about itself, in a meta tag or an XML
 * declaration, before any decoding. A table of short byte strings goes through declared_encoding,
 * which gives either nothing or an encoding together with the kind of declaration that named it. A
 * second test checks how far into the bytes a declaration may stand. The last one checks the
 * lookup from charset name to encoding, including a round trip over the names in encoding_table.
 */
#include <gtest/gtest.h>

#include <string>

#include "io/io.h"

namespace ordane {
namespace {

using namespace std::literals;

// Shares an int field with the Encoding values, so it has to differ from all of them.
constexpr int none = -1;

struct DeclarationCase {
  const char* name;
  // A view with its own length, because the UTF-16 rows hold zero bytes. Those rows need the sv
  // suffix: built from a plain literal, the view would end at the first zero byte, and a row
  // starting with one would be empty.
  std::string_view bytes;
  int encoding;  // none: no declaration counts
  DeclarationKind kind = declared_by_meta_charset;
};

// Rows that name no kind expect declared_by_meta_charset. Two pairs of rows show when the search
// goes on: a content type or XML declaration that names no charset is passed over and a later meta
// counts, while a first name that is unknown ends the search with no result. In the UTF-16 rows
// the digits 1 and 6 are written \x31 and \x36, since a digit straight after \0 would be read as
// part of an octal escape.
const DeclarationCase declaration_cases[] = {
  { "meta charset",                      R"(<html><head><meta charset="utf-8">)",                       encoding_utf8 },
  { "meta charset unquoted, any case",   "<META CharSet=UTF-8>",                                        encoding_utf8 },
  { "meta charset in blanks",            R"(<meta charset=" utf-8 ">)",                                 encoding_utf8 },
  { "content type",                      R"(<meta http-equiv="Content-Type" content="text/html; charset=windows-1252">)",
                                                                                                        encoding_win1252, declared_by_content_type },
  { "content before http-equiv",         R"(<meta content="text/html;charset='shift_jis'" http-equiv=content-type>)",
                                                                                                        encoding_shiftjis, declared_by_content_type },
  { "charset = with blanks",             R"(<meta http-equiv="content-type" content="text/html; charset = big5 ">)",
                                                                                                        encoding_big5, declared_by_content_type },
  { "content without http-equiv",        R"(<meta content="text/html; charset=utf-8">)",                none },
  { "other http-equiv",                  R"(<meta http-equiv="Content-Style-Type" content="text/html; charset=utf-8">)", none },
  { "content type without charset",      R"(<meta http-equiv="Content-Type" content="text/html"><meta charset=utf-8>)",
                                                                                                        encoding_utf8 },
  { "xml declaration",                   R"(<?xml version="1.0" encoding="ISO-8859-15"?><r/>)",         encoding_latin0, declared_by_xml_declaration },
  { "xml declaration single quotes",     "<?xml version='1.0' encoding='macintosh' ?>",                 encoding_mac, declared_by_xml_declaration },
  { "xml declaration without encoding",  R"(<?xml version="1.0"?><meta charset="ibm858">)",             encoding_ibm858 },
  { "first declaration decides",         R"(<meta charset="ISO-8859-1"><meta charset="utf-8">)",        encoding_latin1 },
  { "an unknown first name decides",     R"(<meta charset="iso-8859-2"><meta charset="utf-8">)",        none },
  { "in a comment",                      R"(<!-- <meta charset="utf-8"> --><p>)",                        none },
  { "after a comment",                   R"(<!-- x --><meta charset="us-ascii">)",                      encoding_ascii },
  { "inside another tag's value",        R"(<p title='<meta charset="utf-8">'>x)",                      none },
  { "meta-like tag name",                R"(<metadata charset="utf-8">)",                               none },
  { "cut off at the end",                R"(<meta charset="utf-8)",                                     none },
  { "aliases: sjis",                     "<meta charset=x-sjis>",                                       encoding_shiftjis },
  { "aliases: latin-9",                  "<meta charset=latin-9>",                                      encoding_latin0 },
  { "aliases: cp858",                    "<meta charset=cp858>",                                        encoding_ibm858 },
  { "UTF-16 named in ASCII bytes",       "<meta charset=utf-16>",                                       none },
  { "UTF-16LE without a mark",           "<\0?\0x\0m\0l\0 \0e\0n\0c\0o\0d\0i\0n\0g\0=\0\"\0U\0T\0F\0-\0\x31\0\x36\0\"\0?\0>\0"sv,
                                                                                                        encoding_utf16le, declared_by_xml_declaration },
  { "UTF-16BE without a mark",           "\0<\0m\0e\0t\0a\0 \0c\0h\0a\0r\0s\0e\0t\0=\0u\0t\0f\0-\0\x31\0\x36\0>"sv,
                                                                                                        encoding_utf16be },
  { "UTF-16 bytes naming latin1",        "\0<\0m\0e\0t\0a\0 \0c\0h\0a\0r\0s\0e\0t\0=\0l\0\x61\0t\0i\0n\0\x31\0>"sv, none },
  { "nothing declared",                  "<p>caf\xC3\xA9</p>",                                          none },
};

TEST(DeclaredEncoding, Cases) {
  for (const DeclarationCase& c : declaration_cases) {
    const auto found = declared_encoding(c.bytes);
    if (c.encoding == none) {
      EXPECT_FALSE(found) << c.name;
      // There is no result to look into here, and the checks below dereference it.
      continue;
    }
    // An assertion rather than an expectation: it leaves the test before an empty result is
    // dereferenced, at the cost of skipping the remaining rows.
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(found->encoding, c.encoding) << c.name;
    EXPECT_EQ(found->kind, c.kind) << c.name;
  }
}

// A declaration counts within the first 4 KiB, and beyond them only while
// every byte before it is ASCII.
TEST(DeclaredEncoding, Window) {
  const std::string declaration = R"(<meta charset="utf-8">)";
  // Long enough to push whatever follows it well past the first 4096 bytes.
  const std::string ascii(10000, 'x');
  EXPECT_TRUE(declared_encoding("<p>" + ascii + declaration));
  // The declaration starts at byte 10004 (3 for the tag, 1 for \xE9, 10000 of filler), beyond the
  // window and after a byte that is not ASCII, so it does not count.
  std::string late_after_byte = "<p>\xE9" + ascii + declaration;
  EXPECT_FALSE(declared_encoding(late_after_byte));
  // Here it starts at byte 3004 and ends before 4096, so the same \xE9 in front of it does no
  // harm.
  std::string early_after_byte = "<p>\xE9" + std::string(3000, 'x') + declaration;
  EXPECT_TRUE(declared_encoding(early_after_byte));
  // A comment that is still open where the bytes end hides what follows.
  EXPECT_FALSE(declared_encoding("<!-- " + declaration));
}

// Names match in any letter case and with blanks around them, and an unknown name gives no result
// instead of a default.
TEST(DeclaredEncoding, CharsetNames) {
  EXPECT_EQ(encoding_by_charset_name(" Windows-1252 "), encoding_win1252);
  EXPECT_EQ(encoding_by_charset_name("BIG5"), encoding_big5);
  EXPECT_EQ(encoding_by_charset_name("utf-16be"), encoding_utf16be);
  EXPECT_FALSE(encoding_by_charset_name("koi8-r"));
  EXPECT_FALSE(encoding_by_charset_name(""));
  // Every charset name the program writes is read back as its encoding,
  // so its own output is read the way it was written.
  for (const EncodingSpec& row : encoding_table) {
    // A row without a name has nothing to look up. The name utf-16 is written for more than one
    // byte order, so it cannot lead back to each row that carries it.
    if (row.charset_name.empty() || row.charset_name == "utf-16") continue;
    EXPECT_EQ(encoding_by_charset_name(row.charset_name), row.id) << row.charset_name;
  }
}

}  // namespace
}  // namespace ordane
