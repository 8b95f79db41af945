// The passes over the finished tree.
#include "parser/parser.h"

#include <string>
#include <vector>

#include "parser/parse_support.h"

namespace ordane {

void check_all_attributes(ParserDocument& doc) {
  for (Node* node = doc.root.content; node; node = next_in_document_order(node, doc.root)) {
    // The attributes of svg, math and the elements inside them are SVG's
    // and MathML's, which the HTML tables do not describe.
    if (!is_element(node) || (model_of(node) & model_foreign)) continue;
    check_element(doc, *node);
  }
}

void replace_obsolete_elements(ParserDocument& doc) {
  // HTML5 made menu a list of its own again.
  const bool menu_stays = html5_vocabulary(doc);
  for (Node* node = doc.root.content; node; node = next_in_document_order(node, doc.root)) {
    if (tag_is(node, tag_dir) || (tag_is(node, tag_menu) && !menu_stays))
      retag_node(doc, *node, tag_ul, true, false);
    else if (tag_is(node, tag_xmp) || tag_is(node, tag_listing) || tag_is(node, tag_plaintext))
      retag_node(doc, *node, tag_pre, true, false);
  }
}

// ---- Edge white space ---------------------------------------------------------------

namespace {

bool is_line_break(const Node* node) { return tag_is(node, tag_br); }
bool is_inline(const Node* node) { return (model_of(node) & model_inline) != 0; }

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

// Script, style and server code hold their text as read.
bool is_raw_text_element(const Node& element) { return element.tag && element.tag->content == content_script; }

bool keeps_white_space(const Node& text, unsigned preformatted_depth) {
  if (preformatted_depth > 0) return true;
  return text.parent && is_raw_text_element(*text.parent);
}

// Strips the text node's edges; true when it is left empty.
bool strip_text(ParserDocument& doc, Node& text, unsigned preformatted_depth) {
  if (!keeps_white_space(text, preformatted_depth)) {
    const std::string& buffer = doc.buffer->text;
    const auto white_at = [&](std::uint32_t at) { return is_white(static_cast<unsigned char>(buffer[at])); };
    // The edge byte is looked at first: where it is not white there is
    // nothing to strip, whatever stands around the text.
    if (text.start < text.end && white_at(text.start) && strips_leading(text))
      while (text.start < text.end && white_at(text.start)) ++text.start;
    if (text.start < text.end && white_at(text.end - 1) && strips_trailing(doc, text))
      while (text.start < text.end && white_at(text.end - 1)) --text.end;
  }
  return text.start >= text.end;
}

bool parses_preformatted(const Node* node) { return node && node->tag && node->tag->content == content_preformatted; }

// Visits every node below the root, children before their parent and
// siblings in order, with the number of preformatted elements around it
// (not counting the node itself), counted on the way so that no node needs
// to look at its ancestors. A node for which visit returns true is
// discarded; what visit inserts after the node is not visited.
template <typename Visit>
void walk_children_first(ParserDocument& doc, Visit visit) {
  Node& root = doc.root;
  unsigned preformatted_depth = 0;
  Node* node = root.content;
  while (node) {
    if (node->content) {
      if (parses_preformatted(node)) ++preformatted_depth;
      node = node->content;
      continue;
    }
    for (;;) {
      Node* next = node->next;
      Node* parent = node->parent;
      if (visit(*node, preformatted_depth)) discard_node(doc, node);
      if (next) {
        node = next;
        break;
      }
      if (parent == &root) return;
      node = parent;
      if (parses_preformatted(node)) --preformatted_depth;
    }
  }
}

}  // namespace

void strip_edge_white_space(ParserDocument& doc) {
  walk_children_first(doc, [&](Node& leaf, unsigned preformatted_depth) {
    return is_text(&leaf) && strip_text(doc, leaf, preformatted_depth);
  });
}

// ---- White space left by later passes --------------------------------------------------

namespace {

bool is_white_byte(char c) { return is_white(static_cast<unsigned char>(c)); }

// Two white bytes in a row, or white other than a space: what the tokenizer
// would have made one space of.
bool has_loose_white(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!is_white_byte(text[i])) continue;
    if (text[i] != ' ' || (i + 1 < text.size() && is_white_byte(text[i + 1]))) return true;
  }
  return false;
}

void collapse_white(ParserDocument& doc, Node& text) {
  TextBuffer& buffer = *doc.buffer;
  const std::string_view old_text = text_of(buffer, text);
  if (!has_loose_white(old_text)) return;
  std::string collapsed;
  collapsed.reserve(old_text.size());
  for (const char c : old_text) {
    if (!is_white_byte(c)) {
      collapsed += c;
    } else if (collapsed.empty() || collapsed.back() != ' ') {
      collapsed += ' ';
    }
  }
  text.start = text_length(buffer);
  add_string(buffer, collapsed);
  text.end = text_length(buffer);
}

// Collapses white space where a text that ends in a space meets one that
// starts with one, outside preformatted content and scripts, and with
// inside set within each such text too (the tokenizer collapsed what it
// read; only a pass that rewrote a text's characters can leave more).
void collapse_text_white_space(ParserDocument& doc, bool inside) {
  walk_children_first(doc, [&](Node& text, unsigned preformatted_depth) {
    if (!is_text(&text)) return false;
    const std::string& buffer = doc.buffer->text;
    // A text that keeps its characters and does not start with a space
    // has nothing to give up, wherever it stands.
    if (!inside && text.start < text.end && buffer[text.start] != ' ') return false;
    if (keeps_white_space(text, preformatted_depth)) return false;
    if (inside) collapse_white(doc, text);
    const Node* prev = text.prev;
    if (is_text(prev) && prev->end > prev->start && buffer[prev->end - 1] == ' ' && text.start < text.end &&
        buffer[text.start] == ' ')
      ++text.start;
    return text.start >= text.end;
  });
}

}  // namespace

