#pragma once
// The message catalogue: one row per code, telling how a message of that
// code is placed, what its arguments are and how it reads. Private to the
// diagnostics folder (and its tests); other folders report by code.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "diagnostics/diagnostics.h"

namespace ordane {

// Whose line and column a message carries.
enum MessagePosition : std::uint8_t {
  position_none,             // options and files: no position at all
  position_lexer,            // the lexer's current token
  position_node,             // the node that caused the message
  position_element,          // the element being parsed
  position_element_or_node,  // the element when there is one, else the node
  position_input,            // where the input stream has got to
};

// The reporting operation a code belongs to; it decides how long a node
// description may be.
enum MessageFamily : std::uint8_t {
  family_encoding,
  family_entity,
  family_attribute,
  family_element,
  family_access,
};

// What fills each "%s" of a text, in order.
enum MessageArgument : std::uint8_t {
  argument_none,
  argument_node,               // describe_node(node)
  argument_element,            // describe_node(element)
  argument_node_name,          // node->element
  argument_element_name,       // element->element
  argument_attribute,          // the attribute's name, "NULL" when absent
  argument_value,              // the attribute's value, "NULL" when absent
  argument_name,               // a name the caller gives (a missing attribute)
  argument_entity,             // the entity as scanned, "NULL" when absent
  argument_action,             // "discarding" or "replacing"
  argument_decimal,            // the character code in decimal
  argument_unicode,            // the character code as U+XXXX
  argument_stream_encoding,    // the encoding the input was read with
  argument_detected_encoding,  // the encoding a byte-order mark or a declaration shows
};

inline constexpr std::size_t max_message_arguments = 3;
// For a code whose level is set by the operation reporting it.
inline constexpr std::nullopt_t level_by_caller = std::nullopt;

struct MessageSpec {
  int code;
  std::optional<MessageLevel> level;
  MessagePosition position;
  MessageFamily family;
  std::array<MessageArgument, max_message_arguments> arguments;
  std::string_view text;
};

std::span<const MessageSpec> message_specs();
// The row of a code through the index; null when the catalogue lacks it.
const MessageSpec* find_message_spec(int code);
// The same by walking the rows, first match; the index must agree with it.
const MessageSpec* find_message_spec_by_search(int code);

// Texts of the option and file messages, which carry no code.
inline constexpr std::string_view text_unknown_option = "unknown option: %s";
inline constexpr std::string_view text_bad_option_value = "missing or malformed argument for option: %s";
// Its own newline and the one ending every message leave an empty line.
inline constexpr std::string_view text_cannot_open = "Can't open \"%s\"\n";
inline constexpr std::string_view text_cannot_write = "Can't write \"%s\"\n";
inline constexpr std::string_view text_error_file_is_input = "Can't use \"%s\" as error file: it is an input file";
inline constexpr std::string_view text_option_value_cut = "value %s of option %s is too large, using %s";
inline constexpr std::string_view text_config_file_cut = "Config file \"%s\" is read to its first megabyte only";

// Calls text(run) for each run of format outside "%s" and argument(i) for
// the i-th "%s", in order. A '%' not followed by 's' is text like any other.
template <typename Text, typename Argument>
void expand_format(std::string_view format, Text&& text, Argument&& argument) {
  std::size_t index = 0;
  std::size_t run = 0;
  for (std::size_t at = format.find('%'); at != std::string_view::npos; at = format.find('%', at + 1)) {
    if (at + 1 == format.size() || format[at + 1] != 's') continue;
    text(format.substr(run, at - run));
    argument(index++);
    run = at + 2;
    ++at;
  }
  text(format.substr(run));
}

// The two digits of every number from 00 to 99, one pair after another.
inline constexpr std::array<char, 200> digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// Text put together in place, in a buffer of fixed capacity; what goes past
// the capacity is dropped. A message is composed in one without allocating.
template <std::size_t Capacity>
class FixedText {
 public:
  void append(std::string_view text) {
    const std::size_t count = std::min(text.size(), Capacity - size_);
    std::copy_n(text.data(), count, bytes_.data() + size_);
    size_ += count;
  }
  void append(char c) {
    if (size_ < Capacity) bytes_[size_++] = c;
  }
  // Two digits at a time from a table of the pairs 00 to 99.
  void append_decimal(std::uint32_t value) {
    char digits[10];
    char* first = std::end(digits);
    while (value >= 100) {
      first -= 2;
      std::copy_n(&digit_pairs[value % 100 * 2], 2, first);
      value /= 100;
    }
    if (value >= 10) {
      first -= 2;
      std::copy_n(&digit_pairs[value * 2], 2, first);
    } else {
      *--first = static_cast<char>('0' + value);
    }
    append(std::string_view(first, static_cast<std::size_t>(std::end(digits) - first)));
  }
  // Upper-case hexadecimal, zero-padded to at least min_digits (at most 8).
  void append_hex(std::uint32_t value, int min_digits) {
    static constexpr char hex[] = "0123456789ABCDEF";
    char digits[8];
    int count = 0;
    do {
      digits[7 - count++] = hex[value & 0xF];
      value >>= 4;
    } while (value != 0);
    while (count < min_digits && count < 8) digits[7 - count++] = '0';
    append(std::string_view(digits + 8 - count, static_cast<std::size_t>(count)));
  }
  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  std::array<char, Capacity> bytes_;
  std::size_t size_ = 0;
};

// A message body is limited to what 2048 bytes hold with a NUL.
inline constexpr std::size_t max_body_length = 2047;
// Holds one byte past the longest body: the cut at the limit looks at it
// to tell where the character it falls into begins.
using MessageBody = FixedText<max_body_length + 1>;

// The two halves of report_message. count_message counts a message of the
// level and tells whether it may be written; write_message filters, composes
// and writes a message that may. Typed reports count first, so a message
// past the limits is never formatted.
bool count_message(DiagnosticsDocument& doc, MessageLevel level);
// code is the catalogue code, 0 for a message without one.
void write_message(DiagnosticsDocument& doc, MessageLevel level, int code, int line, int column, std::string_view body);

// The longest prefix of text that fits in size bytes and does not end inside
// a UTF-8 sequence, so a cut never leaves half a character behind.
std::string_view cut_to_size(std::string_view text, std::size_t size);

}  // namespace ordane
