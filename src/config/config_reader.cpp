// The configuration reader and the three ways options are set from text:
// configuration files, an option named by text, and an option given by id.
//
// A configuration file is a list of lines "name: value". The name starts in
// the first column and runs up to the colon exactly as written (a space
// before the colon belongs to the name); lines starting with "#" or "/" are
// comments, lines without a colon are ignored, and every line that begins
// with white space is skipped by the reader: only the tag-list parser reads
// such lines, as continuations of its list.
//
// unknown! and doctype-mode have no value parser: they are set internally
// only, so naming them in a file or after "--" is treated exactly like an
// unknown name (the unknown-option handler, or "unknown option: %s").
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "config/parsers.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "document/input_file.h"
#include "io/io.h"

namespace ordane {

namespace {

// The longest option name the reader collects; a longer run before the
// colon cannot name an option anyway.
constexpr int name_limit = 63;
// The longest value read by the string parser and for the unknown-option
// handler.
constexpr std::size_t line_value_limit = 8190;
// The most of a configuration file that is read. Real files hold a few
// dozen lines; the limit is there for names of endless inputs (a device such
// as /dev/zero, a pipe that keeps writing), which would otherwise keep the
// reader going for ever without one character to show for it.
constexpr std::uint64_t config_file_limit = 1024 * 1024;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

ConfigReading::ConfigReading(Document& doc, InputStream& stream)
    : doc_(doc), previous_stream_(doc.options.config_stream), previous_lookahead_(doc.options.config_lookahead) {
  doc.options.config_stream = &stream;
  doc.options.config_lookahead = stream.next_char();
}

ConfigReading::~ConfigReading() {
  doc_.options.config_stream = previous_stream_;
  doc_.options.config_lookahead = previous_lookahead_;
}

int config_next(Document& doc) {
  OptionStore& store = doc.options;
  if (store.config_lookahead != -1)
    store.config_lookahead = store.config_stream ? store.config_stream->next_char() : -1;
  return store.config_lookahead;
}

int config_skip_blanks(Document& doc) {
  int c = doc.options.config_lookahead;
  while (is_config_white(c) && !is_config_line_end(c)) c = config_next(doc);
  return c;
}

int config_skip_line(Document& doc) {
  int c = doc.options.config_lookahead;
  do {
    while (c != '\n' && c != '\r' && c != -1) c = config_next(doc);
    if (c == '\r') c = config_next(doc);
    if (c == '\n') c = config_next(doc);
  } while (is_config_white(c));
  return c;
}

// The byte 128..159 the decoder read for a Windows-1252 character; 0 if
// the character is none of them.
static int windows_1252_byte(int c) {
  for (int byte = 0x80; byte < 0xA0; ++byte)
    if (windows_1252_to_unicode(static_cast<std::uint32_t>(byte)) == static_cast<std::uint32_t>(c)) return byte;
  return 0;
}

void append_config_char(std::string& text, int c) {
  if (c < 0) return;
  if (c < 0x100) {
    text.push_back(static_cast<char>(c));
    return;
  }
  if (const int byte = windows_1252_byte(c)) {
    text.push_back(static_cast<char>(byte));
    return;
  }
  utf8_encode_in_memory(static_cast<std::uint32_t>(c), text);
}

std::string config_read_line_value(Document& doc) {
  std::string value;
  int c = config_skip_blanks(doc);
  int quote = 0;
  if (c == '"' || c == '\'') {
    quote = c;
    c = config_next(doc);
  }
  bool leading = true;
  std::size_t count = 0;
  while (count < line_value_limit && c != -1 && !is_config_line_end(c) && !(quote && c == quote)) {
    if (is_config_white(c)) {
      if (leading) {
        c = config_next(doc);
        continue;
      }
      c = ' ';
    } else {
      leading = false;
    }
    append_config_char(value, c);
    ++count;
    c = config_next(doc);
  }
  return value;
}

// Offers an unknown name to the host's handler; reports it when there is
// no handler or the handler declines.
static bool offer_unknown_option(Document& doc, std::string_view name, std::string_view value) {
  if (doc.unknown_option_handler && doc.unknown_option_handler(doc, name, value)) return true;
  report_unknown_option(doc, name);
  return false;
}

static const OptionSpec* settable_option(std::string_view name) {
  const OptionSpec* option = option_by_name(name);
  return option_is_internal(option) ? nullptr : option;
}

bool document_set_option_text(Document& doc, OptionId id, std::optional<std::string_view> text) {
  const OptionSpec* option = option_by_id(id);
  if (!option) return false;
  if (option_is_internal(option)) {
    report_unknown_option(doc, option->name);
    return false;
  }
  if (!text) {
    report_bad_option_value(doc, option->name);
    return false;
  }
  // The parser may replace the option's own text while it reads; the caller
  // may well have passed exactly that text, so read from a copy.
  const std::string copy(*text);
  // Raw: every byte of a value is kept as it is. Decoding bytes 128..159 as
  // Windows-1252 would drop five of them and report document warnings for a
  // command-line word, or for tag names read again after each save.
  InputStream stream(doc, std::make_unique<MemorySource>(copy), encoding_raw);
  ConfigReading reading(doc, stream);
  return option->value_parser(doc, *option);
}

bool document_set_option_from_text(Document& doc, std::string_view name, std::optional<std::string_view> text) {
  if (const OptionSpec* option = settable_option(name)) return document_set_option_text(doc, option->id, text);
  return offer_unknown_option(doc, name, text.value_or(std::string_view()));
}

// One line that does not start with a comment character: the name up to the
// colon, then the value through the option's parser.
static void read_option_line(Document& doc) {
  std::string name;
  int c = doc.options.config_lookahead;
  for (int count = 0; count < name_limit; ++count) {
    if (c == ':' || c == -1 || is_config_line_end(c)) break;
    append_config_char(name, c);
    c = config_next(doc);
  }
  if (c != ':') return;
  config_next(doc);
  if (const OptionSpec* option = settable_option(name)) {
    option->value_parser(doc, *option);
    return;
  }
  const std::string value = doc.unknown_option_handler ? config_read_line_value(doc) : std::string();
  offer_unknown_option(doc, name, value);
}

static void read_config_lines(Document& doc) {
  int c = config_skip_blanks(doc);
  while (c != -1) {
    if (c != '#' && c != '/') read_option_line(doc);
    c = config_skip_line(doc);
  }
}

int load_config_file(Document& doc, std::string_view name) {
  const std::uint32_t errors_before = doc.config_error_count;
  const std::string path = expand_home(name);
  FileHandle file(open_input_file(path, "r"));
  if (!file) {
    report_file_error(doc, path, level_config);
    return -1;
  }
  {
    InputStream stream(doc, std::make_unique<FileSource>(file.get(), config_file_limit), encoding_ascii);
    ConfigReading reading(doc, stream);
    read_config_lines(doc);
  }
  // The reader has taken everything up to the limit; a byte after it means
  // options were left unread, which the user must hear of.
  if (std::fgetc(file.get()) != EOF) report_config_file_cut(doc, path);
  file.reset();
  options_apply_rules(doc);
  return doc.config_error_count > errors_before ? 1 : 0;
}

int document_load_config(Document& doc, std::string_view name) { return load_config_file(doc, name); }

std::string expand_home(std::string_view name) {
  if (!name.starts_with("~/")) return std::string(name);
  const char* home = std::getenv("HOME");
  if (!home) return std::string(name);
  return std::string(home) + std::string(name.substr(1));
}

}  // namespace ordane
