// parse_char_ref on the text after an ampersand: what it leaves in the text
// buffer, what it gives back to the input, and which messages it raises.
#include <gtest/gtest.h>

#include "config/config.h"
#include "document/document.h"
#include "io/io.h"
#include "lexer/lexer.h"

namespace ordane {
namespace {

using namespace std::literals;

// Feeds the text after an ampersand to parse_char_ref and checks what ends up in the lexer's
// buffer, what the input still holds and what was reported. run_char_ref sets up a document, lexer
// and stream for one case, puts "x&" in the buffer, makes the call, then drains the stream; the
// table goes through it with a MemorySource and again with one-byte reads. Other tests use it to
// look at the version mask and token position, and two drive the parser by hand. The ampersand has
// to be in the buffer before the call, because an accepted reference replaces it.
enum CharRefSetting : std::uint8_t {
  setting_none,
  setting_no_quote_ampersand,
  setting_no_ncr,
  setting_input_xml,
  setting_output_xhtml,
  setting_output_xml,
  setting_xhtml_input,
  setting_big5,
  setting_shiftjis,
};

struct CharRefCase {
  const char* name;
  const char* after_ampersand;  // the input that follows "x&"
  // Text that is not accepted as a reference stays here with its ampersand: "hellip z" leaves
  // "&hellip", since a character above U+00FF needs its semicolon, while "eacute z" is still
  // decoded. A discarded reference, such as "#1;", leaves nothing.
  std::string_view stored;      // the buffer after "x", once the reference is parsed
  // The character that ends a reference is given back unless it is the semicolon: "#65a;" stores
  // "A" and leaves "a;".
  std::string_view rest;        // the input still unread afterwards
  const char* messages;         // "line:column body" lines
  CharRefSetting setting = setting_none;
  LexMode mode = mode_mixed_content;
};

// The token position starts at 5:5 so a message that does not move it to
// the ampersand (at 1:2) shows.
const CharRefCase char_ref_cases[] = {
    {"named reference", "eacute; z", "\xC3\xA9", " z", ""},
    {"upper-case name is another row", "Eacute;", "\xC3\x89", "", ""},
    {"name case matters", "EAcute;", "&EAcute;", "", "1:2 unescaped & or unknown entity \"&EAcute\"\n"},
    {"Latin-1 name without semicolon", "eacute z", "\xC3\xA9", " z", "1:2 entity \"&eacute\" doesn't end in ';'\n"},
    {"symbol with semicolon", "hellip;", "\xE2\x80\xA6", "", ""},
    {"symbol without semicolon stays", "hellip z", "&hellip", " z",
     "1:2 unescaped & or unknown entity \"&hellip\"\n"},
    {"unknown name keeps its semicolon", "bogus;z", "&bogus;", "z", "1:2 unescaped & or unknown entity \"&bogus\"\n"},
    {"reference ended by markup", "lt<b>", "<", "<b>", "1:2 entity \"&lt\" doesn't end in ';'\n"},
    {"reference at end of input", "gt", ">", "", "1:2 entity \"&gt\" doesn't end in ';'\n"},
    {"name characters run on", "amp.x-y_z:1;", "&amp.x-y_z:1;", "",
     "1:2 unescaped & or unknown entity \"&amp.x-y_z:1\"\n"},

    {"ampersand with quote-ampersand on", "amp;", "&", "", ""},
    {"ampersand kept whole with quote-ampersand off", "amp;", "&amp;", "", "", setting_no_quote_ampersand},
    {"numeric ampersand with quote-ampersand off", "#38;", "&amp;", "", "", setting_no_quote_ampersand},
    {"nbsp outside pre", "nbsp;", "\xC2\xA0", "", ""},
    {"nbsp in pre becomes a space", "nbsp;", " ", "", "", setting_none, mode_preformatted},
    {"numeric nbsp in pre too", "#160;", " ", "", "", setting_none, mode_preformatted},

    {"lone ampersand before a space", " z", "&", " z", "1:2 unescaped & which should be written as &amp;\n"},
    {"lone ampersand at end of input", "", "&", "", "1:2 unescaped & which should be written as &amp;\n"},
    {"ampersand and semicolon keep the semicolon", ";z", "&;", "z",
     "1:2 unescaped & which should be written as &amp;\n"},

    {"decimal", "#65;", "A", "", ""},
    {"hex", "#x41;", "A", "", ""},
    {"capital X is hex in HTML", "#X41;", "A", "", ""},
    {"capital X is no hex marker in XML, and no digits make no reference", "#X41;", "&#", "X41;",
     "1:2 unescaped & or unknown entity \"&#\"\n", setting_input_xml},
    {"number ends at its first non-digit, which is read again", "#65a;", "A", "a;",
     "1:2 entity \"&#65\" doesn't end in ';'\n"},
    {"hex number ends at its first non-hex digit", "#x41g;", "A", "g;", "1:2 entity \"&#x41\" doesn't end in ';'\n"},
    {"letters after the number sign stay text", "#ZOO bar", "&#", "ZOO bar",
     "1:2 unescaped & or unknown entity \"&#\"\n"},
    {"hex marker without digits stays text", "#x;z", "&#x;", "z", "1:2 unescaped & or unknown entity \"&#x\"\n"},
    {"decimal without semicolon", "#65 z", "A", " z", "1:2 entity \"&#65\" doesn't end in ';'\n"},
    {"above U+00FF needs a semicolon", "#8364 z", "&#8364", " z", "1:2 unescaped & or unknown entity \"&#8364\"\n"},
    {"above U+00FF with semicolon", "#8364;", "\xE2\x82\xAC", "", ""},
    {"beyond Unicode becomes U+FFFD", "#x110000;", "\xEF\xBF\xBD", "",
     "1:2 replacing invalid numeric character reference 1114112\n"},
    {"U+FFFE becomes U+FFFD", "#xFFFE;", "\xEF\xBF\xBD", "", "1:2 replacing invalid numeric character reference 65534\n"},
    {"lone surrogate becomes U+FFFD", "#xD800;", "\xEF\xBF\xBD", "",
     "1:2 replacing invalid numeric character reference 55296\n"},
    {"NUL becomes U+FFFD", "#0;z", "\xEF\xBF\xBD", "z", "1:2 replacing invalid numeric character reference 0\n"},
    {"NUL without semicolon", "#0 z", "\xEF\xBF\xBD", " z",
     "1:2 entity \"&#0\" doesn't end in ';'\n1:2 replacing invalid numeric character reference 0\n"},
    {"control character is dropped", "#1;z", "", "z", "1:2 discarding invalid numeric character reference 1\n"},
    {"a tab is a document character", "#9;z", "\t", "z", ""},
    {"number sign only stays text with its semicolon", "#;z", "&#;", "z", "1:2 unescaped & or unknown entity \"&#\"\n"},

    {"128-159 mapped through Windows-1252", "#150;", "\xE2\x80\x93", "",
     "1:2 replacing invalid numeric character reference 150\n"},
    {"128-159 hex", "#x80;", "\xE2\x82\xAC", "", "1:2 replacing invalid numeric character reference 128\n"},
    {"128-159 without a mapping is dropped", "#129;z", "", "z",
     "1:2 discarding invalid numeric character reference 129\n"},
    {"128-159 without semicolon", "#150 z", "\xE2\x80\x93", " z",
     "1:2 numeric character reference \"&#150\" doesn't end in ';'\n"
     "1:2 replacing invalid numeric character reference 150\n"},

    {"ncr off leaves the number sign", "#65;", "&", "#65;", "", setting_no_ncr},
    {"big5 input takes no numeric references", "#65;", "&", "#65;", "", setting_big5},
    {"shiftjis input takes no numeric references", "#65;", "&", "#65;", "", setting_shiftjis},
    {"number sign later ends the name", "a#65;", "&a", "#65;", "1:2 unescaped & or unknown entity \"&a\"\n"},

    {"apos outside XML and XHTML", "apos;", "'", "", "5:5 named entity &apos; only defined in XML/XHTML\n"},
    {"apos for XHTML output", "apos;", "'", "", "", setting_output_xhtml},
    {"apos for XML output", "apos;", "'", "", "", setting_output_xml},
    {"apos in XHTML input", "apos;", "'", "", "", setting_xhtml_input},
    {"Latin-1 name in XML input", "eacute;", "\xC3\xA9", "", "", setting_input_xml},
};

struct CharRefResult {
  std::string stored;
  std::string rest;
  std::string messages;
  std::uint32_t versions_seen;
  int token_line;
  int token_column;
};

// Needs doc.lexer to be in place, because one setting is a flag on the lexer rather than an
// option.
void apply(Document& doc, CharRefSetting setting) {
  switch (setting) {
    case setting_none: break;
    case setting_no_quote_ampersand: option_set_int(doc, option_quote_ampersand, 0); break;
    case setting_no_ncr: option_set_int(doc, option_ncr, 0); break;
    case setting_input_xml: option_set_int(doc, option_input_xml, 1); break;
    case setting_output_xhtml: option_set_int(doc, option_output_xhtml, 1); break;
    case setting_output_xml: option_set_int(doc, option_output_xml, 1); break;
    case setting_xhtml_input: doc.lexer->xhtml_input = true; break;
    // Only the option changes: run_char_ref still opens its stream as UTF-8. These rows therefore
    // test that the parser looks at the configured encoding and leaves "#65;" unread, not how Big5
    // bytes are decoded.
    case setting_big5: option_set_int(doc, option_input_encoding, encoding_big5); break;
    case setting_shiftjis: option_set_int(doc, option_input_encoding, encoding_shiftjis); break;
  }
}

// Hands its text over one byte per read, so no reference arrives in one block.
class OneByteSource final : public InputSource {
 public:
  // Keeps a view, not a copy, so the text has to outlive the source.
  explicit OneByteSource(std::string_view text) : text_(text) {}
  std::size_t read(unsigned char* buffer, std::size_t size) override {
    if (text_.empty() || size == 0) return 0;
    buffer[0] = static_cast<unsigned char>(text_.front());
    text_.remove_prefix(1);
    return 1;
  }

