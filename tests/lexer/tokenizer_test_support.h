/*
 * Turns a text into lines that a test can compare as plain strings. Tokenizer joins a document to
 * an input stream, over memory or over a source that yields single bytes, and collects messages
 * through the document's filter. Its next method reads a token, has describe_token render it from
 * the document's buffer, and then frees it; all repeats this until the line is "end". Options
 * belong in the setup callback, which runs before the stream is created.
 */
#pragma once
// Helpers for the tokenizer tests: a Document reading a text through
// read_token, a one-line description of each token, and the messages it
// raised as "line:column Level: text" lines.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "io/io.h"
#include "lexer/lexer.h"

namespace ordane::testing_tokenizer {

// Delivers one byte per read, so every block boundary falls somewhere in
// the markup.
class TrickleSource final : public InputSource {
 public:
  // Keeps a view and no copy, so the text must outlive the source.
  explicit TrickleSource(std::string_view text) : text_(text) {}
  std::size_t read(unsigned char* buffer, std::size_t size) override {
    // Zero marks the end of input. The test of size also keeps the next line from writing into an
    // empty buffer.
    if (text_.empty() || size == 0) return 0;
    buffer[0] = static_cast<unsigned char>(text_.front());
    text_.remove_prefix(1);
    return 1;
  }

 private:
  std::string_view text_;
};

// Line ends, tabs and quotes are escaped so that a token stays on one line. Backslashes and bytes
// above ASCII pass through unchanged, so an escaped end tag in a script appears just as it is
// stored.
inline std::string show_text(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else if (c == '"')
      out += "\\\"";
    else
      out += c;
  }
  return out + '"';
}

inline std::string describe_attributes(const Document& doc, const Node& node) {
  std::string out;
  for (const Attribute* a = node.attributes; a; a = a->next) {
    out += " [";
    if (a->asp()) out += "asp " + show_text(text_of(*doc.buffer, *a->asp()));
    if (a->php()) out += "php " + show_text(text_of(*doc.buffer, *a->php()));
    out += a->name;
    // A missing value and an empty one are told apart: the first prints the name alone, the second
    // the name followed by ="".
    if (a->value()) {
      out += '=';
      // A double quote is the usual delimiter and is not shown. Any other comes before the quoted
      // value, so version='1.0' prints as version='"1.0", and a zero delimiter prints as 0.
      if (a->delimiter != '"') out += static_cast<char>(a->delimiter ? a->delimiter : '0');
      out += show_text(*a->value());
    }
    out += ']';
  }
  return out;
}

// "line:column kind name [attributes] "text"", one line per token.
inline std::string describe_token(const Document& doc, const Node* node) {
  // Cannot be confused with a token, since token lines begin with a position.
  if (!node) return "end";
  const std::string text = show_text(text_of(*doc.buffer, *node));
  std::string kind;
  switch (node->type) {
    case node_root: kind = "root"; break;
    case node_text: kind = "text " + text; break;
    case node_start_tag: kind = std::string(node->implicit ? "implicit " : "") + "start " + node->element; break;
    case node_start_end_tag: kind = "empty " + node->element; break;
    case node_end_tag: kind = "end " + node->element; break;
    case node_comment: kind = std::string("comment ") + text + (node->linebreak ? " linebreak" : ""); break;
    case node_doctype:
      kind = "doctype " + node->element;
      for (const Node* child = node->content; child; child = child->next)
        kind += " subset " + show_text(text_of(*doc.buffer, *child));
      break;
    case node_proc_ins: kind = "pi " + node->element + " " + text + (node->closed ? " closed" : ""); break;
    case node_cdata: kind = "cdata " + text; break;
    case node_section: kind = "section " + text; break;
    case node_asp: kind = "asp " + text; break;
    case node_jste: kind = "jste " + text; break;
    case node_php: kind = "php " + text; break;
    case node_xml_decl: kind = "xmldecl"; break;
  }
  // Empty-element tags are not marked, so an unknown name in one prints like a known name.
  if (node->type != node_text && !node->tag && (node->type == node_start_tag || node->type == node_end_tag))
    kind += " (unknown)";
  return std::to_string(node->line) + ":" + std::to_string(node->column) + " " + kind +
         describe_attributes(doc, *node);
}

// One document reading one text.
struct Tokenizer {
  explicit Tokenizer(std::string_view input, bool trickle = false,
                     const std::function<void(Document&)>& setup = {}) {
    document_begin_parse(doc);
    if (setup) setup(doc);
    // The filter captures this, so a Tokenizer must stay where it was constructed. Messages raised
    // during setup come too early to be collected.
    doc.message_filter = [this](DiagnosticsDocument&, MessageLevel level, int line, int column, std::string_view body) {
      messages += std::to_string(line) + ":" + std::to_string(column) + " " +
                  std::string(message_level_prefix(level)) + std::string(body) + "\n";
      return false;
    };
    std::unique_ptr<InputSource> source;
    if (trickle)
      source = std::make_unique<TrickleSource>(input);
    else
      source = std::make_unique<MemorySource>(input);
    // The tab size is read after setup has run, so a test can change it there.
    stream = std::make_unique<InputStream>(std::move(source), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    doc.current_input = stream.get();
  }
  // The stream is destroyed before the document, because it is declared after it. Clearing the
  // pointer first keeps the document from holding a dangling one.
  ~Tokenizer() { doc.current_input = nullptr; }

  // Reads one token, describes it and frees it (the caller owns tokens).
  std::string next(LexMode mode) {
    Node* node = read_token(doc, mode);
    std::string line = describe_token(doc, node);
    // A token that has been pushed back still belongs to the lexer, which will return it again, so
    // freeing it here would leave the lexer with a dead node.
    if (node && !(doc.lexer->pushed && doc.lexer->token == node)) free_node(doc, node);
    return line;
  }

  // Every token up to the end, one line each, in one mode.
  std::string all(LexMode mode) {
    std::string out;
    // The bound makes a tokenizer that never finishes fail the comparison instead of hanging the
    // test.
    for (int i = 0; i < 10000; ++i) {
      const std::string line = next(mode);
      if (line == "end") break;
      out += line + "\n";
    }
    return out;
  }

  Document doc;
  std::unique_ptr<InputStream> stream;
  std::string messages;
};

}  // namespace ordane::testing_tokenizer
