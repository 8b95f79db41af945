// The markup tree printer (HTML and XHTML): where lines break around each
// class of element and how far its content is indented.
//
// The tree is walked with an explicit stack of frames, so its depth is not
// bounded by the call stack. Entering an element writes everything up to its
// content and pushes a frame; the frame says how the children print (mode
// and indentation) and what follows them; leaving it writes the rest.
#include "printer/printer.h"
#include "printer/print_markup.h"

namespace ordane {

enum MarkupFrameKind : std::uint8_t {
  markup_root,      // the root: children as they are
  markup_pre,       // pre, textarea and their kin
  markup_script,    // script and style
  markup_inline,
  markup_nobr,      // a nobr that clean removes: children only
  markup_block,
};

static void push_frame(PrinterDocument& doc, Node& node, MarkupFrameKind kind, std::uint32_t mode, int indent,
                       std::uint32_t child_mode, int child_indent, bool indented) {
  push_print_frame(doc, node, kind, mode, indent, child_mode, child_indent, indented);
}

static bool is_first_child(const Node& node) { return !node.prev; }

static bool has_text_child(const Node& node) {
  for (const Node* child = node.content; child; child = child->next)
    if (child->type == node_text) return true;
  return false;
}

static bool has_head_ancestor(const Node& node) {
  for (const Node* ancestor = node.parent; ancestor; ancestor = ancestor->parent)
    if (has_tag_id(ancestor, tag_head)) return true;
  return false;
}

// html, head, body, frameset, noframes and the head elements but title
// take their own lines around their start and end tags.
static bool is_structure_tag(const Node& node) {
  const std::uint32_t model = layout_model_of(&node);
  if (model & model_html) return true;
  if (has_tag_id(&node, tag_noframes)) return true;
  return (model & model_head) && !has_tag_id(&node, tag_title);
}

// ---- Empty elements ------------------------------------------------------------

static void print_empty_element(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node) {
  const PrintOptions& o = doc.printer.options;
  if (!is_inline_node(&node)) flush_pending_line(doc, indent);
  const bool is_br = has_tag_id(&node, tag_br);
  if (is_br && node.prev && !has_tag_id(node.prev, tag_br) && !(mode & mode_pre) && o.break_before_br)
    flush_line(doc, indent);
  if (has_tag_id(&node, tag_hr) && o.vertical_space && !is_first_child(node)) flush_line(doc, indent);
  print_start_tag(doc, mode, indent, node);
  // An empty element of svg or math that is no text ends its line as a
  // block would.
  if (is_foreign_row(node.tag) && !is_inline_node(&node)) {
    if (o.indent == value_no) flush_line(doc, indent);
    return;
  }
  if (!node.next) return;
  if (has_tag_id(&node, tag_param) || has_tag_id(&node, tag_area)) {
    flush_pending_line(doc, indent);
  } else if ((is_br && !(mode & mode_pre)) || has_tag_id(&node, tag_hr)) {
    flush_line(doc, indent);
  } else if (is_br && node.linebreak) {
    flush_line(doc, 0);  // the line break that followed it in preformatted text
  }
}

// ---- Preformatted content ------------------------------------------------------

// A textarea stands inline: a line break before or after it would be read
// back as a space the document did not have, so only the content of the
// block ones (pre and its kin) is set off by line breaks around the element.
static void enter_preformatted(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node) {
  if (!is_inline_node(&node)) {
    flush_pending_line(doc, indent);
    if (doc.printer.options.vertical_space && !is_first_child(node)) flush_line(doc, indent);
  }
  print_start_tag(doc, mode, indent, node);
  // A start tag that reached the margin has ended its line already; a
  // second line end would add an empty first line to the content.
  flush_pending_line(doc, 0);
  push_frame(doc, node, markup_pre, mode, indent, mode | mode_pre | mode_nbsp, 0, false);
}

static void leave_preformatted(PrinterDocument& doc, const PrintFrame& frame) {
  flush_pending_line(doc, 0);
  print_end_tag(doc, *frame.node);
  if (doc.printer.options.indent == value_no && frame.node->next && !is_inline_node(frame.node))
    flush_line(doc, frame.indent);
}

// ---- Script and style ----------------------------------------------------------

struct CommentMarkers {
  std::string_view before, after;
};

// In XHTML the content is wrapped in a CDATA section hidden from the
// script or style language behind its own comment syntax.
static CommentMarkers comment_markers_for(const Node& node) {
  const Attribute* type = find_attribute(node, attribute_type);
  if (!type) type = find_attribute_by_name(node, "type");
  if (!type || !type->value()) return {};
  if (equals_nocase(*type->value(), "text/javascript")) return {"//", ""};
  if (equals_nocase(*type->value(), "text/css")) return {"/*", "*/"};
  if (equals_nocase(*type->value(), "text/vbscript")) return {"'", ""};
  return {};
}

// Text that XML reads as it stands: outside its CDATA sections and
// comments no ampersand, less-than sign or "]]>", and every section and
// comment closed (a comment without "--" inside).
static bool is_character_data(std::string_view text) {
  constexpr std::string_view section = "<![CDATA[";
  constexpr std::string_view comment = "<!--";
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("]]>") || rest.front() == '&') return false;
    if (rest.front() != '<') continue;
    if (rest.starts_with(section)) {
      const std::size_t end = rest.find("]]>", section.size());
      if (end == std::string_view::npos) return false;
      at += end + 2;
    } else if (rest.starts_with(comment)) {
      const std::size_t end = rest.find("--", comment.size());
      if (end == std::string_view::npos || rest.substr(end, 3) != "-->") return false;
      at += end + 2;
    } else {
      return false;
    }
  }
  return true;
}

