// The document's anchors: every id value, and name values on elements that
// can be link targets, so that a second use of a name can be reported.
#include "tree/tree.h"
#include "vocabulary/vocabulary.h"

#include <algorithm>

namespace ordane {

namespace {

std::string lower_copy(std::string_view text) {
  std::string lowered(text);
  lower_in_place(lowered);
  return lowered;
}

}  // namespace

bool can_have_anchor(const Node& node) {
  if (!node.tag) return false;
  switch (node.tag->id) {
  case tag_a: case tag_applet: case tag_form: case tag_frame: case tag_iframe: case tag_img: case tag_map:
    return true;
  default:
    return false;
  }
}

void add_anchor(TreeDocument& doc, std::string_view name, const Node& node) {
  std::string key = lower_copy(name);
  doc.anchors.by_name[key].push_back(&node);
  doc.anchors.names_by_node.emplace(&node, std::move(key));
}

const Node* find_anchor(TreeDocument& doc, std::string_view name) {
  const auto found = doc.anchors.by_name.find(lower_copy(name));
  if (found == doc.anchors.by_name.end()) return nullptr;
  return found->second.front();
}

// An element may hold two anchors (an id and a name); both must go with it,
// or a later element could be matched against a freed one.
void remove_anchor(TreeDocument& doc, const Node& node) {
  auto& by_name = doc.anchors.by_name;
  const auto [first, last] = doc.anchors.names_by_node.equal_range(&node);
  for (auto entry = first; entry != last; ++entry) {
    const auto holders = by_name.find(entry->second);
    if (holders == by_name.end()) continue;
    std::erase(holders->second, &node);
    if (holders->second.empty()) by_name.erase(holders);
  }
  doc.anchors.names_by_node.erase(first, last);
}

void free_anchors(TreeDocument& doc) {
  doc.anchors.by_name.clear();
  doc.anchors.names_by_node.clear();
}

std::size_t anchor_count(const TreeDocument& doc) { return doc.anchors.names_by_node.size(); }

}  // namespace ordane
