// What each configuration option does, as -xml-config prints it. One row per
// option that can be set from text (all but the two internal ones), in
// OptionId order. Markup in a description is written with entity references
// because the XML listing copies the text as it stands; every description
// ends with a space.
#include "console/listings.h"

#include <algorithm>

namespace ordane {

namespace {

// Supplies the help text for configuration options as one constant table, each row tying an option
// id to its description and to the related options a reader should look at next. Small id arrays
// come first because the rows refer to them, then the table, then compile-time checks on row
// order, text endings and row count. The two functions at the end are the way out to other source
// files: one hands over the whole table for listing, the other finds a single row by binary
// search, which relies on the order those checks enforce.
constexpr OptionId see_encoding_outputs[] = {option_char_encoding, option_output_encoding};
// Goes with the join-classes row. It names the sibling option for style and then
// repeated-attributes, which decides what happens to attributes given more than once when they are
// not joined. The ids are not in OptionId order here, and nothing requires it: the order check
// further down looks at the table rows, not at these lists.
constexpr OptionId see_join_styles_repeated[] = {option_join_styles, option_repeated_attributes};
// Mirror image of the list above, used by the join-styles row. Each of the two joining options
// names the other and never itself, so the pair cannot share one array.
constexpr OptionId see_join_classes_repeated[] = {option_join_classes, option_repeated_attributes};
// Shared by the ascii-chars and merge-divs rows, whose descriptions both say they work together
// with clean. The link runs one way: the row for clean has an empty list, so a reader starting
// there is not sent to either of them.
constexpr OptionId see_clean[] = {option_clean};
// First of four lists for the options that declare new elements. Each row gets the three options
// other than its own, so new-blocklevel-tags points to the empty, inline and pre variants. Another
// option of this kind would have to be added to all four lists by hand, since no compile-time
// check compares them.
constexpr OptionId see_tags_but_blocklevel[] = {option_new_empty_tags, option_new_inline_tags, option_new_pre_tags};
// For the new-empty-tags row. The ids run blocklevel, inline, pre, although the table puts the
// inline row before the blocklevel one; the sequence in a list is independent of the sequence of
// the rows.
constexpr OptionId see_tags_but_empty[] = {option_new_blocklevel_tags, option_new_inline_tags, option_new_pre_tags};
// For the new-inline-tags row, leaving out the inline option itself so that the row does not refer
// to itself.
constexpr OptionId see_tags_but_inline[] = {option_new_blocklevel_tags, option_new_empty_tags, option_new_pre_tags};
// For the new-pre-tags row. Pairing a row with the wrong one of these four arrays would still
// compile, because they all have the same type and length; check by eye that the suffix matches
// the id of the row.
constexpr OptionId see_tags_but_pre[] = {option_new_blocklevel_tags, option_new_empty_tags, option_new_inline_tags};
// Used by two rows, numeric-entities and html5. For html5 the tie is direct: with auto, the
// document type found in the document decides whether the HTML5 vocabulary is on. The doctype row
// itself has an empty list, so neither link leads back.
constexpr OptionId see_doctype[] = {option_doctype};
// For the repeated-attributes row, which keeps either the first or the last value of a repeated
// attribute. The two joining options are the alternative for class and style, where the values are
// combined instead, and both of their rows refer back to repeated-attributes.
constexpr OptionId see_join_both[] = {option_join_classes, option_join_styles};
// For the indent-spaces row, whose number matters only when indent is on. Together with the next
// list it makes a two-way link.
constexpr OptionId see_indent[] = {option_indent};
// Reverse direction of the pair, used by the indent row. Renaming or removing either option means
// touching both lists as well as both rows.
constexpr OptionId see_indent_spaces[] = {option_indent_spaces};
// For the wrap-attributes row. Breaking lines in ordinary attribute values and in the string
// literals of script attributes are separate switches, so each points to the other.
constexpr OptionId see_wrap_script_literals[] = {option_wrap_script_literals};
// For the wrap-script-literals row, the other half of the pair. The two array names are easy to
// swap by mistake: the name says what the list contains, not which row uses it.
constexpr OptionId see_wrap_attributes[] = {option_wrap_attributes};
// For the char-encoding row. That option sets both sides at once, so it refers to the two options
// that set one side each. Contrast the list for the XML declaration at the top, which leaves out
// input-encoding because only the output encoding is named in the declaration.
constexpr OptionId see_encoding_sides[] = {option_input_encoding, option_output_encoding};
// Shared by the input-encoding and output-encoding rows, each leading back to the option that
// covers both sides. The two do not name each other; a reader gets from one to the other through
// the char-encoding row.
constexpr OptionId see_char_encoding[] = {option_char_encoding};
// For the error-file row. Messages and markup go to separate destinations, standard error and
// standard output unless a file is named, so the two file options refer to each other.
constexpr OptionId see_output_file[] = {option_output_file};
// For the output-file row, completing that pair. As elsewhere, the array is named after the option
// it points to, so it belongs to the row of the other option.
constexpr OptionId see_error_file[] = {option_error_file};
// For the drop-empty-elements row, whose result depends on both options. With no, empty paragraphs
// still follow drop-empty-paras; with yes and the HTML5 vocabulary on, an empty element carrying
// an id or a class, for example, is kept. Neither of those rows points back here, so a change in
// how the three interact has to be written into this row's description.
constexpr OptionId see_empty_paras_html5[] = {option_drop_empty_paras, option_html5};

// clang-format off
constexpr OptionDoc option_docs[] = {
//  id                                    description, see also
  { option_indent_spaces,                 "This option sets the number of spaces Ordane adds for each level of indentation when "
                                          "indent is on. ",
                                          see_indent },
  { option_wrap,                          "This option sets the right margin for line wrapping: Ordane breaks lines so that they "
                                          "stay within this many columns wherever the markup allows a break. A value of 0 turns "
                                          "wrapping off. ",
                                          {} },
  { option_tab_size,                      "This option sets the distance in columns between tab stops. Tabs in the input are "
                                          "replaced by spaces up to the next stop while the document is read. ",
                                          {} },
  { option_char_encoding,                 "This option sets the character encoding of both the input and the output. With ascii "
                                          "the input is read as ISO-8859-1 and every character above 127 is written as an entity. "
                                          "With raw, characters above 127 are written unchanged. The vendor encodings mac, win1252 "
                                          "and ibm858 and latin0 are read as such and written as ascii; every other value is used "
                                          "for both sides. ",
                                          see_encoding_sides },
  { option_input_encoding,                "This option sets the character encoding Ordane assumes when it reads the input. A byte "
                                          "order mark at the start of the input overrides it. When neither this option nor "
                                          "char-encoding is set, an encoding the document declares near its start, in its XML "
                                          "declaration or a meta element, is used in place of the default. ",
                                          see_char_encoding },
  { option_output_encoding,               "This option sets the character encoding of the output, and of an error file opened "
                                          "after it is set. Characters the encoding cannot hold are written as entities or "
                                          "numeric character references. ",
                                          see_char_encoding },
  { option_newline,                       "This option sets the line ending written to the output: LF, CRLF or CR. The default "
                                          "follows the platform. ",
                                          {} },
  { option_doctype,                       "This option sets the &lt;!DOCTYPE&gt; of the output. With omit none is written, auto "
                                          "chooses one from the content, strict and transitional force HTML 4.01 Strict or "
                                          "Transitional (or their XHTML 1.0 forms), and a public identifier written in double "
                                          "quotes is used as it stands. ",
                                          {} },
  { option_repeated_attributes,           "This option decides which of the values of an attribute given more than once on one "
                                          "element is kept: the first one (keep-first) or the last one (keep-last). ",
                                          see_join_both },
  { option_alt_text,                      "This option gives the text Ordane inserts as the alt attribute of &lt;IMG&gt; elements "
                                          "that lack one. Choose it with care: a wrong description is worse for readers who rely "
                                          "on it than none. ",
                                          {} },
  { option_slide_style,                   "This option is accepted for compatibility and has no effect. ",
                                          {} },
  { option_error_file,                    "This option names the file the messages are written to instead of the standard error "
                                          "output. ",
                                          see_output_file },
  { option_output_file,                   "This option names the file the markup is written to instead of the standard output. ",
                                          see_error_file },
  { option_write_back,                    "This option makes Ordane write the markup back over the file it was read from. ",
                                          {} },
  { option_markup,                        "This option decides whether Ordane writes the repaired markup at all. With no, only "
                                          "the messages are produced. ",
                                          {} },
  { option_show_warnings,                 "This option decides whether warnings are shown. With no, only errors are shown, though "
                                          "warnings are still counted. ",
                                          {} },
  { option_quiet,                         "This option suppresses the document summaries, the advice after the last document and "
                                          "the closing lines; the messages themselves are still written. ",
                                          {} },
  { option_indent,                        "This option makes Ordane indent the content of block-level elements. With auto, "
                                          "content is indented only where that does not change how the page reads, which keeps "
                                          "inline content together. ",
                                          see_indent_spaces },
  { option_hide_endtags,                  "This option makes Ordane leave out end tags that HTML allows to be omitted. It has no "
                                          "effect on XML output. ",
                                          {} },
  { option_input_xml,                     "This option makes Ordane read the input as well-formed XML instead of HTML. ",
                                          {} },
  { option_output_xml,                    "This option makes Ordane write well-formed XML. HTML entities other than the XML "
                                          "built-in ones are written as numeric references. ",
                                          {} },
  { option_output_xhtml,                  "This option makes Ordane write XHTML: element and attribute names in lower case, every "
                                          "element closed, and a matching &lt;!DOCTYPE&gt;. ",
                                          {} },
  { option_output_html,                   "This option makes Ordane write HTML, even when the input was XHTML. ",
                                          {} },
  { option_add_xml_decl,                  "This option makes Ordane add the XML declaration when it writes XML or XHTML. An output "
                                          "encoding other than UTF-8 or ASCII is then named in it. ",
                                          see_encoding_outputs },
  { option_uppercase_tags,                "This option makes Ordane write element names in upper case. It is ignored for XML and "
                                          "XHTML output, where names are case-sensitive. ",
                                          {} },
  { option_uppercase_attributes,          "This option makes Ordane write attribute names in upper case. It is ignored for XML and "
                                          "XHTML output. ",
                                          {} },
  { option_bare,                          "This option makes Ordane remove the markup Word 2000 adds to pages saved as HTML, and "
                                          "replace non-breaking spaces and typographic quotes and dashes by their plain ASCII "
                                          "forms. ",
                                          {} },
  { option_clean,                         "This option makes Ordane replace presentational elements and attributes such as "
                                          "&lt;FONT&gt;, &lt;NOBR&gt; and &lt;CENTER&gt; by style rules and CSS classes. ",
                                          {} },
  { option_logical_emphasis,              "This option makes Ordane replace &lt;I&gt; by &lt;EM&gt; and &lt;B&gt; by "
                                          "&lt;STRONG&gt;, keeping their attributes. ",
                                          {} },
  { option_drop_proprietary_attributes,   "This option makes Ordane remove attributes that no HTML standard defines, such as those "
                                          "added by some editors. ",
                                          {} },
  { option_drop_font_tags,                "This option makes Ordane remove &lt;FONT&gt; and &lt;CENTER&gt; elements, keeping their "
                                          "content, without creating style rules for them. ",
                                          {} },
  { option_drop_empty_paras,              "This option specifies if Ordane should discard empty paragraphs. ",
                                          {} },
  { option_fix_bad_comments,              "This option makes Ordane replace runs of hyphens inside comments, which are not allowed "
                                          "there, by a harmless character. ",
                                          {} },
  { option_break_before_br,               "This option makes Ordane start a new line before each &lt;BR&gt; it writes. ",
                                          {} },
  { option_split,                         "This option is accepted for compatibility and has no effect. ",
                                          {} },
  { option_numeric_entities,              "This option makes Ordane write characters that need an entity as numeric character "
                                          "references rather than named entities. Only the XML built-in entities stay named. ",
                                          see_doctype },
  { option_quote_marks,                   "This option makes Ordane write double quotes as &amp;quot; and apostrophes as "
                                          "&amp;#39; in text. ",
                                          {} },
  { option_quote_nbsp,                    "This option makes Ordane write non-breaking spaces as entities rather than as the "
                                          "character itself. ",
                                          {} },
  { option_quote_ampersand,               "This option makes Ordane write a lone &amp; in text as &amp;amp;. ",
                                          {} },
  { option_wrap_attributes,               "This option allows Ordane to break lines inside attribute values, which makes long "
                                          "values easier to read but may change values that are sensitive to white space. ",
                                          see_wrap_script_literals },
  { option_wrap_script_literals,          "This option allows Ordane to break lines inside string literals of script attributes; "
                                          "such breaks are written with a backslash so that the script still works. ",
                                          see_wrap_attributes },
  { option_wrap_sections,                 "This option allows Ordane to break lines inside &lt;![ ... ]&gt; marked sections. ",
                                          {} },
  { option_wrap_asp,                      "This option allows Ordane to break lines inside ASP pseudo elements, which look like "
                                          "&lt;% ... %&gt;. ",
                                          {} },
  { option_wrap_jste,                     "This option allows Ordane to break lines inside JSTE pseudo elements, which look like "
                                          "&lt;# ... #&gt;. ",
                                          {} },
  { option_wrap_php,                      "This option allows Ordane to break lines inside PHP pseudo elements, which look like "
                                          "&lt;?php ... ?&gt;. ",
                                          {} },
  { option_fix_backslash,                 "This option makes Ordane replace backslashes in URLs by forward slashes. ",
                                          {} },
  { option_indent_attributes,             "This option makes Ordane write each attribute of an element on a line of its own. ",
                                          {} },
  { option_assume_xml_procins,            "This option makes Ordane take processing instructions to end with ?&gt; rather than "
                                          "with &gt; alone. ",
                                          {} },
  { option_add_xml_space,                 "This option makes Ordane add xml:space=\"preserve\" to elements such as &lt;PRE&gt;, "
                                          "&lt;STYLE&gt; and &lt;SCRIPT&gt; when it writes XML. ",
                                          {} },
  { option_enclose_text,                  "This option makes Ordane wrap text found directly in the body element into a "
                                          "&lt;P&gt; element, which helps when the markup is used with style sheets. ",
                                          {} },
  { option_enclose_block_text,            "This option makes Ordane wrap text found in elements that allow both blocks and text, "
                                          "such as &lt;BLOCKQUOTE&gt; and &lt;DIV&gt;, into a &lt;P&gt; element. ",
                                          {} },
  { option_keep_time,                     "This option makes Ordane give a file it writes the access and modification times of "
                                          "the file it read, so that a file rewritten in place keeps its dates. ",
                                          {} },
  { option_word_2000,                     "This option makes Ordane remove what Word 2000 adds when it saves a document as HTML, "
                                          "such as its conditional comments and its own styles. ",
                                          {} },
  { option_ordane_mark,                   "This option makes Ordane add a meta element naming itself as the generator to the head "
                                          "of the document, unless one is already there. ",
                                          {} },
  { option_gnu_emacs,                     "This option makes Ordane write message positions as file:line:column, a form that GNU "
                                          "Emacs and similar editors can follow. ",
                                          {} },
  { option_gnu_emacs_file,                "This option holds the file name used in message positions of the GNU Emacs form. It "
                                          "is set for each input file. ",
                                          {} },
  { option_literal_attributes,            "This option makes Ordane keep white space in attribute values exactly as written "
                                          "instead of folding it. ",
                                          {} },
  { option_show_body_only,                "This option makes Ordane write only the content of the body element, as a fragment "
                                          "to be included in another page. ",
                                          {} },
  { option_fix_uri,                       "This option makes Ordane escape characters that are not allowed in URLs, such as "
                                          "spaces and characters above 126, as %xx sequences. ",
                                          {} },
  { option_lower_literals,                "This option makes Ordane write the values of attributes that take one of a fixed list "
                                          "of words, such as type=\"Text\", in lower case. ",
                                          {} },
  { option_hide_comments,                 "This option makes Ordane leave comments out of the output. ",
                                          {} },
  { option_indent_cdata,                  "This option makes Ordane indent the content of CDATA sections. ",
                                          {} },
  { option_force_output,                  "This option makes Ordane write the output even when the document had errors it could "
                                          "not repair. ",
                                          {} },
  { option_show_errors,                   "This option sets how many errors are shown; after that many, no further messages of "
                                          "any kind are shown. A value of 0 shows none. ",
                                          {} },
  { option_ascii_chars,                   "This option, together with clean, makes Ordane replace typographic characters such as "
                                          "curly quotes and dashes by their plain ASCII forms. ",
                                          see_clean },
  { option_join_classes,                  "This option makes Ordane combine the values of a class attribute given more than once "
                                          "on an element into one attribute. ",
                                          see_join_styles_repeated },
  { option_join_styles,                   "This option makes Ordane combine the values of a style attribute given more than once "
                                          "on an element into one attribute. ",
                                          see_join_classes_repeated },
  { option_escape_cdata,                  "This option makes Ordane turn &lt;![CDATA[ ... ]]&gt; sections into ordinary text, "
                                          "escaping what needs it. ",
                                          {} },
  { option_language,                      "This option holds a two-letter language code; it is kept for later use and changes "
                                          "nothing yet. ",
                                          {} },
  { option_ncr,                           "This option decides whether numeric character references such as &amp;#65; are "
                                          "allowed in the input. ",
                                          {} },
  { option_output_bom,                    "This option decides whether a byte order mark starts the output. With auto, one is "
                                          "written only when the input began with one. It applies to the Unicode encodings only. ",
                                          {} },
  { option_replace_color,                 "This option makes Ordane write numeric colour values by their HTML colour names where "
                                          "one exists, such as black for #000000. ",
                                          {} },
  { option_css_prefix,                    "This option sets the prefix of the class names Ordane creates for the style rules it "
                                          "generates. ",
                                          {} },
  { option_new_inline_tags,               "This option declares new inline elements, as a list of names separated by commas or "
                                          "spaces. Ordane treats them like &lt;SPAN&gt;. ",
                                          see_tags_but_inline },
  { option_new_blocklevel_tags,           "This option declares new block-level elements, as a list of names separated by commas "
                                          "or spaces. Ordane treats them like &lt;DIV&gt;. ",
                                          see_tags_but_blocklevel },
  { option_new_empty_tags,                "This option declares new empty elements, which have no content and no end tag, as a "
                                          "list of names separated by commas or spaces. ",
                                          see_tags_but_empty },
  { option_new_pre_tags,                  "This option declares new elements whose content is preformatted, as a list of names "
                                          "separated by commas or spaces. Ordane treats them like &lt;PRE&gt;. ",
                                          see_tags_but_pre },
  { option_accessibility_check,           "This option sets the level of the accessibility checks: 0 gives the classic advice "
                                          "only, 1, 2 and 3 add the checks of that priority and those above it. ",
                                          {} },
  { option_vertical_space,                "This option makes Ordane add empty lines between elements to make the output easier "
                                          "to read. ",
                                          {} },
  { option_punctuation_wrap,              "This option allows Ordane to break lines after certain Unicode and Chinese punctuation "
                                          "characters. ",
                                          {} },
  { option_merge_divs,                    "This option, together with clean, decides whether nested &lt;DIV&gt; elements such as "
                                          "&lt;DIV&gt;&lt;DIV&gt;...&lt;/DIV&gt;&lt;/DIV&gt; are merged into one. With auto, their "
                                          "attributes go to the outer one. ",
                                          see_clean },
  { option_decorate_inferred_ul,          "This option makes Ordane give a style to the &lt;UL&gt; elements it adds around list "
                                          "items that had none, so that they do not indent. ",
                                          {} },
  { option_html5,                         "This option decides whether Ordane reads a document with the HTML5 vocabulary: its "
                                          "elements, attributes and named character references are known, the elements and "
                                          "attributes HTML5 made obsolete are kept and reported, and the output keeps or gets the "
                                          "&lt;!DOCTYPE html&gt; document type. With auto, the vocabulary is on for a document "
                                          "whose document type is &lt;!DOCTYPE html&gt; (with or without SYSTEM "
                                          "\"about:legacy-compat\"); yes turns it on for every document, no for none. ",
                                          see_doctype },
  { option_drop_empty_elements,           "This option specifies if Ordane should discard elements that are left empty, such as "
                                          "&lt;B&gt;&lt;/B&gt;. With no, no element is discarded for being empty, and empty "
                                          "paragraphs follow drop-empty-paras. With the HTML5 vocabulary on, an empty element that "
                                          "carries an id, class, style, role, title, aria-* or data-* attribute, or an attribute "
                                          "Ordane does not know, is kept even with yes: icon fonts, scripts and style sheets use "
                                          "such elements. ",
                                          see_empty_paras_html5 },
};
// clang-format on

consteval bool rows_ascend_by_id(std::span<const OptionDoc> rows) {
  // Compares each row with the one before it, starting at index 1 so that rows[i - 1] exists. A
  // table with no row or a single row therefore passes without a comparison. The test uses
  // less-or-equal, so a repeated id fails as well as a descending one: ids 3, 5, 5 stop at i = 2
  // because 5 <= 5.
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i].id <= rows[i - 1].id) return false;
  // Reached only when each id is strictly greater than its predecessor, which also means that no
  // two rows share an id.
  return true;
}
// option_doc depends on this: a binary search over unsorted rows could miss a row that is present.
// A new row must go at the place its id has in OptionId, not at the end of the table for
// convenience, and reordering the enumerators means moving rows too; otherwise the build stops
// here.
static_assert(rows_ascend_by_id(option_docs), "option_docs: rows must follow OptionId order");

