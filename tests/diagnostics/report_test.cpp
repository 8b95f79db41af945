#include "diagnostics/diagnostics.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "config/config.h"
#include "document/document.h"
#include "io/io.h"
#include "lexer/lexer.h"

namespace ordane {
namespace {

// The nodes and attributes the messages name belong to a document of
// their own, which lives as long as the tests.
Document& home() {
  // Made on the first call and kept until the program ends, so references returned by the two
  // helpers below outlast the test that asked for them. Nothing is freed between tests; the nodes
  // just add up.
  static const std::unique_ptr<Document> document = document_create();
  return *document;
}

// Takes the position explicitly, so that a test can give each node its own line and column and
// tell from the output which node placed the message.
const Node& make_node(NodeType type, std::string_view element, int line, int column) {
  Node& node = *new_node(home());
  node.type = type;
  set_element_name(node, element);
  node.line = line;
  node.column = column;
  return node;
}

// An empty optional makes an attribute without a value, which messages show as NULL; that differs
// from an attribute whose value is an empty string. The qualifier selects the four-argument
// function of the enclosing namespace, not this helper.
const Attribute& make_attribute(std::string_view name, std::optional<std::string_view> value) {
  return *ordane::make_attribute(home(), name, value, '"');
}

class ReportTest : public testing::Test {
 protected:
  // Also called by hand from the table test to start over between rows. The position is written
  // last, after the parse has begun, so 9 and 4 are what a message placed at the lexer shows.
  void SetUp() override {
    doc_ = document_create();
    use_sink(encoding_ascii, newline_lf);
    document_begin_parse(*doc_);
    doc_->buffer->token_line = 9;
    doc_->buffer->token_column = 4;
  }

  // Starts an empty string sink, so text written earlier is dropped while options and counters
  // stay as they are. Both members must change together: message_sink is a plain pointer into the
  // stream that owned_sink owns, and assigning owned_sink destroys the stream it pointed to.
  void use_sink(Encoding encoding, int newline) {
    doc_->owned_sink = std::make_unique<OutputStream>(std::make_unique<StringSink>(), encoding, newline);
    doc_->message_sink = doc_->owned_sink.get();
  }
  // Returns everything written since the last use_sink. The cast holds only while the message sink
  // is one that use_sink made, which is why the test with a real error file reads that file
  // instead.
  std::string messages() { return static_cast<StringSink&>(doc_->message_sink->sink()).bytes(); }

