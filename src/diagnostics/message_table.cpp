// The message catalogue and the lookup of a row by its code.
#include "diagnostics/message_table.h"

#include "io/io.h"

namespace ordane {

// Rows are kept in ascending code order, so the index below and a plain
// first-match search find the same row. A code that reads the same at
// warning and at error level (13) takes its level from the operation.
// clang-format off
constexpr MessageSpec message_spec_rows[] = {
//  code                                       level            position                  family            arguments                                               text
  { msg_entity_missing_semicolon,              level_warning,   position_lexer,           family_entity,    {argument_entity},                                      "entity \"%s\" doesn't end in ';'" },
  { msg_reference_missing_semicolon,           level_warning,   position_lexer,           family_entity,    {argument_entity},                                      "numeric character reference \"%s\" doesn't end in ';'" },
  { msg_unknown_entity,                        level_warning,   position_lexer,           family_entity,    {argument_entity},                                      "unescaped & or unknown entity \"%s\"" },
  { msg_unescaped_ampersand,                   level_warning,   position_lexer,           family_entity,    {},                                                     "unescaped & which should be written as &amp;" },
  { msg_apos_outside_xml,                      level_warning,   position_lexer,           family_entity,    {},                                                     "named entity &apos; only defined in XML/XHTML" },
  { msg_missing_end_tag,                       level_warning,   position_element_or_node, family_element,   {argument_element_name},                                "missing </%s>" },
  { msg_missing_end_tag_before,                level_warning,   position_element_or_node, family_element,   {argument_element_name, argument_node},                 "missing </%s> before %s" },
  { msg_discarding_unexpected,                 level_warning,   position_node,            family_element,   {argument_node},                                        "discarding unexpected %s" },
  { msg_nested_emphasis,                       level_warning,   position_element_or_node, family_element,   {argument_node},                                        "nested emphasis %s" },
  { msg_replacing_by_end_tag,                  level_warning,   position_element_or_node, family_element,   {argument_node_name, argument_node_name},               "replacing unexpected %s by </%s>" },
  { msg_not_allowed_in,                        level_warning,   position_element_or_node, family_element,   {argument_node, argument_element_name},                 "%s isn't allowed in <%s> elements" },
  { msg_missing_start_tag,                     level_warning,   position_node,            family_element,   {argument_node_name},                                   "missing <%s>" },
  { msg_unexpected_end_tag,                    level_by_caller, position_node,            family_element,   {argument_node_name},                                   "unexpected </%s>" },
  { msg_using_br_instead,                      level_warning,   position_node,            family_element,   {argument_node},                                        "using <br> in place of %s" },
  { msg_inserting_implicit,                    level_warning,   position_node,            family_element,   {argument_node_name},                                   "inserting implicit <%s>" },
  { msg_missing_quote_for_value,               level_error,     position_element_or_node, family_element,   {},                                                     "missing quote mark for attribute value" },
  { msg_inserting_title,                       level_warning,   position_element_or_node, family_element,   {},                                                     "inserting missing 'title' element" },
  { msg_repeated_frameset,                     level_error,     position_element_or_node, family_element,   {},                                                     "repeated FRAMESET element" },
  { msg_cannot_be_nested,                      level_warning,   position_node,            family_element,   {argument_node},                                        "%s can't be nested" },
  { msg_replacing_obsolete,                    level_warning,   position_element_or_node, family_element,   {argument_element, argument_node},                      "replacing obsolete element %s by %s" },
  { msg_not_approved,                          level_warning,   position_node,            family_element,   {argument_node},                                        "%s is not approved by W3C" },
  { msg_not_recognized,                        level_error,     position_node,            family_element,   {argument_node},                                        "%s is not recognized!" },
  { msg_trimming_empty,                        level_warning,   position_element,         family_element,   {argument_element},                                     "trimming empty %s" },
  { msg_probably_end_tag,                      level_warning,   position_element_or_node, family_element,   {argument_node_name, argument_node_name},               "<%s> is probably intended as </%s>" },
  { msg_should_not_be_nested,                  level_warning,   position_element,         family_element,   {argument_element},                                     "%s shouldn't be nested" },
  { msg_outside_noframes,                      level_warning,   position_node,            family_element,   {argument_node},                                        "%s not inside 'noframes' element" },
  { msg_content_after_body,                    level_warning,   position_element_or_node, family_element,   {},                                                     "content occurs after end of body" },
  { msg_adjacent_hyphens,                      level_warning,   position_element_or_node, family_element,   {},                                                     "adjacent hyphens within comment" },
  { msg_end_tag_start_in_cdata,                level_warning,   position_element_or_node, family_element,   {},                                                     "'<' + '/' + letter not allowed here" },
  { msg_doctype_after_elements,                level_warning,   position_element_or_node, family_element,   {},                                                     "<!DOCTYPE> isn't allowed after elements" },
  { msg_malformed_doctype,                     level_warning,   position_element_or_node, family_element,   {},                                                     "discarding malformed <!DOCTYPE>" },
  { msg_unexpected_end_of_file,                level_warning,   position_element,         family_element,   {argument_element},                                     "unexpected end of file %s" },
  { msg_nested_q,                              level_warning,   position_element_or_node, family_element,   {},                                                     "nested q elements, possible typo." },
  { msg_not_empty_or_not_closed,               level_warning,   position_element,         family_element,   {argument_element},                                     "%s element not empty or not closed" },
  { msg_missing_doctype,                       level_warning,   position_node,            family_element,   {},                                                     "missing <!DOCTYPE> declaration" },
  { msg_white_before_xml_decl,                 level_warning,   position_node,            family_element,   {},                                                     "removing whitespace preceding XML Declaration" },
  { msg_too_many_elements,                     level_warning,   position_node,            family_element,   {argument_node_name, argument_element_name},            "too many %s elements in <%s>" },
  { msg_unexpected_end_tag_in,                 level_error,     position_node,            family_element,   {argument_node_name, argument_element_name},            "unexpected </%s> in <%s>" },
  { msg_inserting_attribute,                   level_warning,   position_node,            family_attribute, {argument_node, argument_attribute},                    "%s inserting \"%s\" attribute" },
  { msg_attribute_lacks_value,                 level_warning,   position_node,            family_attribute, {argument_node, argument_attribute},                    "%s attribute \"%s\" lacks value" },
  { msg_invalid_attribute_value,               level_warning,   position_node,            family_attribute, {argument_node, argument_attribute, argument_value},    "%s attribute \"%s\" has invalid value \"%s\"" },
  { msg_missing_tag_end,                       level_warning,   position_node,            family_attribute, {argument_node},                                        "%s missing '>' for end of tag" },
  { msg_proprietary_attribute,                 level_warning,   position_node,            family_attribute, {argument_node, argument_attribute},                    "%s proprietary attribute \"%s\"" },
  { msg_proprietary_attribute_value,           level_warning,   position_node,            family_attribute, {argument_node, argument_value},                        "%s proprietary attribute value \"%s\"" },
  { msg_dropping_repeated_attribute,           level_warning,   position_node,            family_attribute, {argument_node, argument_value, argument_attribute},    "%s dropping value \"%s\" for repeated attribute \"%s\"" },
  { msg_server_side_image_map,                 level_warning,   position_node,            family_attribute, {argument_node},                                        "%s should use client-side image map" },
  { msg_unexpected_quote,                      level_warning,   position_node,            family_attribute, {argument_node},                                        "%s unexpected or duplicate quote mark" },
  { msg_missing_trailing_quote,                level_warning,   position_node,            family_attribute, {argument_node},                                        "%s attribute with missing trailing quote mark" },
  { msg_id_name_mismatch,                      level_warning,   position_node,            family_attribute, {argument_node},                                        "%s id and name attribute value mismatch" },
  { msg_backslash_in_uri,                      level_warning,   position_node,            family_attribute, {argument_node},                                        "%s URI reference contains backslash. Typo?" },
  { msg_converting_backslash,                  level_warning,   position_node,            family_attribute, {argument_node},                                        "%s converting backslash in URI to slash" },
  { msg_improperly_escaped_uri,                level_warning,   position_node,            family_attribute, {argument_node},                                        "%s improperly escaped URI reference" },
  { msg_escaping_uri,                          level_warning,   position_node,            family_attribute, {argument_node},                                        "%s escaping malformed URI reference" },
  { msg_newline_in_uri,                        level_warning,   position_node,            family_attribute, {argument_node},                                        "%s discarding newline in URI reference" },
  { msg_anchor_already_defined,                level_warning,   position_node,            family_attribute, {argument_node, argument_value},                        "%s anchor \"%s\" already defined" },
  { msg_joining_repeated_attribute,            level_warning,   position_node,            family_attribute, {argument_node, argument_attribute},                    "%s joining values of repeated attribute \"%s\"" },
  { msg_unexpected_equals,                     level_warning,   position_node,            family_attribute, {argument_node},                                        "%s unexpected '=', expected attribute name" },
  { msg_value_not_lower_case,                  level_warning,   position_node,            family_attribute, {argument_node, argument_value},                        "%s attribute value \"%s\" must be lower case for XHTML" },
  { msg_xml_id_syntax,                         level_warning,   position_node,            family_attribute, {argument_node, argument_value},                        "%s ID \"%s\" uses XML ID syntax" },
  { msg_invalid_attribute_name,                level_warning,   position_node,            family_attribute, {argument_node, argument_attribute, argument_value},    "%s attribute name \"%s\" (value=\"%s\") is invalid" },
  { msg_invalid_value_replaced,                level_warning,   position_node,            family_attribute, {argument_node, argument_attribute, argument_value},    "%s attribute \"%s\" had invalid value \"%s\" and has been replaced" },
  { msg_cannot_copy_name_to_id,                level_warning,   position_node,            family_attribute, {argument_node},                                        "%s cannot copy name attribute to id" },
  { msg_end_of_file_in_attributes,             level_warning,   position_input,           family_attribute, {argument_node},                                        "%s end of file while parsing attributes" },
  { msg_vendor_specific_character,             level_warning,   position_lexer,           family_encoding,  {argument_action, argument_decimal},                    "%s invalid character code %s" },
  { msg_invalid_character,                     level_warning,   position_lexer,           family_encoding,  {argument_action, argument_decimal},                    "%s invalid character code %s" },
  { msg_invalid_utf8,                          level_warning,   position_lexer,           family_encoding,  {argument_action, argument_unicode},                    "%s invalid UTF-8 bytes (char. code %s)" },
  { msg_invalid_utf16,                         level_warning,   position_lexer,           family_encoding,  {argument_action, argument_unicode},                    "%s invalid UTF-16 surrogate pair (char. code %s)" },
  { msg_encoding_mismatch,                     level_warning,   position_lexer,           family_encoding,  {argument_stream_encoding, argument_detected_encoding}, "specified input encoding (%s) does not match actual input encoding (%s)" },
  { msg_invalid_numeric_reference,             level_warning,   position_lexer,           family_encoding,  {argument_action, argument_decimal},                    "%s invalid numeric character reference %s" },
  { msg_replacing_element,                     level_warning,   position_element_or_node, family_element,   {argument_element, argument_node},                      "replacing %s by %s" },
  { msg_replacing_unexpected,                  level_warning,   position_element_or_node, family_element,   {argument_element, argument_node},                      "replacing unexpected %s by %s" },
  { msg_probably_end_tag_warning,              level_warning,   position_element_or_node, family_element,   {argument_node_name, argument_node_name},               "<%s> is probably intended as </%s>" },
  { msg_missing_attribute,                     level_warning,   position_node,            family_attribute, {argument_node, argument_name},                         "%s lacks \"%s\" attribute" },
  { msg_nested_too_deeply,                     level_warning,   position_element,         family_element,   {argument_element},                                     "%s nested too deeply, its content is placed after it" },
  { msg_unclosed_at_end_of_file,               level_warning,   position_node,            family_element,   {argument_node},                                        "%s not closed before the end of the file, the text it took is read again" },
  { msg_internal_subset_dropped,               level_warning,   position_node,            family_element,   {argument_node},                                        "discarding the internal subset of %s" },
  { msg_proc_ins_as_comment,                   level_warning,   position_node,            family_element,   {},                                                     "processing instruction without an XML target name written as a comment" },
  { msg_undeclared_prefix,                     level_warning,   position_node,            family_element,   {argument_node, argument_name},                         "%s namespace prefix \"%s\" has no declaration, adding one to the root element" },
  { msg_section_as_comment,                    level_warning,   position_node,            family_element,   {},                                                     "marked section written as a comment" },
  { msg_server_code_as_proc_ins,               level_warning,   position_node,            family_element,   {},                                                     "server-side code written as a processing instruction" },
  { msg_server_code_in_tag_dropped,            level_warning,   position_node,            family_element,   {argument_node},                                        "%s discarding server-side code written inside the tag" },
  { msg_no_document_element,                   level_error,     position_node,            family_element,   {},                                                     "no element to hold the document, nothing is written as XML" },
  { msg_reading_declared_encoding,             level_info,      position_none,            family_encoding,  {argument_detected_encoding, argument_name},            "reading input as %s, the encoding named by the document's %s" },
  { msg_obsolete_element_use_instead,          level_warning,   position_node,            family_element,   {argument_node, argument_name},                         "%s is obsolete in HTML5, use %s instead" },
  { msg_obsolete_element,                      level_warning,   position_node,            family_element,   {argument_node},                                        "%s is obsolete in HTML5" },
  { msg_obsolete_attribute,                    level_warning,   position_node,            family_attribute, {argument_node, argument_attribute},                    "%s attribute \"%s\" is obsolete in HTML5" },
  { msg_slash_ignored,                         level_warning,   position_node,            family_element,   {argument_node},                                        "%s is not an empty element in HTML5, ignoring its \"/\"" },
  { checkpoint_img_missing_alt,                level_access,    position_node,            family_access,    {},                                                     "[1.1.1.1]: <img> missing 'alt' text." },
  { checkpoint_alt_is_file_name,               level_access,    position_node,            family_access,    {},                                                     "[1.1.1.2]: suspicious 'alt' text (filename)." },
  { checkpoint_alt_is_file_size,               level_access,    position_node,            family_access,    {},                                                     "[1.1.1.3]: suspicious 'alt' text (file size)." },
  { checkpoint_alt_is_placeholder,             level_access,    position_node,            family_access,    {},                                                     "[1.1.1.4]: suspicious 'alt' text (placeholder)." },
  { checkpoint_alt_too_long,                   level_access,    position_node,            family_access,    {},                                                     "[1.1.1.10]: suspicious 'alt' text (too long)." },
  { checkpoint_img_missing_longdesc_and_dlink, level_access,    position_node,            family_access,    {},                                                     "[1.1.2.1]: <img> missing 'longdesc' and d-link." },
  { checkpoint_img_missing_dlink,              level_access,    position_node,            family_access,    {},                                                     "[1.1.2.2]: <img> missing d-link." },
  { checkpoint_img_missing_longdesc,           level_access,    position_node,            family_access,    {},                                                     "[1.1.2.3]: <img> missing 'longdesc'." },
  { checkpoint_image_button_missing_alt,       level_access,    position_node,            family_access,    {},                                                     "[1.1.3.1]: <img> (button) missing 'alt' text." },
  { checkpoint_applet_missing_alternate,       level_access,    position_node,            family_access,    {},                                                     "[1.1.4.1]: <applet> missing alternate content." },
  { checkpoint_object_missing_alternate,       level_access,    position_node,            family_access,    {},                                                     "[1.1.5.1]: <object> missing alternate content." },
  { checkpoint_audio_transcript_wav,           level_access,    position_node,            family_access,    {},                                                     "[1.1.6.1]: audio missing text transcript (wav)." },
  { checkpoint_audio_transcript_au,            level_access,    position_node,            family_access,    {},                                                     "[1.1.6.2]: audio missing text transcript (au)." },
  { checkpoint_audio_transcript_aiff,          level_access,    position_node,            family_access,    {},                                                     "[1.1.6.3]: audio missing text transcript (aiff)." },
  { checkpoint_audio_transcript_snd,           level_access,    position_node,            family_access,    {},                                                     "[1.1.6.4]: audio missing text transcript (snd)." },
  { checkpoint_audio_transcript_ra,            level_access,    position_node,            family_access,    {},                                                     "[1.1.6.5]: audio missing text transcript (ra)." },
  { checkpoint_audio_transcript_rm,            level_access,    position_node,            family_access,    {},                                                     "[1.1.6.6]: audio missing text transcript (rm)." },
  { checkpoint_frame_may_need_longdesc,        level_access,    position_node,            family_access,    {},                                                     "[1.1.8.1]: <frame> may require 'longdesc'." },
  { checkpoint_area_missing_alt,               level_access,    position_node,            family_access,    {},                                                     "[1.1.9.1]: <area> missing 'alt' text." },
  { checkpoint_script_missing_noscript,        level_access,    position_node,            family_access,    {},                                                     "[1.1.10.1]: <script> missing <noscript> section." },
  { checkpoint_ascii_art_needs_description,    level_access,    position_node,            family_access,    {},                                                     "[1.1.12.1]: ascii art requires description." },
  { checkpoint_server_map_needs_text_links,    level_access,    position_node,            family_access,    {},                                                     "[1.2.1.1]: image map (server-side) requires text links." },
  { checkpoint_multimedia_needs_captions,      level_access,    position_node,            family_access,    {},                                                     "[1.4.1.1]: multimedia requires synchronized text equivalents." },
  { checkpoint_client_map_missing_text_links,  level_access,    position_node,            family_access,    {},                                                     "[1.5.1.1]: image map (client-side) missing text links." },
  { checkpoint_color_alone_image,              level_access,    position_node,            family_access,    {},                                                     "[2.1.1.1]: ensure information not conveyed through color alone (image)." },
  { checkpoint_color_alone_applet,             level_access,    position_node,            family_access,    {},                                                     "[2.1.1.2]: ensure information not conveyed through color alone (applet)." },
  { checkpoint_color_alone_object,             level_access,    position_node,            family_access,    {},                                                     "[2.1.1.3]: ensure information not conveyed through color alone (object)." },
  { checkpoint_color_alone_script,             level_access,    position_node,            family_access,    {},                                                     "[2.1.1.4]: ensure information not conveyed through color alone (script)." },
  { checkpoint_color_alone_input,              level_access,    position_node,            family_access,    {},                                                     "[2.1.1.5]: ensure information not conveyed through color alone (input)." },
  { checkpoint_contrast_text,                  level_access,    position_node,            family_access,    {},                                                     "[2.2.1.1]: poor color contrast (text)." },
  { checkpoint_contrast_link,                  level_access,    position_node,            family_access,    {},                                                     "[2.2.1.2]: poor color contrast (link)." },
  { checkpoint_contrast_active_link,           level_access,    position_node,            family_access,    {},                                                     "[2.2.1.3]: poor color contrast (active link)." },
  { checkpoint_contrast_visited_link,          level_access,    position_node,            family_access,    {},                                                     "[2.2.1.4]: poor color contrast (visited link)." },
  { checkpoint_doctype_missing,                level_access,    position_node,            family_access,    {},                                                     "[3.2.1.1]: <doctype> missing." },
  { checkpoint_use_style_sheets,               level_access,    position_node,            family_access,    {},                                                     "[3.3.1.1]: use style sheets to control presentation." },
  { checkpoint_headings_improperly_nested,     level_access,    position_node,            family_access,    {},                                                     "[3.5.1.1]: headers improperly nested." },
  { checkpoint_potential_heading_bold,         level_access,    position_node,            family_access,    {},                                                     "[3.5.2.1]: potential header (bold)." },
  { checkpoint_potential_heading_italics,      level_access,    position_node,            family_access,    {},                                                     "[3.5.2.2]: potential header (italics)." },
  { checkpoint_potential_heading_underline,    level_access,    position_node,            family_access,    {},                                                     "[3.5.2.3]: potential header (underline)." },
  { checkpoint_heading_formats_text,           level_access,    position_node,            family_access,    {},                                                     "[3.5.3.1]: header used to format text." },
  { checkpoint_list_usage_ul,                  level_access,    position_node,            family_access,    {},                                                     "[3.6.1.1]: list usage invalid <ul>." },
  { checkpoint_list_usage_ol,                  level_access,    position_node,            family_access,    {},                                                     "[3.6.1.2]: list usage invalid <ol>." },
  { checkpoint_list_usage_li,                  level_access,    position_node,            family_access,    {},                                                     "[3.6.1.4]: list usage invalid <li>." },
  { checkpoint_language_missing,               level_access,    position_node,            family_access,    {},                                                     "[4.3.1.1]: language not identified." },
  { checkpoint_language_invalid,               level_access,    position_node,            family_access,    {},                                                     "[4.3.1.2]: language attribute invalid." },
  { checkpoint_table_missing_headers,          level_access,    position_node,            family_access,    {},                                                     "[5.1.2.1]: data <table> missing row/column headers (all)." },
  { checkpoint_table_missing_headers_column,   level_access,    position_node,            family_access,    {},                                                     "[5.1.2.2]: data <table> missing row/column headers (1 col)." },
  { checkpoint_table_missing_headers_row,      level_access,    position_node,            family_access,    {},                                                     "[5.1.2.3]: data <table> missing row/column headers (1 row)." },
  { checkpoint_table_column_header_markup,     level_access,    position_node,            family_access,    {},                                                     "[5.2.1.1]: data <table> may require markup (column headers)." },
  { checkpoint_table_row_header_markup,        level_access,    position_node,            family_access,    {},                                                     "[5.2.1.2]: data <table> may require markup (row headers)." },
  { checkpoint_layout_table_linearize,         level_access,    position_node,            family_access,    {},                                                     "[5.3.1.1]: verify layout tables linearize properly." },
  { checkpoint_layout_table_invalid_markup,    level_access,    position_node,            family_access,    {},                                                     "[5.4.1.1]: invalid markup used in layout <table>." },
  { checkpoint_table_missing_summary,          level_access,    position_node,            family_access,    {},                                                     "[5.5.1.1]: <table> missing summary." },
  { checkpoint_table_summary_null,             level_access,    position_node,            family_access,    {},                                                     "[5.5.1.2]: <table> summary invalid (null)." },
  { checkpoint_table_summary_spaces,           level_access,    position_node,            family_access,    {},                                                     "[5.5.1.3]: <table> summary invalid (spaces)." },
  { checkpoint_table_summary_placeholder,      level_access,    position_node,            family_access,    {},                                                     "[5.5.1.6]: <table> summary invalid (placeholder text)." },
  { checkpoint_table_missing_caption,          level_access,    position_node,            family_access,    {},                                                     "[5.5.2.1]: <table> missing <caption>." },
  { checkpoint_header_abbreviation_needed,     level_access,    position_node,            family_access,    {},                                                     "[5.6.1.1]: <table> may require header abbreviations." },
  { checkpoint_header_abbreviation_null,       level_access,    position_node,            family_access,    {},                                                     "[5.6.1.2]: <table> header abbreviations invalid (null)." },
  { checkpoint_header_abbreviation_spaces,     level_access,    position_node,            family_access,    {},                                                     "[5.6.1.3]: <table> header abbreviations invalid (spaces)." },
  { checkpoint_style_sheet_link,               level_access,    position_node,            family_access,    {},                                                     "[6.1.1.1]: style sheets require testing (link)." },
  { checkpoint_style_sheet_element,            level_access,    position_node,            family_access,    {},                                                     "[6.1.1.2]: style sheets require testing (style element)." },
  { checkpoint_style_sheet_attribute,          level_access,    position_node,            family_access,    {},                                                     "[6.1.1.3]: style sheets require testing (style attribute)." },
  { checkpoint_frame_source_invalid,           level_access,    position_node,            family_access,    {},                                                     "[6.2.1.1]: <frame> source invalid." },
  { checkpoint_text_equivalent_applet,         level_access,    position_node,            family_access,    {},                                                     "[6.2.2.1]: text equivalents require updating (applet)." },
  { checkpoint_text_equivalent_script,         level_access,    position_node,            family_access,    {},                                                     "[6.2.2.2]: text equivalents require updating (script)." },
  { checkpoint_text_equivalent_object,         level_access,    position_node,            family_access,    {},                                                     "[6.2.2.3]: text equivalents require updating (object)." },
  { checkpoint_programmatic_testing_script,    level_access,    position_node,            family_access,    {},                                                     "[6.3.1.1]: programmatic objects require testing (script)." },
  { checkpoint_programmatic_testing_object,    level_access,    position_node,            family_access,    {},                                                     "[6.3.1.2]: programmatic objects require testing (object)." },
  { checkpoint_programmatic_testing_embed,     level_access,    position_node,            family_access,    {},                                                     "[6.3.1.3]: programmatic objects require testing (embed)." },
  { checkpoint_programmatic_testing_applet,    level_access,    position_node,            family_access,    {},                                                     "[6.3.1.4]: programmatic objects require testing (applet)." },
  { checkpoint_frameset_missing_noframes,      level_access,    position_node,            family_access,    {},                                                     "[6.5.1.1]: <frameset> missing <noframes> section." },
  { checkpoint_noframes_empty,                 level_access,    position_node,            family_access,    {},                                                     "[6.5.1.2]: <noframes> section invalid (no value)." },
  { checkpoint_noframes_content,               level_access,    position_node,            family_access,    {},                                                     "[6.5.1.3]: <noframes> section invalid (content)." },
  { checkpoint_noframes_link,                  level_access,    position_node,            family_access,    {},                                                     "[6.5.1.4]: <noframes> section invalid (link)." },
  { checkpoint_flicker_script,                 level_access,    position_node,            family_access,    {},                                                     "[7.1.1.1]: remove flicker (script)." },
  { checkpoint_flicker_object,                 level_access,    position_node,            family_access,    {},                                                     "[7.1.1.2]: remove flicker (object)." },
  { checkpoint_flicker_embed,                  level_access,    position_node,            family_access,    {},                                                     "[7.1.1.3]: remove flicker (embed)." },
  { checkpoint_flicker_applet,                 level_access,    position_node,            family_access,    {},                                                     "[7.1.1.4]: remove flicker (applet)." },
  { checkpoint_flicker_animated_gif,           level_access,    position_node,            family_access,    {},                                                     "[7.1.1.5]: remove flicker (animated gif)." },
  { checkpoint_blink_marquee,                  level_access,    position_node,            family_access,    {},                                                     "[7.2.1.1]: remove blink/marquee." },
  { checkpoint_auto_refresh,                   level_access,    position_node,            family_access,    {},                                                     "[7.4.1.1]: remove auto-refresh." },
  { checkpoint_auto_redirect,                  level_access,    position_node,            family_access,    {},                                                     "[7.5.1.1]: remove auto-redirect." },
  { checkpoint_programmatic_access_script,     level_access,    position_node,            family_access,    {},                                                     "[8.1.1.1]: ensure programmatic objects are accessible (script)." },
  { checkpoint_programmatic_access_object,     level_access,    position_node,            family_access,    {},                                                     "[8.1.1.2]: ensure programmatic objects are accessible (object)." },
  { checkpoint_programmatic_access_applet,     level_access,    position_node,            family_access,    {},                                                     "[8.1.1.3]: ensure programmatic objects are accessible (applet)." },
  { checkpoint_programmatic_access_embed,      level_access,    position_node,            family_access,    {},                                                     "[8.1.1.4]: ensure programmatic objects are accessible (embed)." },
  { checkpoint_server_map_needs_conversion,    level_access,    position_node,            family_access,    {},                                                     "[9.1.1.1]: image map (server-side) requires conversion." },
  { checkpoint_keyboard_mouse_down,            level_access,    position_node,            family_access,    {},                                                     "[9.3.1.1]: <script> not keyboard accessible (onMouseDown)." },
  { checkpoint_keyboard_mouse_up,              level_access,    position_node,            family_access,    {},                                                     "[9.3.1.2]: <script> not keyboard accessible (onMouseUp)." },
  { checkpoint_keyboard_click,                 level_access,    position_node,            family_access,    {},                                                     "[9.3.1.3]: <script> not keyboard accessible (onClick)." },
  { checkpoint_keyboard_mouse_over,            level_access,    position_node,            family_access,    {},                                                     "[9.3.1.4]: <script> not keyboard accessible (onMouseOver)." },
  { checkpoint_keyboard_mouse_out,             level_access,    position_node,            family_access,    {},                                                     "[9.3.1.5]: <script> not keyboard accessible (onMouseOut)." },
  { checkpoint_keyboard_mouse_move,            level_access,    position_node,            family_access,    {},                                                     "[9.3.1.6]: <script> not keyboard accessible (onMouseMove)." },
  { checkpoint_new_window_new,                 level_access,    position_node,            family_access,    {},                                                     "[10.1.1.1]: new windows require warning (_new)." },
  { checkpoint_new_window_blank,               level_access,    position_node,            family_access,    {},                                                     "[10.1.1.2]: new windows require warning (_blank)." },
  { checkpoint_deprecated_applet,              level_access,    position_node,            family_access,    {},                                                     "[11.2.1.1]: replace deprecated html <applet>." },
  { checkpoint_deprecated_basefont,            level_access,    position_node,            family_access,    {},                                                     "[11.2.1.2]: replace deprecated html <basefont>." },
  { checkpoint_deprecated_center,              level_access,    position_node,            family_access,    {},                                                     "[11.2.1.3]: replace deprecated html <center>." },
  { checkpoint_deprecated_dir,                 level_access,    position_node,            family_access,    {},                                                     "[11.2.1.4]: replace deprecated html <dir>." },
  { checkpoint_deprecated_font,                level_access,    position_node,            family_access,    {},                                                     "[11.2.1.5]: replace deprecated html <font>." },
  { checkpoint_deprecated_isindex,             level_access,    position_node,            family_access,    {},                                                     "[11.2.1.6]: replace deprecated html <isindex>." },
  { checkpoint_deprecated_menu,                level_access,    position_node,            family_access,    {},                                                     "[11.2.1.7]: replace deprecated html <menu>." },
  { checkpoint_deprecated_s,                   level_access,    position_node,            family_access,    {},                                                     "[11.2.1.8]: replace deprecated html <s>." },
  { checkpoint_deprecated_strike,              level_access,    position_node,            family_access,    {},                                                     "[11.2.1.9]: replace deprecated html <strike>." },
  { checkpoint_deprecated_u,                   level_access,    position_node,            family_access,    {},                                                     "[11.2.1.10]: replace deprecated html <u>." },
  { checkpoint_frame_missing_title,            level_access,    position_node,            family_access,    {},                                                     "[12.1.1.1]: <frame> missing title." },
  { checkpoint_frame_title_null,               level_access,    position_node,            family_access,    {},                                                     "[12.1.1.2]: <frame> title invalid (null)." },
  { checkpoint_frame_title_spaces,             level_access,    position_node,            family_access,    {},                                                     "[12.1.1.3]: <frame> title invalid (spaces)." },
  { checkpoint_label_association,              level_access,    position_node,            family_access,    {},                                                     "[12.4.1.1]: associate labels explicitly with form controls." },
  { checkpoint_label_association_for,          level_access,    position_node,            family_access,    {},                                                     "[12.4.1.2]: associate labels explicitly with form controls (for)." },
  { checkpoint_label_association_id,           level_access,    position_node,            family_access,    {},                                                     "[12.4.1.3]: associate labels explicitly with form controls (id)." },
  { checkpoint_link_text_not_meaningful,       level_access,    position_node,            family_access,    {},                                                     "[13.1.1.1]: link text not meaningful." },
  { checkpoint_link_text_missing,              level_access,    position_node,            family_access,    {},                                                     "[13.1.1.2]: link text missing." },
  { checkpoint_link_text_too_long,             level_access,    position_node,            family_access,    {},                                                     "[13.1.1.3]: link text too long." },
  { checkpoint_link_text_click_here,           level_access,    position_node,            family_access,    {},                                                     "[13.1.1.4]: link text not meaningful (click here)." },
  { checkpoint_metadata_missing,               level_access,    position_node,            family_access,    {},                                                     "[13.2.1.1]: Metadata missing." },
  { checkpoint_metadata_missing_link,          level_access,    position_node,            family_access,    {},                                                     "[13.2.1.2]: Metadata missing (link element)." },
  { checkpoint_metadata_missing_redirect,      level_access,    position_node,            family_access,    {},                                                     "[13.2.1.3]: Metadata missing (redirect/auto-refresh)." },
  { checkpoint_skip_ascii_art,                 level_access,    position_node,            family_access,    {},                                                     "[13.10.1.1]: skip over ascii art." },
};
// clang-format on

consteval bool codes_ascend(std::span<const MessageSpec> rows) {
  // Starts at 1 so that rows[i - 1] exists on the first pass; a table of one row, or none, makes
  // no comparison and passes. The test is >=, not >, so a repeated code fails along with a
  // misplaced one: 27 followed by 29 passes, since gaps are allowed, while 29 followed by 29, or
  // 32 followed by 29, returns false at once. Comparing neighbours is enough, because strict order
  // between each pair carries over to the whole table.
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i - 1].code >= rows[i].code) return false;
  // Reached when no neighbouring pair was equal or reversed, which also means that no code occurs
  // twice anywhere in the table.
  return true;
}
// Three things below lean on this order: highest_code takes the last row's code as the largest,
// make_code_index writes each code's slot once, and the first match of the plain search is the
// only match. A new message therefore goes in at the place its number gives it, not at the end of
// its family. The check walks rows, not enumerators: a new enumerator without a row still builds,
// and its lookup gives null and its format text comes back empty.
static_assert(codes_ascend(message_spec_rows), "message_spec_rows: a code is out of order or repeated");

