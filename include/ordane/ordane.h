#pragma once
// ordane as a library: read HTML, XHTML or XML, repair its markup, report
// every problem with its line and column, and write the document back
// pretty-printed, the way the ordane program does, from memory or files.
//
//   ordane::api::Document doc;
//   doc.set_option("indent", "auto");
//   doc.set_message_callback([](const ordane::api::Message& message) {
//     std::cerr << message.line << ':' << message.column << ' ' << message.text << '\n';
//     return false;                              // handled here: not written again
//   });
//   doc.parse("<p>Hello <b>world");
//   doc.clean_and_repair();
//   doc.run_diagnostics();
//   std::string html;
//   doc.save(html);
//
// A Document works through the same steps as the program does for each
// file it is given: parse, clean and repair, diagnostics, save. One
// Document may process any number of inputs one after the other; every
// parse starts a new input, and each input comes out exactly as a separate
// run of the program with the same options would write it. Options set on
// a Document stay set for all its later inputs; what an input changes by
// itself (an XHTML document switching the output to XHTML, a byte-order
// mark choosing the input encoding) ends with that input.
//
// Messages go to standard error, as the program's do, unless the error-file
// option or set_error_file() names a file; a message callback sees each
// message first and may keep it from being written. The summary texts of
// the diagnostics step (the counts, the advice that a document with errors
// is not written) go the same way; the quiet option leaves them out.
//
// Errors: no call throws. Problems in a document, an option or a file are
// messages, and each step returns a Status. Running out of memory inside a
// call ends the process with "Fatal error: Out of memory!" and status 2, as
// the program does; between calls the host's own new-handler is in force.
// An exception thrown by a callback is caught, and thrown again when the
// call that led to the callback returns.
//
// Threads: use all Documents of a process from one thread at a time (they
// share the process-wide store of element names and the pools their trees
// are built from). A callback must not call back into its Document.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ordane::api {

// The result of a step: the worst message the current input has had, or a
// failure of the step itself.
enum class Status : int {
  clean = 0,         // no errors and no warnings
  warnings = 1,      // warnings (or accessibility warnings), no errors
  errors = 2,        // errors
  no_room = -1,      // save(buffer, size): the output is longer than the buffer
  cannot_open = -2,  // the input file could not be read, or the output file not written
  invalid = -22,     // a moved-from Document
};

// The level of a message; each is written with its prefix ("Warning: ").
enum class Level : int { info, warning, config, access, error, document, fatal };

// The text the program writes before a message of the level: "Info: ",
// "Warning: ", "Config: ", "Access: ", "Error: ", "Document: ", "panic: ".
std::string_view level_prefix(Level level) noexcept;

// One message, as the callback sees it.
struct Message {
  Level level;
  // The message's number in the catalogue (1 to 103; accessibility checks
  // 1001 to 1131); 0 for the messages that have none: bad options and
  // files, and the information lines of the summary.
  int code;
  int line;    // 1-based; 0 for a message without a position
  int column;  // 1-based; 0 for a message without a position
  // The message text without position or prefix, in UTF-8. It lives only
  // as long as the callback runs: copy it to keep it.
  std::string_view text;
};

// Sees each message before it is written; returns true to let it be
// written as well, false to keep it from being written. Messages are
// counted either way, so the counts and the status are the same whatever
// the callback returns. Messages that the show-errors or show-warnings
// options hold back are counted but reach no callback.
using MessageCallback = std::function<bool(const Message& message)>;

// Asked about an option name the library does not know (from set_option or
// a configuration file), with its value text; true accepts it silently,
// false lets it be reported as an unknown option.
using UnknownOptionHandler = std::function<bool(std::string_view name, std::string_view value)>;

// How reading a configuration file went.
enum class ConfigStatus : int {
  read = 0,                // read, with no messages
  read_with_messages = 1,  // read; messages were reported (an unknown option, a bad value)
  cannot_read = -1,        // the file could not be read (reported)
  invalid = -22,           // a moved-from Document
};

// The release the library is: "14 February 2006 (ordanedev3)" or later.
std::string_view release() noexcept;

