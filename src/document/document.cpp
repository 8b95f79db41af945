// The Document and its pipeline steps.
#include "document/document.h"

#include <filesystem>
#include <system_error>

#include "access/access.h"
#include "clean/clean.h"
#include "diagnostics/diagnostics.h"
#include "diagnostics/summary.h"
#include "document/memory.h"
#include "document/output_file.h"
#include "parser/parser.h"
#include "printer/printer.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/utime.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace ordane {

Document::Document() {
  install_memory_policy();
  root.type = node_root;
  printer.document = this;
  options_reset_all(*this);
  message_sink = &standard_error_stream();
}

// The tree is not freed node by node: its pools go with the Document.
Document::~Document() {
  end_parse(*this);
  if (owned_sink) std::fflush(error_file);
  owned_sink.reset();
  if (error_file) std::fclose(error_file);
}

std::unique_ptr<Document> document_create() { return std::make_unique<Document>(); }

// The tree's links are checked after parsing and after the repairs, which
// catches a fault in this program's own tree editing before a walk can
// loop or run off the tree. Each check reads the whole tree once more, so
// it runs in debug builds and in the build the tests use, not in a
// release.
static void check_tree_integrity(const Document& doc) {
#if defined(ORDANE_CHECK_TREE_LINKS) || !defined(NDEBUG)
  if (!check_tree_links(doc.root)) fatal_error(lost_integrity_text);
#else
  (void)doc;
#endif
}

void document_begin_parse(Document& doc, std::size_t reserve) {
  end_parse(doc);
  free_children(doc, doc.root);
  free_anchors(doc);
  doc.versions = VersionState{};
  begin_html5_versions(doc, static_cast<Html5Mode>(option_get_int(doc, option_html5)));
  doc.style_rules.clear();
  doc.lexer = std::make_unique<Lexer>();
  doc.buffer = std::make_unique<TextBuffer>();
  if (reserve) doc.buffer->text.reserve(reserve);
  doc.root.line = doc.buffer->token_line;
  doc.root.column = doc.buffer->token_column;
}

// The stream a document is read from: its tab size, and its problems
// reported as the document's.
static InputStream make_input_stream(Document& doc, std::unique_ptr<InputSource> source) {
  return InputStream(std::move(source), static_cast<Encoding>(option_get_int(doc, option_input_encoding)),
                     option_get_int(doc, option_tab_size),
                     [&doc](const InputProblem& problem) { report_input_problem(doc, problem); });
}

int document_status(const Document& doc) {
  if (doc.error_count) return status_errors;
  if (doc.warning_count || doc.access_count) return status_warnings;
  return status_clean;
}

std::FILE* document_set_error_file(Document& doc, std::string_view name) {
  // The new file may be the one already open: what the old handle still
  // buffers must reach the file before the truncation, or closing it later
  // would write that text back over the new messages.
  if (doc.owned_sink) doc.owned_sink->flush();
  if (doc.error_file) std::fflush(doc.error_file);
  std::FILE* file = std::fopen(std::string(name).c_str(), "wb");
  if (!file) {
    report_file_error(doc, name, level_error);
    return nullptr;
  }
  auto sink = std::make_unique<OutputStream>(std::make_unique<FileSink>(file),
                                             static_cast<Encoding>(option_get_int(doc, option_output_encoding)),
                                             option_get_int(doc, option_newline));
  if (doc.error_file) {
    doc.owned_sink.reset();
    std::fclose(doc.error_file);
  }
  doc.error_file = file;
  doc.error_file_name = std::string(name);
  doc.owned_sink = std::move(sink);
  doc.message_sink = doc.owned_sink.get();
  return file;
}

bool document_check_error_file(Document& doc) {
  if (!doc.error_file) return true;
  if (doc.owned_sink) doc.owned_sink->flush();
  if (std::fflush(doc.error_file) == 0 && !std::ferror(doc.error_file)) return true;
  doc.owned_sink.reset();
  std::fclose(doc.error_file);
  doc.error_file = nullptr;
  doc.message_sink = &standard_error_stream();
  report_write_error(doc, doc.error_file_name);
  return false;
}

// ---- Parse -----------------------------------------------------------------