// Counts the "%s" marks of one text by stepping from one to the next. It counts from the text
// alone, without looking at the row's arguments or its stored placeholder_count, so
// arguments_fit_texts can hold both of those against an independent number. Being consteval, it
// runs only while the file is built and adds nothing to a lookup at run time.
consteval std::size_t count_placeholders(std::string_view text) {
  // Stays 0 for a text without marks, such as the one for code 4, and that is the right answer for
  // a row whose argument list is {}.
  std::size_t count = 0;
  // The step of 2 is the length of "%s", so the next search begins just behind the mark found and
  // can't find it again. In "missing </%s> before %s" the marks are at offsets 10 and 21: the
  // searches start at 0, 12 and 23, and the last one starts exactly at the end of the text and
  // gives npos, which leaves a count of 2. A text that ends in a mark thus asks for a search from
  // its own length, which next_placeholder has to accept.
  for (std::size_t at = next_placeholder(text, 0); at != std::string_view::npos; at = next_placeholder(text, at + 2))
    ++count;
  // Each occurrence counts, even where two marks take the same argument. The text of code 10 gives
  // 2, and so its row has to list argument_node_name twice.
  return count;
}

// Every "%s" of a text has an argument and every argument a "%s"; the
// arguments come first in their array, the unused slots after them.
consteval bool arguments_fit_texts(std::span<const MessageSpec> rows) {
  // Each row is judged by itself, and the first one that fails ends the walk. The build error
  // names only the table, not the row, so after a failed build the rows edited last are the place
  // to look.
  for (const MessageSpec& row : rows) {
    // Becomes the length of the leading run of real arguments, since the loop below stops at the
    // first argument_none or at the end of the array. The row of code 55 lists node, value and
    // attribute, which gives 3; a row with {} gives 0. The size test comes before the element is
    // read, so a row that fills all its slots doesn't read past the array.
    std::size_t used = 0;
    while (used < row.arguments.size() && row.arguments[used] != argument_none) ++used;
    // Looks through the slots behind the leading run, where a real argument would mean a hole in
    // the list. A row holding an entity, argument_none and then a name would have used at 1 and
    // fail here on the third slot. Slots a row doesn't mention are value-initialized, so this also
    // proves that such a slot reads as argument_none. When all slots are taken the loop has
    // nothing to look at.
    for (std::size_t i = used; i < row.arguments.size(); ++i)
      if (row.arguments[i] != argument_none) return false;
    // Three numbers have to agree: the arguments listed, the marks counted in the text, and the
    // placeholder_count the row carries. The rows above don't spell out placeholder_count, so this
    // comparison ties the value MessageSpec holds to the actual text. Only numbers are compared,
    // not meaning: code 51 lists attribute before value and code 55 value before attribute, each
    // following its own wording, and keeping that order right is up to whoever edits the row.
    if (used != count_placeholders(row.text) || used != row.placeholder_count) return false;
  }
  // Reached when every row passed both tests: no hole in its arguments, and equal counts for the
  // list, the text and the stored number.
  return true;
}
// format_message reports no mismatch: a mark with no argument left turns into nothing. Without
// this check, a wording changed to hold one more "%s" would build and print a message with a gap
// in it. With it, text and argument list have to be changed together in the same row.
static_assert(arguments_fit_texts(message_spec_rows), "message_spec_rows: arguments do not match the text's %s");

