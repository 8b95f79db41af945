// Creating and freeing nodes.
#include "document/document.h"
#include "lexer/lexer.h"

#include <vector>

namespace ordane {

// Frees nodes with their subtrees and attributes; free_node and free_attribute_list call each
// other, since an attribute can hold asp and php nodes.
static void free_attribute_list(Document& doc, Attribute* attribute) {
  while (attribute) {
    Attribute* next = attribute->next;
    if (attribute->asp) free_node(doc, attribute->asp);
    if (attribute->php) free_node(doc, attribute->php);
    delete attribute;
    attribute = next;
  }
}

// Iterative, so a tree of any depth is freed without deep recursion.
void free_node(Document& doc, Node* node) {
  if (!node) return;
  std::vector<Node*> pending{node};
  while (!pending.empty()) {
    Node* current = pending.back();
    pending.pop_back();
    for (Node* child = current->content; child; child = child->next) pending.push_back(child);
    free_attribute_list(doc, current->attributes);
    // A root is emptied but not deleted; its children are already pending, so clearing the links
    // loses none of them.
    if (current->type == node_root) {
      current->content = current->last = nullptr;
      current->attributes = nullptr;
      continue;
    }
    delete current;
  }
}

void free_children(Document& doc, Node& root) {
  std::vector<Node*> children;
  // Collected before any is freed, because free_node deletes the child whose next pointer the walk
  // would still need.
  for (Node* child = root.content; child; child = child->next) children.push_back(child);
  for (Node* child : children) free_node(doc, child);
  root.content = root.last = nullptr;
}

}  // namespace ordane
