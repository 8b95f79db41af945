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

// One walk in document order that checks each link just before following
// it: a first child names its parent and has no prev, a next sibling points
// back and shares the parent, and the parent's last is the child the chain
// ends at. Since every step goes only along links already found to mirror
// each other, the walk can neither loop nor leave the subtree, and each node
// is read once.
bool check_tree_links(const Node& root) {
  if (!sibling_links_hold(root)) return false;
  const Node* node = &root;
  for (;;) {
    if (const Node* child = node->content) {
      if (child == &root || child->parent != node || child->prev) return false;
      node = child;
      continue;
    }
    if (node->last) return false;
    for (;;) {
      if (node == &root) return true;
      const Node* parent = node->parent;
      if (const Node* next = node->next) {
        if (next == &root || next->parent != parent || next->prev != node) return false;
        node = next;
        break;
      }
      if (parent->last != node) return false;
      node = parent;
    }
  }
}

}  // namespace ordane