 private:
  std::string_view text_;
};

CharRefResult run_char_ref(std::string_view after_ampersand, CharRefSetting setting, LexMode mode,
                           bool one_byte_reads = false) {
  Document doc;
  doc.lexer = std::make_unique<Lexer>();
  doc.lexer->token_line = doc.lexer->token_column = 5;
  apply(doc, setting);
  std::string messages;
  // Records position and wording but not the level, so a change of severity alone passes these
  // tests. The captured string has to outlive the calls into doc.
  doc.message_filter = [&](Document&, MessageLevel, int line, int column, std::string_view body) {
    messages += std::to_string(line) + ":" + std::to_string(column) + " " + std::string(body) + "\n";
    return false;
  };
  // The leading x puts the ampersand at column 2 and gives the buffer earlier text that the parser
  // must leave alone. This string is declared before the source and stream so that the view in
  // OneByteSource stays valid while they exist.
  const std::string input_text = "x&" + std::string(after_ampersand);
  std::unique_ptr<InputSource> source;
  if (one_byte_reads)
    source = std::make_unique<OneByteSource>(input_text);
  else
    source = std::make_unique<MemorySource>(input_text);
  InputStream input(doc, std::move(source), encoding_utf8);
  // parse_char_ref gets no stream argument and reads through this pointer, so it has to be set
  // before the call.
  doc.current_input = &input;
  // Moves x and the ampersand from the stream to the buffer, which leaves the stream where the
  // parser takes over. Both characters are present even when after_ampersand is empty, so the end
  // of input cannot come up here.
  for (int i = 0; i < 2; ++i) add_char(*doc.lexer, static_cast<std::uint32_t>(input.next_char()));
  parse_char_ref(doc, mode);
  std::string rest;
  // Reads until next_char turns negative, and encodes the characters as UTF-8 again so that they
  // can be compared with the row. This must follow the parse, since it empties the stream.
  for (int c = input.next_char(); c >= 0; c = input.next_char()) utf8_encode_in_memory(static_cast<std::uint32_t>(c), rest);
  // Dropping the first character removes the x. It also works when a reference was discarded: for
  // "#1;" the buffer is just "x" and the result is empty.
  return {doc.lexer->text.substr(1), rest, messages, doc.lexer->versions_seen, doc.lexer->token_line,
          doc.lexer->token_column};
}

TEST(CharRef, CasesByInput) {
  for (bool one_byte_reads : {false, true}) {
    for (const auto& c : char_ref_cases) {
      const CharRefResult result = run_char_ref(c.after_ampersand, c.setting, c.mode, one_byte_reads);
      const std::string name = std::string(c.name) + (one_byte_reads ? " (one byte per read)" : "");
      EXPECT_EQ(result.stored, c.stored) << name;
      EXPECT_EQ(result.rest, c.rest) << name;
      EXPECT_EQ(result.messages, c.messages) << name;
    }
  }
}

// The named euro clears the two lowest bits, 0xFFFF to 0xFFFC, while "#8364;" is the same
// character, U+20AC, and clears none. The limit thus comes from the name, not from the character.
TEST(CharRef, AcceptedReferencesNarrowTheVersions) {
  EXPECT_EQ(run_char_ref("euro;", setting_none, mode_mixed_content).versions_seen, 0xFFFCu);
  EXPECT_EQ(run_char_ref("eacute;", setting_none, mode_mixed_content).versions_seen, 0xFFFFu);
  EXPECT_EQ(run_char_ref("#8364;", setting_none, mode_mixed_content).versions_seen, 0xFFFFu);
  // A reference to 128-159 and an unknown name leave them alone.
  EXPECT_EQ(run_char_ref("#150;", setting_none, mode_mixed_content).versions_seen, 0xFFFFu);
  EXPECT_EQ(run_char_ref("bogus;", setting_none, mode_mixed_content).versions_seen, 0xFFFFu);
}

// The lexer starts at 5:5, so a position of 1:2 afterwards shows the move. A message alone does
// not prove one: the table expects the apos message at 5:5.
TEST(CharRef, OnlyAReportedProblemMovesTheTokenToTheAmpersand) {
  const CharRefResult clean = run_char_ref("eacute;", setting_none, mode_mixed_content);
  EXPECT_EQ(clean.token_line, 5);
  EXPECT_EQ(clean.token_column, 5);
  const CharRefResult reported = run_char_ref("eacute z", setting_none, mode_mixed_content);
  EXPECT_EQ(reported.token_line, 1);
  EXPECT_EQ(reported.token_column, 2);
}

TEST(CharRef, ProblemsOnLaterLinesCarryTheirPosition) {
  Document doc;
  doc.lexer = std::make_unique<Lexer>();
  std::string messages;
  doc.message_filter = [&](Document&, MessageLevel, int line, int column, std::string_view body) {
    messages += std::to_string(line) + ":" + std::to_string(column) + " " + std::string(body) + "\n";
    return false;
  };
  // The ampersand is the third character of the second line, hence 2:3. The newline after hellip
  // ends the name and is given back, so the loop reads it next and the buffer ends up equal to the
  // whole input.
  const std::string text = "ab\n  &hellip\nx";
  InputStream input(doc, std::make_unique<MemorySource>(text), encoding_utf8);
  doc.current_input = &input;
  for (int c = input.next_char(); c >= 0; c = input.next_char()) {
    add_char(*doc.lexer, static_cast<std::uint32_t>(c));
    // The ampersand is already in the buffer at this point, as the parser expects. The parser then
    // advances the same stream, and the loop goes on from where it stopped.
    if (c == '&') parse_char_ref(doc, mode_mixed_content);
  }
  EXPECT_EQ(doc.lexer->text, text);
  EXPECT_EQ(messages, "2:3 unescaped & or unknown entity \"&hellip\"\n");
}

// Tries two incomplete documents in turn: first neither lexer nor input is there, then a lexer
// exists but current_input is not set. In the second the ampersand stays in the buffer as it was.
TEST(CharRef, DoesNothingWithoutInputOrLexer) {
  Document doc;
  parse_char_ref(doc, mode_mixed_content);
  doc.lexer = std::make_unique<Lexer>();
  add_char(*doc.lexer, '&');
  parse_char_ref(doc, mode_mixed_content);
  EXPECT_EQ(doc.lexer->text, "&");
}

}  // namespace
}  // namespace ordane
