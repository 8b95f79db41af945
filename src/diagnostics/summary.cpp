// Document summaries, advisory paragraphs and the footer. The paragraphs are
// fixed texts; which of them a run gets depends only on the flag words that
// reporting set while the documents were read.
#include "diagnostics/summary.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "base/platform.h"
#include "io/io.h"

namespace ordane {

namespace {

// Third-party pages the advice points to.
constexpr std::string_view unicode_pages = "https://www.unicode.org/versions/latest/ and https://www.unicode.org/faq/utf_bom.html";
// Only the paragraph on badly escaped URIs names this page. Like the other pages here it is a
// string_view, so each use wraps it in std::string before joining it to the text with +.
constexpr std::string_view uri_page = "https://www.w3.org/Addressing/";
// Both accessibility variants, the checked and the classic one, print this address, so a change
// here shows up in both.
constexpr std::string_view access_guidelines_page = "https://www.w3.org/WAI/GL";
constexpr std::string_view access_checker_page = "https://wave.webaim.org/";
// The footer uses this page and the next one; none of the advisory paragraphs does.
constexpr std::string_view standards_home_page = "https://www.w3.org/";
constexpr std::string_view standards_membership_page = "https://www.w3.org/Consortium/membership";
// This project's page on its own accessibility checks.
constexpr std::string_view access_checks_page = "https://ordane.example/accessibility";

// ---- Texts --------------------------------------------------------------------

// How the advice names the encoding a vendor-specific character came from.
std::string_view advice_encoding_name(const DiagnosticsDocument& doc) {
  // The name comes from the configured character encoding option, not from anything detected in
  // the input. It has to read well before both " character encoding" and " encoding", because the
  // two paragraphs that use it continue that way.
  switch (option_get_int(doc, option_char_encoding)) {
    case encoding_win1252: return "Windows-1252";
    case encoding_mac: return "MacRoman";
    case encoding_ibm858: return "ibm858";
    case encoding_latin0: return "latin0";
    // Any other encoding falls back to a plain adjective, so the sentence still reads properly:
    // "using the specified character encoding".
    default: return "specified";
  }
}

// Only fits words whose plural is formed with a bare s. A count of 0 gives "0 warnings", 1 gives
// "1 warning" and 2 gives "2 warnings".
std::string plural(std::uint32_t count, std::string_view word) {
  std::string text = std::to_string(count) + " " + std::string(word);
  if (count != 1) text += 's';
  return text;
}

// Tests each flag on its own, so one run can get several of these paragraphs, in the order written
// here. chars_encoding_mismatch has no paragraph: when it is the only bit set, the function is
// entered but prints nothing.
void print_character_advice(DiagnosticsDocument& doc) {
  // report_encoding sets these bits before count_message decides whether the message itself is
  // written. A paragraph can therefore appear for a message that was held back, and it appears
  // once however many such messages there were.
  const std::uint32_t flags = doc.char_flags;
  const std::string encoding(advice_encoding_name(doc));
  if (flags & chars_vendor_specific)
    print_summary_text(doc, "It is unlikely that vendor-specific, system-dependent encodings\n"
                            "work widely enough on the World Wide Web; you should avoid using the \n" +
                                encoding +
                                " character encoding, instead you are recommended to\n"
                                "use named entities, e.g. &trade;.\n\n");
  // Two kinds of problem share this paragraph, raw characters and numeric references. Testing both
  // bits in one condition keeps it from being printed twice when a run met both.
  if (flags & (chars_invalid | chars_invalid_ncr))
    print_summary_text(doc, "Character codes 128 to 159 (U+0080 to U+009F) are not allowed in HTML;\n"
                            "even if they were, they would likely be unprintable control characters.\n"
                            "Ordane assumed you wanted to refer to a character with the same byte value in the \n" +
                                encoding + " encoding and replaced that reference with the Unicode equivalent.\n\n");
  // The UTF-8 and UTF-16 paragraphs hang on separate bits, and each ends with the same Unicode
  // pages. If both bits are set, the address is printed twice, since each paragraph has to stand
  // alone.
  if (flags & chars_invalid_utf8)
    print_summary_text(doc, "Character codes for UTF-8 must be in the range: U+0000 to U+10FFFF.\n"
                            "The definition of UTF-8 in Annex D of ISO/IEC 10646-1:2000 also\n"
                            "allows for the use of five- and six-byte sequences to encode\n"
                            "characters that are outside the range of the Unicode character set;\n"
                            "those five- and six-byte sequences are illegal for the use of\n"
                            "UTF-8 as a transformation of Unicode characters. ISO/IEC 10646\n"
                            "does not allow mapping of unpaired surrogates, nor U+FFFE and U+FFFF\n"
                            "(but it does allow other noncharacters). For more information please refer to\n" +
                                std::string(unicode_pages) + "\n\n");
  if (flags & chars_invalid_utf16)
    print_summary_text(doc, "Character codes for UTF-16 must be in the range: U+0000 to U+10FFFF.\n"
                            "The definition of UTF-16 in Annex C of ISO/IEC 10646-1:2000 does not allow the\n"
                            "mapping of unpaired surrogates. For more information please refer to\n" +
                                std::string(unicode_pages) + "\n\n");
  if (flags & chars_invalid_uri)
    print_summary_text(doc, "URIs must be properly escaped, they must not contain unescaped\n"
                            "characters below U+0021 including the space character and not\n"
                            "above U+007E. Ordane escapes the URI for you as recommended by\n"
                            "HTML 4.01 section B.2.1 and XML 1.0 section 4.2.2. Some user agents\n"
                            "use another algorithm to escape such URIs and some server-sided\n"
                            "scripts depend on that. If you want to depend on that, you must\n"
                            "escape the URI by your own. For more information please refer to\n" +
                                std::string(uri_page) + "\n\n");
}

// Prints without any test of its own; print_advisories calls it only when bad_form is set. The
// same field makes report_tag_warning raise discarded tags from its usual level to an error.
void print_form_advice(DiagnosticsDocument& doc) {
  print_summary_text(doc, "You may need to move one or both of the <form> and </form>\n"
                          "tags. HTML elements should be properly nested and form elements\n"
                          "are no exception. For instance you should not place the <form>\n"
                          "in one table cell and the </form> in another. If the <form> is\n"
                          "placed before a table, the </form> cannot be placed inside the\n"
                          "table! Note that one form can't be nested inside another!\n\n");
}

// With the accessibility checks on, their messages already said what is
// wrong; only the pointers to further advice remain.
void print_checked_access_advice(DiagnosticsDocument& doc) {
  // This text stops in the middle of a sentence, after "a free Web-based". print_access_advice
  // adds the rest, so this function must not be called without that closing line, and a change to
  // the last words has to fit it.
  print_summary_text(doc, "For further advice on how to make your pages accessible, see\n" +
                              std::string(access_guidelines_page) + " and\n" + std::string(access_checks_page) +
                              ".\n"
                              "You may also want to try \"" +
                              std::string(access_checker_page) + "\" which is a free Web-based\n");
}

// Picks paragraphs by single bits of access_flags, then prints the closing pointer whichever of
// them matched. Only used when the accessibility checks are off, since the individual bits are not
// consulted otherwise.
void print_classic_access_advice(DiagnosticsDocument& doc) {
  const std::uint32_t flags = doc.access_flags;
  if (flags & access_table_summary)
    print_summary_text(doc, "The table summary attribute should be used to describe\n"
                            "the table structure. It is very helpful for people using\n"
                            "non-visual browsers. The scope and headers attributes for\n"
                            "table cells are useful for specifying which headers apply\n"
                            "to each table cell, enabling non-visual browsers to provide\n"
                            "a meaningful context for each cell.\n\n");
  if (flags & access_img_alt)
    print_summary_text(doc, "The alt attribute should be used to give a short description\n"
                            "of an image; longer descriptions should be given with the\n"
                            "longdesc attribute which takes a URL linked to the description.\n"
                            "These measures are needed for people using non-graphical browsers.\n\n");
  // report_attribute_error sets this bit when it handles msg_server_side_image_map, provided that
  // code has a row in the catalogue.
  if (flags & access_server_map)
    print_summary_text(doc, "Use client-side image maps in preference to server-side image\n"
                            "maps as the latter are inaccessible to people using non-\n"
                            "graphical browsers. In addition, client-side maps are easier\n"
                            "to set up and provide immediate feedback to users.\n\n");
  if (flags & access_area_alt)
    print_summary_text(doc, "For hypertext links defined using a client-side image map, you\n"
                            "need to use the alt attribute to provide a textual description\n"
                            "of the link for people using non-graphical browsers.\n\n");
  // Frames get this advice only when no noframes alternative was recorded. print_advisories has
  // already cleared both bits where an alternative exists, so a call from there arrives with
  // access_frames alone or with neither.
  if ((flags & access_frames) && !(flags & access_noframes))
    print_summary_text(doc, "Pages designed using frames presents problems for\n"
                            "people who are either blind or using a browser that\n"
                            "doesn't support frames. A frames-based page should always\n"
                            "include an alternative layout inside a NOFRAMES element.\n\n");
  // Not tied to any flag, so it follows even when none of the paragraphs above applied. Like the
  // checked variant it breaks off after "a free Web-based" and relies on print_access_advice for
  // the end of the sentence.
  print_summary_text(doc, "For further advice on how to make your pages accessible\n"
                          "see " +
                              std::string(access_guidelines_page) +
                              ". You may also want to try\n"
                              "\"" +
                              std::string(access_checker_page) + "\" which is a free Web-based\n");
}

// The option chooses the variant, not the flag word. report_access overwrites access_flags with 1,
// so after a finding from the checks the word only says that there was one, not which paragraphs
// would suit it.
void print_access_advice(DiagnosticsDocument& doc) {
  if (option_get_int(doc, option_accessibility_check) > 0)
    print_checked_access_advice(doc);
  else
    print_classic_access_advice(doc);
  // Completes the sentence that both variants leave open, and adds the blank line that separates
  // it from what follows.
  print_summary_text(doc, "service for checking URLs for accessibility.\n\n");
}

// The bits are independent: a run that set both layout_layer and layout_font gets the two
// paragraphs, in the order of the tests below. With no bit set nothing is printed.
void print_layout_advice(DiagnosticsDocument& doc) {
  const std::uint32_t flags = doc.layout_flags;
  if (flags & layout_layer)
    print_summary_text(doc, "The Cascading Style Sheets (CSS) Positioning mechanism\n"
                            "is recommended in preference to the proprietary <LAYER>\n"
                            "element due to limited vendor support for LAYER.\n\n");
  if (flags & layout_spacer)
    print_summary_text(doc, "You are recommended to use CSS for controlling white\n"
                            "space (e.g. for indentation, margins and line spacing).\n"
                            "The proprietary <SPACER> element has limited vendor support.\n\n");
  if (flags & layout_font)
    print_summary_text(doc, "You are recommended to use CSS to specify the font and\n"
                            "properties such as its size and color. This will reduce\n"
                            "the size of HTML files and make them easier to maintain\n"
                            "compared with using <FONT> elements.\n\n");
  if (flags & layout_nobr)
    print_summary_text(doc, "You are recommended to use CSS to control line wrapping.\n"
                            "Use \"white-space: nowrap\" to inhibit wrapping in place\n"
                            "of inserting <NOBR>...</NOBR> into the markup.\n\n");
  if (flags & layout_colors) print_summary_text(doc, "You are recommended to use CSS to specify page and link colors\n");
}

}  // namespace

// The two lines do not depend on each other. A declared identifier is reported for XML input too,
// and a document without one can still get the line about its content.
void report_document_info(DiagnosticsDocument& doc) {
  if (doc.versions.given_doctype_id)
    report_general(doc, level_info, "Doctype given is \"" + *doc.versions.given_doctype_id + "\"");
  // Without a buffer there is no parsed content to judge, so the version line is left out then, as
  // it is for XML input.
  if (option_get_bool(doc, option_input_xml) || !doc.buffer) return;
  report_general(doc, level_info, "Document content looks like " + std::string(content_version_name(doc.versions, version_goal(doc))));
}

// Reads the totals kept in the document, which can be larger than the number of messages written
// out. That difference is what the closing note is about.
void report_counts(DiagnosticsDocument& doc) {
  if (doc.warning_count == 0 && doc.error_count == 0) {
    print_summary_text(doc, "No warnings or errors were found.\n\n");
    return;
  }
  const std::int32_t show_errors = option_get_int(doc, option_show_errors);
  // The sign has to be tested before the cast: -1 would turn into 4294967295 and every error count
  // would seem to fit. With a limit of 6 and warnings switched on, 6 errors count as all shown,
  // while 7 bring the note.
  const bool all_shown = show_errors >= 0 && doc.error_count <= static_cast<std::uint32_t>(show_errors) &&
                         option_get_bool(doc, option_show_warnings);
  // One warning and two errors give "1 warning, 2 errors were found!". Either ending closes with a
  // blank line, so the next text starts apart from it.
  print_summary_text(doc, plural(doc.warning_count, "warning") + ", " + plural(doc.error_count, "error") +
                              " were found!" + (all_shown ? "\n\n" : " Not all warnings/errors were shown.\n\n"));
}

// The quiet test comes first and covers both parts, so neither of them has to check the option
// itself.
void report_document_summary(DiagnosticsDocument& doc) {
  if (option_get_bool(doc, option_quiet)) return;
  report_document_info(doc);
  report_counts(doc);
}

// Only prints the notice. It looks at neither the error count nor any option, so the caller must
// already have decided that the output is withheld.
void print_errors_block_output(DiagnosticsDocument& doc) {
  print_summary_text(doc, "This document has errors that must be fixed before\n"
                          "using HTML Ordane to generate a ordaned up version.\n\n");
}

// Reads flags gathered over the run and prints the groups in a fixed order: characters, forms,
// accessibility, layout. It also changes access_flags, so code that needs the original frame bits
// has to read them before this call.
void print_advisories(DiagnosticsDocument& doc) {
  // A frameset with its noframes alternative needs no advice at all; the
  // frames paragraph is only for a frameset without one.
  const std::uint32_t frames = doc.access_flags & (access_frames | access_noframes);
  // With access_frames alone nothing changes. With both bits, or access_noframes alone, both are
  // cleared while the other bits, such as access_img_alt, stay.
  if (frames && frames != access_frames) doc.access_flags &= ~(access_frames | access_noframes);

  if (doc.char_flags) print_character_advice(doc);
  if (doc.bad_form) print_form_advice(doc);
  // Has to come after the clearing above. If the frame bits were the only ones set, the word is
  // now 0 and the whole accessibility section, including its closing pointer, is skipped.
  if (doc.access_flags) print_access_advice(doc);
  if (doc.layout_flags) print_layout_advice(doc);
}

// Depends on no flag or count, so whether a run gets these lines is up to the caller. Each line
// ends in a single newline, which keeps the four together as one block.
void print_footer(DiagnosticsDocument& doc) {
  print_summary_text(doc, "To learn more about HTML Ordane see " + std::string(home_page_address) + "\n");
  print_summary_text(doc, "Please send bug reports to " + std::string(bug_report_address) + "\n");
  print_summary_text(doc, "HTML and CSS specifications are available from " + std::string(standards_home_page) + "\n");
  print_summary_text(doc, "Lobby your company to join W3C, see " + std::string(standards_membership_page) + "\n");
}

// Explanatory text only: the header search it describes is not done here, and nothing in the
// document is read to choose the wording. If the search rules change, this text must be changed by
// hand to match.
void print_table_header_help(DiagnosticsDocument& doc) {
  print_summary_text(doc, " \n"
                          "      - First, search left from the cell's position to find row header cells.\n"
                          "      - Then search upwards to find column header cells.\n"
                          "      - The search in a given direction stops when the edge of the table is\n"
                          "        reached or when a data cell is found after a header cell.\n"
                          "      - Row headers are inserted into the list in the order they appear in\n"
                          "        the table. \n"
                          "      - For left-to-right tables, headers are inserted from left to right.\n"
                          "      - Column headers are inserted after row headers, in \n"
                          "        the order they appear in the table, from top to bottom. \n"
                          "      - If a header cell has the headers attribute set, then the headers \n"
                          "        referenced by this attribute are inserted into the list and the \n"
                          "        search stops for the current direction.\n"
                          "        TD cells that set the axis attribute are also treated as header cells.\n"
                          " \n");
}

}  // namespace ordane
