// The word loop: options change the option store as they are met, every
// other word is a document processed at once, and standard input is
// processed when the words end with an option (or there are none).
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "config/config.h"
#include "console/console.h"
#include "diagnostics/diagnostics.h"
#include "diagnostics/summary.h"
#include "document/document.h"
#include "io/io.h"
#include "document/output_file.h"

namespace ordane {

namespace {

enum CommandAction : std::uint8_t {
  command_input_xml,
  command_output_xhtml,
  command_output_html,
  command_indent,
  command_omit,
  command_upper,
  command_clean,
  command_bare,
  command_encoding,
  command_numeric,
  command_write_back,
  command_errors_only,
  command_quiet,
  command_help,
  command_xml_help,
  command_help_config,
  command_xml_config,
  command_show_config,
  command_show_alt_text,
  command_config,
  command_language,
  command_output,
  command_error_file,
  command_wrap,
  command_version,
  command_access,
};

// The rows that read the word after them.
constexpr bool takes_value(CommandAction action) {
  return action == command_config || action == command_language || action == command_output ||
         action == command_error_file || action == command_wrap || action == command_access;
}

struct CommandWord {
  std::string_view name;  // the word after its first "-"
  CommandAction action;
};

// Searched in order; the double-dash option row sits between version and
// access, so it is tried after every row above it.
// clang-format off
constexpr CommandWord command_words[] = {
  { "xml",           command_input_xml     },
  { "asxml",         command_output_xhtml  },
  { "asxhtml",       command_output_xhtml  },
  { "ashtml",        command_output_html   },
  { "indent",        command_indent        },
  { "omit",          command_omit          },
  { "upper",         command_upper         },
  { "clean",         command_clean         },
  { "bare",          command_bare          },
  { "raw",           command_encoding      },
  { "ascii",         command_encoding      },
  { "latin0",        command_encoding      },
  { "latin1",        command_encoding      },
  { "utf8",          command_encoding      },
  { "iso2022",       command_encoding      },
  { "utf16le",       command_encoding      },
  { "utf16be",       command_encoding      },
  { "utf16",         command_encoding      },
  { "shiftjis",      command_encoding      },
  { "big5",          command_encoding      },
  { "mac",           command_encoding      },
  { "win1252",       command_encoding      },
  { "ibm858",        command_encoding      },
  { "numeric",       command_numeric       },
  { "modify",        command_write_back    },
  { "change",        command_write_back    },
  { "update",        command_write_back    },
  { "errors",        command_errors_only   },
  { "quiet",         command_quiet         },
  { "help",          command_help          },
  { "-help",         command_help          },
  { "h",             command_help          },
  { "xml-help",      command_xml_help      },
  { "help-config",   command_help_config   },
  { "xml-config",    command_xml_config    },
  { "show-config",   command_show_config   },
  { "show-alt-text", command_show_alt_text },
  { "config",        command_config        },
  { "language",      command_language      },
  { "lang",          command_language      },
  { "output",        command_output        },
  { "-output-file",  command_output        },
  { "o",             command_output        },
  { "file",          command_error_file    },
  { "-file",         command_error_file    },
  { "f",             command_error_file    },
  { "wrap",          command_wrap          },
  { "-wrap",         command_wrap          },
  { "w",             command_wrap          },
  { "version",       command_version       },
  { "-version",      command_version       },
  { "v",             command_version       },
};
// clang-format on

// Long words that stand after the double-dash option row.
constexpr CommandWord late_command_words[] = {
  { "access",        command_access        },
};

std::optional<CommandAction> find_command(std::span<const CommandWord> rows, std::string_view name) {
  for (const CommandWord& row : rows)
    if (equals_nocase(row.name, name)) return row.action;
  return std::nullopt;
}

// The row for a word (the word after its first "-"), in the order the rows
// are tried; none for a double-dash option or a word of combined letters.
std::optional<CommandAction> command_for(std::string_view name) {
  if (const auto action = find_command(command_words, name)) return action;
  if (name.starts_with('?')) return command_help;
  if (name.starts_with('-')) return std::nullopt;
  return find_command(late_command_words, name);
}

// The state the driver keeps for the whole run.
struct Run {
  std::unique_ptr<Document> doc = document_create();
  std::FILE* error_stream = stderr;
  std::optional<std::string> last_error_file;
  std::uint64_t total_errors = 0;
  std::uint64_t total_warnings = 0;
  bool bad_form = false;  // a document of the run had a misplaced form end tag: advice at the end
  std::vector<std::string_view> input_words;  // every word the loop takes as an input file
};

// The file the driver's own lines go to, with every message before them
// written out first.
std::FILE* driver_lines(const Run& run) {
  flush_standard_error();
  return run.error_stream;
}

// Moves the document's error and warning counts into the run's totals and
// starts the counters afresh, so each input is judged (and written) by its
// own messages.
void collect_counts(Run& run) {
  Document& doc = *run.doc;
  run.total_errors += doc.error_count;
  run.total_warnings += doc.warning_count;
  run.bad_form = run.bad_form || doc.bad_form;
  doc.error_count = doc.warning_count = doc.access_count = 0;
  doc.info_count = doc.document_error_count = 0;
}

// Opening an error file truncates it, so one that is an input of the run
// (by any name or link, or standard input) would lose the document before
// it is read, or after it was, and is refused.
bool is_an_input(const Run& run, std::string_view name) {
  if (is_standard_input(name)) return true;
  for (const std::string_view input : run.input_words)
    if (is_same_file(name, input)) return true;
  return false;
}

void open_error_file(Run& run, std::string_view name) {
  run.last_error_file = std::string(name);
  if (is_an_input(run, name)) {
    report_error_file_is_input(*run.doc, name);
    return;
  }
  if (std::FILE* file = document_set_error_file(*run.doc, name)) run.error_stream = file;
}

// Messages that did not reach the error file are reported on standard
// error, where the driver's own lines go from then on as well.
void check_messages_written(Run& run) {
  if (!document_check_error_file(*run.doc)) run.error_stream = stderr;
}

// After -config and a successful double-dash option: an error-file setting
// that names a file other than the last one opened takes effect now.
void check_error_file(Run& run) {
  const auto name = option_get_text(*run.doc, option_error_file);
  if (!name) return;
  if (run.last_error_file && equals_nocase(*run.last_error_file, *name)) return;
  const std::string copy(*name);
  open_error_file(run, copy);
}

void set_indent_auto(Document& doc) {
  option_set_int(doc, option_indent, value_auto);
  if (option_get_int(doc, option_indent_spaces) == 0) option_reset(doc, option_indent_spaces);
}

// The leading decimal digits of a word, if it has any.
std::optional<std::int32_t> leading_number(std::string_view word) {
  std::uint32_t value = 0;
  std::size_t digits = 0;
  while (digits < word.size() && word[digits] >= '0' && word[digits] <= '9')
    value = value * 10 + static_cast<std::uint32_t>(word[digits++] - '0');
  if (digits == 0) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// Whether the loop consumes the value after a double-dash option: exactly
// when the option's parser accepts it, which a scratch document tells
// without a message.
bool takes_double_dash_value(std::unique_ptr<Document>& scratch, std::string_view name, std::string_view value) {
  if (!scratch) {
    scratch = document_create();
    scratch->message_filter = [](DiagnosticsDocument&, MessageLevel, int, int, std::string_view) { return false; };
  }
  return document_set_option_from_text(*scratch, name, value);
}

// The words the loop will take as input files, found before any of them is
// read: the words are consumed as the loop consumes them.
std::vector<std::string_view> find_input_words(std::span<const std::string_view> words) {
  std::vector<std::string_view> inputs;
  std::unique_ptr<Document> scratch;
  std::size_t next = 0;
  while (next < words.size()) {
    const std::string_view word = words[next++];
    if (word.empty() || word[0] != '-') {
      inputs.push_back(word);
      continue;
    }
    const std::string_view name = word.substr(1);
    const std::optional<CommandAction> action = command_for(name);
    if (!action && name.starts_with('-')) {
      if (next < words.size() && takes_double_dash_value(scratch, name.substr(1), words[next])) ++next;
      continue;
    }
    if (!action || !takes_value(*action) || next == words.size()) continue;
    if ((*action != command_wrap && *action != command_access) || leading_number(words[next])) ++next;
  }
  return inputs;
}

// A person who runs the program with no file name at a terminal would see
// nothing happen while it waits for input, so it says what it waits for.
// Pipes and files get no such line: scripts and their logs stay as they were.
// The line goes to the terminal even under quiet, which silences the texts
// about documents, not this one about the terminal; and not to an error
// file, which holds the messages of the documents.
void hint_terminal_input() {
  flush_standard_error();
#if defined(_WIN32)
  std::fputs("HTML Ordane: reading standard input; end it with Ctrl-Z then Enter, or run with -h for help\n", stderr);
#else
  std::fputs("HTML Ordane: reading standard input; end it with Ctrl-D, or run with -h for help\n", stderr);
#endif
  std::fflush(stderr);
}

void process_document(Run& run, std::optional<std::string_view> file) {
  Document& doc = *run.doc;
  // What was counted since the last document (an error file that could not
  // be opened, warnings from configuration text) counts for the run.
  collect_counts(run);
  int status;
  if (file) {
    if (option_get_bool(doc, option_gnu_emacs)) document_set_option_text(doc, option_gnu_emacs_file, *file);
    status = document_parse_file(doc, *file);
  } else {
    if (is_terminal(stdin)) hint_terminal_input();
    status = document_parse_stdin(doc);
  }
  if (status >= 0) status = document_clean_and_repair(doc);
  if (status >= 0) status = document_run_diagnostics(doc);
  if (status >= 0 && (status <= 1 || option_get_bool(doc, option_force_output)) && option_get_bool(doc, option_markup)) {
    if (option_get_bool(doc, option_write_back) && file)
      document_save_file(doc, *file);
    else if (const auto output = option_get_text(doc, option_output_file))
      document_save_file(doc, std::string(*output));
    else
      document_save_stdout(doc);
  }
  // A save restores the options the parse took a snapshot of; without one
  // (errors, no markup, a failed save) what the document switched while it
  // was read, such as the input encoding of its byte-order mark, must not
  // carry over to the next document either.
  options_restore_snapshot(doc);
  check_messages_written(run);
  collect_counts(run);
}

void letter_flags(Run& run, std::string_view letters) {
  Document& doc = *run.doc;
  for (char letter : letters) {
    switch (letter) {
      case 'b': option_set_int(doc, option_bare, value_yes); break;
      case 'c': option_set_int(doc, option_clean, value_yes); break;
      case 'e': option_set_int(doc, option_markup, value_no); break;
      case 'i': set_indent_auto(doc); break;
      case 'm': option_set_int(doc, option_write_back, value_yes); break;
      case 'n': option_set_int(doc, option_numeric_entities, value_yes); break;
      case 'q': option_set_int(doc, option_quiet, value_yes); break;
      case 'u': option_set_int(doc, option_uppercase_tags, value_yes); break;
      default: std::fprintf(driver_lines(run), "HTML Ordane: unknown option: %c\n", letter); break;
    }
  }
}

// What a listing word does: print, then the run ends with status 0.
int show_listing(Run& run, CommandAction action, std::string_view program) {
  Document& doc = *run.doc;
  switch (action) {
    case command_help: print_usage(doc, program); break;
    case command_xml_help: print_xml_help(doc); break;
    case command_help_config: print_config_help(doc); break;
    case command_xml_config: print_xml_config(doc); break;
    case command_show_config: print_current_config(doc); break;
    case command_show_alt_text: print_alt_text_help(doc); break;
    default: print_version(); break;
  }
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  report_write_error(doc, standard_output_name);
  return 2;
}

void finish_run(Run& run) {
  collect_counts(run);
  Document& doc = *run.doc;
  const bool quiet = option_get_bool(doc, option_quiet);
  if (!quiet && run.error_stream == stderr && run.total_errors == 0) std::fputc('\n', driver_lines(run));
  doc.bad_form = run.bad_form;
  if (!quiet && run.total_errors + run.total_warnings) print_advisories(doc);
  if (!quiet) print_footer(doc);
  check_messages_written(run);
  collect_counts(run);
}

int exit_status(const Run& run) {
  if (run.total_errors) return 2;
  if (run.total_warnings) return 1;
  return 0;
}

}  // namespace

bool is_command_word(std::string_view word) { return word.starts_with('-') && command_for(word.substr(1)); }

int run_command_line(std::string_view program, std::span<const std::string_view> words) {
  install_output_cleanup();
  // Messages go out a block at a time when standard error is not a
  // terminal; whatever is left goes out when the run ends, after the
  // Document is gone.
  buffer_standard_error_in_blocks();
  struct FlushAtEnd {
    ~FlushAtEnd() { flush_standard_error(); }
  } flush_at_end;
  Run run;
  run.input_words = find_input_words(words);
  Document& doc = *run.doc;
  // Set but empty names no file: there is nothing to load.
  if (const char* config = std::getenv("HTML_ORDANE"); config && *config) {
    const int result = document_load_config(doc, config);
    if (result != 0) std::fprintf(driver_lines(run), "Loading config file \"%s\" failed, err = %d\n", config, result);
  }

  std::size_t next = 0;
  const auto value_word = [&]() -> std::optional<std::string_view> {
    if (next < words.size()) return words[next];
    return std::nullopt;
  };
  for (;;) {
    if (next == words.size()) {
      process_document(run, std::nullopt);
      break;
    }
    const std::string_view word = words[next++];
    if (word.empty() || word[0] != '-') {
      process_document(run, word);
      if (next == words.size()) break;
      continue;
    }
    const std::string_view name = word.substr(1);
    const std::optional<CommandAction> action = command_for(name);
    const bool double_dash = !action && name.starts_with('-');

    if (double_dash) {
      const auto value = value_word();
      if (!value) {
        document_set_option_from_text(doc, name.substr(1), std::nullopt);
        continue;
      }
      if (document_set_option_from_text(doc, name.substr(1), *value)) {
        ++next;
        check_error_file(run);
      }
      continue;
    }
    if (!action) {
      letter_flags(run, name);
      continue;
    }
    // The last word spelled as an option with its value missing (--wrap,
    // --output-file) says so, as any other double-dash option would.
    if (takes_value(*action) && !value_word() && name.size() > 1 && name[0] == '-' &&
        option_by_name(name.substr(1))) {
      document_set_option_from_text(doc, name.substr(1), std::nullopt);
      continue;
    }
    switch (*action) {
      case command_input_xml: option_set_int(doc, option_input_xml, value_yes); break;
      case command_output_xhtml: option_set_int(doc, option_output_xhtml, value_yes); break;
      case command_output_html: option_set_int(doc, option_output_html, value_yes); break;
      case command_indent: set_indent_auto(doc); break;
      case command_omit: option_set_int(doc, option_hide_endtags, value_yes); break;
      case command_upper: option_set_int(doc, option_uppercase_tags, value_yes); break;
      case command_clean: option_set_int(doc, option_clean, value_yes); break;
      case command_bare: option_set_int(doc, option_bare, value_yes); break;
      case command_encoding: document_set_char_encoding(doc, name); break;
      case command_numeric: option_set_int(doc, option_numeric_entities, value_yes); break;
      case command_write_back: option_set_int(doc, option_write_back, value_yes); break;
      case command_errors_only: option_set_int(doc, option_markup, value_no); break;
      case command_quiet: option_set_int(doc, option_quiet, value_yes); break;
      case command_help:
      case command_xml_help:
      case command_help_config:
      case command_xml_config:
      case command_show_config:
      case command_show_alt_text:
      case command_version: return show_listing(run, *action, program);
      case command_config:
        if (const auto value = value_word()) {
          ++next;
          document_load_config(doc, std::string(*value));
          check_error_file(run);
        }
        break;
      case command_language:
      case command_output:
        if (const auto value = value_word()) {
          ++next;
          document_set_option_text(doc, *action == command_language ? option_language : option_output_file, *value);
        }
        break;
      case command_error_file:
        if (const auto value = value_word()) {
          ++next;
          open_error_file(run, *value);
        }
        break;
      case command_wrap:
      case command_access:
        if (const auto value = value_word()) {
          const auto number = leading_number(*value);
          option_set_int(doc, *action == command_wrap ? option_wrap : option_accessibility_check, number.value_or(0));
          if (number) ++next;
        }
        break;
    }
  }
  finish_run(run);
  return exit_status(run);
}

}  // namespace ordane
