/*
 * Checks the texts written at the end of a document and at the end of a run by setting counters,
 * flags and options directly on a Document, with no HTML being parsed. Each document writes its
 * messages to a sink in memory; a test calls one or more report or print functions and then
 * compares the collected bytes, either whole or by the first line of each paragraph. The sink only
 * grows, so the tests driven by a table build a fresh document for every row. Where a test needs
 * parse state, the parse is begun before the version fields are filled in.
 */
#include "diagnostics/summary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "base/platform.h"

namespace ordane {
namespace {

// A document whose message sink keeps what is written in memory.
std::unique_ptr<Document> captured_document() {
  auto doc = document_create();
  // The document owns the stream, and the stream owns the StringSink, so the captured bytes live
  // exactly as long as the document. ASCII and LF keep the expected strings the same on every
  // platform.
  doc->owned_sink = std::make_unique<OutputStream>(std::make_unique<StringSink>(), encoding_ascii, newline_lf);
  // This is a plain pointer to the stream owned above, so it has to be set after owned_sink and
  // must not outlive it.
  doc->message_sink = doc->owned_sink.get();
  return doc;
}

// The cast is unchecked: it holds only for documents from captured_document, whose sink is a
// StringSink. The result is a copy of everything written so far, not just the latest message.
std::string written(Document& doc) { return static_cast<StringSink&>(doc.message_sink->sink()).bytes(); }

// GoogleTest builds a new fixture object for each test, so doc_ starts with an empty sink and
// untouched counters every time.
class SummaryTest : public testing::Test {
 protected:
  std::string text() { return written(*doc_); }
  // Begins the parse on the first call and returns the same lexer afterwards. Several tests ignore
  // the result and call it only for that side effect.
  Lexer& lexer() {
    if (!doc_->lexer) document_begin_parse(*doc_);
    return *doc_->lexer;
  }

  std::unique_ptr<Document> doc_ = captured_document();
};

// The first line of each paragraph (texts separated by an empty line).
std::vector<std::string> paragraph_openings(const std::string& text) {
  // A line counts as an opening if it is the first one or follows an empty line. For example
  // "a\nb\n\nc\n" gives {"a", "c"}. Several empty lines in a row add nothing, and empty text gives
  // an empty list.
  std::vector<std::string> openings;
  std::istringstream in(text);
  bool at_start = true;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) {
      // getline has already removed the line end, so an empty string here means a truly empty
      // line; one holding a single space would count as text.
      at_start = true;
      continue;
    }
    if (at_start) openings.push_back(line);
    at_start = false;
  }
  return openings;
}

// ---- Per document ----------------------------------------------------------------

TEST_F(SummaryTest, CountLine) {
  struct Case { const char* name; std::uint32_t warnings, errors; bool show_warnings; int show_errors; const char* text; };
  // The closing remark depends on the options as well as the counts. With a limit of 6, 6 errors
  // give no remark and 7 do. Hidden warnings bring the remark even when the warning count is 0, as
  // long as something was found; with both counts at 0 the short sentence wins whatever the
  // options say. Zero takes the plural.
  const Case cases[] = {
    { "nothing found",            0, 0, true,  6, "No warnings or errors were found.\n\n" },
    { "one warning is singular",  1, 0, true,  6, "1 warning, 0 errors were found!\n\n" },
    { "one error is singular",    2, 1, true,  6, "2 warnings, 1 error were found!\n\n" },
    { "errors up to the limit",   0, 6, true,  6, "0 warnings, 6 errors were found!\n\n" },
    { "errors past the limit",    0, 7, true,  6, "0 warnings, 7 errors were found! Not all warnings/errors were shown.\n\n" },
    { "warnings hidden",          0, 1, false, 6, "0 warnings, 1 error were found! Not all warnings/errors were shown.\n\n" },
    { "nothing found, hidden",    0, 0, false, 0, "No warnings or errors were found.\n\n" },
  };
  for (const Case& c : cases) {
    auto doc = captured_document();
    doc->warning_count = c.warnings;
    doc->error_count = c.errors;
    option_set_int(*doc, option_show_warnings, c.show_warnings);
    option_set_int(*doc, option_show_errors, c.show_errors);
    report_counts(*doc);
    EXPECT_EQ(written(*doc), c.text) << c.name;
  }
}

