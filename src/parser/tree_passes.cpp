// The passes over the finished tree.
#include "parser/parser.h"

#include "parser/parse_support.h"

namespace ordane {

void check_all_attributes(ParserDocument& doc) {
  for (Node* node = doc.root.content; node; node = next_in_document_order(node, doc.root)) {
    if (!is_element(node)) continue;
    check_element(doc, *node);
  }
}

void replace_obsolete_elements(ParserDocument& doc) {
  for (Node* node = doc.root.content; node; node = next_in_document_order(node, doc.root)) {
    if (tag_is(node, tag_dir) || tag_is(node, tag_menu))
      retag_node(doc, *node, tag_ul, true, false);
    else if (tag_is(node, tag_xmp) || tag_is(node, tag_listing) || tag_is(node, tag_plaintext))
      retag_node(doc, *node, tag_pre, true, false);
  }
}

// ---- Edge white space ---------------------------------------------------------------

namespace {

bool is_line_break(const Node* node) { return tag_is(node, tag_br); }
bool is_inline(const Node* node) { return has_model(node, model_inline); }

bool strips_leading(const Node& text) {
  const Node* prev = text.prev;
  const Node* parent = text.parent;
  if (is_line_break(prev)) return true;
  if (!prev) {
    if (!is_inline(parent)) return true;
    return !parent->prev && parent->parent && !is_inline(parent->parent);
  }
  return is_element(prev) && !is_inline(prev);
}

bool starts_with_white(ParserDocument& doc, const Node* node) {
  const std::string_view text = token_text(doc, node);
  return is_text(node) && !text.empty() && is_white(static_cast<unsigned char>(text.front()));
}

bool strips_trailing(ParserDocument& doc, const Node& text) {
  const Node* next = text.next;
  const Node* parent = text.parent;
  if (is_line_break(next)) return true;
  if (!next) {
    if (!is_inline(parent)) return true;
    return parent->next && !is_inline(parent->next);
  }
  if (is_inline(next)) return false;
  return is_element(next) || starts_with_white(doc, next);
}

bool keeps_white_space(const Node& text, unsigned preformatted_depth) {
  if (preformatted_depth > 0) return true;
  return text.parent && text.parent->tag && text.parent->tag->content == content_script;
}

// Strips the text node's edges; true when it is left empty.
bool strip_text(ParserDocument& doc, Node& text, unsigned preformatted_depth) {
  if (!keeps_white_space(text, preformatted_depth)) {
    const std::string& buffer = doc.buffer->text;
    const auto white_at = [&](std::uint32_t at) { return is_white(static_cast<unsigned char>(buffer[at])); };
    if (text.start < text.end && strips_leading(text))
      while (text.start < text.end && white_at(text.start)) ++text.start;
    if (text.start < text.end && strips_trailing(doc, text))
      while (text.start < text.end && white_at(text.end - 1)) --text.end;
  }
  return text.start >= text.end;
}

bool parses_preformatted(const Node* node) { return node && node->tag && node->tag->content == content_preformatted; }

}  // namespace

void strip_edge_white_space(ParserDocument& doc) {
  // The walk counts the preformatted elements it is inside, so no text
  // node needs to look at its ancestors.
  Node& root = doc.root;
  unsigned preformatted_depth = 0;
  Node* node = root.content;
  while (node) {
    if (node->content) {
      if (parses_preformatted(node)) ++preformatted_depth;
      node = node->content;
      continue;
    }
    Node* current = node;
    const bool empty = is_text(current) && strip_text(doc, *current, preformatted_depth);
    while (node != &root && !node->next) {
      node = node->parent;
      if (node != &root && parses_preformatted(node)) --preformatted_depth;
    }
    Node* following = node == &root ? nullptr : node->next;
    if (empty) discard_node(doc, current);
    node = following;
  }
}

// ---- Paragraphs around loose text ----------------------------------------------------

namespace {

bool is_inline_only(const Node* node) { return has_model(node, model_inline) && !has_model(node, model_block); }

bool starts_paragraph(ParserDocument& doc, const Node* node) {
  if (is_text(node)) return !is_blank_text(*doc.buffer, node);
  return is_element(node) && is_inline_only(node);
}

bool continues_paragraph(const Node* node) { return !is_element(node) || is_inline_only(node); }

// Moves the run that starts at first into a new paragraph; returns the node
// that ended the run.
Node* wrap_run_in_paragraph(ParserDocument& doc, Node* first) {
  Node* paragraph = new_inferred_node(doc, tag_p);
  insert_before(*first, paragraph);
  Node* node = first;
  while (node && continues_paragraph(node)) {
    Node* next = node->next;
    unlink_node(node);
    append_child(*paragraph, node);
    node = next;
  }
  trim_edge_spaces(doc, *paragraph);
  return node;
}

bool wraps_leading_text(const Node* node) {
  return tag_is(node, tag_form) || tag_is(node, tag_noscript) || tag_is(node, tag_blockquote);
}

}  // namespace

void enclose_body_text(ParserDocument& doc) {
  Node* body = find_body(doc);
  if (!body) return;
  for (Node* node = body->content; node;)
    node = starts_paragraph(doc, node) ? wrap_run_in_paragraph(doc, node) : node->next;
}

void enclose_block_text(ParserDocument& doc) {
  Node& root = doc.root;
  if (!root.content) return;
  for (Node* node = first_children_first(root.content); node;) {
    Node* next = next_children_first(node, &root);
    if (wraps_leading_text(node) && starts_paragraph(doc, node->content)) wrap_run_in_paragraph(doc, node->content);
    node = next;
  }
}

}  // namespace ordane
