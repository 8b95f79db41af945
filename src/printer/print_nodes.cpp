// The node kinds that are neither elements nor text: comments, the document
// type, processing instructions, the XML declaration, CDATA and marked
// sections, and server-side code blocks.
#include "printer/printer.h"
#include "printer/print_markup.h"

namespace ordane {

// Turns each markup node that is not an element or text into characters in the line buffer of
// doc.printer. print_markup_node picks the printer by node type, and print_markup_node_in_line
// wraps it for content whose lines must stay as written. A printer adds its opening mark, lets
// print_node_text add the body in a verbatim or embedded mode, then adds the closing mark. Wrap
// points and the margin in the shared options decide where lines may break, so code that lifts the
// margin must put it back before it returns.
static std::uint32_t count_chars(std::string_view text) {
  std::uint32_t count = 0;
  // Bytes of the form 10xxxxxx continue a character and are skipped, so a two-byte letter counts
  // once. The result is compared with line_length, which counts characters too.
  for (const char byte : text)
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  return count;
}

void print_comment(PrinterDocument& doc, int indent, const Node& node) {
  mark_wrap_point(doc, indent);
  line_put_string(doc.printer, "<!--");
  print_node_text(doc, node, mode_verbatim, 0);
  line_put_string(doc.printer, "--");
  line_put(doc.printer, '>');
  // A comment with no following sibling leaves its line open, even when linebreak is set.
  if (node.linebreak && node.next) flush_line(doc, indent);
}

static void put_quoted(PrinterDocument& doc, const Attribute& identifier) {
  // Only a single quote is kept; any other delimiter, an unset one included, becomes a double
  // quote.
  const auto delimiter = static_cast<std::uint32_t>(identifier.delimiter == '\'' ? '\'' : '"');
  line_put(doc.printer, delimiter);
  line_put_text(doc, identifier.value() ? std::string_view(*identifier.value()) : std::string_view());
  line_put(doc.printer, delimiter);
}

// The system identifier goes on its own line, indented so that it ends
// where the public identifier above it ends, unless that takes too much.
static int system_identifier_indent(const PrinterDocument& doc, std::uint32_t system_length) {
  const PrintState& state = doc.printer;
  // The 3 stands for the two quotes and the closing > still to come. With 50 characters in the
  // line and a system identifier of 45, room is 2, and 2 + 45 + 2 + 1 makes 50 again.
  const std::int64_t room = static_cast<std::int64_t>(state.line_length) - system_length - 3;
  const std::int64_t spaces = state.options.indent_spaces ? state.options.indent_spaces : 2;
  if (room <= 0) return 0;
  if (static_cast<std::uint64_t>(system_length) + 2 + static_cast<std::uint64_t>(room) >= state.options.wrap) return 0;
  // With an indent step of 2, a room of 4 is used but 5 gives no indentation.
  if (room > 2 * spaces) return 0;
  return static_cast<int>(room);
}

void print_doctype(PrinterDocument& doc, int indent, const Node& node) {
  mark_wrap_point(doc, indent);
  flush_pending_line(doc, indent);
  line_put_string(doc.printer, "<!DOCTYPE ");
  mark_wrap_point(doc, indent);
  line_put_text(doc, node.element);
  const Attribute* public_id = find_attribute_by_name(node, "PUBLIC");
  const Attribute* system_id = find_attribute_by_name(node, "SYSTEM");
  if (public_id && public_id->value()) {
    line_put_string(doc.printer, " PUBLIC ");
    put_quoted(doc, *public_id);
    if (system_id && system_id->value()) {
      // The indentation is worked out before the flush runs, because it needs the length of the
      // line holding the public identifier, which the flush resets to 0.
      flush_pending_line(doc, system_identifier_indent(doc, count_chars(*system_id->value())));
      put_quoted(doc, *system_id);
    }
  } else if (system_id && system_id->value()) {
    line_put_string(doc.printer, " SYSTEM ");
    put_quoted(doc, *system_id);
  }
  if (node.content) {
    flush_pending_line(doc, indent);
    line_put(doc.printer, '[');
    print_node_text(doc, *node.content, mode_embedded, 0);
    line_put(doc.printer, ']');
  }
  // Lets the > move to the next line. At wrap 68 without indentation, a line of 67 is marked here,
  // the > makes it 68, and the flush breaks before it.
  mark_wrap_point(doc, 0);
  line_put(doc.printer, '>');
  flush_pending_line(doc, indent);
}

void print_proc_ins(PrinterDocument& doc, int indent, const Node& node, bool end_line) {
  const PrintOptions& o = doc.printer.options;
  mark_wrap_point(doc, indent);
  line_put_string(doc.printer, "<?");
  line_put_text(doc, node.element);
  print_node_text(doc, node, mode_embedded, indent);
  // XML requires ?> at the end; in other output the question mark appears only if the node is
  // marked closed.
  if (o.output_xml || o.output_xhtml || node.closed) line_put(doc.printer, '?');
  line_put(doc.printer, '>');
  if (end_line) flush_pending_line(doc, indent);
}

static bool text_ends_with(const PrinterDocument& doc, const Node& node, char c) {
  return doc.buffer && node.end > node.start && doc.buffer->text[node.end - 1] == c;
}

void print_xml_decl(PrinterDocument& doc, int indent, const Node& node) {
  PrintOptions& o = doc.printer.options;
  mark_wrap_point(doc, indent);
  {
    const WrapSuspension suspended(doc);
    const bool uppercase = o.uppercase_attributes;
    // Names in an XML declaration are case-sensitive and must be lower case. The option is
    // restored by hand below, so an early return in between would leave it off.
    o.uppercase_attributes = false;
    line_put_string(doc.printer, "<?xml");
    // XML fixes this order, so the node's own attribute order is ignored and other attributes are
    // not written.
    for (const std::string_view name : {"version", "encoding", "standalone"})
      if (const Attribute* attribute = find_attribute_by_name(node, name)) print_attribute(doc, indent, node, *attribute);
    if (!text_ends_with(doc, node, '?')) line_put(doc.printer, '?');
    line_put(doc.printer, '>');
    o.uppercase_attributes = uppercase;
  }
  flush_line(doc, indent);
}

// Server code and marked sections: the text wraps only when the kind's
// option allows it; otherwise the whole node prints with wrapping off.
static void print_wrapped_block(PrinterDocument& doc, int indent, const Node& node, std::string_view open,
                                std::string_view close, bool may_wrap) {
  PrintState& state = doc.printer;
  const std::uint32_t saved = state.options.wrap;
  if (!may_wrap) state.options.wrap = std::numeric_limits<std::uint32_t>::max();
  line_put_string(doc.printer, open);
  print_node_text(doc, node, may_wrap ? mode_embedded : mode_verbatim, indent);
  line_put_string(doc.printer, close);
  // Nothing is flushed here, so the line stays open and whatever is added next is measured against
  // the real margin.
  state.options.wrap = saved;
}

// print_attributes also calls this for code inside a tag, so no line end may be added after the
// closing mark.
void print_asp(PrinterDocument& doc, int indent, const Node& node) {
  print_wrapped_block(doc, indent, node, "<%", "%>", doc.printer.options.wrap_asp);
}

void print_jste(PrinterDocument& doc, int indent, const Node& node) {
  print_wrapped_block(doc, indent, node, "<#", "#>", doc.printer.options.wrap_jste);
}

void print_php(PrinterDocument& doc, int indent, const Node& node) {
  print_wrapped_block(doc, indent, node, "<?", "?>", doc.printer.options.wrap_php);
}

void print_section(PrinterDocument& doc, int indent, const Node& node) {
  print_wrapped_block(doc, indent, node, "<![", "]>", doc.printer.options.wrap_sections);
}

void print_cdata(PrinterDocument& doc, int indent, const Node& node, bool own_line) {
  // Zero also becomes the indentation of the line after the section, through the closing flush.
  if (!doc.printer.options.indent_cdata) indent = 0;
  if (own_line) flush_pending_line(doc, indent);
  {
    const WrapSuspension suspended(doc);
    line_put_string(doc.printer, "<![CDATA[");
    print_node_text(doc, node, mode_verbatim, indent);
    line_put_string(doc.printer, "]]>");
    // Must run while wrapping is suspended: flush_line breaks a line that reaches the margin at
    // its wrap point, which would put a newline into the section.
    if (own_line) flush_pending_line(doc, indent);
  }
}

bool print_markup_node(PrinterDocument& doc, int indent, const Node& node) {
  switch (node.type) {
    case node_doctype: print_doctype(doc, indent, node); return true;
    case node_comment: print_comment(doc, indent, node); return true;
    case node_proc_ins: print_proc_ins(doc, indent, node); return true;
    case node_cdata: print_cdata(doc, indent, node); return true;
    case node_section: print_section(doc, indent, node); return true;
    case node_asp: print_asp(doc, indent, node); return true;
    case node_jste: print_jste(doc, indent, node); return true;
    case node_php: print_php(doc, indent, node); return true;
    case node_xml_decl: print_xml_decl(doc, indent, node); return true;
    case node_root:
    case node_text:
    case node_start_tag:
    case node_end_tag:
    case node_start_end_tag:
      return false;
  }
  return false;
}

bool print_markup_node_in_line(PrinterDocument& doc, int indent, const Node& node) {
  PrintState& state = doc.printer;
  const std::uint32_t wrap_point = state.wrap_point;
  bool printed = true;
  // These two kinds are called directly because print_markup_node uses their defaults, which end
  // the line.
  if (node.type == node_proc_ins) {
    print_proc_ins(doc, indent, node, false);
  } else if (node.type == node_cdata) {
    print_cdata(doc, indent, node, false);
  } else {
    printed = print_markup_node(doc, indent, node);
  }
  // Drops the wrap points set while printing the node, so no later break falls at them. If the
  // node ended a line, the old position can exceed the new length, say 40 in a line of 10;
  // byte_offset then takes the line's end.
  state.wrap_point = wrap_point;
  return printed;
}

}  // namespace ordane