TEST_F(SummaryTest, ContentVersion) {
  struct Case { const char* name; std::uint32_t seen, declared; bool xhtml_output; int mode; const char* version; };
  // The seen value is a set of bits, one or more per version, and the report picks one version
  // from those left. A declared version wins while its bit is still in the set: 0x1FFF & 0x800 is
  // not zero, so XHTML 1.1 is named, but 0x0248 & 0x800 is 0, so the choice falls back to the
  // remaining bits. In the strict row the two low bits are passed over, which leaves 0x40.
  const Case cases[] = {
    { "anything fits: lowest score",         0xFFFF, 0,     false, doctype_auto,   "HTML 3.2"               },
    { "HTML 4 content",                      0x1FFC, 0,     false, doctype_auto,   "HTML 4.01 Strict"       },
    { "transitional body content",           0x0248, 0,     false, doctype_auto,   "HTML 4.01 Transitional" },
    { "proprietary only",                    0xE000, 0,     false, doctype_auto,   "HTML Proprietary"       },
    { "XHTML output keeps to XHTML",         0xFFFF, 0,     true,  doctype_auto,   "XHTML 1.0 Strict"       },
    { "strict mode skips HTML 2 and 3.2",    0x0003 | 0x40, 0, false, doctype_strict, "HTML 4.01 Transitional" },
    { "declared XHTML 1.1 still fits",       0x1FFF, 0x800, false, doctype_auto,   "XHTML 1.1"              },
    { "declared XHTML 1.1 no longer fits",   0x0248, 0x800, false, doctype_auto,   "HTML 4.01 Transitional" },
  };
  for (const Case& c : cases) {
    auto doc = captured_document();
    document_begin_parse(*doc);
    // Both fields are set after document_begin_parse and before the report, which reads them to
    // choose the version.
    doc->versions.versions_seen = c.seen;
    doc->versions.doctype_version = c.declared;
    option_set_int(*doc, option_output_xml, c.xhtml_output);
    option_set_int(*doc, option_doctype_mode, c.mode);
    report_document_info(*doc);
    EXPECT_EQ(written(*doc), "Info: Document content looks like " + std::string(c.version) + "\n")
        << c.name;
  }
}

TEST_F(SummaryTest, DocumentSummaryNamesTheDeclaredTypeAndCountsInfoMessages) {
  lexer();
  doc_->versions.versions_seen = 0x1FFC;
  doc_->versions.given_doctype_id = "-//W3C//DTD HTML 4.01//EN";
  doc_->warning_count = 1;
  report_document_summary(*doc_);
  // The order is fixed: the given doctype, the content version, then the count line. The singular
  // "1 warning" comes from the counter set above.
  EXPECT_EQ(text(),
            "Info: Doctype given is \"-//W3C//DTD HTML 4.01//EN\"\n"
            "Info: Document content looks like HTML 4.01 Strict\n"
            "1 warning, 0 errors were found!\n\n");
  // Only the two Info lines are counted; the count line is not an info message.
  EXPECT_EQ(doc_->info_count, 2u);
}

TEST_F(SummaryTest, XmlInputHasNoContentVersion) {
  lexer();
  option_set_int(*doc_, option_input_xml, value_yes);
  report_document_summary(*doc_);
  // The count line is still written for XML input; only the line about the content version drops
  // out.
  EXPECT_EQ(text(), "No warnings or errors were found.\n\n");
}

TEST_F(SummaryTest, QuietWritesAndCountsNothing) {
  // The doctype and the character flag give the summary and the advice something to say, and the
  // other two functions write without any setup, so the empty result comes from the quiet option
  // alone.
  lexer();
  doc_->versions.given_doctype_id = "-//W3C//DTD HTML 3.2//EN";
  doc_->char_flags = chars_invalid_utf8;
  option_set_int(*doc_, option_quiet, value_yes);
  report_document_summary(*doc_);
  print_errors_block_output(*doc_);
  print_advisories(*doc_);
  print_footer(*doc_);
  EXPECT_EQ(text(), "");
  // A suppressed message must not raise the counter either.
  EXPECT_EQ(doc_->info_count, 0u);
}

TEST_F(SummaryTest, ErrorsBlockOutput) {
  print_errors_block_output(*doc_);
  EXPECT_EQ(text(),
            "This document has errors that must be fixed before\n"
            "using HTML Ordane to generate a ordaned up version.\n\n");
}

// ---- After the last document -------------------------------------------------------

struct AdviceCase {
  const char* name;
  // Three separate sets of bits, written as plain numbers in the table so that a row can combine
  // them: 66 is 64 + 2, and 31 is the five lowest bits together.
  std::uint32_t char_flags, access_flags, layout_flags;
  bool bad_form;
  // 0 means no accessibility checks were run; the table also uses 1.
  int access_level;
  std::vector<std::string> openings;  // first line of each paragraph, in order
};