// Tests every byte of every catalogue text, the wording around the marks included. What gets put
// in place of a "%s" isn't covered here, because element names, attribute values and the like come
// from the document being read; the charset names, which come from a fixed table, have their own
// check below.
consteval bool texts_are_ascii(std::span<const MessageSpec> rows) {
  // The inner test converts each char to unsigned char before comparing. Where char is signed, a
  // byte such as 0xC3, the first of the two UTF-8 bytes of an e with an acute accent, has the
  // value -61, and -61 >= 0x80 is false, so it would slip through; as unsigned char it is 195,
  // which is over the limit of 127. An empty text has no bytes to test and passes.
  for (const MessageSpec& row : rows)
    for (const char c : row.text)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
  // All bytes were below 0x80. In UTF-8 such a byte is a whole character, so for these texts the
  // number of bytes is also the number of characters.
  return true;
}
// Typographic quotes, long dashes and accented letters pasted into a message text stop the build
// here. The texts keep to plain quotes and hyphens for this reason. To allow other characters,
// MessageSpec::ascii would have to be changed first, and this check with it.
static_assert(texts_are_ascii(message_spec_rows), "message_spec_rows: a text is not ASCII, which MessageSpec::ascii relies on");

// The encoding arguments are charset names, which MessageSpec::ascii counts
// as ASCII too.
consteval bool charset_names_are_ascii() {
  // The same byte test as in texts_are_ascii, with the same conversion to unsigned char, but over
  // the charset_name column of encoding_table. The table has to be readable at compile time for
  // this, so it must stay a constant whose contents are visible here; a table filled in at run
  // time would not compile in this loop.
  for (const EncodingSpec& row : encoding_table)
    for (const char c : row.charset_name)
      if (static_cast<unsigned char>(c) >= 0x80) return false;
  // Holds for the whole table, not just for the encodings a message happens to name, because codes
  // 80 and 103 take whichever encoding is configured, detected or declared for the input at hand.
  return true;
}
// This ties a table that isn't defined in this file to the catalogue: a new encoding whose charset
// name has a byte of 0x80 or more fails the build here, not where the row was added. The two
// argument kinds that depend on it are argument_stream_encoding and argument_detected_encoding,
// used by the rows of codes 80 and 103.
static_assert(charset_names_are_ascii(), "encoding_table: a charset name is not ASCII, which MessageSpec::ascii relies on");

