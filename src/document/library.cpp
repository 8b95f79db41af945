// The library's public Document (include/ordane/ordane.h) over the
// Document the program uses.
//
// What the program does around the steps for each input is done here too,
// so that every input comes out as a separate run of the program would
// write it: each parse first ends the previous input (the options it
// changed go back, class numbers start again from 1), and a file's name
// goes into gnu-emacs-file for that file only.
// What the program cannot do, because its options are all set before the
// first input, is handled as a host would expect: an option set while an
// input is open lasts beyond it, and a save leaves the options as they
// were, so a second save writes the same bytes.
#include <ordane/ordane.h>

#include <cstring>
#include <exception>
#include <utility>

#include "base/ascii.h"
#include "base/platform.h"
#include "document/document.h"
#include "document/memory.h"

namespace ordane::api {

namespace {

Status status_of(int value) { return static_cast<Status>(value); }

bool same_value(const OptionValue& a, const OptionValue& b) { return a.number == b.number && a.text == b.text; }

// Sinks over the host's memory; the output stream flushes into them when it
// ends.
class StringAppender final : public OutputSink {
 public:
  explicit StringAppender(std::string& bytes) : bytes_(bytes) {}
  void write(const unsigned char* bytes, std::size_t size) override {
    bytes_.append(reinterpret_cast<const char*>(bytes), size);
  }

 private:
  std::string& bytes_;
};

class ByteAppender final : public OutputSink {
 public:
  explicit ByteAppender(std::vector<std::byte>& bytes) : bytes_(bytes) {}
  void write(const unsigned char* bytes, std::size_t size) override {
    const auto* first = reinterpret_cast<const std::byte*>(bytes);
    bytes_.insert(bytes_.end(), first, first + size);
  }

 private:
  std::vector<std::byte>& bytes_;
};

}  // namespace

std::string_view level_prefix(Level level) noexcept { return message_level_prefix(static_cast<MessageLevel>(level)); }

std::string_view release() noexcept { return release_text; }

struct Document::State {
  State();

  // Runs one public call: under the memory policy, with the error file
  // checked afterwards and a callback's exception thrown again.
  template <class Call>
  auto run(Call&& call) {
    const MemoryPolicyScope memory;
    auto result = call();
    document_check_error_file(*doc);
    if (callback_exception) std::rethrow_exception(std::exchange(callback_exception, nullptr));
    return result;
  }

  template <class Change>
  bool change_options(Change&& change);
  void follow_error_file();
  void begin_input(std::optional<std::string_view> file);
  Status finish_parse(int status);
  bool writes_output() const;
  template <class Write>
  Status save(Write&& write);

  std::unique_ptr<ordane::Document> doc;
  MessageCallback message_callback;
  UnknownOptionHandler unknown_option_handler;
  std::exception_ptr callback_exception;  // the first a callback threw during the current call
  bool has_input = false;                 // a parse succeeded, so the later steps have a tree to work on
  std::optional<std::string> error_file;  // the error file last asked for, by name
  // With gnu-emacs, parse_file names its file in gnu-emacs-file; the name
  // the host had given before comes back with the next input.
  std::optional<std::string> file_named;
  std::optional<std::string> host_emacs_file;
};

Document::State::State() {
  // Made under the memory policy, which the Document installs for good;
  // the scope puts the host's handler back.
  const MemoryPolicyScope memory;
  doc = document_create();
  doc->message_filter = [this](DiagnosticsDocument& internal, MessageLevel level, int line, int column,
                               std::string_view body) {
    if (!message_callback || callback_exception) return true;
    try {
      return message_callback(Message{static_cast<Level>(level), internal.filtered_code, line, column, body});
    } catch (...) {
      callback_exception = std::current_exception();
      return true;
    }
  };
  doc->unknown_option_handler = [this](ConfigDocument&, std::string_view name, std::string_view value) {
    if (!unknown_option_handler || callback_exception) return false;
    try {
      return unknown_option_handler(name, value);
    } catch (...) {
      callback_exception = std::current_exception();
      return false;
    }
  };
}

// An option the host changes while an input is open lasts beyond the input,
// as if it had been set before the parse: the change goes into the snapshot
// that the end of the input goes back to.
template <class Change>
bool Document::State::change_options(Change&& change) {
  OptionStore& store = doc->options;
  if (!store.snapshot_pending) return change();
  const auto before = store.current;
  const bool result = change();
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!same_value(before[i], store.current[i])) store.snapshot[i] = store.current[i];
  return result;
}