TEST_F(SummaryTest, EachFlagChoosesItsParagraph) {
  // Whole lines are compared, so these two differ only in where the line breaks: without checks
  // "see" starts the next line, with checks it stays on the first.
  const std::string classic_close = "For further advice on how to make your pages accessible";
  const std::string checked_close = "For further advice on how to make your pages accessible, see";
  // Paragraphs come in the order characters, form, accessibility, layout, and within a group the
  // order is not that of the bit values: layout 31 gives the paragraphs of bits 2, 1, 8, 4, 16.
  // Bits 2 and 64 share one paragraph, so 66 prints it once. Access 48 (16 + 32) prints nothing,
  // not even the closing paragraph, which otherwise appears once however many access bits are set.
  // With checks run, only the closing paragraph remains.
  const AdviceCase cases[] = {
    { "no flags",                0,  0,  0,  false, 0, {} },
    { "vendor characters",       1,  0,  0,  false, 0, {"It is unlikely that vendor-specific, system-dependent encodings"} },
    { "codes 128 to 159",        2,  0,  0,  false, 0, {"Character codes 128 to 159 (U+0080 to U+009F) are not allowed in HTML;"} },
    { "bad numeric reference",   64, 0,  0,  false, 0, {"Character codes 128 to 159 (U+0080 to U+009F) are not allowed in HTML;"} },
    { "both: one paragraph",     66, 0,  0,  false, 0, {"Character codes 128 to 159 (U+0080 to U+009F) are not allowed in HTML;"} },
    { "bad UTF-8",               4,  0,  0,  false, 0, {"Character codes for UTF-8 must be in the range: U+0000 to U+10FFFF."} },
    { "bad UTF-16",              8,  0,  0,  false, 0, {"Character codes for UTF-16 must be in the range: U+0000 to U+10FFFF."} },
    { "encoding mismatch alone", 16, 0,  0,  false, 0, {} },
    { "bad URI",                 32, 0,  0,  false, 0, {"URIs must be properly escaped, they must not contain unescaped"} },
    { "misnested form",          0,  0,  0,  true,  0, {"You may need to move one or both of the <form> and </form>"} },
    { "table summary",           0,  4,  0,  false, 0, {"The table summary attribute should be used to describe", classic_close} },
    { "image alt",               0,  1,  0,  false, 0, {"The alt attribute should be used to give a short description", classic_close} },
    { "server-side map",         0,  8,  0,  false, 0, {"Use client-side image maps in preference to server-side image", classic_close} },
    { "area alt",                0,  2,  0,  false, 0, {"For hypertext links defined using a client-side image map, you", classic_close} },
    { "frames without noframes", 0,  16, 0,  false, 0, {"Pages designed using frames presents problems for", classic_close} },
    { "frames with noframes",    0,  48, 0,  false, 0, {} },
    { "noframes alone",          0,  32, 0,  false, 0, {} },
    { "checks were run",         0,  1,  0,  false, 1, {checked_close} },
    { "layer",                   0,  0,  2,  false, 0, {"The Cascading Style Sheets (CSS) Positioning mechanism"} },
    { "spacer",                  0,  0,  1,  false, 0, {"You are recommended to use CSS for controlling white"} },
    { "font",                    0,  0,  8,  false, 0, {"You are recommended to use CSS to specify the font and"} },
    { "nobr",                    0,  0,  4,  false, 0, {"You are recommended to use CSS to control line wrapping."} },
    { "colours",                 0,  0,  16, false, 0, {"You are recommended to use CSS to specify page and link colors"} },
    { "groups in order",         4,  4,  8,  true,  0, {"Character codes for UTF-8 must be in the range: U+0000 to U+10FFFF.",
                                                        "You may need to move one or both of the <form> and </form>",
                                                        "The table summary attribute should be used to describe", classic_close,
                                                        "You are recommended to use CSS to specify the font and"} },
    { "layout order is fixed",   0,  0,  31, false, 0, {"The Cascading Style Sheets (CSS) Positioning mechanism",
                                                        "You are recommended to use CSS for controlling white",
                                                        "You are recommended to use CSS to specify the font and",
                                                        "You are recommended to use CSS to control line wrapping.",
                                                        "You are recommended to use CSS to specify page and link colors"} },
    { "access order is fixed",   0,  31, 0,  false, 0, {"The table summary attribute should be used to describe",
                                                        "The alt attribute should be used to give a short description",
                                                        "Use client-side image maps in preference to server-side image",
                                                        "For hypertext links defined using a client-side image map, you",
                                                        "Pages designed using frames presents problems for", classic_close} },
  };
  for (const AdviceCase& c : cases) {
    // print_advisories can change the flags as well as add to the sink, so a document cannot be
    // used for two rows.
    auto doc = captured_document();
    doc->char_flags = c.char_flags;
    doc->access_flags = c.access_flags;
    doc->layout_flags = c.layout_flags;
    doc->bad_form = c.bad_form;
    option_set_int(*doc, option_accessibility_check, c.access_level);
    print_advisories(*doc);
    EXPECT_EQ(paragraph_openings(written(*doc)), c.openings) << c.name;
  }
}

