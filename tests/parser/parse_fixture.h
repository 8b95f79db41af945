#pragma once
// Parsing markup from memory for the parser tests: the tree comes back as a
// compact picture and the messages as the exact lines a run would write.
//
// The picture: an element is its name, followed by its children in
// parentheses; text is in single quotes; a comment is "!--", a doctype
// "!doctype". Elements the repair inferred carry no mark: the messages say
// which they are.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "config/config.h"
#include "document/document.h"
#include "io/io.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace ordane::parse_testing {

struct Parsed {
  std::string tree;
  std::string messages;
};

class ParseTest : public ::testing::Test {
 public:
  ParseTest() : owner(document_create()), doc(*owner) {}

  // Parses markup as an HTML document (or XML with input-xml set).
  Parsed parse(std::string_view markup) {
    std::string messages = run(markup);
    return {shape(doc.root), std::move(messages)};
  }

  // Parses without drawing the tree; returns the messages.
  std::string run(std::string_view markup) {
    auto sink = std::make_unique<StringSink>();
    StringSink* bytes = sink.get();
    doc.owned_sink = std::make_unique<OutputStream>(std::move(sink), encoding_utf8, 0);
    doc.message_sink = doc.owned_sink.get();
    InputStream stream(doc, std::make_unique<MemorySource>(markup), encoding_utf8);
    document_parse_stream(doc, stream);
    doc.message_sink->flush();
    return bytes->bytes();
  }

  void set(OptionId id, int value) { option_set_int(doc, id, value); }

  std::string shape(const Node& node) const {
    std::string out;
    for (const Node* child = node.content; child; child = child->next) {
      if (!out.empty()) out += ' ';
      out += describe(*child);
      if (child->content) out += "(" + shape(*child) + ")";
    }
    return out;
  }

  // The picture of the body's content (or of the frameset's document).
  std::string body_shape() { return find_body(doc) ? shape(*find_body(doc)) : "no body"; }

  std::unique_ptr<Document> owner;
  Document& doc;

 private:
  std::string describe(const Node& node) const {
    switch (node.type) {
    case node_text:
      return "'" + std::string(text_of(*doc.lexer, node)) + "'";
    case node_start_tag:
    case node_start_end_tag:
      return node.element;
    case node_doctype:
      return "!doctype";
    case node_comment:
      return "!--";
    case node_xml_decl:
      return "?xml";
    case node_proc_ins:
      return "?" + node.element;
    default:
      return "#" + std::to_string(node.type);
    }
  }
};

// One row of a table of cases: markup in, body picture and messages out.
struct BodyCase {
  const char* name;
  const char* input;
  const char* body;
  const char* messages;
};

}  // namespace ordane::parse_testing
