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

#include "io/io.h"
#include "printer/printer.h"

namespace ordane {

// Status of the pipeline steps and file operations.
inline constexpr int status_errors = 2;
inline constexpr int status_warnings = 1;
inline constexpr int status_clean = 0;
inline constexpr int status_cannot_open = -2;
inline constexpr int status_invalid = -22;

// Standard output's name in messages.
inline constexpr std::string_view standard_output_name = "stdout";

// The Document holds the state of every folder below it, each folder's part
// a base of the next (ConfigDocument, TreeDocument, ..., PrinterDocument),
// so the functions of a folder take the Document as far as that folder may
// see it. What is left here is the Document's own: the error file and what
// it keeps of the input file.
struct Document final : PrinterDocument {
  Document();
  ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  std::unique_ptr<OutputStream> owned_sink;  // the error file's stream, when messages go there
  std::FILE* error_file = nullptr;         // owned, the file behind owned_sink
  std::string error_file_name;             // the name error_file was opened by

  bool input_had_bom = false;
  std::optional<timespec> saved_access_time;  // the C library's, which every platform has
  std::optional<timespec> saved_modify_time;
};

std::unique_ptr<Document> document_create();

// Frees the tree and everything the last parse left, and makes the state of
// a new parse: a lexer, a text buffer (of reserve bytes when given), and
// fresh parse and version state. document_parse_stream starts with it.
void document_begin_parse(Document& doc, std::size_t reserve = 0);

// Redirects messages to a new file (truncated); its stream encodes like the
// document output of the moment. Null (reported) when it cannot be opened.
std::FILE* document_set_error_file(Document& doc, std::string_view name);
// Makes sure every message so far has reached the error file. When it could
// not be written, the file is closed, messages go to standard error again
// and the failure is reported there as an error; returns false then.
bool document_check_error_file(Document& doc);

int document_parse_file(Document& doc, std::string_view name);
int document_parse_stdin(Document& doc);
// Parses bytes held in memory, read as standard input is: in input-encoding
// unless a byte-order mark or the document's own declaration says otherwise.
int document_parse_buffer(Document& doc, std::string_view bytes);
// expected_size, when known, is the input's size in bytes: the text buffer
// starts that large, so it is not copied again and again as it fills.
int document_parse_stream(Document& doc, InputStream& stream, std::uint64_t expected_size = 0);
int document_clean_and_repair(Document& doc);
int document_run_diagnostics(Document& doc);
int document_save_file(Document& doc, std::string_view name);
int document_save_stdout(Document& doc);
// Saves into the sink (memory of the caller's), as to standard output.
int document_save_sink(Document& doc, std::unique_ptr<OutputSink> sink);
int document_print_tree(Document& doc, OutputStream& stream);
int document_status(const Document& doc);

}  // namespace ordane