  std::unique_ptr<Document> doc_;
};

// The report is stored as a function of the document because each row runs against a document that
// does not exist yet when the table is built. The name serves the failure text, and line is the
// entire expected output, its newline included.
struct LineCase {
  const char* name;
  std::function<void(Document&)> report;
  const char* line;
};

// One row per family of the catalogue: the arguments a row takes, where the
// message is placed, and the whole line it produces.
TEST_F(ReportTest, EachFamilyWritesItsWholeLine) {
  // Each node has a position of its own, and none is 9:4, so the expected line reveals whether the
  // message was placed at the element, at the node or at the lexer. A missing end tag before </b>
  // must say 2:1, from p, while an unexpected </b> must say 3:8, from the node.
  const Node& p = make_node(node_start_tag, "p", 2, 1);
  const Node& b_end = make_node(node_end_tag, "b", 3, 8);
  const Node& img = make_node(node_start_end_tag, "img", 4, 2);
  const Node& text = make_node(node_text, "", 5, 6);
  const Node& comment = make_node(node_comment, "", 6, 1);
  const Node& font = make_node(node_start_tag, "font", 7, 3);
  const Attribute& width = make_attribute("width", "abc");
  const Attribute& bare = make_attribute("nowrap", std::nullopt);

  // The rows also fix how arguments are written. Invalid character codes are decimal, as in 147,
  // while malformed UTF-8 and UTF-16 show at least four hex digits: 3 becomes U+0003, and 0x110000
  // keeps all six. Absent text reads NULL.
  const LineCase cases[] = {
      {"C1 character replaced, decimal code at the lexer",
       [](Document& d) { report_encoding_error(d, msg_invalid_character, 147, false); },
       "line 9 column 4 - Warning: replacing invalid character code 147\n"},
      {"vendor-specific character discarded",
       [](Document& d) { report_encoding_error(d, msg_vendor_specific_character, 129, true); },
       "line 9 column 4 - Warning: discarding invalid character code 129\n"},
      {"malformed UTF-8 shows U+ with four hex digits",
       [](Document& d) { report_encoding_error(d, msg_invalid_utf8, 3, false); },
       "line 9 column 4 - Warning: replacing invalid UTF-8 bytes (char. code U+0003)\n"},
      {"UTF-16 code above four digits keeps them all",
       [](Document& d) { report_encoding_error(d, msg_invalid_utf16, 0x110000, true); },
       "line 9 column 4 - Warning: discarding invalid UTF-16 surrogate pair (char. code U+110000)\n"},
      {"numeric reference in decimal",
       [](Document& d) { report_encoding_error(d, msg_invalid_numeric_reference, 150, false); },
       "line 9 column 4 - Warning: replacing invalid numeric character reference 150\n"},
      {"entity as scanned", [](Document& d) { report_entity_error(d, msg_entity_missing_semicolon, "&amp"); },
       "line 9 column 4 - Warning: entity \"&amp\" doesn't end in ';'\n"},
      {"absent entity reads NULL", [](Document& d) { report_entity_error(d, msg_unknown_entity, std::nullopt); },
       "line 9 column 4 - Warning: unescaped & or unknown entity \"NULL\"\n"},
      {"entity message without arguments",
       [](Document& d) { report_entity_error(d, msg_unescaped_ampersand, "&x"); },
       "line 9 column 4 - Warning: unescaped & which should be written as &amp;\n"},
      {"attribute name and value at the node",
       [&](Document& d) { report_attribute_error(d, img, &width, msg_invalid_attribute_value); },
       "line 4 column 2 - Warning: <img> attribute \"width\" has invalid value \"abc\"\n"},
      {"repeated attribute names the value before the attribute",
       [&](Document& d) { report_attribute_error(d, img, &width, msg_dropping_repeated_attribute); },
       "line 4 column 2 - Warning: <img> dropping value \"abc\" for repeated attribute \"width\"\n"},
      {"absent value reads NULL",
       [&](Document& d) { report_attribute_error(d, img, &bare, msg_invalid_attribute_name); },
       "line 4 column 2 - Warning: <img> attribute name \"nowrap\" (value=\"NULL\") is invalid\n"},
      {"absent attribute reads NULL",
       [&](Document& d) { report_attribute_error(d, img, nullptr, msg_attribute_lacks_value); },
       "line 4 column 2 - Warning: <img> attribute \"NULL\" lacks value\n"},
      {"missing attribute names it", [&](Document& d) { report_missing_attribute(d, img, "alt"); },
       "line 4 column 2 - Warning: <img> lacks \"alt\" attribute\n"},
      {"E|N takes the element's position",
       [&](Document& d) { report_tag_warning(d, &p, &b_end, msg_missing_end_tag_before); },
       "line 2 column 1 - Warning: missing </p> before </b>\n"},
      {"E|N falls back to the node",
       [&](Document& d) { report_tag_warning(d, nullptr, &b_end, msg_nested_emphasis); },
       "line 3 column 8 - Warning: nested emphasis </b>\n"},
      {"N takes the node even with an element",
       [&](Document& d) { report_tag_warning(d, &p, &b_end, msg_discarding_unexpected); },
       "line 3 column 8 - Warning: discarding unexpected </b>\n"},
      {"E takes the element", [&](Document& d) { report_tag_warning(d, &font, &b_end, msg_trimming_empty); },
       "line 7 column 3 - Warning: trimming empty <font>\n"},
      {"a text node reads plain text",
       [&](Document& d) { report_tag_warning(d, &p, &text, msg_not_allowed_in); },
       "line 2 column 1 - Warning: plain text isn't allowed in <p> elements\n"},
      {"a comment reads as nothing",
       [&](Document& d) { report_tag_warning(d, nullptr, &comment, msg_discarding_unexpected); },
       "line 6 column 1 - Warning: discarding unexpected \n"},
      {"the node's name twice", [&](Document& d) { report_tag_warning(d, &p, &font, msg_replacing_by_end_tag); },
       "line 2 column 1 - Warning: replacing unexpected font by </font>\n"},
      {"two descriptions", [&](Document& d) { report_tag_warning(d, &font, &p, msg_replacing_obsolete); },
       "line 7 column 3 - Warning: replacing obsolete element <font> by <p>\n"},
      {"neither element nor node: the lexer's position",
       [](Document& d) { report_tag_warning(d, nullptr, nullptr, msg_inserting_title); },
       "line 9 column 4 - Warning: inserting missing 'title' element\n"},
      {"tag error", [&](Document& d) { report_tag_error(d, nullptr, &font, msg_not_recognized); },
       "line 7 column 3 - Error: <font> is not recognized!\n"},
      {"code 13 at error level through report_tag_error",
       [&](Document& d) { report_tag_error(d, &p, &b_end, msg_unexpected_end_tag); },
       "line 3 column 8 - Error: unexpected </b>\n"},
      {"code 13 at warning level through report_tag_warning",
       [&](Document& d) { report_tag_warning(d, &p, &b_end, msg_unexpected_end_tag); },
       "line 3 column 8 - Warning: unexpected </b>\n"},
      {"accessibility at the node", [&](Document& d) { report_access(d, &img, checkpoint_img_missing_alt); },
       "line 4 column 2 - Access: [1.1.1.1]: <img> missing 'alt' text.\n"},
      {"accessibility without a node: the lexer's position",
       [](Document& d) { report_access(d, nullptr, checkpoint_doctype_missing); },
       "line 9 column 4 - Access: [3.2.1.1]: <doctype> missing.\n"},
      {"unknown option, no position", [](Document& d) { report_unknown_option(d, "colour"); },
       "Config: unknown option: colour\n"},
      {"bad option value, no position", [](Document& d) { report_bad_option_value(d, "wrap"); },
       "Config: missing or malformed argument for option: wrap\n"},
      {"file error keeps its own newline", [](Document& d) { report_file_error(d, "in.html", level_error); },
       "Error: Can't open \"in.html\"\n\n"},
      {"a percent sign in a value is text, not a format",
       [&](Document& d) {
         // If the composed text were used again as a format, these sequences would be replaced or
         // would read arguments that do not exist. They have to come out unchanged.
         const Attribute& percent = make_attribute("width", "%s%d%n");
         report_attribute_error(d, img, &percent, msg_invalid_attribute_value);
       },
       "line 4 column 2 - Warning: <img> attribute \"width\" has invalid value \"%s%d%n\"\n"},
  };
  for (const LineCase& c : cases) {
    // Replaces the document, so each row starts with zero counters and an empty sink, and
    // messages() holds that row's text alone. Without it the second row would be compared with two
    // lines.
    SetUp();
    c.report(*doc_);
    EXPECT_EQ(messages(), c.line) << c.name;
  }
}

TEST_F(ReportTest, WithoutALexerLexerMessagesHaveNoPosition) {
  // With both gone there is no 9:4 to fall back on. A message that has neither an element nor a
  // node then starts directly with its level.
  doc_->lexer.reset();
  doc_->buffer.reset();
  report_encoding_error(*doc_, msg_invalid_character, 147, false);
  report_tag_warning(*doc_, nullptr, nullptr, msg_missing_doctype);
  EXPECT_EQ(messages(),
            "Warning: replacing invalid character code 147\n"
            "Warning: missing <!DOCTYPE> declaration\n");
}

// A position is shown only if both numbers are set: 0:5 and 5:0 each lose the prefix, and 1:1 is
// the smallest pair that keeps it.
TEST_F(ReportTest, ZeroLineOrColumnHasNoPositionPrefix) {
  report_message(*doc_, level_warning, 0, 5, "a");
  report_message(*doc_, level_warning, 5, 0, "b");
  report_message(*doc_, level_info, 1, 1, "c");
  EXPECT_EQ(messages(), "Warning: a\nWarning: b\nline 1 column 1 - Info: c\n");
}

// The casts force in numbers that the catalogue has no row for, including 1006, a gap among the
// accessibility codes. The last call differs: its code does exist, but it is not the one that
// function reports, so it too must leave the text, the counters and the flags untouched.
TEST_F(ReportTest, CodesOutsideTheCatalogueProduceNothingAndCountNothing) {
  report_tag_warning(*doc_, nullptr, nullptr, static_cast<MessageCode>(28));
  report_tag_error(*doc_, nullptr, nullptr, static_cast<MessageCode>(0));
  report_entity_error(*doc_, static_cast<MessageCode>(999), "&x");
  report_access(*doc_, nullptr, 1006);
  report_encoding_mismatch(*doc_, msg_invalid_utf8, encoding_latin1, encoding_utf8);
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(doc_->warning_count + doc_->error_count + doc_->access_count, 0u);
  EXPECT_EQ(doc_->char_flags, 0u) << "only code 80 makes report_encoding_mismatch act";
}

TEST_F(ReportTest, CountsEveryLevelInItsOwnCounter) {
  // Relies on the levels being consecutive values from level_info to level_fatal; the expected
  // text below shows their order. A fatal message is written as "panic", and no counter is checked
  // for it.
  for (int level = level_info; level <= level_fatal; ++level)
    report_message(*doc_, static_cast<MessageLevel>(level), 0, 0, "x");
  EXPECT_EQ(doc_->info_count, 1u);
  EXPECT_EQ(doc_->warning_count, 1u);
  EXPECT_EQ(doc_->config_error_count, 1u);
  EXPECT_EQ(doc_->access_count, 1u);
  EXPECT_EQ(doc_->error_count, 1u);
  EXPECT_EQ(doc_->document_error_count, 1u);
  EXPECT_EQ(messages(), "Info: x\nWarning: x\nConfig: x\nAccess: x\nError: x\nDocument: x\npanic: x\n");
}

// The limit is compared with the errors counted before the message. With a limit of 2, e1 sees 0,
// w1 and e2 see 1, and all three are shown. From e3 on the count is at least 2, so messages of
// other levels are hidden as well, though each still raises its own counter.
TEST_F(ReportTest, ShowErrorsStopsAllOutputOnceReachedButCountingGoesOn) {
  option_set_int(*doc_, option_show_errors, 2);
  report_message(*doc_, level_error, 0, 0, "e1");
  report_message(*doc_, level_warning, 0, 0, "w1");
  report_message(*doc_, level_error, 0, 0, "e2");  // error_count was 1: still shown
  report_message(*doc_, level_error, 0, 0, "e3");
  report_message(*doc_, level_info, 0, 0, "i1");
  report_message(*doc_, level_access, 0, 0, "a1");
  report_message(*doc_, level_warning, 0, 0, "w2");
  EXPECT_EQ(messages(), "Error: e1\nWarning: w1\nError: e2\n");
  EXPECT_EQ(doc_->error_count, 3u);
  EXPECT_EQ(doc_->warning_count, 2u);
  EXPECT_EQ(doc_->info_count, 1u);
  EXPECT_EQ(doc_->access_count, 1u);
}

TEST_F(ReportTest, DefaultShowErrorsShowsSixErrors) {
  // Errors one to six see counts of 0 to 5 and are shown; the seventh sees 6 and is hidden. That
  // makes the default limit 6, and the information message after them is hidden too.
  for (int i = 0; i < 8; ++i) report_message(*doc_, level_error, 0, 0, "e");
  report_message(*doc_, level_info, 0, 0, "i");
  std::string six_errors;
  for (int i = 0; i < 6; ++i) six_errors += "Error: e\n";
  EXPECT_EQ(messages(), six_errors);
  EXPECT_EQ(doc_->error_count, 8u);
}

TEST_F(ReportTest, ShowErrorsZeroWritesNothingAndKeepsTheStatus) {
  // With a limit of 0 the limit is reached before the first error, so even the information message
  // and the warning are hidden.
  option_set_int(*doc_, option_show_errors, 0);
  report_message(*doc_, level_info, 1, 1, "i");
  report_message(*doc_, level_warning, 1, 1, "w");
  report_message(*doc_, level_error, 1, 1, "e");
  EXPECT_EQ(messages(), "");
  // The status follows from what was counted, not from what was shown, so hiding messages does not
  // turn a document with errors into a clean result.
  EXPECT_EQ(document_status(*doc_), status_errors);
}

TEST_F(ReportTest, NegativeShowErrorsShowsNothing) {
  // The limit has to be compared as a signed number. Read as unsigned, -1 would become the largest
  // limit there is and would show everything.
  option_set_int(*doc_, option_show_errors, -1);
  report_message(*doc_, level_warning, 0, 0, "w");
  EXPECT_EQ(messages(), "");
  EXPECT_EQ(doc_->warning_count, 1u);
}

TEST_F(ReportTest, ShowWarningsNoHidesOnlyWarnings) {
  // Unlike the error limit, this option acts on one level: the error and the information message
  // still appear, and the hidden warning is still counted.
  option_set_int(*doc_, option_show_warnings, value_no);
  report_message(*doc_, level_warning, 0, 0, "w");
  report_message(*doc_, level_error, 0, 0, "e");
  report_message(*doc_, level_info, 0, 0, "i");
  EXPECT_EQ(messages(), "Error: e\nInfo: i\n");
  EXPECT_EQ(doc_->warning_count, 1u);
  EXPECT_EQ(document_status(*doc_), status_errors);
}

TEST_F(ReportTest, DiscardingUnexpectedBecomesAnErrorOnceAFormIsMisnested) {
  const Node& td = make_node(node_end_tag, "form", 3, 3);
  report_tag_warning(*doc_, nullptr, &td, msg_discarding_unexpected);
  // The code alone does not fix the level. Once this flag is set, the same report with the same
  // node comes out as an error, while the nesting message that follows stays a warning.
  doc_->bad_form = true;
  report_tag_warning(*doc_, nullptr, &td, msg_discarding_unexpected);
  report_tag_warning(*doc_, nullptr, &td, msg_cannot_be_nested);
  EXPECT_EQ(messages(),
            "line 3 column 3 - Warning: discarding unexpected </form>\n"
            "line 3 column 3 - Error: discarding unexpected </form>\n"
            "line 3 column 3 - Warning: </form> can't be nested\n");
  // The raised message counts at its new level. Of the three reports, the first and third add to
  // the warnings and the second to the errors.
  EXPECT_EQ(doc_->warning_count, 2u);
  EXPECT_EQ(doc_->error_count, 1u);
}

TEST_F(ReportTest, CharacterMessagesSetTheirFlagsEvenWhenHidden) {
  // Warnings are switched off so that the flags can only come from the reporting itself, not from
  // the writing of a line.
  option_set_int(*doc_, option_show_warnings, value_no);
  const struct {
    MessageCode code;
    std::uint32_t flag;
  } cases[] = {
      {msg_vendor_specific_character, chars_vendor_specific}, {msg_invalid_character, chars_invalid},
      {msg_invalid_utf8, chars_invalid_utf8},                 {msg_invalid_utf16, chars_invalid_utf16},
      {msg_invalid_numeric_reference, chars_invalid_ncr},
  };
  for (const auto& c : cases) {
    // Cleared for each code, so that the equality below proves the code sets its own flag and no
    // other. The character 200 and the discard action are the same in each row and play no part in
    // the choice.
    doc_->char_flags = 0;
    report_encoding_error(*doc_, c.code, 200, true);
    EXPECT_EQ(doc_->char_flags, c.flag) << c.code;
  }
  doc_->char_flags = 0;
  report_encoding_mismatch(*doc_, msg_encoding_mismatch, encoding_latin1, encoding_utf8);
  EXPECT_EQ(doc_->char_flags, std::uint32_t{chars_encoding_mismatch});
  doc_->char_flags = 0;
  // The counterpart: a message about an entity concerns no character encoding and leaves the word
  // at zero.
  report_entity_error(*doc_, msg_unknown_entity, "&x");
  EXPECT_EQ(doc_->char_flags, 0u);
}

TEST_F(ReportTest, ServerMapAddsItsBitAndAccessMessagesSetTheWordToOne) {
  const Node& img = make_node(node_start_tag, "img", 1, 1);
  // Starting with another flag already set tells adding a bit apart from assigning the word. The
  // server map report must keep this flag, and the invalid value report after it must change
  // nothing.
  doc_->access_flags = access_frames;
  report_attribute_error(*doc_, img, nullptr, msg_server_side_image_map);
  EXPECT_EQ(doc_->access_flags, std::uint32_t{access_frames | access_server_map});
  report_attribute_error(*doc_, img, nullptr, msg_invalid_attribute_value);
  EXPECT_EQ(doc_->access_flags, std::uint32_t{access_frames | access_server_map});
  report_access(*doc_, &img, checkpoint_area_missing_alt);
  // Here the whole word is replaced by 1, and the two flags set before are lost. Code that needs
  // the earlier flags has to read them before an accessibility message is reported.
  EXPECT_EQ(doc_->access_flags, 1u);
  EXPECT_EQ(doc_->access_count, 1u);
}

TEST_F(ReportTest, EndOfFileInAttributesIsPlacedWhereTheInputEnded) {
  const std::string input = "<a href\nxy";
  InputStream stream(std::make_unique<MemorySource>(input), encoding_ascii, option_get_int(*doc_, option_tab_size), input_problem_handler(*doc_));
  // Reads the stream to its end, which a negative character marks, so that its position is the end
  // of the input when the message asks for it.
  while (stream.next_char() >= 0) {
  }
  doc_->current_input = &stream;
  const Node& a = make_node(node_start_tag, "a", 1, 1);
  report_attribute_error(*doc_, a, nullptr, msg_end_of_file_in_attributes);
  report_tag_warning(*doc_, nullptr, nullptr, msg_content_after_body);
  // The document holds a plain pointer to a stream local to this test, and the fixture destroys
  // the document after the test body ends. Clearing it keeps the document from pointing at a
  // stream that is gone.
  doc_->current_input = nullptr;
  EXPECT_EQ(messages(),
            "line 2 column 3 - Warning: <a> end of file while parsing attributes\n"
            "line 2 column 3 - Warning: content occurs after end of body\n")
      << "the lexer keeps the position for the messages that follow";
}

TEST_F(ReportTest, GnuEmacsFormNeedsAFileName) {
  // The short form needs three things at once: the option on, a file name that is not empty, and a
  // position. Each report below lacks one of them except "with file", which has them all. Without
  // a position the line has neither form of prefix.
  option_set_int(*doc_, option_gnu_emacs, value_yes);
  report_message(*doc_, level_warning, 12, 5, "without file");
  option_set_text(*doc_, option_gnu_emacs_file, "");
  report_message(*doc_, level_warning, 12, 5, "empty file");
  option_set_text(*doc_, option_gnu_emacs_file, "page.html");
  report_message(*doc_, level_warning, 12, 5, "with file");
  report_message(*doc_, level_config, 0, 0, "no position");
  option_set_int(*doc_, option_gnu_emacs, value_no);
  report_message(*doc_, level_warning, 12, 5, "switched off");
  EXPECT_EQ(messages(),
            "line 12 column 5 - Warning: without file\n"
            "line 12 column 5 - Warning: empty file\n"
            "page.html:12:5: Warning: with file\n"
            "Config: no position\n"
            "line 12 column 5 - Warning: switched off\n");
}

TEST_F(ReportTest, LongGnuEmacsFileNameKeepsLineAndColumn) {
  const std::string file = "/home/someone/projects/site/pages/section/subsection/chapter/index.html";
  // Guards the premise of the test. The name has 71 bytes and ":1234:56: " adds 10, which makes
  // 81; if someone shortened the name to 53 bytes or fewer, the test would pass without trying a
  // long prefix.
  ASSERT_GT(file.size() + 10, 63u);
  option_set_int(*doc_, option_gnu_emacs, value_yes);
  option_set_text(*doc_, option_gnu_emacs_file, file);
  report_message(*doc_, level_error, 1234, 56, "x");
  EXPECT_EQ(messages(), file + ":1234:56: Error: x\n");
}

TEST_F(ReportTest, FilterSeesTheComposedBodyAndCanSuppressAfterCounting) {
  struct Seen {
    MessageLevel level;
    int line, column;
    // A copy, because the filter receives a view of the composed text, which need not outlive the
    // call.
    std::string body;
  };
  std::vector<Seen> seen;
  doc_->message_filter = [&](DiagnosticsDocument&, MessageLevel level, int line, int column, std::string_view body) {
    seen.push_back({level, line, column, std::string(body)});
    // Returning false drops the message. The warning is missing from the output but still counted,
    // so the counting does not depend on the filter's answer.
    return level != level_warning;
  };
  const Node& p = make_node(node_start_tag, "p", 3, 4);
  report_tag_warning(*doc_, &p, nullptr, msg_missing_end_tag);
  report_tag_error(*doc_, nullptr, &p, msg_not_recognized);
  EXPECT_EQ(messages(), "line 3 column 4 - Error: <p> is not recognized!\n");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].level, level_warning);
  EXPECT_EQ(seen[0].line, 3);
  EXPECT_EQ(seen[0].column, 4);
  // The filter gets the body alone. Level, line and column arrive as separate arguments, not as
  // text in front of it.
  EXPECT_EQ(seen[0].body, "missing </p>");
  EXPECT_EQ(doc_->warning_count, 1u);
}

