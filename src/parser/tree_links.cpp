// Verifying the links of a tree, iteratively so any depth is safe.
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace ordane {

static bool children_are_linked(const Node& node) {
  const Node* previous = nullptr;
  for (const Node* child = node.content; child; child = child->next) {
    if (child->parent != &node || child->prev != previous) return false;
    previous = child;
  }
  return node.last == previous;
}

bool check_tree_links(const Node& root) {
  // Walk in document order using the links themselves, checking each node's
  // child chain the first time the walk enters it.
  const Node* node = &root;
  for (;;) {
    if (!children_are_linked(*node)) return false;
    if (node->content) {
      node = node->content;
      continue;
    }
    while (node != &root && !node->next) node = node->parent;
    if (node == &root) return true;
    node = node->next;
  }
}

}  // namespace ordane
