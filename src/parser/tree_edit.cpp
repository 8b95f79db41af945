// Tree editing: linking, unlinking, renaming, trimming edge spaces, pruning
// empty elements, placing stray markup, and handing children to their
// content parsers.
//
// Every whole-tree walk here follows the links themselves (parent, next,
// content) instead of recursing, so a tree of any depth is safe.
#include "parser/tree_edit.h"

#include <cassert>
#include <string_view>

#include "clean/clean.h"
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "parser/parser.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// ---- Linking ---------------------------------------------------------------

void append_child(Node& parent, Node* node) {
  assert(node && !node->parent && !node->prev && !node->next && "append_child: node is still linked");
  node->parent = &parent;
  node->prev = parent.last;
  if (parent.last)
    parent.last->next = node;
  else
    parent.content = node;
  parent.last = node;
}

void prepend_child(Node& parent, Node* node) {
  assert(node && !node->parent && !node->prev && !node->next && "prepend_child: node is still linked");
  node->parent = &parent;
  node->next = parent.content;
  if (parent.content)
    parent.content->prev = node;
  else
    parent.last = node;
  parent.content = node;
}

void insert_before(Node& element, Node* node) {
  assert(node && element.parent && "insert_before: element has no parent");
  node->parent = element.parent;
  node->prev = element.prev;
  node->next = &element;
  if (element.prev)
    element.prev->next = node;
  else if (element.parent)
    element.parent->content = node;
  element.prev = node;
}

void insert_after(Node& element, Node* node) {
  assert(node && "insert_after: no node");
  node->parent = element.parent;
  node->prev = &element;
  node->next = element.next;
  if (element.next)
    element.next->prev = node;
  else if (element.parent)
    element.parent->last = node;
  element.next = node;
}

void wrap_node(Node* node, Node& element) {
  assert(node && !node->content && "wrap_node: the wrapper must be empty");
  node->parent = element.parent;
  node->prev = element.prev;
  node->next = element.next;
  relink_node(node);
  element.parent = node;
  element.prev = element.next = nullptr;
  node->content = node->last = &element;
}

void unlink_node(Node* node) {
  if (!node) return;
  if (node->prev)
    node->prev->next = node->next;
  else if (node->parent)
    node->parent->content = node->next;
  if (node->next)
    node->next->prev = node->prev;
  else if (node->parent)
    node->parent->last = node->prev;
  node->parent = node->prev = node->next = nullptr;
}

Node* discard_node(Document& doc, Node* node) {
  if (!node) return nullptr;
  Node* next = node->next;
  unlink_node(node);
  free_node(doc, node);
  return next;
}

void relink_node(Node* node) {
  if (!node) return;
  if (node->prev)
    node->prev->next = node;
  else if (node->parent)
    node->parent->content = node;
  if (node->next)
    node->next->prev = node;
  else if (node->parent)
    node->parent->last = node;
  for (Node* child = node->content; child; child = child->next) child->parent = node;
}

// ---- Queries ---------------------------------------------------------------

static bool has_tag(const Node* node, int tag_id) { return node && node->tag && node->tag->id == tag_id; }

bool is_new_tag_node(const Node* node) { return !node || !node->tag || (node->tag->model & model_new); }

bool in_preformatted(const Node* node) {
  if (!node) return false;
  for (const Node* up = node->parent; up; up = up->parent)
    if (up->tag && up->tag->parser == parse_preformatted_content) return true;
  return false;
}

bool has_ancestor(const Node* node, int tag_id) {
  if (!node) return false;
  for (const Node* up = node->parent; up; up = up->parent)
    if (has_tag(up, tag_id)) return true;
  return false;
}

bool is_blank_text(const Lexer& lexer, const Node* node) {
  if (!is_text(node)) return false;
  if (node->start >= node->end) return true;
  return node->end - node->start == 1 && lexer.text[node->start] == ' ';
}