// Evaluated only at compile time, so it costs nothing when the program runs. It looks at the last
// character alone. A description made of several adjacent literals is joined by the compiler
// without a separator, so a space forgotten between two pieces runs two words together and passes
// this check.
consteval bool descriptions_end_in_space(std::span<const OptionDoc> rows) {
  // The emptiness test in the loop has to come first, because asking an empty text for its last
  // character is undefined. An empty description is thus rejected cleanly by the check rather than
  // breaking the constant evaluation.
  for (const OptionDoc& row : rows)
    if (row.description.empty() || row.description.back() != ' ') return false;
  // A table without rows would also arrive here and pass; it is the row count check below that
  // rules out an empty table.
  return true;
}
// A description ending in "is on." is refused, while "is on. " is accepted. The check does not
// look at markup, so writing a less-than sign or an ampersand as an entity reference, as the XML
// listing needs, remains up to whoever edits a row.
static_assert(descriptions_end_in_space(option_docs), "option_docs: a description must end with a space");
// With the strict order check this catches more than a wrong total: replacing a forgotten row by a
// second copy of another keeps the count but fails the order test. Adding an option that raises
// option_count by one stops the build until its row is written. The count does not tell which two
// options are left out, so if another option becomes internal, both its row and the 2 have to
// change.
static_assert(std::size(option_docs) == option_count - 2, "option_docs: one row for every option but the internal two");

}  // namespace

