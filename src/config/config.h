#pragma once
// The 86 configuration options: the static option table, the per-document
// option store with its snapshot and consistency rules, the value parsers
// that read options from text, and configuration files.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <functional>
#include <string_view>

#include "io/io.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

enum OptionId : std::uint8_t {
  option_unknown,
  option_indent_spaces,
  option_wrap,
  option_tab_size,
  option_char_encoding,
  option_input_encoding,
  option_output_encoding,
  option_newline,
  option_doctype_mode,
  option_doctype,
  option_repeated_attributes,
  option_alt_text,
  option_slide_style,
  option_error_file,
  option_output_file,
  option_write_back,
  option_markup,
  option_show_warnings,
  option_quiet,
  option_indent,
  option_hide_endtags,
  option_input_xml,
  option_output_xml,
  option_output_xhtml,
  option_output_html,
  option_add_xml_decl,
  option_uppercase_tags,
  option_uppercase_attributes,
  option_bare,
  option_clean,
  option_logical_emphasis,
  option_drop_proprietary_attributes,
  option_drop_font_tags,
  option_drop_empty_paras,
  option_fix_bad_comments,
  option_break_before_br,
  option_split,
  option_numeric_entities,
  option_quote_marks,
  option_quote_nbsp,
  option_quote_ampersand,
  option_wrap_attributes,
  option_wrap_script_literals,
  option_wrap_sections,
  option_wrap_asp,
  option_wrap_jste,
  option_wrap_php,
  option_fix_backslash,
  option_indent_attributes,
  option_assume_xml_procins,
  option_add_xml_space,
  option_enclose_text,
  option_enclose_block_text,
  option_keep_time,
  option_word_2000,
  option_ordane_mark,
  option_gnu_emacs,
  option_gnu_emacs_file,
  option_literal_attributes,
  option_show_body_only,
  option_fix_uri,
  option_lower_literals,
  option_hide_comments,
  option_indent_cdata,
  option_force_output,
  option_show_errors,
  option_ascii_chars,
  option_join_classes,
  option_join_styles,
  option_escape_cdata,
  option_language,
  option_ncr,
  option_output_bom,
  option_replace_color,
  option_css_prefix,
  option_new_inline_tags,
  option_new_blocklevel_tags,
  option_new_empty_tags,
  option_new_pre_tags,
  option_accessibility_check,
  option_vertical_space,
  option_punctuation_wrap,
  option_merge_divs,
  option_decorate_inferred_ul,
  option_html5,
  option_drop_empty_elements,
};
inline constexpr int option_count = 86;

enum OptionType : std::uint8_t { type_string, type_integer, type_boolean };
enum OptionCategory : std::uint8_t {
  category_markup,
  category_diagnostics,
  category_print,
  category_encoding,
  category_misc,
};

// Values of the no/yes/auto options (doctype-mode and newline take a
// DoctypeMode and a NewlineStyle).
inline constexpr int value_no = 0;
inline constexpr int value_yes = 1;
inline constexpr int value_auto = 2;

// The widest indentation step. Wider ones only make the output grow, so a
// larger value given as text is cut to this and reported, and the readers
// of indent-spaces cut any value set otherwise (tab-size likewise, to
// largest_tab_size).
inline constexpr std::int32_t largest_indent_spaces = 256;

struct OptionSpec;
struct ConfigDocument;
// Reads the option's value from the configuration reader of the document;
// true when the value was accepted.
using OptionParser = bool (*)(ConfigDocument& doc, const OptionSpec& option);

struct OptionSpec {
  OptionId id;
  OptionCategory category;
  std::string_view name;
  OptionType type;
  std::int32_t default_value;
  OptionParser value_parser;               // null for the internal rows
  std::span<const std::string_view> pick_list;  // empty for free values
};

// One stored value: the integer of integer and boolean options, the text of
// string options (absent means "not set").
struct OptionValue {
  std::int32_t number = 0;
  std::optional<std::string> text;
};

// What the declared tags were built from, while they are exactly what
// declaring the four tag lists afresh (inline, block-level, empty, pre, in
// that order) from these texts gives: each text is one list as its parser
// writes it back, "" for a list that declared nothing. Valid while the tag
// table's change count is still `changes`; a restore that finds the same
// lists in the snapshot keeps the table instead of building it again.
struct DeclaredListsRecord {
  std::array<std::string, 4> texts;  // by the list's place in that order
  int last_kind = 0;                 // the DeclaredKind of the last list with text; 0 for none
  std::uint64_t changes = 0;
};

// The current values, the per-document snapshot, and the state of the
// configuration reader shared by the value parsers.
struct OptionStore {
  std::array<OptionValue, option_count> current;
  std::array<OptionValue, option_count> snapshot;
  // Taken at a parse and not yet restored; a restore without one changes
  // nothing, so options set after a restore are never undone by another.
  bool snapshot_pending = false;
  InputStream* config_stream = nullptr;
  int config_lookahead = -1;
  // Whether the user named the input or the output encoding (char-encoding
  // names both); an encoding a document declares never overrides those.
  bool input_encoding_given = false;
  bool output_encoding_given = false;
  DeclaredListsRecord declared_lists;
};

// What goes wrong while options are read, told to the diagnostics.
enum OptionProblem : std::uint8_t {
  option_problem_unknown,     // no option has the name
  option_problem_bad_value,   // the value does not parse
  option_problem_no_file,     // a configuration file cannot be opened
  option_problem_value_cut,   // a value beyond the option's range, replaced by the largest one
  option_problem_file_cut,    // a configuration file longer than the reader takes
};