static void record_file_times(Document& doc, std::string_view name) {
#if defined(_WIN32)
  struct _stat64 status;
  if (_stat64(std::string(name).c_str(), &status) != 0) return;
  doc.saved_access_time = timespec{status.st_atime, 0};
  doc.saved_modify_time = timespec{status.st_mtime, 0};
#else
  struct stat status;
  if (stat(std::string(name).c_str(), &status) != 0) return;
  doc.saved_access_time = status.st_atim;
  doc.saved_modify_time = status.st_mtim;
#endif
}

static void apply_saved_times(Document& doc, const std::string& name) {
  if (!doc.saved_access_time || !doc.saved_modify_time) return;
#if defined(_WIN32)
  struct _utimbuf times{doc.saved_access_time->tv_sec, doc.saved_modify_time->tv_sec};
  _utime(name.c_str(), &times);
#else
  const struct timespec times[2] = {*doc.saved_access_time, *doc.saved_modify_time};
  utimensat(AT_FDCWD, name.c_str(), times, 0);
#endif
  doc.saved_access_time.reset();
  doc.saved_modify_time.reset();
}

// Every input is judged by its own messages: the counters start from zero
// before its file is opened (so a file that cannot be opened counts for it)
// and before its byte-order mark is checked. The driver takes what was
// counted before into its run totals first.
// A form end tag misplaced in one document makes the tags discarded after
// it errors in that document only; the driver keeps the advice for the run.
static void start_counting_afresh(Document& doc) {
  doc.error_count = doc.warning_count = doc.access_count = 0;
  doc.info_count = doc.document_error_count = 0;
  doc.bad_form = false;
}

int document_parse_file(Document& doc, std::string_view name) {
  start_counting_afresh(doc);
  doc.input_file_name = std::string(name);
  doc.saved_access_time.reset();
  doc.saved_modify_time.reset();
  std::FILE* file = open_input_file(doc.input_file_name, "rb");
  if (!file) {
    report_file_error(doc, name, level_error);
    return status_cannot_open;
  }
  if (option_get_bool(doc, option_keep_time)) record_file_times(doc, name);
  InputStream stream = make_input_stream(doc, std::make_unique<FileSource>(file));
  std::error_code error;
  const std::uintmax_t size = std::filesystem::is_regular_file(name, error) ? std::filesystem::file_size(name, error) : 0;
  const int status = document_parse_stream(doc, stream, error ? 0 : size);
  std::fclose(file);
  return status;
}

// Standard input and memory have no name and no times to keep; those of
// an earlier file are not this input's.
static void begin_unnamed_input(Document& doc) {
  start_counting_afresh(doc);
  doc.input_file_name.clear();
  doc.saved_access_time.reset();
  doc.saved_modify_time.reset();
}

int document_parse_stdin(Document& doc) {
  begin_unnamed_input(doc);
  InputStream stream = make_input_stream(doc, std::make_unique<FileSource>(stdin));
  return document_parse_stream(doc, stream);
}

int document_parse_buffer(Document& doc, std::string_view bytes) {
  begin_unnamed_input(doc);
  InputStream stream = make_input_stream(doc, std::make_unique<MemorySource>(bytes));
  return document_parse_stream(doc, stream, bytes.size());
}

// A document that names its encoding is read in it, unless the user named
// the input encoding or a byte-order mark decided. Only the block already
// read in is looked at, before any of it is decoded, so the stream can
// still switch.
static void follow_declared_encoding(Document& doc, InputStream& stream) {
  const auto declared = declared_encoding(stream.buffered_bytes());
  if (!declared || declared->encoding == stream.encoding()) return;
  stream.set_encoding(declared->encoding);
  option_set_int(doc, option_input_encoding, declared->encoding);
  // Big5 and Shift_JIS characters are kept as their codes, which only an
  // output in the same encoding writes back as the same characters.
  const bool codes = declared->encoding == encoding_big5 || declared->encoding == encoding_shiftjis;
  if (codes && !doc.options.output_encoding_given) {
    option_set_int(doc, option_output_encoding, declared->encoding);
    options_apply_rules(doc);
  }
  report_declared_encoding(doc, declared->encoding, declared->kind);
}

