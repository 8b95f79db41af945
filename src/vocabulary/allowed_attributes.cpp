// Which versions allow an attribute on an element.
#include "vocabulary/vocabulary.h"
#include "base/ascii.h"

namespace ordane {

std::uint32_t allowed_attribute_versions(const TagSpec& tag, int attribute_id) {
  for (const AllowedAttribute& allowed : tag.attributes)
    if (allowed.id == attribute_id) return allowed.versions;
  return 0;
}

bool is_attribute_allowed(const TagSpec& tag, int attribute_id, std::uint32_t versions) {
  return (allowed_attribute_versions(tag, attribute_id) & versions) != 0;
}

}  // namespace ordane
