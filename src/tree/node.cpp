// Creating, copying and freeing nodes.
#include "tree/tree.h"
#include "vocabulary/vocabulary.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace ordane {

TreeDocument::TreeDocument() : store(buffer), root(*store.nodes.make()) { root.type = node_root; }

// A zeroed text node at the buffer's token position.
static Node* make_node(TreeDocument& doc) {
  Node* node = doc.store.nodes.make();
  if (doc.buffer) {
    node->line = doc.buffer->token_line;
    node->column = doc.buffer->token_column;
  }
  return node;
}

static void take_token_range(TreeDocument& doc, Node& node) {
  if (!doc.buffer) return;
  node.start = doc.buffer->token_start;
  node.end = doc.buffer->token_end;
}

Node* new_node(TreeDocument& doc) { return make_node(doc); }

Node* new_text_node(TreeDocument& doc) {
  Node* node = make_node(doc);
  take_token_range(doc, *node);
  return node;
}

Node* new_line_break_node(TreeDocument& doc) { return new_literal_text_node(doc, "\n"); }

Node* new_literal_text_node(TreeDocument& doc, std::string_view text) {
  Node* node = make_node(doc);
  if (!doc.buffer) return node;
  node->start = text_length(*doc.buffer);
  add_string(*doc.buffer, text);
  node->end = text_length(*doc.buffer);
  return node;
}

Node* new_markup_node(TreeDocument& doc, NodeType type) {
  Node* node = make_node(doc);
  node->type = type;
  take_token_range(doc, *node);
  return node;
}

Node* new_tag_node(TreeDocument& doc, NodeType type, std::string_view name) {
  Node* node = make_node(doc);
  node->type = type;
  set_element_name(*node, name);
  if (doc.buffer) node->start = node->end = doc.buffer->token_start;
  bind_tag(doc, *node);
  return node;
}

Node* new_inferred_node(TreeDocument& doc, int tag_id) {
  Node* node = make_node(doc);
  node->type = node_start_tag;
  node->implicit = true;
  node->tag = tag_for_id(doc, tag_id);
  if (node->tag) set_element_name(*node, node->tag->name);
  take_token_range(doc, *node);
  return node;
}

Node* new_doctype(TreeDocument& doc) {
  Node* html = find_html(doc);
  if (!html) return nullptr;
  Node* doctype = make_node(doc);
  doctype->type = node_doctype;
  doctype->parent = &doc.root;
  doctype->prev = html->prev;
  doctype->next = html;
  if (html->prev)
    html->prev->next = doctype;
  else
    doc.root.content = doctype;
  html->prev = doctype;
  return doctype;
}

Node* clone_node(TreeDocument& doc, const Node* source) {
  Node* node = make_node(doc);
  if (doc.buffer) node->start = node->end = text_length(*doc.buffer);
  if (!source) return node;
  node->parent = source->parent;
  node->type = source->type;
  node->closed = source->closed;
  node->implicit = source->implicit;
  node->tag = source->tag;
  node->element = source->element;
  node->attributes = clone_attributes(doc, source->attributes);
  return node;
}

bool bind_tag(TreeDocument& doc, Node& node) {
  if (option_get_bool(doc, option_input_xml)) {
    node.tag = &xml_element_tag();
    return true;
  }
  if (node.element.empty()) return false;
  node.tag = find_tag_of(doc, node.element);
  return node.tag != nullptr;
}

// Iterative, so a tree of any depth is freed without deep recursion. The
// children of a node are taken before the node itself goes, and siblings
// beyond the given node are never touched.
static void free_subtree(TreeDocument& doc, Node* node) {
  // Most nodes freed one at a time (end tags, discarded tokens) are leaves,
  // which need no stack of pending children.
  if (!node->content) {
    free_attributes(doc, *node);
    doc.store.nodes.release(node);
    return;
  }
  std::vector<Node*> pending{node};
  while (!pending.empty()) {
    Node* current = pending.back();
    pending.pop_back();
    // Children go on the stack last first, so they are freed in document
    // order, which is about the order their records were handed out in.
    const std::size_t first_child = pending.size();
    for (Node* child = current->content; child; child = child->next) pending.push_back(child);
    std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(first_child), pending.end());
    free_attributes(doc, *current);
    doc.store.nodes.release(current);
  }
}

// The whole tree goes at once: emptying the pools gives every node and
// attribute back without visiting one, and the root is made again in its
// old place, the store's first, where it stood in the source.
static void clear_tree(TreeDocument& doc) {
  free_anchors(doc);
  const int line = doc.root.line;
  const int column = doc.root.column;
  doc.store.nodes.clear();
  doc.store.tags_before_rename.clear();
  doc.store.attribute_codes.clear();
  doc.store.attributes.clear();
  [[maybe_unused]] Node* root = doc.store.nodes.make();
  assert(root == &doc.root && "clear_tree: the root is the store's first node");
  doc.root.type = node_root;
  doc.root.line = line;
  doc.root.column = column;
}

void free_node(TreeDocument& doc, Node* node) {
  if (!node) return;
  if (node == &doc.root) {
    clear_tree(doc);
    return;
  }
  free_subtree(doc, node);
}

void free_children(TreeDocument& doc, Node& root) {
  if (&root == &doc.root) {
    clear_tree(doc);
    return;
  }
  Node* child = root.content;
  root.content = root.last = nullptr;
  while (child) {
    Node* next = child->next;
    free_subtree(doc, child);
    child = next;
  }
}

void delete_detached(Node* node) {
  std::vector<Node*> pending{node};
  while (!pending.empty()) {
    Node* current = pending.back();
    pending.pop_back();
    for (Node* child = current->content; child; child = child->next) pending.push_back(child);
    AttributeListDelete{}(current->attributes);
    store_of(*current).nodes.release(current);
  }
}

}  // namespace ordane