int document_parse_stream(Document& doc, InputStream& stream, std::uint64_t expected_size) {
  doc.current_input = &stream;
  options_take_snapshot(doc);
  // Beyond a gigabyte the buffer grows as it goes (offsets are 32 bits).
  constexpr std::uint64_t largest_reserve = std::uint64_t{1} << 30;
  const bool reserves = expected_size > text_initial_size && expected_size <= largest_reserve;
  document_begin_parse(doc, reserves ? static_cast<std::size_t>(expected_size) + 1 : 0);

  doc.input_had_bom = false;
  const int bom = stream.detect_bom();
  if (bom >= 0) {
    doc.input_had_bom = true;
    stream.set_encoding(static_cast<Encoding>(bom));
    option_set_int(doc, option_input_encoding, bom);
  } else if (!doc.options.input_encoding_given) {
    follow_declared_encoding(doc, stream);
  }
  if (option_get_bool(doc, option_input_xml))
    parse_xml_document(doc);
  else
    parse_document(doc);
  check_tree_integrity(doc);
  doc.current_input = nullptr;
  return document_status(doc);
}

// ---- Clean and repair, diagnostics -----------------------------------------

// The public identifier the input declared, named by the summary.
static void remember_given_doctype(Document& doc) {
  const Node* doctype = find_doctype(doc);
  if (!doctype) return;
  const Attribute* public_id = find_attribute_by_name(*doctype, "PUBLIC");
  if (public_id && public_id->value()) doc.versions.given_doctype_id = *public_id->value();
}

// The document type, generator and XML declaration the output form asks for.
static void fix_output_form(Document& doc) {
  if (doc.root.content) {
    if (option_get_bool(doc, option_output_html) && doc.lexer && doc.versions.xhtml_input)
      discard_node(doc, find_doctype(doc));
    const bool xhtml = option_get_bool(doc, option_output_xhtml) && !option_get_bool(doc, option_output_html);
    if (xhtml)
      fix_doctype_for_xhtml(doc);
    else
      fix_doctype_for_html(doc);
    fix_xhtml_namespace(doc, xhtml);
    fix_anchor_names_and_lang(doc, doc.root.content, xhtml);
    if (option_get_bool(doc, option_ordane_mark)) add_generator_meta(doc);
  }
  if (option_get_bool(doc, option_output_xml) && option_get_bool(doc, option_add_xml_decl)) fix_xml_decl(doc);
}

// Indentation markup and presentation become structure and style.
static void clean_markup(Document& doc) {
  remove_nested_emphasis(doc, doc.root.content);
  list_to_blockquote(doc, doc.root.content);
  blockquote_to_div(doc, doc.root.content);
  if (option_get_bool(doc, option_logical_emphasis)) emphasis_to_logical(doc, doc.root.content);
  if (option_get_bool(doc, option_word_2000) && is_word_2000(doc)) {
    drop_word_sections(doc, doc.root.content);
    clean_word_2000(doc, doc.root.content);
    prune_empty_nodes(doc, doc.root.content);
  }
  if (option_get_bool(doc, option_clean) || option_get_bool(doc, option_drop_font_tags)) clean_presentation(doc);
}

static bool output_is_xml(const Document& doc) {
  return option_get_bool(doc, option_output_xml) || option_get_bool(doc, option_output_xhtml);
}

int document_clean_and_repair(Document& doc) {
  if (!option_get_bool(doc, option_input_xml)) {
    clean_markup(doc);
    // Fonts dropped or made spans can leave white space where texts meet and
    // empty elements the parser would prune when it reads the output.
    if (option_get_bool(doc, option_clean) || option_get_bool(doc, option_drop_font_tags)) settle_white_space(doc, false);
    judge_versions_by_tree(doc);
    const int output_encoding = option_get_int(doc, option_output_encoding);
    if (output_encoding != encoding_raw && output_encoding != encoding_iso2022) fix_charset_meta(doc, find_head(doc));
    check_tree_integrity(doc);
    remember_given_doctype(doc);
    fix_output_form(doc);
  }
  // Whatever the input, XML output is well-formed; what that changes is
  // reported here, before the summary counts the messages.
  if (output_is_xml(doc)) make_well_formed_xml(doc);
  return document_status(doc);
}

int document_run_diagnostics(Document& doc) {
  report_document_summary(doc);
  if (doc.error_count && !option_get_bool(doc, option_force_output)) print_errors_block_output(doc);
  if (option_get_int(doc, option_accessibility_check) != 0) run_access_checks(doc);
  return document_status(doc);
}

// ---- Save ------------------------------------------------------------------