TEST_F(ReportTest, FilterIsNotAskedAboutMessagesTheLimitsHide) {
  int calls = 0;
  // The comma expression counts the call and then lets the message pass. A count of 0 therefore
  // means the filter was not called, since hiding is decided before it is asked.
  doc_->message_filter = [&](DiagnosticsDocument&, MessageLevel, int, int, std::string_view) { return ++calls, true; };
  option_set_int(*doc_, option_show_warnings, value_no);
  report_message(*doc_, level_warning, 1, 1, "w");
  EXPECT_EQ(calls, 0);
}

TEST_F(ReportTest, BodyIsCutTo2047Bytes) {
  const Node& img = make_node(node_start_tag, "img", 1, 1);
  const Attribute& huge = make_attribute("alt", std::string(5000, 'x'));
  report_attribute_error(*doc_, img, &huge, msg_invalid_attribute_value);
  const std::string prefix = "line 1 column 1 - Warning: ";
  // The closing quote is left out because the cut falls inside the value, long before it. The
  // limit of 2047 covers the body only; the position and level in front come on top.
  const std::string body = "<img> attribute \"alt\" has invalid value \"" + std::string(5000, 'x');
  EXPECT_EQ(messages(), prefix + body.substr(0, 2047) + "\n");
}

// A typed message is composed in a buffer one byte longer than the longest
// body: the cut must come out as if the whole text had been made first.
TEST_F(ReportTest, TypedBodyCutAtTheLimit) {
  use_sink(encoding_utf8, newline_lf);
  const std::string start = "<img> attribute \"alt\" has invalid value \"";
  // The fixed start has 41 bytes and the closing quote is one more. A value of 2005 bytes gives 41
  // + 2005 + 1 = 2047 and fits; 2006 gives 2048 and loses the quote. In the third case the
  // two-byte character begins after 2046 bytes and would end at 2048, so it is dropped whole. In
  // the fourth it ends exactly at 2047 and stays, while the quote goes.
  const struct {
    const char* name;
    std::string value;
    std::size_t kept;  // bytes of the body written
  } cases[] = {
      {"exactly the limit, closing quote included", std::string(2046 - start.size(), 'x'), 2047},
      {"one byte over: the closing quote goes", std::string(2047 - start.size(), 'x'), 2047},
      {"a character across the limit goes whole", std::string(2046 - start.size(), 'x') + "\xC3\xA9", 2046},
      {"a character ending at the limit stays", std::string(2045 - start.size(), 'x') + "\xC3\xA9", 2047},
  };
  const Node& img = make_node(node_start_tag, "img", 1, 1);
  for (const auto& c : cases) {
    // A new sink for each case; otherwise the lines of earlier cases would still be in the text
    // compared.
    use_sink(encoding_utf8, newline_lf);
    report_attribute_error(*doc_, img, &make_attribute("alt", c.value), msg_invalid_attribute_value);
    const std::string body = start + c.value + '"';
    EXPECT_EQ(messages(), "line 1 column 1 - Warning: " + body.substr(0, c.kept) + "\n") << c.name;
  }
}

