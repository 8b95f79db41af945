// Presentation markup turned into structure and CSS: nested emphasis,
// lists and blockquotes used only for indentation, font, center and align,
// and style attributes moved into generated class rules.
#include "clean/clean.h"

#include <cassert>

#include "document/document.h"
#include "lexer/lexer.h"
#include "parser/tree_edit.h"

namespace ordane {

// ---- Element surgery -------------------------------------------------------------

void lift_only_child(Document& doc, Node& node) {
  Node* child = node.content;
  if (!child || child->next) return;
  node.content = child->content;
  node.last = child->last;
  for (Node* grandchild = node.content; grandchild; grandchild = grandchild->next) grandchild->parent = &node;
  child->content = child->last = nullptr;
  child->parent = nullptr;
  free_node(doc, child);
}

Node* unwrap_element(Document& doc, Node& node) {
  assert(node.parent && "unwrap_element: node has no parent");
  Node* first = node.content;
  if (!first) return discard_node(doc, &node);
  Node* last = node.last;
  Node* parent = node.parent;
  for (Node* child = first; child; child = child->next) child->parent = parent;
  first->prev = node.prev;
  last->next = node.next;
  if (node.prev)
    node.prev->next = first;
  else if (parent)
    parent->content = first;
  if (node.next)
    node.next->prev = last;
  else if (parent)
    parent->last = last;
  node.content = node.last = nullptr;
  node.parent = node.prev = node.next = nullptr;
  free_node(doc, &node);
  return first;
}

}  // namespace ordane
