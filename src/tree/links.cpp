// Linking nodes into the tree and verifying the links, iteratively so any
// depth is safe; and the queries that walk up from a node.
#include "tree/tree.h"

#include <cassert>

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

Node* discard_node(TreeDocument& doc, Node* node) {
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
    if (up->tag && up->tag->content == content_preformatted) return true;
  return false;
}

bool has_ancestor(const Node* node, int tag_id) {
  if (!node) return false;
  for (const Node* up = node->parent; up; up = up->parent)
    if (has_tag(up, tag_id)) return true;
  return false;
}

bool is_blank_text(const TextBuffer& buffer, const Node* node) {
  if (!is_text(node)) return false;
  if (node->start >= node->end) return true;
  return node->end - node->start == 1 && buffer.text[node->start] == ' ';
}


// node's own place among its siblings: its neighbours point back at it and,
// at either end of the chain, the parent points at it.
static bool sibling_links_hold(const Node& node) {
  if (node.prev ? node.prev->next != &node : node.parent && node.parent->content != &node) return false;
  if (node.next ? node.next->prev != &node : node.parent && node.parent->last != &node) return false;
  return true;
}

// One walk in document order that checks each link just before following
// it: a first child names its parent and has no prev, a next sibling points
// back and shares the parent, and the parent's last is the child the chain
// ends at. Since every step goes only along links already found to mirror
// each other, the walk can neither loop nor leave the subtree, and each node
// is read once. Links are compared by their indices, with the current
// node's index kept beside it, so only the links followed are resolved.
bool check_tree_links(const Node& root) {
  if (!sibling_links_hold(root)) return false;
  const std::uint32_t root_index = RecordPool<Node>::index_of(&root);
  const Node* node = &root;
  std::uint32_t index = root_index;
  for (;;) {
    if (const std::uint32_t child_index = node->content.index()) {
      const Node* child = node->content;
      if (child_index == root_index || child->parent.index() != index || child->prev) return false;
      node = child;
      index = child_index;
      continue;
    }
    if (node->last) return false;
    for (;;) {
      if (index == root_index) return true;
      if (const std::uint32_t next_index = node->next.index()) {
        const Node* next = node->next;
        if (next_index == root_index || next->parent.index() != node->parent.index() || next->prev.index() != index)
          return false;
        node = next;
        index = next_index;
        break;
      }
      const std::uint32_t parent_index = node->parent.index();
      node = node->parent;
      if (node->last.index() != index) return false;
      index = parent_index;
    }
  }
}

}  // namespace ordane
