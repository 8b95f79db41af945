#pragma once
// The message catalogue: one row per code, telling how a message of that
// code is placed, what its arguments are and how it reads. Private to the
// diagnostics folder (and its tests); other folders report by code.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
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

// Where the first "%s" of format at or after from begins; npos when there is
// none. A '%' not followed by 's' is text like any other.
constexpr std::size_t next_placeholder(std::string_view format, std::size_t from) {
  for (std::size_t at = format.find('%', from); at != std::string_view::npos; at = format.find('%', at + 1))
    if (at + 1 < format.size() && format[at + 1] == 's') return at;
  return std::string_view::npos;
}

struct MessageSpec {
  // The places of the text's "%s" are found once, when the table is built,
  // so composing a message never looks for them.
  constexpr MessageSpec(int code, std::optional<MessageLevel> level, MessagePosition position, MessageFamily family,
                        std::array<MessageArgument, max_message_arguments> arguments, std::string_view text)
      : code(code), level(level), position(position), family(family), arguments(arguments), text(text) {
    for (std::size_t at = next_placeholder(text, 0); at != std::string_view::npos && placeholder_count < max_message_arguments;
         at = next_placeholder(text, at + 2))
      placeholders[placeholder_count++] = static_cast<std::uint16_t>(at);
    bool names_character = false;
    bool only_character_and_action = true;
    for (const MessageArgument argument : arguments) {
      ascii = ascii && argument_is_ascii(argument);
      const bool character = argument == argument_decimal || argument == argument_unicode;
      names_character = names_character || character;
      only_character_and_action =
          only_character_and_action && (character || argument == argument_none || argument == argument_action);
    }
    by_character = names_character && only_character_and_action;
  }

  int code;
  std::optional<MessageLevel> level;
  MessagePosition position;
  MessageFamily family;
  std::array<MessageArgument, max_message_arguments> arguments;
  std::string_view text;
  // Where each "%s" of the text begins, in order (at most the arguments'
  // number of them), and how many those are.
  std::array<std::uint16_t, max_message_arguments> placeholders{};
  std::uint8_t placeholder_count = 0;
  // No argument comes from the document, so the whole line is ASCII (the
  // texts are, which the table checks).
  bool ascii = true;
  // The body depends on nothing but the character and the action (the
  // character messages), so a body composed once serves again.
  bool by_character = false;

 private:
  static constexpr bool argument_is_ascii(MessageArgument argument) {
    switch (argument) {
      case argument_none:
      case argument_action:
      case argument_decimal:
      case argument_unicode:
      case argument_stream_encoding:
      case argument_detected_encoding: return true;
      default: return false;
    }
  }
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
// the i-th "%s", in order.
template <typename Text, typename Argument>
void expand_format(std::string_view format, Text&& text, Argument&& argument) {
  std::size_t index = 0;
  std::size_t run = 0;
  for (std::size_t at = next_placeholder(format, 0); at != std::string_view::npos; at = next_placeholder(format, run)) {
    text(format.substr(run, at - run));
    argument(index++);
    run = at + 2;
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
// Front bytes are kept free ahead of the text, for what prepend puts before
// it once the text is known.
template <std::size_t Capacity, std::size_t Front = 0>
class FixedText {
 public:
  void append(std::string_view text) {
    const std::size_t count = std::min(text.size(), bytes_.size() - size_);
    copy_bytes(text.data(), count, bytes_.data() + size_);
    size_ += count;
  }
  void append(char c) {
    if (size_ < bytes_.size()) bytes_[size_++] = c;
  }
  // Two digits at a time from a table of the pairs 00 to 99.
  void append_decimal(std::uint32_t value) {
    char digits[max_decimal_digits];
    const char* first = write_decimal(value, std::end(digits));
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
  // Puts text in front of what is held, as much of its end as the room left
  // in front takes.
  void prepend(std::string_view text) {
    const std::size_t count = std::min(text.size(), begin_);
    begin_ -= count;
    copy_bytes(text.data() + text.size() - count, count, bytes_.data() + begin_);
  }
  // The digits are made last first, so they go straight into the room in
  // front when it has space for the longest number.
  void prepend_decimal(std::uint32_t value) {
    if (begin_ < max_decimal_digits) {
      char digits[max_decimal_digits];
      const char* first = write_decimal(value, std::end(digits));
      return prepend(std::string_view(first, static_cast<std::size_t>(std::end(digits) - first)));
    }
    begin_ = static_cast<std::size_t>(write_decimal(value, bytes_.data() + begin_) - bytes_.data());
  }
  // Keeps the first size bytes of what is held.
  void shorten(std::size_t size) { size_ = begin_ + std::min(size, size_ - begin_); }
  std::string_view view() const { return {bytes_.data() + begin_, size_ - begin_}; }

 private:
  static constexpr std::size_t max_decimal_digits = 10;

  // The pieces of a message are a few bytes each: up to 16 are copied
  // inline, as two fixed-size copies that may overlap, instead of calling
  // memcpy for each.
  static void copy_bytes(const char* from, std::size_t count, char* to) {
    if (count > 16) {
      std::memcpy(to, from, count);
    } else if (count >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + count - 8, from + count - 8, 8);
    } else if (count >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + count - 4, from + count - 4, 4);
    } else if (count != 0) {
      to[0] = from[0];
      to[count / 2] = from[count / 2];
      to[count - 1] = from[count - 1];
    }
  }

  // Writes the decimal digits of value to the bytes before end and returns
  // where they begin.
  static char* write_decimal(std::uint32_t value, char* end) {
    while (value >= 100) {
      end -= 2;
      std::copy_n(&digit_pairs[value % 100 * 2], 2, end);
      value /= 100;
    }
    if (value >= 10) {
      end -= 2;
      std::copy_n(&digit_pairs[value * 2], 2, end);
    } else {
      *--end = static_cast<char>('0' + value);
    }
    return end;
  }

  std::array<char, Front + Capacity> bytes_;
  std::size_t begin_ = Front;
  std::size_t size_ = Front;
};

// A message body is limited to what 2048 bytes hold with a NUL.
inline constexpr std::size_t max_body_length = 2047;
// The longest "line N column M - " (and the gnu-emacs form without its file
// name) with line and column of ten digits each, and the longest level
// prefix ("Document: ").
inline constexpr std::size_t max_position_length = 36;
inline constexpr std::size_t max_level_prefix_length = 10;
// A message line: the body is composed first, in its place, and holds one
// byte past the longest body, at which the cut at the limit looks to tell
// where the character it falls into begins; the position and level are put
// in front of it once it is to be written.
using MessageBody = FixedText<max_body_length + 1, max_position_length + max_level_prefix_length>;

// The two halves of report_message. count_message counts a message of the
// level and tells whether it may be written; write_message cuts the body,
// filters, puts the prefix in front of it and writes the line. Typed
// reports count first, so a message past the limits is never composed.
bool count_message(DiagnosticsDocument& doc, MessageLevel level);
// code is the catalogue code, 0 for a message without one.
// ascii: the body is known to be ASCII (else a byte sink looks at it).
void write_message(DiagnosticsDocument& doc, MessageLevel level, int code, int line, int column, MessageBody& body,
                   bool ascii = false);

// The longest prefix of text that fits in size bytes and does not end inside
// a UTF-8 sequence, so a cut never leaves half a character behind.
std::string_view cut_to_size(std::string_view text, std::size_t size);

}  // namespace ordane