// The longest prefix and level with the longest body: the line is whole.
TEST_F(ReportTest, LargestPositionWithTheLongestBody) {
  // The prefix with two ten-digit numbers takes 46 bytes, so the line is 46 + 2047 bytes and a
  // newline. Any buffer for a whole line has to hold that much.
  const std::string body(3000, 'b');
  report_message(*doc_, level_document, INT_MAX, INT_MAX, body);
  EXPECT_EQ(messages(), "line 2147483647 column 2147483647 - Document: " + body.substr(0, 2047) + "\n");
}

TEST_F(ReportTest, BodyCutNeverSplitsACharacter) {
  use_sink(encoding_utf8, newline_lf);
  // This body is handed over ready made, not composed from a catalogue row, so it checks the cut
  // on the other path. One leftover byte of the character would be malformed UTF-8, hence 2046
  // bytes remain.
  std::string body(2046, 'a');
  body += "\xC3\xA9";  // é straddles the 2047th byte
  report_message(*doc_, level_info, 0, 0, body);
  EXPECT_EQ(messages(), "Info: " + std::string(2046, 'a') + "\n");
}

TEST_F(ReportTest, NewlineFollowsTheSinksStyle) {
  use_sink(encoding_ascii, newline_crlf);
  // This message has a newline of its own besides the one that ends the line, and both must be
  // written in the sink's style.
  report_file_error(*doc_, "x", level_config);
  EXPECT_EQ(messages(), "Config: Can't open \"x\"\r\n\r\n");
}

