#pragma once
// The pieces of markup both tree printers write: tags, attributes and the
// node kinds that are not elements or text. Shared by the markup and XML
// tree printers and their tests.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "printer/printer.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// The model the printers lay an element out by. A template may stand where
// inline content does, but what it holds is a fragment of its own, which
// prints as a block wherever the template stands.
inline std::uint32_t model_of(const Node* node) {
  if (!node || !node->tag) return 0;
  const std::uint32_t model = node->tag->model;
  return node->tag->id == tag_template ? model & ~std::uint32_t{model_inline} : model;
}
inline bool has_tag_id(const Node* node, TagId id) { return node && node->tag && node->tag->id == id; }
inline bool is_inline_node(const Node* node) { return model_of(node) & model_inline; }
// Indentation stops growing somewhere ordinary documents never get to, so
// that no input makes the output grow faster than itself: a thousand
// nested elements would otherwise put a thousand steps of blanks in front
// of each of their lines, and the output grow with the square of the depth.
// Content nested deeper than max_indent_levels is indented no further, and
// no line is indented past max_indent_column (a large indent-spaces, or
// the attributes of a very long element name).
inline constexpr int max_indent_levels = 100;
inline constexpr int max_indent_column = 1000;

// Indentation grown by more, up to the column limit; an indentation that is
// already past it stays where it is.
inline int add_indent(int indent, int more) {
  const long long sum = static_cast<long long>(indent) + more;
  return static_cast<int>(std::min<long long>(sum, std::max(indent, max_indent_column)));
}
// The indentation of content one level deeper than indent.
inline int nested_indent(const PrintOptions& options, int indent) {
  const int deepest = std::min(options.indent_spaces * max_indent_levels, max_indent_column);
  return static_cast<int>(std::min<long long>(static_cast<long long>(indent) + options.indent_spaces,
                                              std::max(indent, deepest)));
}

// Wrapping is suspended by lifting the margin for the lifetime of the guard.
class WrapSuspension {
 public:
  explicit WrapSuspension(PrinterDocument& doc);
  ~WrapSuspension();
  WrapSuspension(const WrapSuspension&) = delete;
  WrapSuspension& operator=(const WrapSuspension&) = delete;

 private:
  PrintState& state_;
  std::uint32_t saved_;
};

void print_start_tag(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node);
void print_end_tag(PrinterDocument& doc, const Node& node);
void print_attributes(PrinterDocument& doc, int indent, Node& node);
void print_attribute(PrinterDocument& doc, int indent, const Node& node, const Attribute& attribute);
void print_attribute_value(PrinterDocument& doc, int indent, std::string_view value, int delimiter, bool wrap, bool script);
bool content_indented(const PrinterDocument& doc, const Node& node);
int attribute_indent(const PrinterDocument& doc, const Node& node);
bool preceded_by_space(const PrinterDocument& doc, const Node* node, bool empty);
// xml:space="preserve", or an element whose content keeps its white space.
bool preserves_white_space(PrinterDocument& doc, const Node& node);
// The tag prints as preformatted content: pre and its kin, and textarea.
bool is_preformatted_tag(const Node& node);

// Sets the frame's ancestor answers from the frame below it (the node's
// parent, when the walk has one) or by walking up the tree.
void fill_frame_context(const PrinterDocument& doc, PrintFrame& frame);
// Puts a frame for the node, first child next, on the walk's stack, with its
// ancestor answers filled in.
void push_print_frame(PrinterDocument& doc, Node& node, std::uint8_t kind, std::uint32_t mode, int indent,
                      std::uint32_t child_mode, int child_indent, bool indented);

void print_comment(PrinterDocument& doc, int indent, const Node& node);
void print_doctype(PrinterDocument& doc, int indent, const Node& node);
// end_line false leaves the line open after it (inside preformatted
// content, where a line end would be new content).
void print_proc_ins(PrinterDocument& doc, int indent, const Node& node, bool end_line = true);
void print_xml_decl(PrinterDocument& doc, int indent, const Node& node);
void print_asp(PrinterDocument& doc, int indent, const Node& node);
void print_jste(PrinterDocument& doc, int indent, const Node& node);
void print_php(PrinterDocument& doc, int indent, const Node& node);
void print_section(PrinterDocument& doc, int indent, const Node& node);
// own_line false keeps the section within the line it falls in (inside
// preformatted content).
void print_cdata(PrinterDocument& doc, int indent, const Node& node, bool own_line = true);
// The node kinds above, by the node's type; false for elements and text.
bool print_markup_node(PrinterDocument& doc, int indent, const Node& node);
// The same inside preformatted or mixed content, which keeps its lines as
// written: a comment, processing instruction or CDATA section there neither
// offers a place to break the line nor starts or ends one.
bool print_markup_node_in_line(PrinterDocument& doc, int indent, const Node& node);

}  // namespace ordane
