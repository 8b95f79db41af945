#pragma once
// Markup from memory through the real parser and the cleaning passes. The
// tree comes back as a picture: an element is its name, its attributes in
// brackets and its children in parentheses; text is in single quotes.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "clean/clean.h"
#include "config/config.h"
#include "document/document.h"
#include "io/io.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace ordane::clean_testing {

struct Setting {
  OptionId id;
  int value;
};

// One document, for a test or for one case of a table.
class CleanRun {
 public:
  CleanRun() : owner(document_create()), doc(*owner) {
    doc.message_filter = [](DiagnosticsDocument&, MessageLevel, int, int, std::string_view) { return false; };
  }

  void set(OptionId id, int value) { option_set_int(doc, id, value); }
  void set(std::initializer_list<Setting> settings) {
    for (const Setting& setting : settings) set(setting.id, setting.value);
  }

  // Parses the markup as the body of a document with a document type and a
  // title, without cleaning it.
  void parse(std::string_view body) {
    const std::string markup = std::string(prologue) + std::string(body);
    InputStream stream(std::make_unique<MemorySource>(markup), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    document_parse_stream(doc, stream);
  }

  // Parses and runs the whole clean-and-repair step; the body's picture.
  std::string clean(std::string_view body) {
    parse(body);
    document_clean_and_repair(doc);
    EXPECT_TRUE(check_tree_links(doc.root));
    return body_picture();
  }

  // Parses and runs only the presentation conversion, so that with clean
  // off the declarations show in style attributes as they were made.
  std::string convert(std::string_view body) {
    parse(body);
    clean_presentation(doc);
    EXPECT_TRUE(check_tree_links(doc.root));
    return body_picture();
  }

  std::string body_picture() const {
    const Node* body = find_body(doc);
    return body ? picture(*body) : "no body";
  }

  // The text of the last style element in the head, or "(none)".
  std::string style_text() const {
    const Node* head = find_head(doc);
    const Node* style = nullptr;
    for (const Node* child = head ? static_cast<const Node*>(head->content) : nullptr; child; child = child->next)
      if (child->element == "style") style = child;
    if (!style) return "(none)";
    return style->content ? std::string(text_of(*doc.buffer, *style->content)) : "";
  }

  std::string picture(const Node& node) const {
    std::string out;
    for (const Node* child = node.content; child; child = child->next) {
      if (!out.empty()) out += ' ';
      out += describe(*child);
      if (child->content) out += "(" + picture(*child) + ")";
    }
    return out;
  }

  static constexpr std::string_view prologue =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"><title>t</title>";

  std::unique_ptr<Document> owner;
  Document& doc;

 private:
  std::string describe(const Node& node) const {
    if (node.type == node_text) return "'" + std::string(text_of(*doc.buffer, node)) + "'";
    if (!is_element(&node)) return "#" + std::to_string(node.type);
    std::string out(node.element);
    if (!node.attributes) return out;
    out += '[';
    for (const Attribute* attribute = node.attributes; attribute; attribute = attribute->next) {
      if (attribute != node.attributes) out += ' ';
      out += attribute->name;
      if (attribute->value()) out += "=\"" + std::string(*attribute->value()) + "\"";
    }
    return out + ']';
  }
};

class CleanTest : public ::testing::Test, public CleanRun {};

// One row of a table of cases: options and body markup in, the picture of
// the body and the text of the generated style element out.
struct CleanCase {
  const char* name;
  const char* input;
  const char* body;
  const char* style = "(none)";
  std::initializer_list<Setting> options = {};
};

}  // namespace ordane::clean_testing
