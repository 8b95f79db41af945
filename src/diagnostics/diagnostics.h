#pragma once
// Message reporting: levels, the catalogue of message codes, the typed
// reporting operations every other folder calls, and the summary texts.
// Call sites say what happened (a code and the nodes involved); only this
// folder turns that into text.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tree/tree.h"

namespace ordane {

enum MessageLevel : std::uint8_t {
  level_info,
  level_warning,
  level_config,
  level_access,
  level_error,
  level_document,
  level_fatal,
};

// Message codes; the numbers are part of the catalogue. Accessibility
// checks use the codes 1001 to 1131 with their own names.
enum MessageCode : std::uint16_t {
  msg_entity_missing_semicolon = 1,
  msg_reference_missing_semicolon = 2,
  msg_unknown_entity = 3,
  msg_unescaped_ampersand = 4,
  msg_apos_outside_xml = 5,
  msg_missing_end_tag = 6,
  msg_missing_end_tag_before = 7,
  msg_discarding_unexpected = 8,
  msg_nested_emphasis = 9,
  msg_replacing_by_end_tag = 10,
  msg_not_allowed_in = 11,
  msg_missing_start_tag = 12,
  msg_unexpected_end_tag = 13,
  msg_using_br_instead = 14,
  msg_inserting_implicit = 15,
  msg_missing_quote_for_value = 16,
  msg_inserting_title = 17,
  msg_repeated_frameset = 18,
  msg_cannot_be_nested = 19,
  msg_replacing_obsolete = 20,
  msg_not_approved = 21,
  msg_not_recognized = 22,
  msg_trimming_empty = 23,
  msg_probably_end_tag = 24,
  msg_should_not_be_nested = 25,
  msg_outside_noframes = 26,
  msg_content_after_body = 27,
  msg_adjacent_hyphens = 29,
  msg_end_tag_start_in_cdata = 32,
  msg_doctype_after_elements = 34,
  msg_malformed_doctype = 35,
  msg_unexpected_end_of_file = 36,
  msg_nested_q = 40,
  msg_not_empty_or_not_closed = 41,
  msg_missing_doctype = 44,
  msg_white_before_xml_decl = 45,
  msg_too_many_elements = 46,
  msg_unexpected_end_tag_in = 47,
  msg_inserting_attribute = 49,
  msg_attribute_lacks_value = 50,
  msg_invalid_attribute_value = 51,
  msg_missing_tag_end = 52,
  msg_proprietary_attribute = 53,
  msg_proprietary_attribute_value = 54,
  msg_dropping_repeated_attribute = 55,
  msg_server_side_image_map = 56,
  msg_unexpected_quote = 58,
  msg_missing_trailing_quote = 59,
  msg_id_name_mismatch = 60,
  msg_backslash_in_uri = 61,
  msg_converting_backslash = 62,
  msg_improperly_escaped_uri = 63,
  msg_escaping_uri = 64,
  msg_newline_in_uri = 65,
  msg_anchor_already_defined = 66,
  msg_joining_repeated_attribute = 68,
  msg_unexpected_equals = 69,
  msg_value_not_lower_case = 70,
  msg_xml_id_syntax = 71,
  msg_invalid_attribute_name = 72,
  msg_invalid_value_replaced = 73,
  msg_cannot_copy_name_to_id = 74,
  msg_end_of_file_in_attributes = 75,
  msg_vendor_specific_character = 76,
  msg_invalid_character = 77,
  msg_invalid_utf8 = 78,
  msg_invalid_utf16 = 79,
  msg_encoding_mismatch = 80,
  msg_invalid_numeric_reference = 82,
  msg_replacing_element = 83,
  msg_replacing_unexpected = 84,
  msg_probably_end_tag_warning = 85,
  msg_missing_attribute = 86,
  msg_nested_too_deeply = 87,
  msg_unclosed_at_end_of_file = 95,
  msg_internal_subset_dropped = 96,
  msg_proc_ins_as_comment = 97,
  msg_undeclared_prefix = 98,
  msg_section_as_comment = 99,
  msg_server_code_as_proc_ins = 100,
  msg_server_code_in_tag_dropped = 101,
  msg_no_document_element = 102,
  msg_reading_declared_encoding = 103,
  // HTML5: what it made obsolete (110 to 119 are its codes).
  msg_obsolete_element_use_instead = 110,
  msg_obsolete_element = 111,
  msg_obsolete_attribute = 112,
  msg_slash_ignored = 113,
};

// Accessibility messages: the number is the code, the text starts with the
// checkpoint it reports.
enum AccessCode : std::uint16_t {
  checkpoint_img_missing_alt = 1001,
  checkpoint_alt_is_file_name = 1002,
  checkpoint_alt_is_file_size = 1003,
  checkpoint_alt_is_placeholder = 1004,
  checkpoint_alt_too_long = 1005,
  checkpoint_img_missing_longdesc_and_dlink = 1008,
  checkpoint_img_missing_dlink = 1009,
  checkpoint_img_missing_longdesc = 1010,
  checkpoint_image_button_missing_alt = 1012,
  checkpoint_applet_missing_alternate = 1013,
  checkpoint_object_missing_alternate = 1014,
  checkpoint_audio_transcript_wav = 1015,
  checkpoint_audio_transcript_au = 1016,
  checkpoint_audio_transcript_aiff = 1017,
  checkpoint_audio_transcript_snd = 1018,
  checkpoint_audio_transcript_ra = 1019,
  checkpoint_audio_transcript_rm = 1020,
  checkpoint_frame_may_need_longdesc = 1021,
  checkpoint_area_missing_alt = 1022,
  checkpoint_script_missing_noscript = 1023,
  checkpoint_ascii_art_needs_description = 1024,
  checkpoint_server_map_needs_text_links = 1025,
  checkpoint_multimedia_needs_captions = 1026,
  checkpoint_client_map_missing_text_links = 1027,
  checkpoint_color_alone_image = 1028,
  checkpoint_color_alone_applet = 1029,
  checkpoint_color_alone_object = 1030,
  checkpoint_color_alone_script = 1031,
  checkpoint_color_alone_input = 1032,
  checkpoint_contrast_text = 1033,
  checkpoint_contrast_link = 1034,
  checkpoint_contrast_active_link = 1035,
  checkpoint_contrast_visited_link = 1036,
  checkpoint_doctype_missing = 1037,
  checkpoint_use_style_sheets = 1038,
  checkpoint_headings_improperly_nested = 1039,
  checkpoint_potential_heading_bold = 1040,
  checkpoint_potential_heading_italics = 1041,
  checkpoint_potential_heading_underline = 1042,
  checkpoint_heading_formats_text = 1043,
  checkpoint_list_usage_ul = 1044,
  checkpoint_list_usage_ol = 1045,
  checkpoint_list_usage_li = 1046,
  checkpoint_language_missing = 1048,
  checkpoint_language_invalid = 1049,
  checkpoint_table_missing_headers = 1050,
  checkpoint_table_missing_headers_column = 1051,
  checkpoint_table_missing_headers_row = 1052,
  checkpoint_table_column_header_markup = 1053,
  checkpoint_table_row_header_markup = 1054,
  checkpoint_layout_table_linearize = 1055,
  checkpoint_layout_table_invalid_markup = 1056,
  checkpoint_table_missing_summary = 1057,
  checkpoint_table_summary_null = 1058,
  checkpoint_table_summary_spaces = 1059,
  checkpoint_table_summary_placeholder = 1060,
  checkpoint_table_missing_caption = 1061,
  checkpoint_header_abbreviation_needed = 1062,
  checkpoint_header_abbreviation_null = 1063,
  checkpoint_header_abbreviation_spaces = 1064,
  checkpoint_style_sheet_link = 1065,
  checkpoint_style_sheet_element = 1066,
  checkpoint_style_sheet_attribute = 1067,
  checkpoint_frame_source_invalid = 1068,
  checkpoint_text_equivalent_applet = 1069,
  checkpoint_text_equivalent_script = 1070,
  checkpoint_text_equivalent_object = 1071,
  checkpoint_programmatic_testing_script = 1072,
  checkpoint_programmatic_testing_object = 1073,
  checkpoint_programmatic_testing_embed = 1074,
  checkpoint_programmatic_testing_applet = 1075,
  checkpoint_frameset_missing_noframes = 1076,
  checkpoint_noframes_empty = 1077,
  checkpoint_noframes_content = 1078,
  checkpoint_noframes_link = 1079,
  checkpoint_flicker_script = 1080,
  checkpoint_flicker_object = 1081,
  checkpoint_flicker_embed = 1082,
  checkpoint_flicker_applet = 1083,
  checkpoint_flicker_animated_gif = 1084,
  checkpoint_blink_marquee = 1085,
  checkpoint_auto_refresh = 1086,
  checkpoint_auto_redirect = 1087,
  checkpoint_programmatic_access_script = 1088,
  checkpoint_programmatic_access_object = 1089,
  checkpoint_programmatic_access_applet = 1090,
  checkpoint_programmatic_access_embed = 1091,
  checkpoint_server_map_needs_conversion = 1092,
  checkpoint_keyboard_mouse_down = 1093,
  checkpoint_keyboard_mouse_up = 1094,
  checkpoint_keyboard_click = 1095,
  checkpoint_keyboard_mouse_over = 1096,
  checkpoint_keyboard_mouse_out = 1097,
  checkpoint_keyboard_mouse_move = 1098,
  checkpoint_new_window_new = 1099,
  checkpoint_new_window_blank = 1100,
  checkpoint_deprecated_applet = 1106,
  checkpoint_deprecated_basefont = 1107,
  checkpoint_deprecated_center = 1108,
  checkpoint_deprecated_dir = 1109,
  checkpoint_deprecated_font = 1110,
  checkpoint_deprecated_isindex = 1111,
  checkpoint_deprecated_menu = 1112,
  checkpoint_deprecated_s = 1113,
  checkpoint_deprecated_strike = 1114,
  checkpoint_deprecated_u = 1115,
  checkpoint_frame_missing_title = 1116,
  checkpoint_frame_title_null = 1117,
  checkpoint_frame_title_spaces = 1118,
  checkpoint_label_association = 1119,
  checkpoint_label_association_for = 1120,
  checkpoint_label_association_id = 1121,
  checkpoint_link_text_not_meaningful = 1122,
  checkpoint_link_text_missing = 1123,
  checkpoint_link_text_too_long = 1124,
  checkpoint_link_text_click_here = 1125,
  checkpoint_metadata_missing = 1128,
  checkpoint_metadata_missing_link = 1129,
  checkpoint_metadata_missing_redirect = 1130,
  checkpoint_skip_ascii_art = 1131,
};

// Bits of DiagnosticsDocument::char_flags.
enum CharFlag : std::uint32_t {
  chars_vendor_specific = 1,
  chars_invalid = 2,
  chars_invalid_utf8 = 4,
  chars_invalid_utf16 = 8,
  chars_encoding_mismatch = 16,
  chars_invalid_uri = 32,
  chars_invalid_ncr = 64,
};

// Bits of DiagnosticsDocument::access_flags.
enum AccessFlag : std::uint32_t {
  access_img_alt = 1,
  access_area_alt = 2,
  access_table_summary = 4,
  access_server_map = 8,
  access_frames = 16,
  access_noframes = 32,
};

// Bits of DiagnosticsDocument::layout_flags.
enum LayoutFlag : std::uint32_t {
  layout_spacer = 1,
  layout_layer = 2,
  layout_nobr = 4,
  layout_font = 8,
  layout_colors = 16,
};

struct DiagnosticsDocument;

// A host may look at each message before it is written; false suppresses it.
// The message's code is in DiagnosticsDocument::filtered_code meanwhile.
using MessageFilter = std::function<bool(DiagnosticsDocument&, MessageLevel, int line, int column, std::string_view body)>;

// The bodies of character messages composed so far, each kept by its code,
// character and action: a page with thousands of the same few bad bytes
// composes each body once. A slot holds the body composed last for the
// keys that share it.
struct CharacterBodies {
  struct Slot {
    std::uint32_t character = 0;
    std::uint16_t code = 0;  // 0: empty
    bool discarded = false;
    std::uint8_t size = 0;
    std::array<char, 56> text;
  };
  std::array<Slot, 64> slots;
};

// ---- The Document as the diagnostics see it ------------------------------------

// The constructor makes the configuration's problems reach the diagnostics.
struct DiagnosticsDocument : TreeDocument {
  DiagnosticsDocument();

