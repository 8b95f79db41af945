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
    InputStream stream(std::make_unique<MemorySource>(markup), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    document_parse_stream(doc, stream);
    doc.message_sink->flush();
    return bytes->bytes();
  }

  void set(OptionId id, int value) { option_set_int(doc, id, value); }

  // Parses markup as the content of a body that a document type and a
  // title precede, so only the markup's own repairs are reported; the
  // markup starts on line 2.
  Parsed parse_body(std::string_view markup) {
    std::string messages = run(std::string(body_prologue) + std::string(markup));
    return {body_shape(), std::move(messages)};
  }

  static constexpr std::string_view body_prologue =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><title>t</title><body>\n";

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
      return "'" + std::string(text_of(*doc.buffer, node)) + "'";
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

struct OptionSetting {
  OptionId id;
  int value;
};

// One row of a table of cases: options and markup in, the picture (of the
// body or of the whole tree) and the message lines out.
struct ParseCase {
  const char* name;
  const char* input;
  const char* tree;
  const char* messages;
  std::initializer_list<OptionSetting> options = {};
};

// A document of its own for each case of a table.
class CaseRunner : public ParseTest {
  void TestBody() override {}
};

// Runs each case in a fresh document; body_only parses the markup with
// parse_body and compares the body's picture.
inline void check_cases(std::initializer_list<ParseCase> cases, bool body_only) {
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.name);
    CaseRunner test;
    for (const OptionSetting& setting : c.options) test.set(setting.id, setting.value);
    const Parsed parsed = body_only ? test.parse_body(c.input) : test.parse(c.input);
    EXPECT_EQ(parsed.tree, c.tree);
    EXPECT_EQ(parsed.messages, c.messages);
    EXPECT_TRUE(check_tree_links(test.doc.root));
  }
}

}  // namespace ordane::parse_testing
