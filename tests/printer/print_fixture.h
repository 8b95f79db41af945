#pragma once
// Trees built by hand for the printer tests, and the text a printer makes
// of them.
//
// build() reads a strict markup notation into the tree below the root:
// "<p a=\"1\" b='2' c>" opens an element (which must be closed by "</p>"
// unless its tag is empty), "<x/>" is a self-closed element, "<!--c-->" a
// comment and "<?t text?>" a processing instruction; everything else is a
// text node, in which "&lt;", "&gt;" and "&amp;" stand for "<", ">", "&".
// Nothing is inferred and no white space is changed.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/config.h"
#include "document/document.h"
#include "printer/printer.h"

namespace ordane {

inline void append_child(Node& parent, Node* child) {
  child->parent = &parent;
  child->prev = parent.last;
  child->next = nullptr;
  if (parent.last) {
    parent.last->next = child;
  } else {
    parent.content = child;
  }
  parent.last = child;
}

class PrintFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_ = document_create();
    document_begin_parse(*doc_);
  }

  void set(OptionId id, std::int32_t value) { option_set_int(*doc_, id, value); }

  Node* text(std::string_view content) { return new_literal_text_node(*doc_, content); }

  // A markup node of the type whose text range holds the content.
  Node* markup(NodeType type, std::string_view content) {
    Node* node = text(content);
    node->type = type;
    return node;
  }

  Node* element(std::string_view name, NodeType type = node_start_tag) { return new_tag_node(*doc_, type, name); }

  void attribute(Node* node, std::string_view name, std::optional<std::string_view> value, int delimiter = '"') {
    append_attribute(*node, make_attribute(*doc_, name, value, delimiter));
  }

  // Reads the notation into children of parent (the root by default).
  void build(std::string_view source, Node* parent = nullptr) {
    std::vector<Node*> open{parent ? parent : &doc_->root};
    std::size_t i = 0;
    while (i < source.size()) {
      if (source.compare(i, 4, "<!--") == 0) {
        const std::size_t end = source.find("-->", i + 4);
        append_child(*open.back(), markup(node_comment, source.substr(i + 4, end - i - 4)));
        i = end + 3;
      } else if (source.compare(i, 2, "<?") == 0) {
        const std::size_t end = source.find("?>", i);
        const std::size_t name_end = source.find(' ', i);
        const std::size_t split = name_end < end ? name_end : end;
        Node* node = markup(node_proc_ins, source.substr(split, end - split));
        set_element_name(*node, source.substr(i + 2, split - i - 2));
        node->closed = true;
        append_child(*open.back(), node);
        i = end + 2;
      } else if (source.compare(i, 2, "</") == 0) {
        open.pop_back();
        i = source.find('>', i) + 1;
      } else if (source[i] == '<') {
        i = read_tag(source, i + 1, open);
      } else {
        std::size_t end = source.find('<', i);
        if (end == std::string_view::npos) end = source.size();
        append_child(*open.back(), text(unescape(source.substr(i, end - i))));
        i = end;
      }
    }
  }

  std::string print_markup() { return run([&] { print_tree(*doc_, 0, 0, doc_->root); }); }
  std::string print_body() { return run([&] { print_body_only(*doc_); }); }
  std::string print_xml() { return run([&] { print_xml_tree(*doc_, 0, 0, doc_->root); }); }

  // Runs a printer into a fresh stream in the configured output encoding;
  // printing ends with flush_line(0) as a save does.
  template <typename Printer>
  std::string run(Printer printer) {
    const auto encoding = static_cast<Encoding>(option_get_int(*doc_, option_output_encoding));
    OutputStream stream(std::make_unique<StringSink>(), encoding, newline_lf);
    doc_->current_output = &stream;
    printer();
    flush_line(*doc_, 0);
    doc_->current_output = nullptr;
    return static_cast<StringSink&>(stream.sink()).bytes();
  }

  std::unique_ptr<Document> doc_;

 private:
  static std::string unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 4, "&lt;") == 0) { out += '<'; i += 3; continue; }
      if (text.compare(i, 4, "&gt;") == 0) { out += '>'; i += 3; continue; }
      if (text.compare(i, 5, "&amp;") == 0) { out += '&'; i += 4; continue; }
      out += text[i];
    }
    return out;
  }

  std::size_t read_tag(std::string_view source, std::size_t i, std::vector<Node*>& open) {
    std::size_t end = i;
    while (end < source.size() && source[end] != ' ' && source[end] != '>' && source[end] != '/') ++end;
    Node* node = element(source.substr(i, end - i));
    i = end;
    for (;;) {
      while (source[i] == ' ') ++i;
      if (source[i] == '>') { ++i; break; }
      if (source[i] == '/') { node->type = node_start_end_tag; i += 2; break; }
      std::size_t name_end = i;
      while (source[name_end] != '=' && source[name_end] != ' ' && source[name_end] != '>' && source[name_end] != '/')
        ++name_end;
      const std::string_view name = source.substr(i, name_end - i);
      i = name_end;
      if (source[i] != '=') {
        attribute(node, name, std::nullopt);
        continue;
      }
      const char delimiter = source[i + 1];
      const std::size_t value_end = source.find(delimiter, i + 2);
      attribute(node, name, unescape(source.substr(i + 2, value_end - i - 2)), delimiter);
      i = value_end + 1;
    }
    append_child(*open.back(), node);
    const bool empty = node->tag && (node->tag->model & model_empty);
    if (node->type == node_start_tag && !empty) open.push_back(node);
    return i;
  }
};

}  // namespace ordane
