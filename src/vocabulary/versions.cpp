// Narrowing the set of versions a document can still conform to.
#include "vocabulary/vocabulary.h"
#include "base/ascii.h"

namespace ordane {

// The proprietary bits are never removed, so a mask without standard bits
// (a proprietary element or value) leaves the proprietary families only;
// nor is HTML5, which only a document read with its vocabulary has.
void constrain_versions(VocabularyDocument& doc, std::uint32_t versions) {
  doc.versions.versions_seen &= versions | versions_never_narrowed;
}

void constrain_versions_by_value(VocabularyDocument& doc, std::uint32_t versions) {
  doc.versions.versions_seen &= versions | versions_never_narrowed;
  doc.versions.versions_by_values &= versions | versions_never_narrowed;
}

// A document read with the HTML5 vocabulary fits HTML5 whatever else its
// content fits.
static void add_html5_version(VersionState& state) {
  state.versions_seen |= version_html5;
  state.versions_by_values |= version_html5;
}

void begin_html5_versions(VocabularyDocument& doc, Html5Mode mode) {
  doc.versions.html5_mode = mode;
  if (html5_vocabulary(doc)) add_html5_version(doc.versions);
}

void note_html5_doctype(VocabularyDocument& doc) {
  doc.versions.html5_doctype = true;
  if (html5_vocabulary(doc)) add_html5_version(doc.versions);
}

}  // namespace ordane
