// Node predicates and the finders of the document's fixed landmarks.
#include "tree/tree.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// Looks nodes up afresh on each call by walking parent, content and next links, with no cached
// result. The landmark finders chain from the root's direct children downwards, and a null from
// one step passes through the next, so a missing html element also yields no head or title. Only
// direct children are searched, and the first match wins.
static bool has_tag_id(const Node* node, TagId id) { return node && node->tag && node->tag->id == id; }

static Node* first_child_with_tag(Node* parent, TagId id) {
  if (!parent) return nullptr;
  for (Node* child = parent->content; child; child = child->next)
    if (has_tag_id(child, id)) return child;
  return nullptr;
}

static Node* first_child_of_type(Node& parent, NodeType type) {
  for (Node* child = parent.content; child; child = child->next)
    if (child->type == type) return child;
  return nullptr;
}

bool has_model(const Node* node, std::uint32_t model_bits) {
  return node && node->tag && (node->tag->model & model_bits) != 0;
}

int heading_level(const Node* node) {
  if (!node || !node->tag) return 0;
  const int id = node->tag->id;
  // Relies on the ids from tag_h1 to tag_h6 being consecutive: tag_h3 gives 2 + 1 = 3.
  return id >= tag_h1 && id <= tag_h6 ? id - tag_h1 + 1 : 0;
}

bool is_heading(const Node* node) { return heading_level(node) != 0; }

Node* find_doctype(TreeDocument& doc) { return first_child_of_type(doc.root, node_doctype); }
Node* find_xml_decl(TreeDocument& doc) { return first_child_of_type(doc.root, node_xml_decl); }
Node* find_html(TreeDocument& doc) { return first_child_with_tag(&doc.root, tag_html); }
Node* find_head(TreeDocument& doc) { return first_child_with_tag(find_html(doc), tag_head); }
Node* find_title(TreeDocument& doc) { return first_child_with_tag(find_head(doc), tag_title); }

Node* find_body(TreeDocument& doc) {
  Node* html = find_html(doc);
  if (!html) return nullptr;
  for (Node* child = html->content; child; child = child->next) {
    if (has_tag_id(child, tag_body)) return child;
    // The first body or frameset decides: a frameset without a noframes body gives null, even if a
    // body follows it.
    if (has_tag_id(child, tag_frameset))
      return first_child_with_tag(first_child_with_tag(child, tag_noframes), tag_body);
  }
  return nullptr;
}

// The node's own model is not tested. The climb ends at the first ancestor that has no tag or is
// not inline, or at null for a detached node.
Node* containing_block(Node* node) {
  if (!node) return nullptr;
  Node* ancestor = node->parent;
  while (ancestor && ancestor->tag && (ancestor->tag->model & model_inline)) ancestor = ancestor->parent;
  return ancestor;
}

}  // namespace ordane
