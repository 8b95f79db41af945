// Tags and attributes: names, quoting and escaping of values, and where a
// line may break around and inside them.
#include <array>

#include "printer/printer.h"
#include "printer/print_markup.h"

namespace ordane {

WrapSuspension::WrapSuspension(PrinterDocument& doc) : state_(doc.printer), saved_(doc.printer.options.wrap) {
  state_.options.wrap = std::numeric_limits<std::uint32_t>::max();
}

WrapSuspension::~WrapSuspension() { state_.options.wrap = saved_; }

bool is_preformatted_tag(const Node& node) {
  return node.tag && (node.tag->content == content_preformatted || node.tag->id == tag_textarea);
}

// The parser's test, so that what it reads keeping the white space is
// printed keeping it, also in XML input whose elements have no tag.
bool preserves_white_space(PrinterDocument& doc, const Node& node) { return xml_preserves_space(doc, node); }

bool content_indented(const PrinterDocument& doc, const Node& node) {
  const int indent = doc.printer.options.indent;
  if (indent == value_no || has_tag_id(&node, tag_textarea)) return false;
  const std::uint32_t model = layout_model_of(&node);
  // svg and math are indented as blocks when they hold elements that are no
  // text; the text elements inside them and MathML's tokens are not.
  if ((model & model_foreign) && node.tag->content == content_foreign) {
    for (const Node* child = node.content; child; child = child->next)
      if (child->tag && !(layout_model_of(child) & model_inline)) return true;
    return false;
  }
  if ((model & model_foreign) && (model & model_inline)) return false;
  if (indent == value_auto) {
    if (node.content && (model & model_no_indent)) {
      for (const Node* child = node.content; child; child = child->next)
        if (layout_model_of(child) & model_block) return true;
      return false;
    }
    if ((model & model_heading) || has_tag_id(&node, tag_html) || has_tag_id(&node, tag_p) ||
        has_tag_id(&node, tag_title))
      return false;
  }
  if ((model & (model_field | model_object)) || has_tag_id(&node, tag_map)) return true;
  return !(model & model_inline) && node.content;
}

// The frame of the node's parent, when the walk is inside it.
static const PrintFrame* parent_frame(const PrinterDocument& doc, const Node& node) {
  const auto& frames = doc.printer.frames;
  if (frames.empty() || !node.parent || frames.back().node != node.parent) return nullptr;
  return &frames.back();
}

int attribute_indent(const PrinterDocument& doc, const Node& node) {
  const int spaces = doc.printer.options.indent_spaces;
  if (node.element.empty()) return spaces;
  if (!is_inline_node(&node)) return static_cast<int>(node.element.size()) + 2;
  const PrintFrame* frame = parent_frame(doc, node);
  const Node& holder = node.parent ? *node.parent : node;
  const bool holder_indented = frame ? frame->content_indented : content_indented(doc, holder);
  if (!holder_indented) return static_cast<int>(node.element.size()) + 2;
  const Node* block = frame ? frame->inner_block : containing_block(const_cast<Node*>(&node));
  if (!block || block->element.empty()) return spaces;
  return static_cast<int>(block->element.size()) + 2;
}

enum SpaceBefore : std::int8_t {
  space_unknown,    // no inline ancestor up to the block has a previous sibling
  space_found,
  space_not_found,
};

// The answer a previous sibling gives: text ending in white space, or a br.
static bool sibling_gives_space(const PrinterDocument& doc, const Node& previous) {
  if (previous.type == node_text && previous.end > previous.start) {
    const char last = doc.buffer->text[previous.end - 1];
    return last == ' ' || last == '\n';
  }
  return has_tag_id(&previous, tag_br);
}

// Walks up the inline ancestors to the first with a previous sibling.
static SpaceBefore space_before_walk(const PrinterDocument& doc, const Node* node) {
  for (; is_inline_node(node); node = node->parent)
    if (node->prev) return sibling_gives_space(doc, *node->prev) ? space_found : space_not_found;
  return space_unknown;
}

static SpaceBefore space_before_node(const PrinterDocument& doc, const Node& node, const PrintFrame* frame) {
  if (!is_inline_node(&node)) return space_unknown;
  if (node.prev) return sibling_gives_space(doc, *node.prev) ? space_found : space_not_found;
  if (frame) return static_cast<SpaceBefore>(frame->space_before);
  return space_before_walk(doc, node.parent);
}

// The answers from the parent's frame, or from the tree where the walk
// has none.
static void fill_frame_context_from(const PrinterDocument& doc, PrintFrame& frame, const PrintFrame* parent) {
  const Node& node = *frame.node;
  frame.content_indented = content_indented(doc, node);
  frame.space_before = doc.buffer ? space_before_node(doc, node, parent) : space_unknown;
  if (!is_inline_node(&node)) {
    frame.inner_block = &node;
  } else {
    frame.inner_block = parent ? parent->inner_block : containing_block(const_cast<Node*>(&node));
  }
}

void fill_frame_context(const PrinterDocument& doc, PrintFrame& frame) {
  fill_frame_context_from(doc, frame, parent_frame(doc, *frame.node));
}

// The frame is made in place: a push never moves the parent's frame.
void push_print_frame(PrinterDocument& doc, Node& node, std::uint8_t kind, std::uint32_t mode, int indent,
                      std::uint32_t child_mode, int child_indent, bool indented) {
  const PrintFrame* parent = parent_frame(doc, node);
  PrintFrame& frame = doc.printer.frames.emplace_back();
  frame.node = &node;
  frame.child = node.content;
  frame.mode = mode;
  frame.child_mode = child_mode;
  frame.indent = indent;
  frame.child_indent = child_indent;
  frame.kind = kind;
  frame.indented = indented;
  fill_frame_context_from(doc, frame, parent);
}

bool preceded_by_space(const PrinterDocument& doc, const Node* node, bool empty) {
  if (!doc.lexer || !is_inline_node(node)) return true;
  const SpaceBefore found = space_before_node(doc, *node, parent_frame(doc, *node));
  if (found == space_unknown) return !empty;
  return found == space_found;
}

// ---- Start and end tags ----------------------------------------------------------

// The names of svg, math and the elements inside them are case-sensitive:
// uppercase-tags and uppercase-attributes leave them as they are.
static bool keeps_name_case(const Node& node) { return layout_model_of(&node) & model_foreign; }

void print_start_tag(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node) {
  PrintState& state = doc.printer;
  const PrintOptions& o = state.options;
  const std::uint32_t model = layout_model_of(&node);
  line_put(doc.printer, '<');
  if (node.type == node_end_tag) line_put(doc.printer, '/');
  line_put_text(doc, node.element, o.uppercase_tags && !keeps_name_case(node));
  print_attributes(doc, indent, node);
  // An empty element of svg or math is self-closed in HTML too.
  if ((o.output_xml || o.output_xhtml || is_foreign_row(node.tag)) &&
      (node.type == node_start_end_tag || (model & model_empty)))
    line_put_string(doc.printer, " /");
  line_put(doc.printer, '>');
  if (mode & mode_pre) return;
  // In HTML output a self-closed empty element is written, and read back,
  // as a plain one, so the line decisions after it are a plain one's too.
  const bool plain_in_html = !o.output_xml && (model & model_empty);
  if (node.type == node_start_end_tag && !o.output_xhtml && !plain_in_html) return;

  if (line_reaches_margin(doc.printer)) wrap_if_too_long(doc, indent);
  const bool is_br = has_tag_id(&node, tag_br);
  const bool empty = model & model_empty;
  if (static_cast<std::uint64_t>(state.line_length) + static_cast<std::uint64_t>(indent > 0 ? indent : 0) < o.wrap) {
    // The line may break right after a tag that follows white space.
    if (!(mode & mode_nbsp) && (!(model & model_inline) || is_br) && preceded_by_space(doc, &node, empty))
      state.wrap_point = state.line_length;
    return;
  }
  if (!(mode & mode_nbsp) && !is_br && !preceded_by_space(doc, &node, empty)) return;
  flush_pending_line(doc, indent);
}

void print_end_tag(PrinterDocument& doc, const Node& node) {
  line_put_string(doc.printer, "</");
  line_put_text(doc, node.element, doc.printer.options.uppercase_tags && !keeps_name_case(node));
  line_put(doc.printer, '>');
}

// ---- Attributes ----------------------------------------------------------------

void print_attributes(PrinterDocument& doc, int indent, Node& node) {
  const PrintOptions& o = doc.printer.options;
  if (o.output_xml && o.add_xml_space && !find_attribute_by_name(node, "xml:space") && preserves_white_space(doc, node))
    add_attribute(doc, node, "xml:space", "preserve");
  for (const Attribute* attribute = node.attributes; attribute; attribute = attribute->next) {
    if (!attribute->name.empty()) {
      print_attribute(doc, indent, node, *attribute);
    } else if (attribute->asp()) {
      line_put(doc.printer, ' ');
      print_asp(doc, indent, *attribute->asp());
    } else if (attribute->php()) {
      line_put(doc.printer, ' ');
      print_php(doc, indent, *attribute->php());
    }
  }
}

// Whether a value may break at its blanks: event handlers follow
// wrap-script-literals, most others wrap-attributes; never in XML forms.
static bool value_may_wrap(const PrintOptions& o, const Attribute& attribute) {
  if (o.output_xml || o.output_xhtml || !attribute.spec) return false;
  if (is_event_attribute(attribute)) return o.wrap_script_literals;
  const AttributeId id = attribute.spec->id;
  if (id == attribute_content || id == attribute_value || id == attribute_alt) return false;
  return o.wrap_attributes;
}

void print_attribute(PrinterDocument& doc, int indent, const Node& node, const Attribute& attribute) {
  PrintState& state = doc.printer;
  const PrintOptions& o = state.options;
  const bool first = &attribute == node.attributes;
  const int extra = o.indent_attributes ? attribute_indent(doc, node) : 0;
  if (o.indent_attributes && (node.type == node_start_tag || node.type == node_start_end_tag) && !first) {
    indent = add_indent(indent, extra);
    flush_pending_line(doc, indent);
  }
  if (line_reaches_margin(doc.printer)) wrap_if_too_long(doc, indent);
  const bool wrap = value_may_wrap(o, attribute);
  if (!first && !mark_wrap_point(doc, indent)) {
    flush_line(doc, add_indent(indent, extra));
  } else if (state.line_length > 0) {
    line_put(doc.printer, ' ');
  }
  line_put_text(doc, attribute.name, o.uppercase_attributes && !keeps_name_case(node));
  if (line_reaches_margin(doc.printer)) wrap_if_too_long(doc, indent);
  if (attribute.value()) {
    print_attribute_value(doc, indent, *attribute.value(), attribute.delimiter, wrap, is_event_attribute(attribute));
    return;
  }
  if (o.output_xml) {
    print_attribute_value(doc, indent, is_boolean_attribute(attribute) ? std::string_view(attribute.name) : "",
                          attribute.delimiter, false, false);
    return;
  }
  if (is_boolean_attribute(attribute) || !node.tag || (node.tag->model & model_new)) {
    mark_wrap_point(doc, indent);
    return;
  }
  print_attribute_value(doc, indent, "", attribute.delimiter, true, false);
}

// The bytes of a value that go into the line as they are, one table per
// kind of value: print_char appends them unchanged in the value's mode, and
// the value loop gives them no meaning of their own (quotes, newlines, and
// blanks where the value may wrap are handled there).
using ValueRuns = std::array<bool, 256>;

constexpr ValueRuns make_value_runs(bool embedded, bool blanks_wrap) {
  ValueRuns table{};
  for (std::uint32_t c = 0; c < 128; ++c) {
    if (c == '\n' || c == '"' || c == '\'') continue;
    if (c == ' ') {
      table[c] = !blanks_wrap;
    } else {
      table[c] = embedded || is_plain_char(c);
    }
  }
  return table;
}
constexpr ValueRuns value_runs[2][2] = {
  {make_value_runs(false, false), make_value_runs(false, true)},
  {make_value_runs(true, false), make_value_runs(true, true)},
};

static bool starts_embedded_code(std::string_view value) {
  return value.starts_with("<%") || value.starts_with("<@") || value.starts_with("<?php");
}

void print_attribute_value(PrinterDocument& doc, int indent, std::string_view value, int delimiter, bool wrap, bool script) {
  PrintState& state = doc.printer;
  const PrintOptions& o = state.options;
  std::uint32_t mode = mode_attribute;
  if (!wrap) mode |= mode_pre;
  // Server code in a value is written as it stands, except in XML, where a
  // less-than sign in a value is never well-formed.
  if (starts_embedded_code(value) && !o.output_xml && !o.output_xhtml) mode |= mode_embedded;
  if (delimiter != '\'') delimiter = '"';

  line_put(doc.printer, '=');
  if (!(o.output_xml && !o.output_xhtml)) {
    mark_wrap_point(doc, indent);
    if (line_reaches_margin(doc.printer)) wrap_if_too_long(doc, indent);
  }
  line_put(doc.printer, static_cast<std::uint32_t>(delimiter));
  const int value_start = static_cast<int>(state.line_length);
  state.indent[state.slot].value_start = value_start;
  state.indent[state.slot].literal_start = -1;
  int literal = -1;
  const int other_quote = delimiter == '"' ? '\'' : '"';

  const ValueRuns& runs = value_runs[(mode & mode_embedded) ? 1 : 0][wrap ? 1 : 0];
  while (!value.empty()) {
    std::size_t run = 0;
    while (run < value.size() && runs[static_cast<unsigned char>(value[run])]) ++run;
    if (run != 0) {
      value.copy(line_reserve(state, run), run);
      state.line_size += static_cast<std::uint32_t>(run);
      state.line_length += static_cast<std::uint32_t>(run);
      value.remove_prefix(run);
      if (value.empty()) break;
    }
    std::uint32_t c = static_cast<unsigned char>(value.front());
    if (c < 0x80) {
      value.remove_prefix(1);
    } else {
      const Utf8Result decoded = utf8_decode_in_memory(value);
      value.remove_prefix(static_cast<std::size_t>(decoded.length));
      c = decoded.value;
    }
    if (wrap && c == ' ') {
      mark_attribute_wrap_point(doc, indent, value_start, literal);
      const int spaces = state.indent[0].spaces > 0 ? state.indent[0].spaces : 0;
      if (state.wrap_point != 0 && static_cast<std::uint64_t>(state.line_length) + static_cast<std::uint64_t>(spaces) >= o.wrap)
        break_attribute_at_wrap_point(doc);
    }
    if (c == static_cast<std::uint32_t>(delimiter)) {
      line_put_string(doc.printer, c == '"' ? "&quot;" : "&#39;");
    } else if (c == static_cast<std::uint32_t>(other_quote)) {
      // In an event handler the other quote opens or closes a string
      // literal, which a break must continue with a backslash.
      if (script && o.wrap_script_literals) literal = toggle_literal_start(doc);
      if (o.quote_marks) {
        line_put_string(doc.printer, c == '"' ? "&quot;" : "&#39;");
      } else {
        line_put(doc.printer, c);
      }
    } else if (c == '\n') {
      flush_line(doc, literal >= 0 ? 0 : indent);
    } else if (c == '\t' || c == '\r') {
      // Read back as it stands, a tab or carriage return in a value is white
      // space that becomes a space; as a reference it stays what it is.
      line_put_string(doc.printer, c == '\t' ? "&#9;" : "&#13;");
    } else {
      print_char(doc, c, mode);
    }
  }
  state.indent[state.slot].value_start = -1;
  state.indent[state.slot].literal_start = -1;
  line_put(doc.printer, static_cast<std::uint32_t>(delimiter));
}

}  // namespace ordane
