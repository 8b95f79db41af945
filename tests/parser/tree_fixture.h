#pragma once
// Small hand-built trees for the tree-editing tests: elements of the real
// tag table, literal text, a compact picture of a tree to compare, and the
// message bodies reported while a test ran.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "lexer/lexer.h"
#include "parser/parser.h"
#include "parser/parser.h"
#include "vocabulary/vocabulary.h"

namespace ordane::tree_testing {

class TreeTest : public ::testing::Test {
 public:
  TreeTest() : owner(document_create()), doc(*owner) {
    document_begin_parse(doc);
    doc.message_filter = [this](DiagnosticsDocument&, MessageLevel, int, int, std::string_view body) {
      messages.emplace_back(body);
      return false;
    };
  }

  // An element of the built-in tag as if written in the source, holding the
  // children in order.
  Node* element(int tag_id, std::initializer_list<Node*> children = {}) {
    Node* node = new_inferred_node(doc, tag_id);
    node->implicit = false;
    for (Node* child : children) append_child(*node, child);
    return node;
  }
  Node* text(std::string_view content) { return new_literal_text_node(doc, content); }
  Node* markup(NodeType type) {
    Node* node = new_node(doc);
    node->type = type;
    return node;
  }
  // Appends the nodes to the document's root.
  void put(std::initializer_list<Node*> nodes) {
    for (Node* node : nodes) append_child(doc.root, node);
  }

  // The children of node: an element as its name followed by its children
  // in parentheses, text in single quotes, other nodes by their kind.
  std::string shape(const Node& node) const {
    std::string out;
    for (const Node* child = node.content; child; child = child->next) {
      if (!out.empty()) out += ' ';
      out += describe(*child);
      if (child->content) out += "(" + shape(*child) + ")";
    }
    return out;
  }
  std::string tree() const { return shape(doc.root); }

  std::string reported() const {
    std::string out;
    for (const std::string& message : messages) out += message + "\n";
    return out;
  }

  std::unique_ptr<Document> owner;
  Document& doc;
  std::vector<std::string> messages;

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
      return "?pi";
    default:
      return "#" + std::to_string(node.type);
    }
  }
};

}  // namespace ordane::tree_testing