// The error-file option, once set, takes effect at once, as on the command
// line.
void Document::State::follow_error_file() {
  const auto name = option_get_text(*doc, option_error_file);
  if (!name || (error_file && equals_nocase(*error_file, *name))) return;
  error_file = std::string(*name);
  document_set_error_file(*doc, *error_file);
}

void Document::State::begin_input(std::optional<std::string_view> file) {
  has_input = false;
  options_restore_snapshot(*doc);
  if (file_named && option_get_text(*doc, option_gnu_emacs_file) == std::optional<std::string_view>(*file_named))
    option_set_text(*doc, option_gnu_emacs_file, host_emacs_file);
  file_named.reset();
  // The program numbers the classes it makes from 1 in each run.
  doc->style_class_counter = 0;
  if (!file || !option_get_bool(*doc, option_gnu_emacs)) return;
  const auto host = option_get_text(*doc, option_gnu_emacs_file);
  host_emacs_file = host ? std::optional<std::string>(*host) : std::nullopt;
  file_named = std::string(*file);
  document_set_option_text(*doc, option_gnu_emacs_file, *file_named);
}

Status Document::State::finish_parse(int status) {
  has_input = status >= 0;
  return status_of(status);
}

// The program saves a document only then; a file is otherwise left alone.
bool Document::State::writes_output() const {
  return option_get_bool(*doc, option_markup) && (!doc->error_count || option_get_bool(*doc, option_force_output));
}

// A save writes only what the program would write. It restores the options
// of the input's snapshot; they are put back as they were, so the input
// stays open until the next parse ends it.
template <class Write>
Status Document::State::save(Write&& write) {
  if (!has_input) return Status::invalid;
  return run([&] {
    if (!writes_output()) return status_of(document_status(*doc));
    OptionStore& store = doc->options;
    const bool pending = store.snapshot_pending;
    const auto current = store.current;
    const auto snapshot = store.snapshot;
    const int status = write();
    if (pending) {
      // The declared tags need no second look: an open input never changes
      // the tag lists, and a change the host made is in the snapshot too.
      store.current = current;
      store.snapshot = snapshot;
      store.snapshot_pending = true;
    }
    return status_of(status);
  });
}

Document::Document() : state_(std::make_unique<State>()) {}
Document::~Document() {
  if (!state_) return;
  const MemoryPolicyScope memory;
  state_.reset();
}
Document::Document(Document&& other) noexcept = default;
Document& Document::operator=(Document&& other) noexcept {
  if (this == &other) return *this;
  const MemoryPolicyScope memory;
  state_ = std::move(other.state_);
  return *this;
}

// ---- Options -------------------------------------------------------------------

bool Document::set_option(std::string_view name, std::string_view value) {
  if (!state_) return false;
  return state_->run([&] {
    const bool accepted =
        state_->change_options([&] { return document_set_option_from_text(*state_->doc, name, value); });
    if (accepted) state_->follow_error_file();
    return accepted;
  });
}

bool Document::reset_option(std::string_view name) {
  if (!state_) return false;
  const OptionSpec* option = option_by_name(name);
  if (!option || option->id == option_unknown) return false;
  return state_->run([&] { return state_->change_options([&] { return option_reset(*state_->doc, option->id); }); });
}

std::optional<std::string> Document::option(std::string_view name) const {
  if (!state_) return std::nullopt;
  const OptionSpec* option = option_by_name(name);
  if (!option) return std::nullopt;
  return option_value_text(*state_->doc, option->id);
}

