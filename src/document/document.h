#pragma once
// The Document: the object of one run. It owns the option store, the tree,
// the lexer of the current parse, the message sink and the counters, and it
// runs the four pipeline steps for each input: parse, clean and repair,
// diagnostics, save. This header is the interface the console uses.

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "access/access.h"
#include "config/config.h"
#include "io/io.h"
#include "lexer/lexer.h"
#include "printer/printer.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// Status of the pipeline steps and file operations.
inline constexpr int status_errors = 2;
inline constexpr int status_warnings = 1;
inline constexpr int status_clean = 0;
inline constexpr int status_cannot_open = -2;
inline constexpr int status_invalid = -22;

// Standard output's name in messages.
inline constexpr std::string_view standard_output_name = "stdout";

enum MessageLevel : std::uint8_t;

// A host may look at each message before it is written; false suppresses it.
using MessageFilter = std::function<bool(Document&, MessageLevel, int line, int column, std::string_view body)>;
// A host may accept option names the table does not know; true accepts.
using UnknownOptionHandler = std::function<bool(Document&, std::string_view name, std::string_view value)>;

struct Document {
  Document();
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  Node root;                        // owns the tree below it
  std::unique_ptr<Lexer> lexer;     // of the current parse; kept until the next
  OptionStore options;
  TagTableState tags;
  AttributeTableState attributes;
  PrintState printer;
  AccessState access;               // of the accessibility checks; zeroed for every document

  InputStream* current_input = nullptr;    // borrowed, only while a parse runs
  OutputStream* current_output = nullptr;  // borrowed, only while a save runs
  OutputStream* message_sink = nullptr;    // standard error, or owned_sink
  std::unique_ptr<OutputStream> owned_sink;
  std::FILE* error_file = nullptr;         // owned, the file behind owned_sink
  std::string error_file_name;             // the name error_file was opened by

  MessageFilter message_filter;
  UnknownOptionHandler unknown_option_handler;

  std::uint32_t config_error_count = 0;
  std::uint32_t error_count = 0;
  std::uint32_t warning_count = 0;
  std::uint32_t access_count = 0;
  std::uint32_t info_count = 0;
  std::uint32_t document_error_count = 0;
  std::uint32_t access_flags = 0;
  std::uint32_t layout_flags = 0;
  std::uint32_t char_flags = 0;
  bool bad_form = false;
  std::uint32_t style_class_counter = 0;  // numbers generated classes; never reset, so they grow across inputs

  bool input_had_bom = false;
  std::optional<timespec> saved_access_time;  // the C library's, which every platform has
  std::optional<timespec> saved_modify_time;
  std::optional<std::string> given_doctype_id;
  std::string input_file_name;
};

std::unique_ptr<Document> document_create();

// Redirects messages to a new file (truncated); its stream encodes like the
// document output of the moment. Null (reported) when it cannot be opened.
std::FILE* document_set_error_file(Document& doc, std::string_view name);
// Makes sure every message so far has reached the error file. When it could
// not be written, the file is closed, messages go to standard error again
// and the failure is reported there as an error; returns false then.
bool document_check_error_file(Document& doc);

int document_parse_file(Document& doc, std::string_view name);
int document_parse_stdin(Document& doc);
// expected_size, when known, is the input's size in bytes: the text buffer
// starts that large, so it is not copied again and again as it fills.
int document_parse_stream(Document& doc, InputStream& stream, std::uint64_t expected_size = 0);
int document_clean_and_repair(Document& doc);
int document_run_diagnostics(Document& doc);
int document_save_file(Document& doc, std::string_view name);
int document_save_stdout(Document& doc);
int document_print_tree(Document& doc, OutputStream& stream);
int document_status(const Document& doc);

}  // namespace ordane