// The last row has the largest code only because the rows ascend, as asserted above. At present
// that row is checkpoint_skip_ascii_art, so the value is 1131. It sets both the length of the
// index and the upper limit find_message_spec accepts, so a row added at the end moves both
// without any other edit. The index has a slot for every number below it as well: a last code of
// 5000 would make 5001 slots of two bytes each, however few rows there are.
constexpr int highest_code = message_spec_rows[std::size(message_spec_rows) - 1].code;

// Row number of every code from 0 to the highest, -1 where there is none.
consteval std::array<std::int16_t, highest_code + 1> make_code_index() {
  // One slot more than the highest code, so that a code is its own subscript with nothing
  // subtracted: 1131 needs slots 0 to 1131, which is 1132 of them. Slot 0 belongs to no message,
  // as the codes start at 1. Row numbers fit in 16 signed bits with room to spare, since there
  // can't be more distinct codes than slots.
  std::array<std::int16_t, highest_code + 1> index{};
  // The braces above leave every slot at 0, but 0 is a real row number, that of code 1. Without
  // this fill, a lookup of an unused code such as 28 would come back with the row for the missing
  // semicolon after an entity. It has to run before the loop, which overwrites just the slots that
  // have a row.
  index.fill(-1);
  // Turns the table round, from row to code into code to row. Row 0 has code 1, so index[1]
  // becomes 0; codes 1 to 27 have no gap, so code 27 is in row 26; code 28 doesn't exist and keeps
  // its -1; code 29 follows in row 27. As no code is repeated, no slot is written twice. With a
  // repeated code the later row would win here, while the search from the front would return the
  // earlier one.
  for (std::size_t row = 0; row < std::size(message_spec_rows); ++row)
    index[static_cast<std::size_t>(message_spec_rows[row].code)] = static_cast<std::int16_t>(row);
  // Slots still at -1 are the numbers without a row: 0, the single gaps such as 28 and 57, and the
  // long stretch from 114 to 1000 between the general messages and the accessibility ones.
  return index;
}
// Built by the compiler and stored as constant data, as the rows are. There is no set-up step to
// call, no first-use cost and nothing that changes later, so lookups work even from the
// constructors of other static objects and from several threads at once.
constexpr auto code_index = make_code_index();