TEST_F(ReportTest, SummaryTextIsWrittenAsItStandsUnlessQuiet) {
  report_message(*doc_, level_error, 0, 0, "e");
  // A limit of 0 hides messages, but the summary does not pass through the error limit and still
  // appears.
  option_set_int(*doc_, option_show_errors, 0);
  print_summary_text(*doc_, "1 warning, 0 errors were found!\n\n");
  // Quiet works the other way round: it drops the summary and leaves messages alone. The next
  // error is hidden by the limit, which is still 0, not by this option.
  option_set_int(*doc_, option_quiet, value_yes);
  print_summary_text(*doc_, "hidden\n");
  report_message(*doc_, level_error, 0, 0, "quiet does not hide messages");
  // Two errors have been counted by now, so a limit of 6 lets the third through although quiet is
  // still on. The hidden one counts too, which gives the total of 3.
  option_set_int(*doc_, option_show_errors, 6);
  report_message(*doc_, level_error, 0, 0, "quiet does not hide messages");
  EXPECT_EQ(messages(),
            "Error: e\n"
            "1 warning, 0 errors were found!\n\n"
            "Error: quiet does not hide messages\n");
  EXPECT_EQ(doc_->error_count, 3u);
}

TEST_F(ReportTest, LongSummaryTextIsWrittenWhole) {
  // Longer than the 2047 bytes allowed for a message body, to show that the limit does not apply
  // to summary text. No newline is added either.
  const std::string paragraphs(3000, 'p');
  print_summary_text(*doc_, paragraphs);
  EXPECT_EQ(messages(), paragraphs);
}