// A host may accept option names the table does not know; true accepts.
using UnknownOptionHandler = std::function<bool(ConfigDocument&, std::string_view name, std::string_view value)>;

// ---- The Document as the configuration sees it ------------------------------------

struct ConfigDocument : VocabularyDocument {
  OptionStore options;
  UnknownOptionHandler unknown_option_handler;
  std::uint32_t config_error_count = 0;   // configuration messages, counted by the diagnostics
  // Set by the diagnostics, which lie above: how a problem with an option
  // and a problem found in an input stream reach them. Unset, nothing is
  // reported.
  void (*report_option_problem)(ConfigDocument& doc, OptionProblem problem, std::string_view name,
                                std::string_view given, std::string_view used) = nullptr;
  void (*report_input_problem)(ConfigDocument& doc, const InputProblem& problem) = nullptr;
};

std::span<const OptionSpec> option_specs();
const OptionSpec* option_by_id(int id);
const OptionSpec* option_by_name(std::string_view name);
bool option_is_internal(const OptionSpec* option);

// Inline: the passes read options for every node and token.
inline std::int32_t option_get_int(const ConfigDocument& doc, OptionId id) {
  if (id >= option_count) return 0;
  return doc.options.current[id].number;
}
inline bool option_get_bool(const ConfigDocument& doc, OptionId id) { return option_get_int(doc, id) != 0; }
// The text of a string option; absent when it is not set.
std::optional<std::string_view> option_get_text(const ConfigDocument& doc, OptionId id);
bool option_set_int(ConfigDocument& doc, int id, std::int32_t value);
bool option_set_text(ConfigDocument& doc, int id, std::optional<std::string_view> text);
bool option_reset(ConfigDocument& doc, int id);
void options_reset_all(ConfigDocument& doc);
void options_apply_rules(ConfigDocument& doc);
void options_take_snapshot(ConfigDocument& doc);
void options_restore_snapshot(ConfigDocument& doc);

// Iteration over the options a user sees: ids 1..85 in table order, never
// unknown!. The cursor starts at option_first; option_next returns the row
// at the cursor and advances it, to 0 after the last row (then null).
//   for (int cursor = option_first(doc); cursor;) list(*option_next(doc, cursor));
int option_first(const ConfigDocument& doc);
const OptionSpec* option_next(const ConfigDocument& doc, int& cursor);
// The same rows as a range.
std::span<const OptionSpec> listed_options();

// Iteration over the names of a pick list in value order: pick_list_first
// gives 1, or 0 for an option without a list; pick_list_next returns the
// name at the cursor and advances it, to 0 after the last name.
int pick_list_first(const OptionSpec& option);
std::optional<std::string_view> pick_list_next(const OptionSpec& option, int& cursor);

// The pick-list name of the option's current value; absent past the list.
std::optional<std::string_view> option_pick_text(const ConfigDocument& doc, OptionId id);
// The option's value as the text that sets it again: the pick-list name
// (yes, auto, utf8, keep-last, ...), the digits of a number, the text of a
// string option (a tag list: its names joined by ", "), a document type
// given by its public identifier in quotes. Absent for a string option
// that is not set and for an unknown id.
std::optional<std::string> option_value_text(const ConfigDocument& doc, OptionId id);
// The option name of the encoding stored in an encoding option.
std::string_view option_encoding_name(const ConfigDocument& doc, OptionId id);

// Sets char-encoding and derives input-encoding and output-encoding.
// 0, or -22 (reported) for an unknown name.
int document_set_char_encoding(ConfigDocument& doc, std::string_view name);
// Sets char-encoding to the encoding and derives the two others from it.
void derive_encodings(ConfigDocument& doc, Encoding encoding);

// Sets an option from its value text through the option's parser; false
// (reported) for an absent text and for the internal options, which are
// never set from text. The text may be the option's own current text.
bool document_set_option_text(ConfigDocument& doc, OptionId id, std::optional<std::string_view> text);
// Looks the name up first; a name the table does not know, or an internal
// one, goes to the document's unknown_option_handler, and is reported when
// that declines or is unset.
bool document_set_option_from_text(ConfigDocument& doc, std::string_view name, std::optional<std::string_view> text);
// Reads a configuration file ("~/" is the home folder) and then applies
// the consistency rules: 0 read cleanly, 1 read but configuration messages
// were reported, -1 the file could not be opened (reported).
int load_config_file(ConfigDocument& doc, std::string_view name);
int document_load_config(ConfigDocument& doc, std::string_view name);
// What the version guesses choose for under the current options: the
// doctype-mode, and XHTML output (asked for XML output, or XHTML input, and
// not asked for HTML output).
VersionGoal version_goal(const ConfigDocument& doc);
// Reports the option problem through the diagnostics, when they listen:
// name is the option's or the file's; given and used are a cut value as
// written and as replaced.
void report_option_problem(ConfigDocument& doc, OptionProblem problem, std::string_view name,
                           std::string_view given = {}, std::string_view used = {});
// An input stream's problems, handed to the diagnostics when they listen.
InputProblemHandler input_problem_handler(ConfigDocument& doc);

// "~/x" becomes $HOME + "/x"; anything else is returned unchanged.
std::string expand_home(std::string_view name);

}  // namespace ordane