bool can_prune(Document& doc, const Node* node) {
  if (!node) return false;
  if (is_text(node)) return true;
  if (node->content) return false;
  const TagSpec* tag = node->tag;
  if (!tag) return false;
  if ((tag->model & model_block) && node->attributes) return false;
  if (tag->id == tag_a && node->attributes) return false;
  if (tag->id == tag_p && !option_get_bool(doc, option_drop_empty_paras)) return false;
  if (tag->model & (model_row | model_empty)) return false;
  if (tag->id == tag_applet || tag->id == tag_object) return false;
  if (tag->id == tag_script && find_attribute(*node, attribute_src)) return false;
  if (tag->id == tag_title || tag->id == tag_iframe || tag->id == tag_textarea) return false;
  if (find_attribute(*node, attribute_id) || find_attribute(*node, attribute_name) ||
      find_attribute(*node, attribute_datafld))
    return false;
  // Id 0 is every tag declared through the new-*-tags options: their
  // meaning is the user's, so they stay.
  if (tag->id == tag_unknown || tag->id == tag_body || tag->id == tag_colgroup) return false;
  // The frameset of the document stands where the body would: without it
  // the document would have neither, and read back it would get a body.
  if (tag->id == tag_frameset && node->parent && node->parent->tag && node->parent->tag->id == tag_html) return false;
  return true;
}

// ---- Renaming --------------------------------------------------------------

void retag_node(Document& doc, Node& node, int tag_id, bool obsolete, bool unexpected) {
  const TagSpec* tag = tag_by_id(tag_id);
  assert(tag && "retag_node: no such built-in tag");
  if (!tag) return;
  // The message names the new element as a node would read; a short-lived
  // inferred node gives it that form.
  Node* renamed = new_inferred_node(doc, tag_id);
  const MessageCode code = obsolete ? msg_replacing_obsolete : unexpected ? msg_replacing_unexpected : msg_replacing_element;
  report_tag_warning(doc, &node, renamed, code);
  free_node(doc, renamed);
  node.was = node.tag;
  node.tag = tag;
  node.type = node_start_tag;
  node.implicit = true;
  node.element = std::string(tag->name);
}

// ---- Pruning ---------------------------------------------------------------

Node* prune_empty_node(Document& doc, Node* node) {
  if (!node) return nullptr;
  if (!can_prune(doc, node)) return node->next;
  if (!is_text(node)) report_tag_warning(doc, node, nullptr, msg_trimming_empty);
  return discard_node(doc, node);
}

// The pruning test for one node whose children have been handled already.
static void prune_if_empty(Document& doc, Node* node) {
  const bool empty_text = is_text(node) && node->start >= node->end;
  if (!is_element(node) && !empty_text) return;
  if (!can_prune(doc, node)) return;
  if (!is_text(node)) report_tag_warning(doc, node, nullptr, msg_trimming_empty);
  discard_node(doc, node);
}

void prune_empty_nodes(Document& doc, Node* first) {
  if (!first) return;
  // Children before their parent: go down to the first leaf, then handle
  // each node once all of its children are done. The successor and the
  // parent are read before the node may be freed.
  const Node* top_parent = first->parent;
  Node* node = first;
  for (;;) {
    while (node->content) node = node->content;
    for (;;) {
      Node* next = node->next;
      Node* parent = node->parent;
      const bool in_top_chain = parent == top_parent;
      prune_if_empty(doc, node);
      if (next) {
        node = next;
        break;
      }
      if (in_top_chain) return;
      node = parent;
    }
  }
}

// ---- Edge spaces -------------------------------------------------------------

static bool is_inline_outside_field(const Node& element) {
  return has_model(&element, model_inline) && !has_model(&element, model_field);
}

static char first_byte(const Lexer& lexer, const Node& text) { return lexer.text[text.start]; }
static char last_byte(const Lexer& lexer, const Node& text) { return lexer.text[text.end - 1]; }

// The leading space of an inline element's text moves out in front of the
// element, so "x<b> y</b>" keeps its words apart once the space is gone
// from inside. The space byte itself is reused, never a neighbour's byte.
static void move_space_before(Document& doc, Node& element, Node& text) {
  const Lexer& lexer = *doc.lexer;
  Node* prev = element.prev;
  if (is_text(prev)) {
    if (prev->end > prev->start && last_byte(lexer, *prev) == ' ') return;  // a space is already there
    if (prev->end == text.start) {
      ++prev->end;  // the space follows the text directly in the buffer
      return;
    }
  }
  Node* space = new_node(doc);
  space->start = text.start;
  space->end = text.start + 1;
  insert_before(element, space);
}

