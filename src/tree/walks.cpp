// Walks over the tree that follow its own links, so any depth is safe.
#include "tree/tree.h"

namespace ordane {

Node* next_in_document_order(Node* node, const Node& root) {
  if (node->content) return node->content;
  while (node != &root && !node->next) node = node->parent;
  return node == &root ? nullptr : node->next;
}

Node* next_after_subtree(Node* node, const Node* top) {
  for (;;) {
    if (node->next) return node->next;
    node = node->parent;
    if (!node || node == top) return nullptr;
  }
}

Node* first_children_first(Node* node) {
  while (node->content) node = node->content;
  return node;
}

Node* next_children_first(Node* node, const Node* top) {
  if (node->next) return first_children_first(node->next);
  return node->parent == top ? nullptr : node->parent;
}

}  // namespace ordane
