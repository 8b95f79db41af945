// Interim: lookups that know no rows yet, so the node model links before the
// tag and attribute tables land. The tables replace this file.
#include "vocabulary/vocabulary.h"

namespace ordane {

const TagSpec* find_tag(Document&, std::string_view) { return nullptr; }
const TagSpec* tag_by_id(int) { return nullptr; }
const AttributeSpec* find_attribute_spec(std::string_view) { return nullptr; }
void remove_anchor(Document&, const Node&) {}

}  // namespace ordane
