// The known document types with their public and system identifiers.
#include <span>

#include "vocabulary/vocabulary.h"
#include "base/ascii.h"

namespace ordane {

// clang-format off
constexpr DoctypeSpec doctype_rows[] = {
//  score  versions                      name                      public identifier                          system identifier
  { 2,     version_html20,               "HTML 2.0",               "-//IETF//DTD HTML 2.0//EN",                 "" },
  { 2,     version_html20,               "HTML 2.0",               "-//IETF//DTD HTML//EN",                     "" },
  { 2,     version_html20,               "HTML 2.0",               "-//W3C//DTD HTML 2.0//EN",                  "" },
  { 1,     version_html32,               "HTML 3.2",               "-//W3C//DTD HTML 3.2//EN",                  "" },
  { 1,     version_html32,               "HTML 3.2",               "-//W3C//DTD HTML 3.2 Final//EN",            "" },
  { 1,     version_html32,               "HTML 3.2",               "-//W3C//DTD HTML 3.2 Draft//EN",            "" },
  { 6,     version_html40_strict,        "HTML 4.0 Strict",        "-//W3C//DTD HTML 4.0//EN",                  "http://www.w3.org/TR/REC-html40/strict.dtd" },
  { 8,     version_html40_transitional,  "HTML 4.0 Transitional",  "-//W3C//DTD HTML 4.0 Transitional//EN",     "http://www.w3.org/TR/REC-html40/loose.dtd" },
  { 7,     version_html40_frameset,      "HTML 4.0 Frameset",      "-//W3C//DTD HTML 4.0 Frameset//EN",         "http://www.w3.org/TR/REC-html40/frameset.dtd" },
  { 3,     version_html401_strict,       "HTML 4.01 Strict",       "-//W3C//DTD HTML 4.01//EN",                 "http://www.w3.org/TR/html4/strict.dtd" },
  { 5,     version_html401_transitional, "HTML 4.01 Transitional", "-//W3C//DTD HTML 4.01 Transitional//EN",    "http://www.w3.org/TR/html4/loose.dtd" },
  { 4,     version_html401_frameset,     "HTML 4.01 Frameset",     "-//W3C//DTD HTML 4.01 Frameset//EN",        "http://www.w3.org/TR/html4/frameset.dtd" },
  { 9,     version_xhtml10_strict,       "XHTML 1.0 Strict",       "-//W3C//DTD XHTML 1.0 Strict//EN",          "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd" },
  { 11,    version_xhtml10_transitional, "XHTML 1.0 Transitional", "-//W3C//DTD XHTML 1.0 Transitional//EN",    "http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd" },
  { 10,    version_xhtml10_frameset,     "XHTML 1.0 Frameset",     "-//W3C//DTD XHTML 1.0 Frameset//EN",        "http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd" },
  { 12,    version_xhtml11,              "XHTML 1.1",              "-//W3C//DTD XHTML 1.1//EN",                 "http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd" },
  { 13,    version_xhtml_basic,          "XHTML Basic 1.0",        "-//W3C//DTD XHTML Basic 1.0//EN",           "http://www.w3.org/TR/xhtml-basic/xhtml-basic10.dtd" },
  // <!DOCTYPE html>: no identifier at all. Only a document read with the
  // HTML5 vocabulary fits it, and then it is the best guess.
  { 0,     version_html5,                "HTML5",                  "",                                          "" },
};
// clang-format on

consteval bool each_row_has_one_version(std::span<const DoctypeSpec> rows) {
  // A version is a single bit, and v & (v - 1) clears the lowest set bit, so anything left over
  // means a second one: 4 & 3 is 0 and passes, 6 & 5 is 4 and fails. Zero would pass that test
  // too, which is why it is refused first. The last test refuses bits outside the standard
  // versions, with HTML5 named beside version_all.
  for (const DoctypeSpec& row : rows)
    if (row.versions == 0 || (row.versions & (row.versions - 1)) != 0 || (row.versions & ~(version_all | version_html5)) != 0)
      return false;
  // Rows are judged one at a time, so several may share a version, as the three HTML 2.0 rows do.
  return true;
}
// Only HTML5 goes without a public identifier, so no identifier read from a
// document can name it.
consteval bool only_html5_lacks_a_public_id(std::span<const DoctypeSpec> rows) {
  // Comparing the two truth values checks both directions: an older type with an empty identifier
  // fails, and so does an HTML5 row that has one.
  for (const DoctypeSpec& row : rows)
    if (row.public_id.empty() != (row.versions == version_html5)) return false;
  // System identifiers are not looked at here; the HTML 2.0 and HTML 3.2 rows leave theirs empty
  // as well.
  return true;
}
// HTML 2.0 and HTML 3.2 have three spellings each and the other eleven types one each, which makes
// 17, plus the HTML5 row. Adding or removing a row means changing this number too.
static_assert(std::size(doctype_rows) == 18, "doctype_rows: seventeen spellings of thirteen document types, and HTML5");
// Both checks are consteval, so a bad row stops the build and nothing is tested at run time.
static_assert(each_row_has_one_version(doctype_rows), "doctype_rows: a row must name exactly one standard version");
static_assert(only_html5_lacks_a_public_id(doctype_rows), "doctype_rows: a public identifier is missing");

// The span views a constant array with static storage, so it stays valid for the whole run and
// callers own nothing. Rows come in the order written, not by score: the scores start 2, 2, 2, 1
// and the 0 of HTML5 is last.
std::span<const DoctypeSpec> doctype_specs() { return doctype_rows; }

}  // namespace ordane
