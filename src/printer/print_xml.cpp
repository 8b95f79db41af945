// The XML tree printer. It knows no element classes: an element holds mixed
// content (some text child), element-only content, or nothing, and keeps
// its white space where xml:space or the element asks for it.
//
// Like the markup printer it walks the tree with an explicit stack of
// frames, so any depth prints without deep recursion.
#include "printer/printer.h"
#include "printer/print_markup.h"

namespace ordane {

enum XmlFrameKind : std::uint8_t {
  xml_root,      // children as they are
  xml_mixed,     // children follow the start tag on its line
  xml_elements,  // children on lines of their own
};

static bool has_text_child(const Node& node) {
  for (const Node* child = node.content; child; child = child->next)
    if (child->type == node_text) return true;
  return false;
}

static bool begins_with_line_break(const PrinterDocument& doc, const Node* node) {
  if (!doc.lexer || !node || node->type != node_text || node->start >= node->end) return false;
  return doc.buffer->text[node->start] == '\n';
}

static void push_xml_frame(PrinterDocument& doc, Node& node, XmlFrameKind kind, std::uint32_t mode, int indent,
                           int child_indent) {
  push_print_frame(doc, node, kind, mode, indent, mode, child_indent, false);
}

// In mixed content every character is content: a line break before a
// child element or comment would be read back as white space in the text,
// so they follow on the line (wrapping still breaks it at blanks).
static void enter_xml_element(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node, bool in_mixed) {
  if ((layout_model_of(&node) & model_empty) || node.type == node_start_end_tag) {
    if (!in_mixed) flush_pending_line(doc, indent);
    print_start_tag(doc, mode, indent, node);
    return;
  }
  bool mixed = has_text_child(node);
  int child_indent = mixed ? indent : nested_indent(doc.printer.options, indent);
  // The line before the start tag still ends at the parent's indentation,
  // so the start tag stands where a sibling would.
  if (!in_mixed) flush_pending_line(doc, indent);
  // Content that keeps its white space, and all that lies inside it, prints
  // as it stands: any line break or indentation added would become part of
  // it, and grow with every pass.
  std::uint32_t child_mode = mode;
  const bool starts_preserving = !(mode & mode_pre) && preserves_white_space(doc, node);
  if (starts_preserving || (mode & mode_pre)) {
    child_indent = 0;
    mixed = true;
    child_mode |= mode_pre;
  }
  // A line break after the start tag would fall into that content too.
  print_start_tag(doc, child_mode, indent, node);
  if (!mixed && node.content) flush_line(doc, child_indent);
  // Read outside such content, a start tag takes the line break right after
  // it; content that begins with one gets it written twice, so it keeps it.
  if (starts_preserving && begins_with_line_break(doc, node.content)) flush_line(doc, 0);
  push_print_frame(doc, node, mixed ? xml_mixed : xml_elements, mode, indent, child_mode, child_indent, false);
}

static void enter_xml_node(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node, bool in_mixed) {
  switch (node.type) {
    case node_root:
      push_xml_frame(doc, node, xml_root, mode, indent, indent);
      return;
    case node_comment:
      if (in_mixed) {
        print_markup_node_in_line(doc, indent, node);
        return;
      }
      flush_pending_line(doc, indent);  // a comment starts a line outside mixed content
      print_comment(doc, indent, node);
      return;
    case node_text:
      print_node_text(doc, node, mode, indent);
      return;
    case node_doctype:
    case node_proc_ins:
    case node_cdata:
    case node_section:
    case node_asp:
    case node_jste:
    case node_php:
    case node_xml_decl:
      if (in_mixed) {
        print_markup_node_in_line(doc, indent, node);
      } else {
        print_markup_node(doc, indent, node);
      }
      return;
    case node_start_tag:
    case node_end_tag:
    case node_start_end_tag:
      enter_xml_element(doc, mode, indent, node, in_mixed);
      return;
  }
}

static void leave_xml_node(PrinterDocument& doc, const PrintFrame& frame) {
  if (frame.kind == xml_root) return;
  if (frame.kind == xml_elements && frame.node->content) flush_pending_line(doc, frame.indent);
  print_end_tag(doc, *frame.node);
}

void print_xml_tree(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node) {
  load_print_options(doc);
  auto& frames = doc.printer.frames;
  const std::size_t base = frames.size();
  enter_xml_node(doc, mode, indent, node, false);
  while (frames.size() > base) {
    PrintFrame& frame = frames.back();
    if (Node* child = frame.child) {
      frame.child = child->next;
      const std::uint32_t child_mode = frame.child_mode;
      const int child_indent = frame.child_indent;
      const bool in_mixed = frame.kind == xml_mixed;
      enter_xml_node(doc, child_mode, child_indent, *child, in_mixed);
      continue;
    }
    const PrintFrame done = frame;
    frames.pop_back();
    leave_xml_node(doc, done);
  }
}

}  // namespace ordane