class Document {
 public:
  // A Document with every option at its default and no input.
  Document();
  ~Document();
  // A moved-from Document may only be assigned to or destroyed; any other
  // call does nothing and returns Status::invalid, false or nothing.
  Document(Document&& other) noexcept;
  Document& operator=(Document&& other) noexcept;
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // ---- Options -------------------------------------------------------------
  // Options have the names and values of the program's configuration files
  // and double-dash words ("wrap", "72"; "output-xhtml", "yes"; "char-encoding",
  // "utf8"). A name or value the program would refuse is refused the same way:
  // false, and a message of level config ("unknown option: x", "missing or
  // malformed argument for option: wrap"), after the unknown-option handler,
  // when one is set, has been asked about an unknown name. error-file takes
  // effect at once, as on the command line; output-file and write-back,
  // which choose where the program saves, change nothing here: each save
  // writes where it is told. With gnu-emacs, the messages of parse_file
  // start with the file's name, those of other inputs with gnu-emacs-file.
  bool set_option(std::string_view name, std::string_view value);
  // Sets the option back to its default; false for an unknown name.
  bool reset_option(std::string_view name);
  // The value as text that set_option accepts back: "yes", "auto", "68",
  // "utf8", the text of a text option, a tag list as "a, b". Nothing for an
  // unknown name or a text option that is not set.
  std::optional<std::string> option(std::string_view name) const;
  // Reads a configuration file ("~/" names the home folder), as -config
  // does. Nothing is read from HTML_ORDANE: a host that wants that file
  // loads it here.
  ConfigStatus load_config(std::string_view path);
  // Replaces the handler; an empty one removes it.
  void set_unknown_option_handler(UnknownOptionHandler handler);

  // ---- Messages ------------------------------------------------------------
  // Replaces the callback; an empty one removes it.
  void set_message_callback(MessageCallback callback);
  // Writes the messages that follow into the file (truncated first), as -f
  // does, encoded like the output of the moment. False when the file cannot
  // be made (reported as an error where messages went so far).
  bool set_error_file(std::string_view path);

  // ---- The steps, in the order they run for each input ---------------------
  // Each parse starts a new input: the previous tree is freed, the counts
  // start from zero. The bytes are read in the input-encoding option
  // (latin1 by default, so set char-encoding or input-encoding to utf8 for
  // UTF-8 text) unless a byte-order mark or the document's own declaration
  // names another. The bytes need to live only during the call.
  Status parse_file(std::string_view path);
  Status parse(std::string_view bytes);
  Status parse(const void* data, std::size_t size);
  Status parse_stdin();
  // Repairs and cleans the tree as the options ask; nothing for XML input.
  Status clean_and_repair();
  // Reports the document type, the version the content looks like and the
  // counts (unless quiet), and runs the accessibility checks when
  // accessibility-check is 1 to 3.
  Status run_diagnostics();
  // The saves write the repaired document as the output options say. A
  // document with errors is written only when force-output is yes, and
  // nothing is written with markup no: then save_file leaves the file as it
  // is, and the other saves give no bytes. A file is replaced only once its
  // new content is complete, so a failure leaves its old content. Saving
  // twice writes the same bytes twice.
  Status save_file(std::string_view path);
  // Replaces what output held with the document's bytes.
  Status save(std::string& output);
  Status save(std::vector<std::byte>& output);
  // Writes into the caller's buffer: size is its capacity on entry and the
  // length of the output on return. An output longer than the buffer is
  // not written at all, and the call returns Status::no_room: call again
  // with a buffer of at least size bytes.
  Status save(void* buffer, std::size_t& size);
  Status save_stdout();

  // ---- The current input ---------------------------------------------------
  // errors, warnings or clean, from the counts of the current input.
  Status status() const;
  // Messages of the current input by level, counted whether or not they
  // were written; the configuration count keeps growing over the
  // Document's life.
  std::uint32_t error_count() const;
  std::uint32_t warning_count() const;
  std::uint32_t access_count() const;
  std::uint32_t config_error_count() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ordane::api