// Names and values are UTF-8 in the tree; the sink must receive characters,
// which a latin1 sink writes as single bytes.
TEST_F(ReportTest, Utf8ArgumentsReachTheSinkAsCharacters) {
  use_sink(encoding_latin1, newline_lf);
  // The two bytes C3 A9 are the single character U+00E9, which latin1 writes as the byte E9.
  // Passing the bytes through unchanged would give two characters instead.
  const Node& node = make_node(node_start_tag, "caf\xC3\xA9", 1, 2);
  report_tag_warning(*doc_, nullptr, &node, msg_not_approved);
  EXPECT_EQ(messages(), "line 1 column 2 - Warning: <caf\xE9> is not approved by W3C\n");
}

// An ASCII sink (standard error) keeps only the low byte of a character, so
// it is given the bytes: a name in UTF-8, or a file name that is no UTF-8
// at all, arrives exactly as it stands, between runs of ASCII that are
// copied whole, and a newline in the text still takes the sink's style.
TEST_F(ReportTest, ByteSinksReceiveTheBytesOfTheText) {
  for (const Encoding encoding : {encoding_ascii, encoding_raw}) {
    use_sink(encoding, newline_crlf);
    const Node& node = make_node(node_start_tag, "\xE4\xB8\xAD", 1, 2);  // U+4E2D
    report_tag_warning(*doc_, nullptr, &node, msg_not_approved);
    report_file_error(*doc_, "caf\xE9.html", level_error);
    report_file_error(*doc_, "a-long-name-\xE9\xE9-and-then-more-\xFF", level_error);
    option_set_int(*doc_, option_gnu_emacs, value_yes);
    // Mixes a valid two-byte sequence with a lone E0, which is not UTF-8. Both must survive in the
    // prefix just as they do in a body.
    option_set_text(*doc_, option_gnu_emacs_file, "d\xC3\xA9j\xE0.html");
    report_encoding_error(*doc_, msg_invalid_character, 150, false);
    option_set_int(*doc_, option_gnu_emacs, value_no);
    EXPECT_EQ(messages(),
              "line 1 column 2 - Warning: <\xE4\xB8\xAD> is not approved by W3C\r\n"
              "Error: Can't open \"caf\xE9.html\"\r\n\r\n"
              "Error: Can't open \"a-long-name-\xE9\xE9-and-then-more-\xFF\"\r\n\r\n"
              "d\xC3\xA9j\xE0.html:9:4: Warning: replacing invalid character code 150\r\n")
        << encoding;
  }
}