// Returns a view of the static array without copying it, so the span stays valid for the whole run
// and the caller has nothing to free. Rows come out in OptionId order, which is the order a caller
// sees when it walks the span.
std::span<const OptionDoc> option_doc_table() { return option_docs; }

// Looks up the row for one option. The result is nullptr for an id without a row, as for the two
// internal options, so a caller that may pass any OptionId has to test it before use.
const OptionDoc* option_doc(OptionId id) {
  // Finds the first row whose id is not less than the wanted one, in about seven comparisons for a
  // table of this size. Searching by id, rather than using the id as an index, means the code does
  // not depend on row positions matching enumerator values, which an option without a row could
  // upset.
  const auto* row = std::lower_bound(std::begin(option_docs), std::end(option_docs), id,
                                     [](const OptionDoc& doc, OptionId wanted) { return doc.id < wanted; });
  // The search gives the place where the id would belong, not proof that it is there. An id above
  // the last row gives the end position, which must not be dereferenced, so that test comes first.
  // An id missing in the middle gives its next greater neighbour: with rows 4 and 6, looking for 5
  // lands on 6, and the comparison turns that into nullptr.
  if (row == std::end(option_docs) || row->id != id) return nullptr;
  // Points into the constant table itself, so the pointer stays valid as long as the program runs
  // and must not be deleted. Two lookups of the same id give the same address.
  return row;
}

}  // namespace ordane