// A view of the whole catalogue in ascending code order, for code that has to go through all
// messages and not look up one. It copies nothing: the rows are static and constant, so the span
// and pointers taken from it stay valid for the whole run. A position in the span is a row number,
// not a code; the row at position 27 is that of code 29.
std::span<const MessageSpec> message_specs() { return message_spec_rows; }

// Finds a row in constant time by using the code as a subscript into code_index and the number
// found there as a subscript into the rows. The result points into the static table, so callers
// neither free it nor have to copy it, and two lookups of one code give the same address. Null
// means that the catalogue has no such code, and callers have to test for it. The row of code 13
// holds level_by_caller, so its level field can't be used as a message level as it stands.
const MessageSpec* find_message_spec(int code) {
  // The argument is a plain int, so any value can arrive, and the test has to come before the
  // subscript. Converted to std::size_t, -1 would become a huge number and read far outside the
  // index; 1132 would read one past its end. Code 0, the filtered_code value of messages without a
  // catalogue code, passes this test and is turned away by its -1 slot instead.
  if (code < 0 || code > highest_code) return nullptr;
  // The cast is in order only because negative codes are gone by now. The 16-bit slot is widened
  // to int with its sign, so an empty slot still reads as -1 in the test that follows.
  const int row = code_index[static_cast<std::size_t>(code)];
  // The sign is tested before the row is addressed, as -1 would point in front of the table. For
  // code 40 the slot holds 32, and row 32 is the one for nested q elements; for code 500, which
  // lies between the two groups of codes, the slot holds -1 and the result is null.
  return row < 0 ? nullptr : &message_spec_rows[row];
}