void settle_white_space(ParserDocument& doc, bool rewritten_text) {
  if (!doc.lexer) return;
  collapse_text_white_space(doc, rewritten_text);
  trim_inline_element_edges(doc, false);
  strip_edge_white_space(doc);
}

// ---- Edges of inline elements ----------------------------------------------------------

// The parser trims an inline element's edge spaces when it closes the
// element, but not one the input ends inside, and not a space that was
// followed by a child pruned afterwards ("x <span></span>"). Read back, such
// an element is closed and has a text edge, so it would be trimmed then:
// doing it now, children before their parents so that a space moved out of
// an inner element is trimmed from the outer one too, gives the tree that
// reading the output back gives. An element left empty is pruned as the
// pruning pass would.
void trim_inline_element_edges(ParserDocument& doc, bool after_pruning) {
  // Elements that lost a child to this pass, innermost last: right after
  // pruning only those can have become empty, and each is met after all of
  // its children.
  std::vector<const Node*> emptied;
  walk_children_first(doc, [&](Node& node, unsigned preformatted_depth) {
    if (!is_element(&node)) return false;
    bool lost_child = false;
    while (!emptied.empty() && emptied.back() == &node) {
      emptied.pop_back();
      lost_child = true;
    }
    const bool had_content = node.content != nullptr;
    if (preformatted_depth == 0 && is_inline(&node) && !tag_is(&node, tag_pre) && !is_raw_text_element(node))
      trim_parsed_edge_spaces(doc, node);
    lost_child = lost_child || (had_content && !node.content);
    if ((!lost_child && after_pruning) || node.content || !can_prune(doc, &node)) return false;
    report_tag_warning(doc, &node, nullptr, msg_trimming_empty);
    emptied.push_back(node.parent);
    return true;
  });
}

// ---- Versions from the finished tree -------------------------------------------------

namespace {

// What the content parsers conclude from where a node stands: text or an
// inline element directly in the body is not Strict (nor HTML 2.0, except
// for an image), nor is text directly in a map, blockquote, form or
// noscript, or a paragraph in an address; a body rules out the frameset
// versions.
std::uint32_t placement_versions(const Node& node) {
  const Node* parent = node.parent;
  if (is_text(&node)) {
    if (node.start >= node.end) return version_initial;
    if (tag_is(parent, tag_body)) return ~versions_strict_and_html20;
    return is_bare_text_container(parent) ? ~versions_strict : version_initial;
  }
  if (tag_is(parent, tag_body) && has_model(&node, model_inline) && !has_model(&node, model_mixed) &&
      !tag_is(&node, tag_input))
    return tag_is(&node, tag_img) ? ~versions_strict : ~versions_strict_and_html20;
  if (tag_is(&node, tag_p) && tag_is(parent, tag_address)) return ~versions_strict;
  if (tag_is(&node, tag_body) && tag_is(parent, tag_html)) return ~versions_frameset;
  return version_initial;
}

// Markup the output will not hold: the font, wbr and nobr elements that
// clean takes out before or while printing, and for output other than
// XHTML the namespace of html and xml:lang.
struct LeftOut {
  bool clean;
  bool html_output;
};

bool is_left_out(const LeftOut& left_out, const Node& node) {
  return left_out.clean && (tag_is(&node, tag_font) || tag_is(&node, tag_wbr) || tag_is(&node, tag_nobr));
}

bool is_left_out(const LeftOut& left_out, const Node& node, const Attribute& attribute) {
  if (!left_out.html_output || !attribute.spec) return false;
  if (attribute.spec->id == attribute_xml_lang) return true;
  return attribute.spec->id == attribute_xmlns && tag_is(&node, tag_html);
}

}  // namespace

void judge_versions_by_tree(ParserDocument& doc) {
  if (!doc.lexer) return;
  const bool xhtml_output = option_get_bool(doc, option_output_xhtml) && !option_get_bool(doc, option_output_html);
  const LeftOut left_out{option_get_bool(doc, option_clean), !xhtml_output};
  std::uint32_t versions = doc.versions.versions_by_values;
  for (Node* node = doc.root.content; node; node = next_in_document_order(node, doc.root)) {
    // Each node can only take away versions that narrowing may take: once
    // none of those is left, the rest of the tree changes nothing.
    if ((versions & ~versions_never_narrowed) == 0) break;
    if (!is_text(node) && !(is_element(node) && node->tag)) continue;
    versions &= placement_versions(*node) | versions_never_narrowed;
    if (is_text(node) || is_left_out(left_out, *node)) continue;
    versions &= node->tag->versions | versions_never_narrowed;
    // Server code written where an attribute stands is not an attribute,
    // and an attribute the table does not know narrows nothing.
    for (const Attribute* attribute = node->attributes; attribute; attribute = attribute->next)
      if (!attribute->asp() && !attribute->php() && attribute->spec && !is_left_out(left_out, *node, *attribute))
        versions &= attribute_versions(*attribute, node) | versions_never_narrowed;
  }
  doc.versions.versions_seen = versions;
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
