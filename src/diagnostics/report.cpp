// Counting, limiting, composing and writing message lines.
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "io/io.h"

#include <string>

namespace ordane {

static constexpr std::string_view level_prefixes[] = {
    "Info: ", "Warning: ", "Config: ", "Access: ", "Error: ", "Document: ", "panic: "};

static void write_text(OutputStream& sink, std::string_view text) {
  for (unsigned char byte : text) sink.put_char(byte);
}

// Counts the message and tells whether it may be written: after show-errors
// errors nothing more is shown, and warnings also obey show-warnings.
static bool count_message(Document& doc, MessageLevel level) {
  bool shown = doc.error_count < static_cast<std::uint32_t>(option_get_int(doc, option_show_errors));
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

void report_message(Document& doc, MessageLevel level, int line, int column, std::string_view body) {
  if (!count_message(doc, level)) return;
  OutputStream& sink = *doc.message_sink;
  if (line > 0 && column > 0) {
    std::string prefix = "line " + std::to_string(line) + " column " + std::to_string(column) + " - ";
    write_text(sink, prefix);
  }
  write_text(sink, level_prefixes[level]);
  write_text(sink, body);
  sink.put_char('\n');
}

void report_encoding_error(Document& doc, MessageCode code, std::uint32_t value, bool discarded) {
  (void)code;
  (void)value;
  (void)discarded;
  (void)doc;
}

void report_encoding_mismatch(Document& doc, MessageCode code, Encoding configured, Encoding detected) {
  (void)doc;
  (void)code;
  (void)configured;
  (void)detected;
}

void report_unknown_option(Document& doc, std::string_view name) {
  report_message(doc, level_config, 0, 0, "unknown option: " + std::string(name));
}

void report_bad_option_value(Document& doc, std::string_view name) {
  report_message(doc, level_config, 0, 0, "missing or malformed argument for option: " + std::string(name));
}

void report_file_error(Document& doc, std::string_view path, MessageLevel level) {
  report_message(doc, level, 0, 0, "Can't open \"" + std::string(path) + "\"\n");
}

void print_summary_text(Document& doc, std::string_view text) {
  if (option_get_bool(doc, option_quiet)) return;
  write_text(*doc.message_sink, text);
}

}  // namespace ordane
