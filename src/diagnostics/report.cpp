// Counting, limiting, composing and writing message lines and summary texts.
//
// Message text is UTF-8 (node names and attribute values come from the
// text buffer). A sink that writes the low byte of each character
// (ascii, raw: standard error among them) is handed the bytes themselves,
// so the UTF-8 reaches it whole; any other sink gets the decoded
// characters and encodes them for its own encoding.
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "diagnostics/message_table.h"
#include "io/io.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace ordane {

// clang-format off
static constexpr std::string_view level_prefixes[] = {
    "Info: ", "Warning: ", "Config: ", "Access: ", "Error: ", "Document: ", "panic: "};
static_assert(std::size(level_prefixes) == level_fatal + 1, "level_prefixes: one prefix per MessageLevel");

std::string_view message_level_prefix(MessageLevel level) {
  if (level > level_fatal) return {};
  return level_prefixes[level];
}

std::string_view cut_to_size(std::string_view text, std::size_t size) {
  if (text.size() <= size) return text;
  // Step back over at most three continuation bytes to the lead of the
  // sequence the cut falls into; a longer run is not UTF-8 anyway.
  std::size_t end = size;
  for (int step = 0; step < 3 && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++step) --end;
  if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end = size;
  return text.substr(0, end);
}

std::string format_message(std::string_view format, std::initializer_list<std::string_view> arguments) {
  std::string text;
  text.reserve(format.size() + 32);
  expand_format(
      format, [&](std::string_view run) { text += run; },
      [&](std::size_t index) {
        if (index < arguments.size()) text += arguments.begin()[index];
      });
  return text;
}

// A sink that can only hold ASCII writes the low byte of each character:
// given the bytes of the text, it passes UTF-8 (and a file name in any
// other encoding) through unchanged, where decoded characters would lose
// all but their low byte.
static bool takes_bytes(const OutputStream& sink) {
  return sink.encoding() == encoding_ascii || sink.encoding() == encoding_raw;
}

// How many bytes from the front of text are ASCII, eight at a time.
static std::size_t ascii_prefix(std::string_view text) {
  constexpr std::uint64_t high_bits = 0x8080808080808080u;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    if (word & high_bits) break;
  }
  while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  return at;
}

// Hands text to a sink. A byte sink takes each byte as a character of its
// own: put_utf8 writes ASCII that way, and a byte above 0x7F, which it would
// decode, goes through put_char, which writes the byte itself. Any other
// sink decodes the UTF-8, a sequence that is not UTF-8 (a file name in
// another encoding) becoming U+FFFD rather than stray bytes it would
// misread. A newline in the text takes the sink's newline style.
static void put_text(OutputStream& sink, std::string_view text, bool ascii = false) {
  if (ascii || !takes_bytes(sink)) return sink.put_utf8(text);
  while (!text.empty()) {
    std::size_t run = ascii_prefix(text);
    sink.put_utf8(text.substr(0, run));
    for (; run < text.size() && static_cast<unsigned char>(text[run]) >= 0x80; ++run)
      sink.put_char(static_cast<unsigned char>(text[run]));
    text.remove_prefix(run);
  }
}

// Counts the message and tells whether it may be written: once show-errors
// errors have been reported nothing more is shown, and warnings also obey
// show-warnings. The error that reaches the limit is itself still shown,
// because the comparison is made before it is counted.
bool count_message(DiagnosticsDocument& doc, MessageLevel level) {
  bool shown = std::int64_t{doc.error_count} < std::int64_t{option_get_int(doc, option_show_errors)};
  switch (level) {
    case level_info: ++doc.info_count; break;
    case level_warning:
      ++doc.warning_count;
      shown = shown && option_get_bool(doc, option_show_warnings);
      break;
    case level_config: ++doc.config_error_count; break;
    case level_access: ++doc.access_count; break;
    case level_error: ++doc.error_count; break;
    case level_document: ++doc.document_error_count; break;
    case level_fatal: break;
  }
  return shown;
}

static constexpr std::size_t longest_level_prefix() {
  std::size_t longest = 0;
  for (const std::string_view prefix : level_prefixes) longest = std::max(longest, prefix.size());
  return longest;
}
static_assert(longest_level_prefix() <= max_level_prefix_length, "MessageBody: no room for the longest level prefix");

// The gnu-emacs file name, when messages name it: it is written ahead of
// the line, whole however long, since a cut one would lose the line and
// column it exists to give.
static std::optional<std::string_view> gnu_emacs_file(const DiagnosticsDocument& doc) {
  if (!option_get_bool(doc, option_gnu_emacs)) return std::nullopt;
  const std::optional<std::string_view> file = option_get_text(doc, option_gnu_emacs_file);
  if (!file || file->empty()) return std::nullopt;
  return file;
}

// Written last part first, straight into the room in front of the body.
static void put_position(MessageBody& body, bool gnu_emacs, int line, int column) {
  if (gnu_emacs) {
    body.prepend(": ");
    body.prepend_decimal(static_cast<std::uint32_t>(column));
    body.prepend(":");
    body.prepend_decimal(static_cast<std::uint32_t>(line));
    body.prepend(":");
  } else {
    body.prepend(" - ");
    body.prepend_decimal(static_cast<std::uint32_t>(column));
    body.prepend(" column ");
    body.prepend_decimal(static_cast<std::uint32_t>(line));
    body.prepend("line ");
  }
}

void report_message(DiagnosticsDocument& doc, MessageLevel level, int line, int column, std::string_view body) {
  if (!count_message(doc, level)) return;
  MessageBody text;
  text.append(body);
  write_message(doc, level, 0, line, column, text);
}

static bool passes_filter(DiagnosticsDocument& doc, MessageLevel level, int code, int line, int column,
                          std::string_view body) {
  if (!doc.message_filter) return true;
  doc.filtered_code = code;
  const bool passes = doc.message_filter(doc, level, line, column, body);
  doc.filtered_code = 0;
  return passes;
}

void write_message(DiagnosticsDocument& doc, MessageLevel level, int code, int line, int column, MessageBody& body,
                   bool ascii) {
  body.shorten(cut_to_size(body.view(), max_body_length).size());
  if (!passes_filter(doc, level, code, line, column, body.view())) return;
  if (!doc.message_sink) return;
  OutputStream& sink = *doc.message_sink;
  body.prepend(message_level_prefix(level));
  if (line > 0 && column > 0) {
    const std::optional<std::string_view> file = gnu_emacs_file(doc);
    if (file) put_text(sink, *file);
    put_position(body, file.has_value(), line, column);
  }
  put_text(sink, body.view(), ascii);
  sink.put_char('\n');
}

void report_general(DiagnosticsDocument& doc, MessageLevel level, std::string_view body) {
  report_message(doc, level, 0, 0, body);
}

void report_at_lexer(DiagnosticsDocument& doc, MessageLevel level, std::string_view body) {
  if (!doc.buffer) return report_message(doc, level, 0, 0, body);
  report_message(doc, level, doc.buffer->token_line, doc.buffer->token_column, body);
}

void report_at_node(DiagnosticsDocument& doc, MessageLevel level, const Node* node, std::string_view body) {
  if (!node) return report_at_lexer(doc, level, body);
  report_message(doc, level, node->line, node->column, body);
}

// Summary texts are fixed paragraphs; they are written whole, however many
// of them a caller joins into one text.
void print_summary_text(DiagnosticsDocument& doc, std::string_view text) {
  if (option_get_bool(doc, option_quiet) || !doc.message_sink) return;
  put_text(*doc.message_sink, text);
}

}  // namespace ordane

// clang-format on