// Narrowing the set of versions a document can still conform to.
#include "document/document.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// The proprietary bits are never removed, so a mask without standard bits
// (a proprietary element or value) leaves the proprietary families only.
void constrain_versions(Document& doc, std::uint32_t versions) {
  if (!doc.lexer) return;
  doc.lexer->versions_seen &= versions | version_proprietary;
}

void constrain_versions_by_value(Document& doc, std::uint32_t versions) {
  if (!doc.lexer) return;
  doc.lexer->versions_seen &= versions | version_proprietary;
  doc.lexer->versions_by_values &= versions | version_proprietary;
}

}  // namespace ordane