ConfigStatus Document::load_config(std::string_view path) {
  if (!state_) return ConfigStatus::invalid;
  return state_->run([&] {
    int result = 0;
    state_->change_options([&] { return (result = document_load_config(*state_->doc, path)) >= 0; });
    state_->follow_error_file();
    return static_cast<ConfigStatus>(result);
  });
}

void Document::set_unknown_option_handler(UnknownOptionHandler handler) {
  if (state_) state_->unknown_option_handler = std::move(handler);
}

// ---- Messages ------------------------------------------------------------------

void Document::set_message_callback(MessageCallback callback) {
  if (state_) state_->message_callback = std::move(callback);
}

bool Document::set_error_file(std::string_view path) {
  if (!state_) return false;
  return state_->run([&] {
    state_->error_file = std::string(path);
    return document_set_error_file(*state_->doc, path) != nullptr;
  });
}

// ---- Steps ---------------------------------------------------------------------

Status Document::parse_file(std::string_view path) {
  if (!state_) return Status::invalid;
  return state_->run([&] {
    state_->begin_input(path);
    return state_->finish_parse(document_parse_file(*state_->doc, path));
  });
}

Status Document::parse(std::string_view bytes) {
  if (!state_) return Status::invalid;
  return state_->run([&] {
    state_->begin_input(std::nullopt);
    return state_->finish_parse(document_parse_buffer(*state_->doc, bytes));
  });
}

Status Document::parse(const void* data, std::size_t size) {
  if (!data && size) return Status::invalid;
  return parse(size ? std::string_view(static_cast<const char*>(data), size) : std::string_view());
}

Status Document::parse_stdin() {
  if (!state_) return Status::invalid;
  return state_->run([&] {
    state_->begin_input(std::nullopt);
    return state_->finish_parse(document_parse_stdin(*state_->doc));
  });
}

Status Document::clean_and_repair() {
  if (!state_ || !state_->has_input) return Status::invalid;
  return state_->run([&] { return status_of(document_clean_and_repair(*state_->doc)); });
}

Status Document::run_diagnostics() {
  if (!state_ || !state_->has_input) return Status::invalid;
  return state_->run([&] { return status_of(document_run_diagnostics(*state_->doc)); });
}

Status Document::save_file(std::string_view path) {
  if (!state_) return Status::invalid;
  return state_->save([&] { return document_save_file(*state_->doc, path); });
}

Status Document::save(std::string& output) {
  if (!state_) return Status::invalid;
  output.clear();
  return state_->save([&] { return document_save_sink(*state_->doc, std::make_unique<StringAppender>(output)); });
}

Status Document::save(std::vector<std::byte>& output) {
  if (!state_) return Status::invalid;
  output.clear();
  return state_->save([&] { return document_save_sink(*state_->doc, std::make_unique<ByteAppender>(output)); });
}

Status Document::save(void* buffer, std::size_t& size) {
  if (!buffer && size) return Status::invalid;
  std::string output;
  const Status status = save(output);
  if (status == Status::invalid) return status;
  const std::size_t capacity = size;
  size = output.size();
  if (output.size() > capacity) return Status::no_room;
  if (!output.empty()) std::memcpy(buffer, output.data(), output.size());
  return status;
}

Status Document::save_stdout() {
  if (!state_) return Status::invalid;
  return state_->save([&] { return document_save_stdout(*state_->doc); });
}

// ---- The current input ---------------------------------------------------------

Status Document::status() const { return state_ ? status_of(document_status(*state_->doc)) : Status::invalid; }
std::uint32_t Document::error_count() const { return state_ ? state_->doc->error_count : 0; }
std::uint32_t Document::warning_count() const { return state_ ? state_->doc->warning_count : 0; }
std::uint32_t Document::access_count() const { return state_ ? state_->doc->access_count : 0; }
std::uint32_t Document::config_error_count() const { return state_ ? state_->doc->config_error_count : 0; }

}  // namespace ordane::api