TEST_F(SummaryTest, FrameBitsAreClearedWhenNoframesWasThere) {
  doc_->access_flags = access_frames | access_noframes | access_img_alt;
  print_advisories(*doc_);
  // The call changes the document: both frame bits are gone afterwards, while the unrelated bit
  // stays and still produces its advice.
  EXPECT_EQ(doc_->access_flags, access_img_alt);
  // The alt advice and the closing paragraph are written here, so neither may contain the word
  // "frames".
  EXPECT_EQ(text().find("frames"), std::string::npos);
}

TEST_F(SummaryTest, AdviceNamesTheVendorEncoding) {
  struct Case { Encoding encoding; const char* name; };
  // The last row covers an encoding without a name of its own in this advice, where the word
  // "specified" fills the gap.
  const Case cases[] = {
    { encoding_win1252, "Windows-1252" }, { encoding_mac, "MacRoman" }, { encoding_ibm858, "ibm858" },
    { encoding_latin0, "latin0" },        { encoding_utf8, "specified" },
  };
  for (const Case& c : cases) {
    auto doc = captured_document();
    option_set_int(*doc, option_char_encoding, c.encoding);
    // Both flags are set so that one call writes both paragraphs that mention the encoding, and
    // each must use the same name.
    doc->char_flags = chars_vendor_specific | chars_invalid;
    print_advisories(*doc);
    // A std::string is needed for the + below; two plain character pointers cannot be added.
    const std::string name = c.name;
    EXPECT_EQ(written(*doc),
              "It is unlikely that vendor-specific, system-dependent encodings\n"
              "work widely enough on the World Wide Web; you should avoid using the \n" +
                  name +
                  " character encoding, instead you are recommended to\n"
                  "use named entities, e.g. &trade;.\n\n"
                  "Character codes 128 to 159 (U+0080 to U+009F) are not allowed in HTML;\n"
                  "even if they were, they would likely be unprintable control characters.\n"
                  "Ordane assumed you wanted to refer to a character with the same byte value in the \n" +
                  name + " encoding and replaced that reference with the Unicode equivalent.\n\n")
        << c.name;
  }
}

TEST_F(SummaryTest, AccessibilityAdviceEndsWithTheCheckingService) {
  doc_->access_flags = access_area_alt;
  print_advisories(*doc_);
  const std::string out = text();
  EXPECT_TRUE(out.ends_with(" which is a free Web-based\nservice for checking URLs for accessibility.\n\n")) << out;
  // Checks that "see" starts a line and is followed by a web address, without fixing the address
  // itself.
  EXPECT_NE(out.find("\nsee https://"), std::string::npos) << out;
}

TEST_F(SummaryTest, ColoursAdviceIsOneLineWithoutAnEmptyLine) {
  doc_->layout_flags = layout_colors;
  print_advisories(*doc_);
  // The exact comparison matters here: this text ends in a single line end, unlike the paragraphs
  // closed by an empty line, and paragraph_openings cannot show that difference.
  EXPECT_EQ(text(), "You are recommended to use CSS to specify page and link colors\n");
}

TEST_F(SummaryTest, Footer) {
  print_footer(*doc_);
  const std::string out = text();
  // Counting line ends catches an added or lost line that the checks on the start and on one later
  // line would let through.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 4);
  EXPECT_TRUE(out.starts_with("To learn more about HTML Ordane see " + std::string(home_page_address) + "\n"
                              "Please send bug reports to " + std::string(bug_report_address) + "\n"
                              "HTML and CSS specifications are available from "))
      << out;
  // The leading line end makes sure the sentence begins a line of its own.
  EXPECT_NE(out.find("\nLobby your company to join W3C, see "), std::string::npos) << out;
}

TEST_F(SummaryTest, TableHeaderHelpIsFifteenLinesFramedByBlankOnes) {
  print_table_header_help(*doc_);
  const std::string out = text();
  // The 15 include the two framing lines, each of which holds one space and is therefore not an
  // empty line.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 15);
  EXPECT_TRUE(out.starts_with(" \n      - First, search left from the cell's position to find row header cells.\n"));
  EXPECT_TRUE(out.ends_with("        TD cells that set the axis attribute are also treated as header cells.\n \n"));
}

}  // namespace
}  // namespace ordane