void trim_leading_space(Document& doc, Node& element, Node* text) {
  if (!doc.lexer || !is_text(text) || text->start >= text->end) return;
  if (first_byte(*doc.lexer, *text) != ' ') return;
  if (is_inline_outside_field(element) && element.parent) move_space_before(doc, element, *text);
  ++text->start;
}

void trim_trailing_space(Document& doc, Node& element, Node* last) {
  if (!doc.lexer || !is_text(last) || last->end <= last->start) return;
  if (last_byte(*doc.lexer, *last) != ' ') return;
  --last->end;
  // The space is owed to whatever text follows the element.
  if (is_inline_outside_field(element)) doc.lexer->pending_space = true;
}

// Once parsing is over no text is read any more to take the space an
// inline element owes; it moves out behind the element instead, reusing
// the byte just dropped from the element's text.
static void move_space_after(Document& doc, Node& element, Node& text) {
  Node* next = element.next;
  if (is_text(next) && next->end > next->start && first_byte(*doc.lexer, *next) == ' ') return;
  Node* space = new_node(doc);
  space->start = text.end;
  space->end = text.end + 1;
  insert_after(element, space);
}

void trim_parsed_edge_spaces(Document& doc, Node& element) {
  if (!doc.lexer) return;
  if (is_text(element.content)) {
    Node* first = element.content;
    trim_leading_space(doc, element, first);
    if (first->start >= first->end) discard_node(doc, first);
  }
  Node* last = element.last;
  if (!is_text(last) || last->end <= last->start || last_byte(*doc.lexer, *last) != ' ') return;
  --last->end;
  if (is_inline_outside_field(element) && element.parent) move_space_after(doc, element, *last);
  if (last->start >= last->end) discard_node(doc, last);
}

// While content parsers run, an element can lie inside preformatted content
// only below a running preformatted parser; otherwise the walk up the tree
// is skipped, so trimming deep in a tree stays cheap.
static bool may_be_preformatted(const Document& doc, const Node& element) {
  const Lexer* lexer = doc.lexer.get();
  if (lexer && lexer->content_depth > 0 && lexer->preformatted_depth == 0) return false;
  return in_preformatted(&element);
}

void trim_edge_spaces(Document& doc, Node& element) {
  if (has_tag(&element, tag_pre) || may_be_preformatted(doc, element)) return;
  if (is_text(element.content)) trim_leading_space(doc, element, element.content);
  if (is_text(element.last)) trim_trailing_space(doc, element, element.last);
}

// ---- Placing stray markup ----------------------------------------------------

static bool is_misc_markup(NodeType type) {
  switch (type) {
  case node_comment:
  case node_proc_ins:
  case node_cdata:
  case node_section:
  case node_asp:
  case node_jste:
  case node_php:
    return true;
  case node_root:
  case node_doctype:
  case node_text:
  case node_start_tag:
  case node_end_tag:
  case node_start_end_tag:
  case node_xml_decl:
    return false;
  }
  return false;
}

// An empty tag the user declared through new-empty-tags: it may stand
// anywhere, like a comment.
static bool is_declared_empty_tag(const Node& node) {
  const TagSpec* tag = node.tag;
  return is_element(&node) && tag && (tag->model & model_empty) && tag->id == tag_unknown &&
         (tag->versions & version_proprietary);
}

bool place_misc_node(Node& element, Node* node) {
  if (!node) return false;
  if (is_misc_markup(node->type) || is_declared_empty_tag(*node)) {
    append_child(element, node);
    return true;
  }
  if (node->type == node_xml_decl) {
    Node* top = &element;
    while (top->parent) top = top->parent;
    prepend_child(*top, node);
    return true;
  }
  return false;
}

// ---- Handing a child to its parser -----------------------------------------