// Script text that wraps itself in a CDATA section, which XHTML output then
// keeps as written; text that merely mentions one is wrapped like any other.
static bool holds_cdata_section(const PrinterDocument& doc, const Node& node) {
  const Node* first = node.content;
  if (!doc.buffer || !first || first->type != node_text) return false;
  const std::string_view text = text_of(*doc.buffer, *first);
  if (text.find("<![CDATA[") == std::string_view::npos) return false;
  return !doc.printer.options.output_xhtml || is_character_data(text);
}

// The text ends with a newline and nothing but blanks after it.
static bool ends_with_line_end(const PrinterDocument& doc, const Node* node) {
  if (!doc.buffer || !node || node->type != node_text) return false;
  std::string_view text = text_of(*doc.buffer, *node);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return !text.empty() && text.back() == '\n';
}

static bool ended_comment_line(const Node* node) { return node && node->type == node_comment && node->linebreak; }

static void enter_script_style(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node) {
  // In the head it starts a line of its own. A comment before it that was
  // followed by a line break has ended the line already: read back, every
  // comment written before such an element is, so ending the line again
  // would add an empty one on each pass.
  if (has_head_ancestor(node)) {
    if (ended_comment_line(node.prev))
      flush_pending_line(doc, 0);
    else
      flush_line(doc, 0);
  }
  print_start_tag(doc, mode, 0, node);
  flush_line(doc, 0);
  const bool cdata_found = holds_cdata_section(doc, node);
  if (doc.printer.options.output_xhtml && node.content && !cdata_found) {
    const CommentMarkers markers = comment_markers_for(node);
    const WrapSuspension suspended(doc);
    line_put_string(doc.printer, markers.before);
    line_put_string(doc.printer, "<![CDATA[");
    line_put_string(doc.printer, markers.after);
    flush_pending_line(doc, 0);
    doc.printer.in_added_cdata = true;
  }
  push_frame(doc, node, markup_script, mode, indent, mode, 0, false);
  doc.printer.frames.back().cdata_found = cdata_found;
}