// Nothing else writes to a document's output while it is printed, so it
// goes to the sink in whole blocks rather than line by line.
static OutputStream make_document_stream(Document& doc, std::unique_ptr<OutputSink> sink) {
  OutputStream stream(std::move(sink), static_cast<Encoding>(option_get_int(doc, option_output_encoding)),
                      option_get_int(doc, option_newline));
  stream.set_blocks(true);
  return stream;
}

int document_save_file(Document& doc, std::string_view name) {
  if (doc.error_count && option_get_bool(doc, option_write_back) && !option_get_bool(doc, option_force_output))
    return document_status(doc);
  OutputFile output;
  if (!output.open(name)) {
    report_file_error(doc, name, level_error);
    return status_cannot_open;
  }
  int status;
  {
    OutputStream stream = make_document_stream(doc, output.make_sink());
    status = document_print_tree(doc, stream);
  }
  // The file keeps its old content (or is not made) when the output could
  // not be written whole.
  if (!output.commit()) {
    report_write_error(doc, name);
    return status_cannot_open;
  }
  apply_saved_times(doc, std::string(name));
  return status;
}

// On Windows standard output is put in binary mode for the save, since the
// stream writes its own line ends; standard error stays in text mode, where
// the message stream relies on the C library for its line ends.
int document_save_stdout(Document& doc) {
  flush_standard_error();
#if defined(_WIN32)
  std::fflush(stdout);
  const int out_mode = _setmode(_fileno(stdout), _O_BINARY);
#endif
  int status;
  {
    OutputStream stream = make_document_stream(doc, std::make_unique<FileSink>(stdout));
    status = document_print_tree(doc, stream);
  }
  const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
  std::fflush(stderr);
#if defined(_WIN32)
  if (out_mode != -1) _setmode(_fileno(stdout), out_mode);
#endif
  if (written) return status;
  // The next document may find room again; this one is reported.
  std::clearerr(stdout);
  report_write_error(doc, standard_output_name);
  return document_status(doc);
}

int document_save_sink(Document& doc, std::unique_ptr<OutputSink> sink) {
  OutputStream stream = make_document_stream(doc, std::move(sink));
  return document_print_tree(doc, stream);
}

static bool should_write_bom(const Document& doc) {
  const int setting = option_get_int(doc, option_output_bom);
  return setting == value_yes || (setting == value_auto && doc.input_had_bom);
}

// Changes made to the tree for printing; they stay, so a second save of
// the same tree prints the changed tree.
static void prepare_for_printing(Document& doc) {
  bool respace = false;
  bool rewritten = false;  // characters of some text changed
  if (option_get_bool(doc, option_escape_cdata)) rewritten = cdata_to_text(doc, doc.root.content);
  if (option_get_bool(doc, option_hide_comments)) respace = remove_comments(doc, doc.root.content) || respace;
  if (option_get_bool(doc, option_clean)) {
    respace = remove_font_elements(doc, doc.root.content) || respace;
    respace = wbr_to_space(doc, doc.root.content) || respace;
  }
  const bool bare = option_get_bool(doc, option_bare);
  if (bare || (option_get_bool(doc, option_clean) && option_get_bool(doc, option_ascii_chars)))
    downgrade_typography(doc, doc.root.content);
  if (bare)
    rewritten = nbsp_to_space(doc, doc.root.content) || rewritten;
  else
    nbsp_to_space_in_pre(doc, doc.root.content);
  // What these passes took out or made spaces of leaves white space that
  // reading the output back would collapse or strip: it goes now, so the
  // output reads back as itself.
  if ((respace || rewritten) && !option_get_bool(doc, option_input_xml)) settle_white_space(doc, rewritten);
}

int document_print_tree(Document& doc, OutputStream& stream) {
  prepare_for_printing(doc);
  const bool printable = !output_is_xml(doc) || !lacks_document_element(doc);
  if (option_get_bool(doc, option_markup) && printable &&
      (!doc.error_count || option_get_bool(doc, option_force_output))) {
    if (should_write_bom(doc)) stream.put_bom();
    doc.current_output = &stream;
    if (option_get_bool(doc, option_output_xml) && !option_get_bool(doc, option_output_xhtml))
      print_xml_tree(doc, 0, 0, doc.root);
    else if (option_get_bool(doc, option_show_body_only))
      print_body_only(doc);
    else
      print_tree(doc, 0, 0, doc.root);
    flush_line(doc, 0);
    doc.current_output = nullptr;
  }
  options_restore_snapshot(doc);
  return document_status(doc);
}

}  // namespace ordane