ContentNestingLevel::ContentNestingLevel(Document& doc, const Node& element) : lexer_(doc.lexer.get()) {
  if (!lexer_) return;
  if (lexer_->content_depth < content_nesting_limit) {
    ++lexer_->content_depth;
    counted_ = true;
    return;
  }
  if (lexer_->reported_nesting_limit) return;
  lexer_->reported_nesting_limit = true;
  report_tag_warning(doc, &element, nullptr, msg_nested_too_deeply);
}

ContentNestingLevel::~ContentNestingLevel() {
  if (counted_) --lexer_->content_depth;
}

void parse_element_content(Document& doc, Node& node, LexMode mode) {
  const TagSpec* tag = node.tag;
  if (doc.lexer) {
    if (tag && (tag->model & model_empty)) {
      doc.lexer->last_was_white = false;
      if (!tag->parser) return;
    } else if (!tag || !(tag->model & model_inline)) {
      doc.lexer->pending_space = false;
    }
  }
  if (!tag || !tag->parser || node.type == node_start_end_tag) return;
  if (!doc.lexer) {
    tag->parser(doc, node, mode);
    return;
  }
  // The content parsers call each other through here for nested elements.
  const ContentNestingLevel level(doc, node);
  if (level.allowed()) tag->parser(doc, node, mode);
}

// ---- Moving misplaced nodes ------------------------------------------------

void place_late_doctype(Document& doc, Node& element, Node* doctype) {
  if (!doctype) return;
  if (find_doctype(doc)) {
    report_tag_warning(doc, &element, doctype, msg_discarding_unexpected);
    free_node(doc, doctype);
    return;
  }
  report_tag_warning(doc, &element, nullptr, msg_doctype_after_elements);
  Node* html = &element;
  while (html && !has_tag(html, tag_html)) html = html->parent;
  if (html && html->parent) {
    insert_before(*html, doctype);
    return;
  }
  // No html element above: the doctype goes in front of the top-level node.
  Node* top = &element;
  while (top->parent && top->parent->parent) top = top->parent;
  if (top->parent)
    insert_before(*top, doctype);
  else
    prepend_child(*top, doctype);
}

// The document's head, found through the html element that holds element
// when there is one: the root may hold many nodes before html (declarations
// moved out of the body, say), and a page that keeps sending head elements
// into its body would otherwise pass over all of them each time.
static Node* head_above(Document& doc, Node& element) {
  Node* top = &element;
  while (top->parent && top->parent != &doc.root) top = top->parent;
  if (top->parent == &doc.root && has_tag(top, tag_html)) {
    for (Node* child = top->content; child; child = child->next)
      if (has_tag(child, tag_head)) return child;
    return nullptr;
  }
  return find_head(doc);
}

void relocate_to_head(Document& doc, Node& element, Node* node) {
  if (!node) return;
  unlink_node(node);
  Node* head = head_above(doc, element);
  if (!is_element(node) || !head) {
    report_tag_warning(doc, &element, node, msg_discarding_unexpected);
    free_node(doc, node);
    return;
  }
  report_tag_warning(doc, &element, node, msg_not_allowed_in);
  append_child(*head, node);
  if (node->tag && node->tag->parser) parse_element_content(doc, *node, mode_ignore_whitespace);
}

void relocate_to_body_end(Document& doc, Node* node) {
  Node* body = find_body(doc);
  if (!body || !node) return;
  // Moving the body, or an element that holds it, into the body would make
  // a loop.
  for (const Node* up = body; up; up = up->parent)
    if (up == node) return;
  unlink_node(node);
  append_child(*body, node);
}

constexpr std::string_view inferred_list_style =
    "padding-left: 2ex; margin-left: 0ex; margin-top: 0ex; margin-bottom: 0ex";

void decorate_inferred_list(Document& doc, Node& node) {
  if (!option_get_bool(doc, option_decorate_inferred_ul)) return;
  if (option_get_bool(doc, option_clean))
    add_class_style(doc, node, inferred_list_style);
  else
    add_style_property(doc, node, inferred_list_style);
}

}  // namespace ordane
