// Which versions allow an attribute on an element.
#include "document/document.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

std::uint32_t allowed_attribute_versions(const TagSpec& tag, int attribute_id) {
  for (const AllowedAttribute& allowed : tag.attributes)
    if (allowed.id == attribute_id) return allowed.versions;
  return 0;
}

std::uint32_t tag_attribute_versions(const Node* node, int attribute_id) {
  if (!node || !node->tag) return 0;
  return allowed_attribute_versions(*node->tag, attribute_id);
}

bool is_attribute_allowed(const TagSpec& tag, int attribute_id, std::uint32_t versions) {
  return (allowed_attribute_versions(tag, attribute_id) & versions) != 0;
}

// An attribute the element's list does not name is allowed there by no
// standard version; a proprietary or XML-only attribute keeps its own bits.
std::uint32_t attribute_versions(const Attribute& attribute, const Node* node) {
  const AttributeSpec* spec = attribute.spec ? attribute.spec : find_attribute_spec_of(attribute.name);
  if (!spec) return 0;
  if (!node || !node->tag || node->tag->attributes.empty()) return spec->versions;
  for (const AllowedAttribute& allowed : node->tag->attributes)
    if (allowed.id == spec->id) return allowed.versions;
  if (spec->versions & version_all) return 0;
  return spec->versions;
}

}  // namespace ordane