  OutputStream* message_sink = nullptr;   // standard error, or the Document's error file
  MessageFilter message_filter;
  // The catalogue code of the message the filter is looking at: 0 for the
  // messages without one (options, files, the summary's information).
  int filtered_code = 0;
  std::uint32_t error_count = 0;
  std::uint32_t warning_count = 0;
  std::uint32_t access_count = 0;
  std::uint32_t info_count = 0;
  std::uint32_t document_error_count = 0;
  std::uint32_t access_flags = 0;
  std::uint32_t layout_flags = 0;
  std::uint32_t char_flags = 0;
  bool bad_form = false;
  std::unique_ptr<CharacterBodies> character_bodies;  // made at the first character message
};

// The one routine that counts, applies the show-errors and show-warnings
// limits, composes the line and writes it. line or column 0: no position.
// The body is UTF-8; it is cut to 2047 bytes.
void report_message(DiagnosticsDocument& doc, MessageLevel level, int line, int column, std::string_view body);
// report_message without a position.
void report_general(DiagnosticsDocument& doc, MessageLevel level, std::string_view body);
// At the lexer's current token; no position without a lexer.
void report_at_lexer(DiagnosticsDocument& doc, MessageLevel level, std::string_view body);
// At the node; at the lexer's current token when node is null.
void report_at_node(DiagnosticsDocument& doc, MessageLevel level, const Node* node, std::string_view body);

// Replaces each "%s" of format by the next argument, in order; "%s" with no
// argument left becomes nothing. Arguments are never read as formats, so a
// '%' in a document's text is harmless.
std::string format_message(std::string_view format, std::initializer_list<std::string_view> arguments);

// The format text of a code; empty for a code the catalogue lacks.
std::string_view message_format(int code);
// The text written before a message body at this level ("Warning: ").
std::string_view message_level_prefix(MessageLevel level);

// Buffer sizes of node descriptions: the text is cut to size - 1 bytes.
inline constexpr std::size_t attribute_description_size = 64;
inline constexpr std::size_t element_description_size = 256;
// "<p>", "</p>", "<!DOCTYPE>", "plain text", ... cut to limit - 1 bytes
// (never inside a UTF-8 sequence).
std::string describe_node(const Node* node, std::size_t limit);

// Typed reporting, one operation per family of the catalogue. Each places
// its message as the code's row says (the buffer's token when the node it
// names is null) and sets the flag bits its code stands for.
void report_encoding_error(DiagnosticsDocument& doc, MessageCode code, std::uint32_t value, bool discarded);
// Only code 80 acts; both encodings are named by their charset names.
void report_encoding_mismatch(DiagnosticsDocument& doc, MessageCode code, Encoding configured, Encoding detected);
// Code 103, when quiet is no: the input is read in the encoding the
// document declares in the place the kind names.
void report_declared_encoding(DiagnosticsDocument& doc, Encoding encoding, DeclarationKind kind);
void report_entity_error(DiagnosticsDocument& doc, MessageCode code, std::optional<std::string_view> entity);
void report_attribute_error(DiagnosticsDocument& doc, const Node& node, const Attribute* attribute, MessageCode code);
void report_missing_attribute(DiagnosticsDocument& doc, const Node& node, std::string_view name);
// A code whose text names the node and a name the caller gives.
void report_node_and_name(DiagnosticsDocument& doc, MessageCode code, const Node& node, std::string_view name);
// An AccessCode; leaves access_flags at exactly 1.
void report_access(DiagnosticsDocument& doc, const Node* node, int code);
void report_tag_warning(DiagnosticsDocument& doc, const Node* element, const Node* node, MessageCode code);
void report_tag_error(DiagnosticsDocument& doc, const Node* element, const Node* node, MessageCode code);
void report_unknown_option(DiagnosticsDocument& doc, std::string_view name);
void report_bad_option_value(DiagnosticsDocument& doc, std::string_view name);
void report_file_error(DiagnosticsDocument& doc, std::string_view path, MessageLevel level);
// Output (the document, or the messages of an error file) that could not
// be written in full; an error.
void report_write_error(DiagnosticsDocument& doc, std::string_view path);
// An error file refused because it is one of the run's input files.
void report_error_file_is_input(DiagnosticsDocument& doc, std::string_view path);
// An option value beyond the option's range, replaced by the largest one.
void report_option_value_cut(DiagnosticsDocument& doc, std::string_view name, std::string_view given, std::string_view used);
// A configuration file longer than the reader takes.
void report_config_file_cut(DiagnosticsDocument& doc, std::string_view path);
// A problem an input stream found, placed where the stream had got to (no
// position before the first parse, which makes the text buffer).
void report_input_problem(DiagnosticsDocument& doc, const InputProblem& problem);

// Writes text to the message sink as it stands: no prefix, no count, no
// limit; nothing when quiet is set.
void print_summary_text(DiagnosticsDocument& doc, std::string_view text);

}  // namespace ordane