static void leave_script_style(PrinterDocument& doc, const PrintFrame& frame) {
  PrintState& state = doc.printer;
  const Node& node = *frame.node;
  state.in_added_cdata = false;
  if (!node.content || !ends_with_line_end(doc, node.last)) flush_pending_line(doc, 0);
  if (state.options.output_xhtml && node.content && !frame.cdata_found) {
    const CommentMarkers markers = comment_markers_for(node);
    {
      const WrapSuspension suspended(doc);
      line_put_string(doc.printer, markers.before);
      line_put_string(doc.printer, "]]>");
      line_put_string(doc.printer, markers.after);
    }
    flush_pending_line(doc, 0);
  }
  if (node.content && state.indent[0].spaces != 0) state.indent[0].spaces = 0;
  print_end_tag(doc, node);
  if (state.options.indent == value_no && node.next && !is_inline_node(&node) && node.type != node_text)
    flush_line(doc, 0);
}

// ---- Inline elements -----------------------------------------------------------

static void enter_inline(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node) {
  const PrintOptions& o = doc.printer.options;
  if (o.clean && has_tag_id(&node, tag_nobr)) {
    push_frame(doc, node, markup_nobr, mode, indent, mode | mode_nbsp, indent, false);
    return;
  }
  print_start_tag(doc, mode, indent, node);
  const bool indented = content_indented(doc, node);
  const int child_indent = indented ? nested_indent(o, indent) : indent;
  if (indented) flush_pending_line(doc, child_indent);
  push_frame(doc, node, markup_inline, mode, indent, mode, child_indent, indented);
}

static void leave_inline(PrinterDocument& doc, const PrintFrame& frame) {
  if (frame.indented) flush_pending_line(doc, frame.indent);
  print_end_tag(doc, *frame.node);
}

// ---- Other elements ------------------------------------------------------------

static void enter_block(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node) {
  const PrintOptions& o = doc.printer.options;
  const bool indented = content_indented(doc, node);
  const int child_indent = indented ? nested_indent(o, indent) : indent;
  if (o.vertical_space && node.parent && !is_first_child(node) && !has_tag_id(&node, tag_html))
    flush_line(doc, indent);
  flush_pending_line(doc, indent);
  if (o.indent == value_auto && node.prev) flush_line(doc, indent);  // an empty line between sibling blocks

  const bool omit_start = o.hide_endtags && (layout_model_of(&node) & model_omit_start) && !node.attributes;
  if (!omit_start) {
    print_start_tag(doc, mode, indent, node);
    if (indented) {
      const bool item_with_text = has_tag_id(&node, tag_li) && node.content && node.content->type == node_text;
      if (!item_with_text) flush_pending_line(doc, child_indent);
    } else if (is_structure_tag(node)) {
      flush_line(doc, child_indent);
    }
  }
  push_frame(doc, node, markup_block, mode, indent, mode, child_indent, indented);
}

// Without indentation a block that follows text still starts its own line.
static void before_block_child(PrinterDocument& doc, const PrintFrame& frame, const Node& child) {
  if (doc.printer.options.indent != value_no) return;
  if (child.tag && !(layout_model_of(&child) & model_inline) && child.prev && child.prev->type == node_text)
    flush_line(doc, frame.child_indent);
}

static void leave_block(PrinterDocument& doc, const PrintFrame& frame) {
  const PrintOptions& o = doc.printer.options;
  const Node& node = *frame.node;
  const int indent = frame.indent;
  const std::uint32_t model = layout_model_of(&node);
  const bool omit_end = o.hide_endtags && (model & model_opt_end);
  if (frame.indented) {
    flush_pending_line(doc, indent);
    if (!omit_end) print_end_tag(doc, node);
  } else if (!omit_end) {
    if (!o.hide_endtags && is_structure_tag(node)) {
      flush_pending_line(doc, indent);
    } else if (o.vertical_space && !has_text_child(node)) {
      flush_line(doc, indent);
    }
    print_end_tag(doc, node);
  }

  if (o.indent != value_no || o.hide_endtags || has_tag_id(&node, tag_html)) {
    if (!o.vertical_space) return;
  } else if (!o.vertical_space) {
    flush_line(doc, indent);
    return;
  }
  if (node.next && (model & (model_block | model_list | model_deflist | model_table))) flush_line(doc, indent);
}

