// The option table: one row per option, in OptionId order.
#include "config/parsers.h"
#include "base/ascii.h"
#include "base/platform.h"
#include "io/io.h"

namespace ordane {

namespace {

// clang-format off
constexpr std::string_view encoding_names[] = {
    "raw", "ascii", "latin0", "latin1", "utf8", "iso2022", "mac",
    "win1252", "ibm858", "utf16le", "utf16be", "utf16", "big5", "shiftjis"};
// The position of a name is the number it stands for, because option_pick_text uses the stored
// value as an index into the list. A stored 1 reads back as "CRLF", so reordering these names
// changes what a saved value means without any build error. The default, platform_newline, has to
// be one of the positions 0 to 2 to be written as a name; option_value_text writes any other
// number as digits.
constexpr std::string_view newline_names[] = {"LF", "CRLF", "CR"};
// Two rows share this list, but the number that picks a name is kept under option_doctype_mode.
// For option_doctype, option_value_text returns the quoted identifier when the mode is
// doctype_user and an identifier is stored, and otherwise asks again for option_doctype_mode: a
// mode of 3 gives "transitional", and user mode without an identifier gives "user". Calling
// option_pick_text on option_doctype itself would look at that row's own number, which a reset
// sets to 0, and so answer "omit".
constexpr std::string_view doctype_names[] = {"omit", "auto", "strict", "transitional", "user"};
// The row using this list has the default 1, so after a reset the option reads back as
// "keep-last". Putting a name in front would turn that same default into "keep-first".
constexpr std::string_view repeated_names[] = {"keep-first", "keep-last"};
// Index 0 must stay "no" and index 1 "yes", since the boolean rows give their defaults as plain 0
// and 1. A boolean option that was given some other number through option_set_int, say 2, falls
// outside the list, and option_value_text then writes "2" rather than a name.
constexpr std::string_view boolean_names[] = {"no", "yes"};
// "auto" comes after the two boolean names, so 0 and 1 read the same here as in the boolean list
// and 2 is the added choice. The output-bom and merge-divs rows start at 2 and therefore read
// "auto" after a reset, while indent starts at 0 and reads "no". For output-bom,
// options_apply_rules replaces whatever is stored with value_yes when XML is written in a UTF-16
// encoding.
constexpr std::string_view autobool_names[] = {"no", "yes", "auto"};
// These names serve the pick-list functions only. The row's parser is option_parse_int, and
// option_value_text skips the names for that parser, so a value of 2 is written as "2" while
// option_pick_text gives "2 (Priority 2 Checks)". The digit that opens each name repeats its
// index, so a name added or moved needs its digit kept in step.
constexpr std::string_view access_names[] = {
    "0 (Ordane Classic)", "1 (Priority 1 Checks)", "2 (Priority 2 Checks)", "3 (Priority 3 Checks)"};

// A new option needs its id and its row at the same position. Row 0 is a placeholder: option_reset
// refuses id 0, and option_first and listed_options start at row 1. A null parser marks a row as
// internal for option_is_internal, as with doctype-mode, which option_next still returns. In
// string rows the default column has no effect, because reset_value clears the text and stores 0.
// Names are compared without regard to case and the first match wins, so a second row with the
// same name could not be found by option_by_name.
constexpr OptionSpec option_table[] = {
//  id                                   category               name                            type            default           parser                            pick list
  { option_unknown,                      category_misc,        "unknown!",                     type_integer,  0,                nullptr,                          {}              },
  { option_indent_spaces,                category_print,       "indent-spaces",                type_integer,  2,                option_parse_int,                 {}              },
  { option_wrap,                         category_print,       "wrap",                         type_integer,  68,               option_parse_int,                 {}              },
  { option_tab_size,                     category_print,       "tab-size",                     type_integer,  8,                option_parse_int,                 {}              },
  { option_char_encoding,                category_encoding,    "char-encoding",                type_integer,  encoding_ascii,   option_parse_encoding,            encoding_names  },
  { option_input_encoding,               category_encoding,    "input-encoding",               type_integer,  encoding_latin1,  option_parse_encoding,            encoding_names  },
  { option_output_encoding,              category_encoding,    "output-encoding",              type_integer,  encoding_ascii,   option_parse_encoding,            encoding_names  },
  { option_newline,                      category_encoding,    "newline",                      type_integer,  platform_newline, option_parse_newline,             newline_names   },
  { option_doctype_mode,                 category_markup,      "doctype-mode",                 type_integer,  doctype_auto,     nullptr,                          doctype_names   },
  { option_doctype,                      category_markup,      "doctype",                      type_string,   0,                option_parse_doctype,             doctype_names   },
  { option_repeated_attributes,          category_markup,      "repeated-attributes",          type_integer,  1,                option_parse_repeated_attributes, repeated_names  },
  { option_alt_text,                     category_markup,      "alt-text",                     type_string,   0,                option_parse_string,              {}              },
  { option_slide_style,                  category_misc,        "slide-style",                  type_string,   0,                option_parse_name,                {}              },
  { option_error_file,                   category_misc,        "error-file",                   type_string,   0,                option_parse_string,              {}              },
  { option_output_file,                  category_misc,        "output-file",                  type_string,   0,                option_parse_string,              {}              },
  { option_write_back,                   category_misc,        "write-back",                   type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_markup,                       category_print,       "markup",                       type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_show_warnings,                category_diagnostics, "show-warnings",                type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_quiet,                        category_misc,        "quiet",                        type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_indent,                       category_print,       "indent",                       type_integer,  0,                option_parse_autobool,            autobool_names  },
  { option_hide_endtags,                 category_markup,      "hide-endtags",                 type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_input_xml,                    category_markup,      "input-xml",                    type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_output_xml,                   category_markup,      "output-xml",                   type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_output_xhtml,                 category_markup,      "output-xhtml",                 type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_output_html,                  category_markup,      "output-html",                  type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_add_xml_decl,                 category_markup,      "add-xml-decl",                 type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_uppercase_tags,               category_markup,      "uppercase-tags",               type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_uppercase_attributes,         category_markup,      "uppercase-attributes",         type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_bare,                         category_markup,      "bare",                         type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_clean,                        category_markup,      "clean",                        type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_logical_emphasis,             category_markup,      "logical-emphasis",             type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_drop_proprietary_attributes,  category_markup,      "drop-proprietary-attributes",  type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_drop_font_tags,               category_markup,      "drop-font-tags",               type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_drop_empty_paras,             category_markup,      "drop-empty-paras",             type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_fix_bad_comments,             category_markup,      "fix-bad-comments",             type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_break_before_br,              category_print,       "break-before-br",              type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_split,                        category_print,       "split",                        type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_numeric_entities,             category_markup,      "numeric-entities",             type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_quote_marks,                  category_markup,      "quote-marks",                  type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_quote_nbsp,                   category_markup,      "quote-nbsp",                   type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_quote_ampersand,              category_markup,      "quote-ampersand",              type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_wrap_attributes,              category_print,       "wrap-attributes",              type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_wrap_script_literals,         category_print,       "wrap-script-literals",         type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_wrap_sections,                category_print,       "wrap-sections",                type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_wrap_asp,                     category_print,       "wrap-asp",                     type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_wrap_jste,                    category_print,       "wrap-jste",                    type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_wrap_php,                     category_print,       "wrap-php",                     type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_fix_backslash,                category_markup,      "fix-backslash",                type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_indent_attributes,            category_print,       "indent-attributes",            type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_assume_xml_procins,           category_markup,      "assume-xml-procins",           type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_add_xml_space,                category_markup,      "add-xml-space",                type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_enclose_text,                 category_markup,      "enclose-text",                 type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_enclose_block_text,           category_markup,      "enclose-block-text",           type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_keep_time,                    category_misc,        "keep-time",                    type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_word_2000,                    category_markup,      "word-2000",                    type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_ordane_mark,                  category_misc,        "ordane-mark",                  type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_gnu_emacs,                    category_misc,        "gnu-emacs",                    type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_gnu_emacs_file,               category_misc,        "gnu-emacs-file",               type_string,   0,                option_parse_string,              {}              },
  { option_literal_attributes,           category_markup,      "literal-attributes",           type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_show_body_only,               category_markup,      "show-body-only",               type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_fix_uri,                      category_markup,      "fix-uri",                      type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_lower_literals,               category_markup,      "lower-literals",               type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_hide_comments,                category_markup,      "hide-comments",                type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_indent_cdata,                 category_markup,      "indent-cdata",                 type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_force_output,                 category_misc,        "force-output",                 type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_show_errors,                  category_diagnostics, "show-errors",                  type_integer,  6,                option_parse_int,                 {}              },
  { option_ascii_chars,                  category_encoding,    "ascii-chars",                  type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_join_classes,                 category_markup,      "join-classes",                 type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_join_styles,                  category_markup,      "join-styles",                  type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_escape_cdata,                 category_markup,      "escape-cdata",                 type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_language,                     category_encoding,    "language",                     type_string,   0,                option_parse_name,                {}              },
  { option_ncr,                          category_markup,      "ncr",                          type_boolean,  1,                option_parse_bool,                boolean_names   },
  { option_output_bom,                   category_encoding,    "output-bom",                   type_integer,  2,                option_parse_autobool,            autobool_names  },
  { option_replace_color,                category_markup,      "replace-color",                type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_css_prefix,                   category_markup,      "css-prefix",                   type_string,   0,                option_parse_css_prefix,          {}              },
  { option_new_inline_tags,              category_markup,      "new-inline-tags",              type_string,   0,                option_parse_tag_list,            {}              },
  { option_new_blocklevel_tags,          category_markup,      "new-blocklevel-tags",          type_string,   0,                option_parse_tag_list,            {}              },
  { option_new_empty_tags,               category_markup,      "new-empty-tags",               type_string,   0,                option_parse_tag_list,            {}              },
  { option_new_pre_tags,                 category_markup,      "new-pre-tags",                 type_string,   0,                option_parse_tag_list,            {}              },
  { option_accessibility_check,          category_diagnostics, "accessibility-check",          type_integer,  0,                option_parse_int,                 access_names    },
  { option_vertical_space,               category_print,       "vertical-space",               type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_punctuation_wrap,             category_print,       "punctuation-wrap",             type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_merge_divs,                   category_markup,      "merge-divs",                   type_integer,  2,                option_parse_autobool,            autobool_names  },
  { option_decorate_inferred_ul,         category_markup,      "decorate-inferred-ul",         type_boolean,  0,                option_parse_bool,                boolean_names   },
  { option_html5,                        category_markup,      "html5",                        type_integer,  value_auto,       option_parse_autobool,            autobool_names  },
  { option_drop_empty_elements,          category_markup,      "drop-empty-elements",          type_boolean,  1,                option_parse_bool,                boolean_names   },
};
// clang-format on

consteval bool rows_follow_ids(std::span<const OptionSpec> rows) {
  // Each row's id is compared with its index, and the first mismatch ends the check. If the wrap
  // and tab-size rows changed places, index 2 would hold option_tab_size, whose value is 3, and
  // the result would be false.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id != static_cast<OptionId>(i)) return false;
  // The loop alone would accept a table whose last rows are missing, since the rows that remain
  // still match their indexes. Comparing the length as well matters because option_by_id tests an
  // id against option_count, not against the table's size, and would otherwise index past the last
  // row.
  return rows.size() == option_count;
}
// option_by_id and option_reset index the table by id and never compare the id in the row they
// get, so a misplaced row would silently supply another option's type, default and parser. The
// check runs while compiling, which is why the table has to stay constexpr and every value in its
// rows, platform_newline included, has to be a constant.
static_assert(rows_follow_ids(option_table), "option_table: a row is out of OptionId order");
// Only the number of names is checked, not their order: two swapped names would still compile and
// make option_pick_text name the wrong encoding. The list has 14 names, for values 0 to 13. If an
// encoding 14 were added without a name, option_value_text would fall back to the text "14". The
// other name lists have no count check of this kind.
static_assert(std::size(encoding_names) == encoding_count);

// The listings walk pick lists with a cursor of at most 15.
consteval bool pick_lists_are_short(std::span<const OptionSpec> rows) {
  // Rows with an empty list pass with size 0; for them pick_list_first returns 0, which
  // pick_list_next treats as the end, so nothing is listed. The longest list at present is
  // encoding_names with 14 entries.
  for (const OptionSpec& row : rows)
    if (row.pick_list.size() > 15) return false;
  // Exactly 15 names are accepted because the cursor counts from 1: it takes the values 1 to 15
  // for the names, and 0 is kept to mean that the walk is over. For the 14 encodings,
  // pick_list_next leaves the cursor at 14 before the last name and at 0 after it.
  return true;
}
// One more encoding name would still fit, and a second one would stop the build here. The limit
// belongs to the code that walks the lists, not to pick_list_next, which takes an int cursor and
// compares it with the list's real size. Raising 15 therefore means first making sure that each
// walker can hold the larger cursor.
static_assert(pick_lists_are_short(option_table), "option_table: a pick list has more than 15 names");

}  // namespace

// The table has internal linkage, so other source files reach it through this span, which refers
// to the rows without copying them. The rows are constant and last as long as the program, so the
// pointers that option_by_id, option_by_name and option_next return stay valid and can be kept.
// Row 0 is part of the span: options_reset_all resets it along with the rest, and code that should
// not see it uses listed_options.
std::span<const OptionSpec> option_specs() { return option_table; }

}  // namespace ordane
