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

// Message codes; the numbers are part of the catalogue.
enum MessageCode : std::uint16_t {
  msg_vendor_specific_character = 76,
  msg_invalid_character = 77,
  msg_invalid_utf8 = 78,
  msg_invalid_utf16 = 79,
  msg_encoding_mismatch = 80,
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

// The one routine that counts, applies the show-errors and show-warnings
// limits, composes the line and writes it. line or column 0: no position.
void report_message(Document& doc, MessageLevel level, int line, int column, std::string_view body);

void report_encoding_error(Document& doc, MessageCode code, std::uint32_t value, bool discarded);
void report_encoding_mismatch(Document& doc, MessageCode code, Encoding configured, Encoding detected);
void report_unknown_option(Document& doc, std::string_view name);
void report_bad_option_value(Document& doc, std::string_view name);
void report_file_error(Document& doc, std::string_view path, MessageLevel level);

// Writes text to the message sink as it stands: no prefix, no count, no
// limit; nothing when quiet is set.
void print_summary_text(Document& doc, std::string_view text);

}  // namespace ordane
