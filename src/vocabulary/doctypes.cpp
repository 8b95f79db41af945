// The known document types: finding a row by version or public identifier,
// and guessing the version the content fits.
#include "vocabulary/vocabulary.h"

#include "base/ascii.h"

namespace ordane {

// Turns a version into a doctype row's identifiers or name by scanning the table, and a public
// identifier back into a version. When the content decides, guess_version takes the lowest-scoring
// row that shares a version with those seen and suits the goal. apparent_version lets a declared
// XHTML 1.1 or Basic go ahead of that guess, and content_version_name puts its result into words,
// using the constant below when no name is found.
constexpr std::string_view proprietary_version_name = "HTML Proprietary";

// ---- The table ---------------------------------------------------------------

static const DoctypeSpec* row_for_version(std::uint32_t v) {
  // The whole value must match, so a mask that merely overlaps a row's versions finds nothing.
  for (const DoctypeSpec& row : doctype_specs())
    if (row.versions == v) return &row;
  return nullptr;
}

std::string_view fpi_for_version(std::uint32_t v) {
  const DoctypeSpec* row = row_for_version(v);
  return row ? row->public_id : std::string_view();
}

std::string_view system_id_for_version(std::uint32_t v) {
  const DoctypeSpec* row = row_for_version(v);
  return row ? row->system_id : std::string_view();
}

std::string_view name_for_version(std::uint32_t v) {
  const DoctypeSpec* row = row_for_version(v);
  return row ? row->name : std::string_view();
}

std::uint32_t version_from_fpi(std::string_view text) {
  if (text.empty()) return 0;  // an empty identifier names nothing, not HTML5
  for (const DoctypeSpec& row : doctype_specs())
    if (equals_nocase(row.public_id, text)) return row.versions;
  return 0;
}

// ---- Versions the content fits -------------------------------------------------

static bool is_xhtml11_or_basic(std::uint32_t v) { return v == version_xhtml11 || v == version_xhtml_basic; }

std::uint32_t guess_version(const VersionState& state, VersionGoal goal) {
  const int mode = goal.doctype_mode;
  const bool xhtml_only = goal.xhtml_output;
  // A strict or loose doctype mode narrows the guess even when the declared version would not.
  const bool html40_on = mode == doctype_strict || mode == doctype_loose || (state.doctype_version & version_html40_on);
  const DoctypeSpec* best = nullptr;
  for (const DoctypeSpec& row : doctype_specs()) {
    if (!(row.versions & state.versions_seen)) continue;
    // HTML5 is written as HTML and as XHTML alike, and comes after HTML 4.
    if (xhtml_only && !(row.versions & (version_xhtml | version_html5))) continue;
    if (html40_on && !(row.versions & (version_html40_on | version_html5))) continue;
    // The comparison is strict, so of two rows with equal scores the earlier in the table stays.
    if (!best || row.score < best->score) best = &row;
  }
  return best ? best->versions : 0;
}

std::uint32_t declared_xhtml11_or_basic(const VersionState& state) {
  const std::uint32_t declared = state.doctype_version;
  // The declaration counts only while the content still fits it; otherwise 0 sends
  // apparent_version on to the guess.
  return is_xhtml11_or_basic(declared) && (declared & state.versions_seen) ? declared : 0;
}

std::uint32_t apparent_version(const VersionState& state, VersionGoal goal) {
  if (const std::uint32_t declared = declared_xhtml11_or_basic(state)) return declared;
  return guess_version(state, goal);
}

std::string_view content_version_name(const VersionState& state, VersionGoal goal) {
  const std::string_view name = name_for_version(apparent_version(state, goal));
  return name.empty() ? proprietary_version_name : name;
}

}  // namespace ordane
