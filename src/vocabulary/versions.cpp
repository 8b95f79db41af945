// Narrowing the set of versions a document can still conform to.
#include "vocabulary/vocabulary.h"
#include "base/ascii.h"

namespace ordane {

// The proprietary bits are never removed, so a mask without standard bits
// (a proprietary element or value) leaves the proprietary families only.
void constrain_versions(VocabularyDocument& doc, std::uint32_t versions) {
  doc.versions.versions_seen &= versions | version_proprietary;
}

void constrain_versions_by_value(VocabularyDocument& doc, std::uint32_t versions) {
  doc.versions.versions_seen &= versions | version_proprietary;
  doc.versions.versions_by_values &= versions | version_proprietary;
}

}  // namespace ordane