TEST_F(ReportTest, ErrorFileInUtf16Encoding) {
  use_sink(encoding_utf16le, newline_crlf);
  const Node& node = make_node(node_start_tag, "\xE4\xB8\xAD", 1, 2);  // U+4E2D
  report_tag_warning(*doc_, nullptr, &node, msg_not_approved);
  std::string expected;
  // In little-endian UTF-16 an ASCII character is its own byte followed by a zero byte, and the
  // carriage return and newline are widened the same way. U+4E2D is written low byte first, as 2D
  // 4E. The text starts with its first letter, with no byte order mark before it.
  for (char c : std::string("line 1 column 2 - Warning: <")) expected += {c, '\0'};
  expected += "\x2D\x4E";
  for (char c : std::string("> is not approved by W3C\r\n")) expected += {c, '\0'};
  EXPECT_EQ(messages(), expected);
}

// The same through a real error file, which takes the output encoding and
// newline style of the moment it is opened.
TEST_F(ReportTest, ErrorFileTakesTheOutputEncoding) {
  // The random number keeps test runs that share the temporary folder from writing to the same
  // file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("ordane-errors-" + std::to_string(std::random_device{}()) + ".txt");
  // Both options must be set before the file is opened, since the stream takes its encoding and
  // newline style at that moment.
  option_set_int(*doc_, option_output_encoding, encoding_utf16be);
  option_set_int(*doc_, option_newline, newline_lf);
  ASSERT_NE(document_set_error_file(*doc_, path.string()), nullptr);
  const Node& node = make_node(node_start_tag, "\xC3\xA9", 2, 1);  // U+00E9
  report_tag_error(*doc_, nullptr, &node, msg_not_recognized);
  // Destroying the document closes the error file, so all of its bytes are on disk before they are
  // read back.
  doc_.reset();
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses around the first argument keep this from being parsed as the declaration
  // of a function.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Removed before the comparison, so that a failed expectation does not leave the file behind.
  std::filesystem::remove(path);
  std::string expected;
  for (char c : std::string("line 2 column 1 - Error: <")) expected += {'\0', c};
  // The length is given because the text begins with a zero byte; built from the pointer alone,
  // the string would be empty.
  expected += std::string("\0\xE9", 2);
  for (char c : std::string("> is not recognized!\n")) expected += {'\0', c};
  EXPECT_EQ(bytes, expected);
}

