// Escaping of characters as they enter the line buffer, per output encoding
// and option, and what each encoding can hold.
#include <string>

#include "print_fixture.h"

namespace ordane {
namespace {

// These bits are combined in EscapeCase::options. A zero stands for the settings most cases run
// under: numeric-entities, quote-marks and input-xml off, quote-nbsp and quote-ampersand on. The
// two raw bits are therefore inverted, since setting one switches its option off.
enum EscapeOption : unsigned {
  escape_numeric = 1,       // numeric-entities yes
  escape_quote_marks = 2,   // quote-marks yes
  escape_raw_nbsp = 4,      // quote-nbsp no
  escape_raw_amp = 8,       // quote-ampersand no
  escape_xml = 16,          // input-xml yes
};

// One row is one run of print_char over the whole input. The mode goes to print_char unchanged
// with each character, whereas the option bits are first turned into document options. The newline
// at the end of output comes from the closing flush_line in run(), not from the input.
struct EscapeCase {
  const char* name;
  Encoding encoding;
  unsigned options;
  std::uint32_t mode;
  std::u32string input;
  std::string output;  // the bytes of the line, then the newline
};

// Names are preferred and numbers are the fallback. U+00E9 in ASCII gives &eacute;, but &#233;
// with numeric-entities or XML input, and U+0101 has no name, so it gives &#257; (0x101 is 257).
// Under a verbatim or embedded mode the markup characters pass untouched, yet a character the
// encoding cannot hold still becomes a number.
const EscapeCase escape_cases[] = {
  {"markup characters always", encoding_ascii, 0, 0, U"<a&b>", "&lt;a&amp;b&gt;\n"},
  {"ampersand kept with quote-ampersand no", encoding_ascii, escape_raw_amp, 0, U"a&b", "a&b\n"},
  {"quotes kept by default", encoding_ascii, 0, 0, U"\"x'", "\"x'\n"},
  {"quotes escaped with quote-marks", encoding_ascii, escape_quote_marks, 0, U"\"x'", "&quot;x&#39;\n"},
  {"no-break space named", encoding_utf8, 0, 0, U"a\u00A0b", "a&nbsp;b\n"},
  {"no-break space numeric", encoding_utf8, escape_numeric, 0, U"\u00A0", "&#160;\n"},
  {"no-break space numeric in xml", encoding_utf8, escape_xml, 0, U"\u00A0", "&#160;\n"},
  {"no-break space as is with quote-nbsp no", encoding_utf8, escape_raw_nbsp, 0, U"\u00A0", "\xC2\xA0\n"},
  {"no-break space in ascii needs a reference", encoding_ascii, escape_raw_nbsp, 0, U"\u00A0", "&nbsp;\n"},
  {"raw output keeps the no-break space", encoding_raw, 0, 0, U"\u00A0", "\xA0\n"},
  {"blank as no-break space in nbsp mode", encoding_ascii, 0, mode_nbsp, U"a b", "a&nbsp;b\n"},
  {"blank as numeric no-break space", encoding_ascii, escape_numeric, mode_nbsp, U" ", "&#160;\n"},
  {"ascii names a latin-1 letter", encoding_ascii, 0, 0, U"\u00E9", "&eacute;\n"},
  {"ascii numeric with numeric-entities", encoding_ascii, escape_numeric, 0, U"\u00E9", "&#233;\n"},
  {"ascii numeric without a name", encoding_ascii, 0, 0, U"\u0101", "&#257;\n"},
  {"ascii escapes control characters", encoding_ascii, 0, 0, U"\u0001", "&#1;\n"},
  {"ascii keeps tab", encoding_ascii, 0, 0, U"a\tb", "a\tb\n"},
  {"ascii in xml is numeric", encoding_ascii, escape_xml, 0, U"\u00E9\u03B1", "&#233;&#945;\n"},
  {"latin1 keeps its own range", encoding_latin1, 0, 0, U"\u00E9", "\xE9\n"},
  {"latin1 names what lies above", encoding_latin1, 0, 0, U"\u03B1", "&alpha;\n"},
  {"latin1 numeric above with numeric-entities", encoding_latin1, escape_numeric, 0, U"\u03B1", "&#945;\n"},
  {"latin1 in xml knows no html names", encoding_latin1, escape_xml, 0, U"\u03B1", "&#945;\n"},
  {"latin1 writes C1 codes numerically", encoding_latin1, 0, 0, U"\u0085\u007F", "&#133;&#127;\n"},
  {"utf8 writes everything", encoding_utf8, 0, 0, U"\u00E9\u4E2D", "\xC3\xA9\xE4\xB8\xAD\n"},
  {"latin0 writes the euro sign", encoding_latin0, 0, 0, U"\u20AC\u00E9", "\xA4\xE9\n"},
  {"latin0 has no currency sign", encoding_latin0, 0, 0, U"\u00A4", "&curren;\n"},
  {"latin0 cannot hold a han character", encoding_latin0, 0, 0, U"\u4E2D", "&#20013;\n"},
  {"mac writes e acute", encoding_mac, 0, 0, U"\u00E9", "\x8E\n"},
  {"mac names alpha", encoding_mac, 0, 0, U"\u03B1", "&alpha;\n"},
  {"mac numeric with numeric-entities", encoding_mac, escape_numeric, 0, U"\u03B1", "&#945;\n"},
  {"win1252 writes the euro sign", encoding_win1252, 0, 0, U"\u20AC\u00E9", "\x80\xE9\n"},
  {"win1252 cannot hold a C1 code", encoding_win1252, 0, 0, U"\u0081", "&#129;\n"},
  {"win1252 cannot hold a han character", encoding_win1252, 0, 0, U"\u4E2D", "&#20013;\n"},
  {"ibm858 writes e acute and euro", encoding_ibm858, 0, 0, U"\u00E9\u20AC", "\x82\xD5\n"},
  {"ibm858 names alpha", encoding_ibm858, 0, 0, U"\u03B1", "&alpha;\n"},
  {"code page in xml is numeric", encoding_win1252, escape_xml, 0, U"\u03B1", "&#945;\n"},
  {"verbatim is not escaped", encoding_ascii, 0, mode_verbatim, U"<&>\"", "<&>\"\n"},
  {"embedded is not escaped", encoding_utf8, 0, mode_embedded, U"<\u00A0>", "<\xC2\xA0>\n"},
  {"verbatim ascii cannot hold e acute", encoding_ascii, 0, mode_verbatim, U"\u00E9", "&#233;\n"},
  {"verbatim latin1 cannot hold a han character", encoding_latin1, 0, mode_embedded, U"\u4E2D", "&#20013;\n"},
  {"attribute mode still escapes", encoding_ascii, 0, mode_attribute, U"a <b", "a &lt;b\n"},
};

class PrintCharTest : public PrintFixture {};

// All cases share one test body, so each has to begin from a new document and state every option
// it depends on, including those that are off.
TEST_F(PrintCharTest, EscapesByEncodingAndOptions) {
  for (const auto& c : escape_cases) {
    // The framework has already called SetUp once for the test. Calling it again replaces doc_, so
    // no option or pending line output of the case before is left over.
    SetUp();
    set(option_output_encoding, c.encoding);
    set(option_numeric_entities, (c.options & escape_numeric) != 0);
    set(option_quote_marks, (c.options & escape_quote_marks) != 0);
    set(option_quote_nbsp, !(c.options & escape_raw_nbsp));
    set(option_quote_ampersand, !(c.options & escape_raw_amp));
    set(option_input_xml, (c.options & escape_xml) != 0);
    // This has to follow the set() calls, because it loads the values the options have at this
    // moment.
    load_print_options(*doc_);
    // The characters go to print_char one by one, with no tree behind them. run() takes the
    // stream's encoding from the same option the case has just set, so the escaping and the
    // written bytes follow one encoding.
    const std::string output = run([&] {
      for (const char32_t ch : c.input) print_char(*doc_, ch, c.mode);
    });
    // The case name is the only thing that tells which row failed. EXPECT lets the remaining rows
    // run after a failure.
    EXPECT_EQ(output, c.output) << c.name;
  }
}

// Whether a character has a usable name depends on the document's chosen version as well as on the
// encoding. The test changes the version and then an option on one document, loading again after
// each change.
TEST_F(PrintCharTest, EntityNamesFollowTheDocumentsVersion) {
  // HTML 2.0 knows the Latin-1 letters but not the Greek ones.
  doc_->versions.chosen_version = version_html20;
  load_print_options(*doc_);
  // 0xE9 is 233 and has a name in this version. 0x3B1 is 945 and has none here, so it is written
  // by number although numeric-entities is off.
  const std::string output = run([&] {
    print_char(*doc_, 0xE9, 0);
    print_char(*doc_, 0x3B1, 0);
  });
  EXPECT_EQ(output, "&eacute;&#945;\n");
  // The next document of the run may name more.
  doc_->versions.chosen_version = version_html401_strict;
  load_print_options(*doc_);
  // The same character on the same document now yields its name. A result remembered from the HTML
  // 2.0 run would show up here as &#945;.
  EXPECT_EQ(run([&] { print_char(*doc_, 0x3B1, 0); }), "&alpha;\n");
  set(option_numeric_entities, value_yes);
  // The reload also has to pick up a changed option while the version stays the same: the name
  // &alpha; was available a moment ago and must now give way to the number.
  load_print_options(*doc_);
  EXPECT_EQ(run([&] { print_char(*doc_, 0x3B1, 0); }), "&#945;\n");
}

// The c field is a Unicode code point, not a byte of the code page; held says whether the encoding
// has a byte or sequence for it.
struct RepresentCase {
  Encoding encoding;
  std::uint32_t c;
  bool held;
};

// The false rows sit where a code page departs from Latin-1 or from a near relative. Latin-0 uses
// byte 0xA4 for the euro sign, so U+20AC is held and U+00A4 is not; 858 has the euro sign where
// 850 has the dotless i, so U+0131 is not held.
const RepresentCase represent_cases[] = {
  {encoding_latin0, 'a', true},     {encoding_latin0, 0xE9, true},    {encoding_latin0, 0x20AC, true},
  {encoding_latin0, 0x0152, true},  {encoding_latin0, 0xA4, false},   {encoding_latin0, 0xBD, false},
  {encoding_latin0, 0x100, false},  {encoding_mac, 0xE9, true},       {encoding_mac, 0x2022, true},
  {encoding_mac, 0xA7, true},       {encoding_mac, 0x3B1, false},     {encoding_mac, 0x4E2D, false},
  {encoding_win1252, 0x20AC, true}, {encoding_win1252, 0x2122, true}, {encoding_win1252, 0xFF, true},
  {encoding_win1252, 0x81, false},  {encoding_win1252, 0x3B1, false}, {encoding_ibm858, 0x20AC, true},
  {encoding_ibm858, 0x2500, true},  {encoding_ibm858, 0x131, false},  {encoding_ibm858, 0x3B1, false},
  {encoding_ascii, 0x7F, true},     {encoding_ascii, 0x80, false},    {encoding_latin1, 0xFF, true},
  {encoding_latin1, 0x100, false},  {encoding_utf8, 0x10FFFF, true},
};

TEST(EncodingCanRepresent, FollowsEachCodePage) {
  for (const auto& c : represent_cases)
    EXPECT_EQ(encoding_can_represent(c.encoding, c.c), c.held)
        << encoding_option_name(c.encoding) << " U+" << std::hex << c.c;
}

// This ties the predicate to the encoder, so that a table changed on one side only is noticed.
TEST(EncodingCanRepresent, AgreesWithWhatTheStreamWrites) {
  // A character the predicate accepts must come out of the stream as one
  // byte; one it rejects comes out as nothing.
  for (const Encoding encoding : {encoding_latin0, encoding_mac, encoding_win1252, encoding_ibm858}) {
    // The range starts above ASCII and ends at U+25FF, which takes in the box-drawing characters,
    // and makes 9600 characters for each encoding.
    for (std::uint32_t c = 0x80; c < 0x2600; ++c) {
      // A new stream for each character makes the byte count belong to that character alone.
      OutputStream stream(std::make_unique<StringSink>(), encoding, newline_lf);
      stream.put_char(c);
      const std::size_t written = static_cast<StringSink&>(stream.sink()).bytes().size();
      // ASSERT ends the test at the first disagreement, since one wrong table could otherwise
      // report thousands.
      ASSERT_EQ(written == 1, encoding_can_represent(encoding, c))
          << encoding_option_name(encoding) << " U+" << std::hex << c;
    }
  }
}

}  // namespace
}  // namespace ordane
