// Verifying the links of a tree, iteratively so any depth is safe.
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace ordane {

// node's own place among its siblings: its neighbours point back at it and,
// at either end of the chain, the parent points at it.
static bool sibling_links_hold(const Node& node) {
  if (node.prev ? node.prev->next != &node : node.parent && node.parent->content != &node) return false;
  if (node.next ? node.next->prev != &node : node.parent && node.parent->last != &node) return false;
  return true;
}

// Every child of node names node as its parent, prev and next mirror each
// other along the chain, and content/last are its two ends. A chain that
// leads back to the start of the walk is a loop.
static bool children_are_linked(const Node& node, const Node& start) {
  const Node* previous = nullptr;
  for (const Node* child = node.content; child; child = child->next) {
    if (child == &start || child->parent != &node || child->prev != previous) return false;
    previous = child;
  }
  return node.last == previous;
}

bool check_tree_links(const Node& root) {
  if (!sibling_links_hold(root)) return false;
  // Walk in document order through the links themselves, checking each
  // node's child chain when the walk enters it. Each child chain is checked
  // before the walk follows it, so the walk cannot run into a loop.
  const Node* node = &root;
  for (;;) {
    if (!children_are_linked(*node, root)) return false;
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