// Gives the same answer as find_message_spec without touching code_index: it compares the code
// with one row after another from the front. That makes it a yardstick for the index, since
// running both over a range of codes shows whether they agree. Its cost grows with the number of
// rows, up to a full pass for a code that isn't there, so for reporting a message the indexed
// lookup is the one to use.
const MessageSpec* find_message_spec_by_search(int code) {
  // The loop variable has to be a reference. Its address is what gets returned, and with a
  // reference that is the address of the row in the table, the same pointer the indexed lookup
  // gives; with a copy it would be the address of a local that is gone once the function returns.
  // No range test is needed, because a negative or too large code simply equals none of the rows.
  for (const MessageSpec& row : message_spec_rows)
    if (row.code == code) return &row;
  // Reached only after all rows were compared. The ascending order isn't used to stop early, so a
  // code in a gap, such as 28, costs as much as one beyond the end.
  return nullptr;
}

// The text comes back as it is in the catalogue, with each "%s" still in place: for code 6 it is
// "missing </%s>", and filling in the name is format_message's work. The arguments to fill in, and
// their order, are in the row's arguments, so a caller who needs those as well should take the
// whole row from find_message_spec.
std::string_view message_format(int code) {
  // Goes through the indexed lookup and so takes over its handling of odd input: negative codes,
  // codes in a gap and codes above the highest all arrive here as null.
  const MessageSpec* spec = find_message_spec(code);
  // The null test turns a missing row into an empty view, so callers can use the result without
  // checking a pointer. No row is needed for this to be well defined, but the view made here has a
  // null data pointer and a size of 0: it has to be used through its size, not handed on as a
  // zero-terminated string. An empty result can be read as "no such code" as long as no row is
  // given an empty text, which the checks above don't rule out.
  return spec ? spec->text : std::string_view();
}

}  // namespace ordane