// ---- Dispatch ------------------------------------------------------------------

static void enter_element(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node) {
  const PrintOptions& o = doc.printer.options;
  const std::uint32_t model = layout_model_of(&node);
  if (is_foreign_row(node.tag) && !node.content) node.type = node_start_end_tag;
  if ((model & model_empty) || (node.type == node_start_end_tag && !o.output_xhtml && !node.tag) ||
      (node.type == node_start_end_tag && is_foreign_row(node.tag))) {
    print_empty_element(doc, mode, indent, node);
    return;
  }
  // Neither HTML nor XHTML has a self-closed form for an element that may
  // hold content: written as a lone start tag (<a name="x"> for
  // <a name="x"/>) it would be read back as an element holding what
  // follows it.
  if (node.type == node_start_end_tag) node.type = node_start_tag;
  if (is_preformatted_tag(node)) {
    enter_preformatted(doc, mode, indent, node);
  } else if (has_tag_id(&node, tag_script) || has_tag_id(&node, tag_style)) {
    enter_script_style(doc, mode | mode_pre | mode_nbsp | mode_embedded, indent, node);
  } else if (model & model_inline) {
    enter_inline(doc, mode, indent, node);
  } else {
    enter_block(doc, mode, indent, node);
  }
}

static void enter_node(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node) {
  if (node.type == node_root) {
    push_frame(doc, node, markup_root, mode, indent, mode, indent, false);
    return;
  }
  if (node.type == node_text) {
    print_node_text(doc, node, mode, indent);
    return;
  }
  const bool printed =
      (mode & mode_pre) ? print_markup_node_in_line(doc, indent, node) : print_markup_node(doc, indent, node);
  if (printed) return;
  enter_element(doc, mode, indent, node);
}

static void leave_node(PrinterDocument& doc, const PrintFrame& frame) {
  switch (static_cast<MarkupFrameKind>(frame.kind)) {
    case markup_root:
    case markup_nobr:
      return;
    case markup_pre:
      leave_preformatted(doc, frame);
      return;
    case markup_script:
      leave_script_style(doc, frame);
      return;
    case markup_inline:
      leave_inline(doc, frame);
      return;
    case markup_block:
      leave_block(doc, frame);
      return;
  }
}

static void walk_markup(PrinterDocument& doc, std::uint32_t mode, int indent, Node& top) {
  auto& frames = doc.printer.frames;
  const std::size_t base = frames.size();
  enter_node(doc, mode, indent, top);
  // The frames this walk has pushed. Entering a node pushes at most one,
  // and a push never moves the frames below it, so a new top frame shows
  // that it did; the deque is not asked its size at every step.
  std::size_t depth = frames.size() - base;
  while (depth != 0) {
    PrintFrame& frame = frames.back();
    if (Node* child = frame.child) {
      frame.child = child->next;
      if (frame.kind == markup_block) before_block_child(doc, frame, *child);
      enter_node(doc, frame.child_mode, frame.child_indent, *child);
      if (&frames.back() != &frame) ++depth;
      continue;
    }
    const PrintFrame done = frame;
    frames.pop_back();
    --depth;
    leave_node(doc, done);
  }
}

void print_tree(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node) {
  load_print_options(doc);
  walk_markup(doc, mode, indent, node);
}

void print_body_only(PrinterDocument& doc) {
  load_print_options(doc);
  Node* body = find_body(doc);
  if (!body) return;
  for (Node* child = body->content; child; child = child->next) walk_markup(doc, 0, 0, *child);
}

}  // namespace ordane
