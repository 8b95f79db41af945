#pragma once
// The value parsers named by the option table and the configuration reader
// they share.
//
// Reading convention: OptionStore::config_lookahead always holds the current
// character of OptionStore::config_stream (-1 at the end). A parser starts
// at that character, consumes what it accepts, and leaves the first
// character it did not take in the lookahead, so the file reader can go on
// from there. Every parser returns true when the value was accepted; a
// rejected value is reported and leaves the option as it was.

#include <string>
#include <string_view>

#include "config/config.h"

namespace ordane {

bool option_parse_int(ConfigDocument& doc, const OptionSpec& option);
bool option_parse_bool(ConfigDocument& doc, const OptionSpec& option);
bool option_parse_autobool(ConfigDocument& doc, const OptionSpec& option);
bool option_parse_encoding(ConfigDocument& doc, const OptionSpec& option);
bool option_parse_newline(ConfigDocument& doc, const OptionSpec& option);
bool option_parse_doctype(ConfigDocument& doc, const OptionSpec& option);
bool option_parse_repeated_attributes(ConfigDocument& doc, const OptionSpec& option);
bool option_parse_string(ConfigDocument& doc, const OptionSpec& option);
bool option_parse_name(ConfigDocument& doc, const OptionSpec& option);
bool option_parse_css_prefix(ConfigDocument& doc, const OptionSpec& option);
bool option_parse_tag_list(ConfigDocument& doc, const OptionSpec& option);
// Whether a list of the kind read now, from the declared tags as they
// stand, declares what reading the lists afresh in their fixed order would
// (see DeclaredListsRecord); asked before the list changes the table.
bool declared_lists_extend(const ConfigDocument& doc, int kind);
// After a list of the kind was declared and written back as text: keeps
// the record when extends was true and the text reads back alike, and
// otherwise gives it up.
void note_declared_list(ConfigDocument& doc, int kind, std::string_view text, bool extends);

// True for a class-name prefix CSS accepts: no digit or "-" first, letters,
// "-", digits, bytes from 0xA1 up, and backslash escapes of up to four
// digits.
bool is_valid_css_prefix(std::string_view word);

// ---- The configuration reader ----------------------------------------------

// Space, tab, carriage return, line feed, form feed.
constexpr bool is_config_white(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
// Carriage return, line feed, form feed.
constexpr bool is_config_line_end(int c) { return c == '\r' || c == '\n' || c == '\f'; }

// Moves to the next character; stays at -1 once the end is reached.
int config_next(ConfigDocument& doc);
// Skips spaces and tabs; stops at a line end.
int config_skip_blanks(ConfigDocument& doc);
// Moves to the first character of the next line that does not begin with
// white space (blank and indented lines are passed over).
int config_skip_line(ConfigDocument& doc);
// The rest of the line as the string parser reads it: an opening quote ends
// the value at the same quote, a line end always ends it; leading white
// space is dropped and each later white space character becomes a space.
std::string config_read_line_value(ConfigDocument& doc);
// Appends one character read from a configuration text as the byte it was
// read from: configuration texts are read byte by byte, and the decoder's
// Windows-1252 characters for bytes 128..159 go back to those bytes, so a
// value keeps the bytes of the file (a UTF-8 file gives UTF-8 values).
// Any other character above 255 is appended in UTF-8.
void append_config_char(std::string& text, int c);

// Makes a stream the document's configuration reader and reads its first
// character; the previous reader (if a value is set while another is being
// read) comes back at the end of the scope.
class ConfigReading {
 public:
  ConfigReading(ConfigDocument& doc, InputStream& stream);
  ~ConfigReading();
  ConfigReading(const ConfigReading&) = delete;
  ConfigReading& operator=(const ConfigReading&) = delete;

 private:
  ConfigDocument& doc_;
  InputStream* previous_stream_;
  int previous_lookahead_;
};

}  // namespace ordane
