// The document's anchors: every id value, and name values on elements that
// can be link targets, so that a second use of a name can be reported.
#include "document/document.h"
#include "vocabulary/vocabulary.h"

#include <algorithm>

namespace ordane {

namespace {

std::string lower_copy(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = static_cast<char>(to_lower(static_cast<unsigned char>(c)));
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

void add_anchor(Document& doc, std::string_view name, const Node& node) {
  doc.attributes.anchors.push_back(Anchor{&node, lower_copy(name)});
}

const Node* find_anchor(Document& doc, std::string_view name) {
  const std::string probe = lower_copy(name);
  for (const Anchor& anchor : doc.attributes.anchors)
    if (anchor.name == probe) return anchor.node;
  return nullptr;
}

// An element may hold two anchors (an id and a name); both must go with it,
// or a later element could be matched against a freed one.
void remove_anchor(Document& doc, const Node& node) {
  std::erase_if(doc.attributes.anchors, [&node](const Anchor& anchor) { return anchor.node == &node; });
}

void free_anchors(Document& doc) { doc.attributes.anchors.clear(); }

}  // namespace ordane