// Character message bodies are kept once composed; a kept body serves only
// the same code, character and action, also when keys share a slot (150
// and 182 do) or the body is too long to keep.
TEST_F(ReportTest, KeptCharacterBodiesServeOnlyTheirOwnMessage) {
  // The order matters. Rows one and two differ only in the action, row three brings in 182, and
  // rows four and five reuse 150 under other codes. Row six then repeats row one, after its kept
  // body may have been replaced. The 0x10FFFF pair must come out the same twice, and the last row
  // asks for 182 again.
  const struct {
    MessageCode code;
    std::uint32_t value;
    bool discarded;
  } reports[] = {
      {msg_invalid_character, 150, false}, {msg_invalid_character, 150, true},  {msg_invalid_character, 182, false},
      {msg_vendor_specific_character, 150, false}, {msg_invalid_utf8, 150, false}, {msg_invalid_character, 150, false},
      {msg_invalid_utf16, 0x10FFFF, true}, {msg_invalid_utf16, 0x10FFFF, true},    {msg_invalid_character, 182, false},
  };
  // All the reports run on one document with no reset between them, so that a body kept by one
  // report could wrongly turn up in a later one.
  for (const auto& r : reports) report_encoding_error(*doc_, r.code, r.value, r.discarded);
  EXPECT_EQ(messages(),
            "line 9 column 4 - Warning: replacing invalid character code 150\n"
            "line 9 column 4 - Warning: discarding invalid character code 150\n"
            "line 9 column 4 - Warning: replacing invalid character code 182\n"
            "line 9 column 4 - Warning: replacing invalid character code 150\n"
            "line 9 column 4 - Warning: replacing invalid UTF-8 bytes (char. code U+0096)\n"
            "line 9 column 4 - Warning: replacing invalid character code 150\n"
            "line 9 column 4 - Warning: discarding invalid UTF-16 surrogate pair (char. code U+10FFFF)\n"
            "line 9 column 4 - Warning: discarding invalid UTF-16 surrogate pair (char. code U+10FFFF)\n"
            "line 9 column 4 - Warning: replacing invalid character code 182\n");
}

TEST_F(ReportTest, EncodingMismatchNamesCharsets) {
  report_encoding_mismatch(*doc_, msg_encoding_mismatch, encoding_latin1, encoding_utf8);
  // Covers two special names: the raw encoding has no charset to show and reads "unknown", and the
  // little-endian form is shown as plain "utf-16" without its byte order.
  report_encoding_mismatch(*doc_, msg_encoding_mismatch, encoding_raw, encoding_utf16le);
  EXPECT_EQ(messages(),
            "line 9 column 4 - Warning: specified input encoding (iso-8859-1) does not match actual input "
            "encoding (utf-8)\n"
            "line 9 column 4 - Warning: specified input encoding (unknown) does not match actual input "
            "encoding (utf-16)\n");
}

}  // namespace
}  // namespace ordane
