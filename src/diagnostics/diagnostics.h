#pragma once
// Message reporting: levels, the catalogue of message codes, the typed
// reporting operations every other folder calls, and the summary texts.
// Call sites say what happened (a code and the nodes involved); only this
// folder turns that into text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ordane {

struct Document;
struct Node;
struct Attribute;
enum Encoding : std::uint8_t;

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
};

// Bits of Document::char_flags.
enum CharFlag : std::uint32_t {
  chars_vendor_specific = 1,
  chars_invalid = 2,
  chars_invalid_utf8 = 4,
  chars_invalid_utf16 = 8,
  chars_encoding_mismatch = 16,
  chars_invalid_uri = 32,
  chars_invalid_ncr = 64,
};

// Bits of Document::access_flags.
enum AccessFlag : std::uint32_t {
  access_img_alt = 1,
  access_area_alt = 2,
  access_table_summary = 4,
  access_server_map = 8,
  access_frames = 16,
  access_noframes = 32,
};

// Bits of Document::layout_flags.
enum LayoutFlag : std::uint32_t {
  layout_spacer = 1,
  layout_layer = 2,
  layout_nobr = 4,
  layout_font = 8,
  layout_colors = 16,
};

// The one routine that counts, applies the show-errors and show-warnings
// limits, composes the line and writes it. line or column 0: no position.
void report_message(Document& doc, MessageLevel level, int line, int column, std::string_view body);

// The format text of a code; empty for a code the catalogue lacks.
std::string_view message_format(int code);
// "<p>", "</p>", "<!DOCTYPE>", "plain text", ... cut to limit - 1 bytes.
std::string describe_node(const Node* node, std::size_t limit);

// Typed reporting, one operation per family of the catalogue.
void report_encoding_error(Document& doc, MessageCode code, std::uint32_t value, bool discarded);
void report_encoding_mismatch(Document& doc, MessageCode code, Encoding configured, Encoding detected);
void report_entity_error(Document& doc, MessageCode code, std::optional<std::string_view> entity);
void report_attribute_error(Document& doc, const Node& node, const Attribute* attribute, MessageCode code);
void report_missing_attribute(Document& doc, const Node& node, std::string_view name);
void report_access(Document& doc, const Node* node, int code);
void report_tag_warning(Document& doc, const Node* element, const Node* node, MessageCode code);
void report_tag_error(Document& doc, const Node* element, const Node* node, MessageCode code);
void report_unknown_option(Document& doc, std::string_view name);
void report_bad_option_value(Document& doc, std::string_view name);
void report_file_error(Document& doc, std::string_view path, MessageLevel level);

// Writes text to the message sink as it stands: no prefix, no count, no
// limit; nothing when quiet is set.
void print_summary_text(Document& doc, std::string_view text);

}  // namespace ordane
