#pragma once
// Accessibility checks: an optional walk over the repaired tree that reports
// accessibility problems at three priority levels, each message starting
// with the checkpoint it concerns. The Document holds the AccessState; the
// diagnostics step calls run_access_checks when accessibility-check is set.

#include <cstdint>

namespace ordane {

struct Document;

// Counters and flags of one document's checks. run_access_checks starts it
// from zero; during the walk the fields only accumulate, so what one table
// or frame leaves behind is seen by the next ones of the same document.
struct AccessState {
  int level = 0;                 // the accessibility-check value (1 to 3)

  // Frames: a frame without a long description is counted, and every third
  // one asks for long descriptions.
  int frame_count = 0;           // frames since the last such reminder
  int frame_longdesc_count = 0;  // frames with a usable longdesc

  // Tables: the header tests of the first rows of tables.
  int header_tests = 0;          // first-row and row tests run so far
  bool th_seen = false;          // a header test met a th
  bool column_headers = false;   // a first row of th cells only, one with text
  bool some_column_headers = false;  // a first row mixing th and other cells
  bool row_headers = false;      // every row examined starts with a th with text
  bool some_row_headers = false; // several rows, more than one but not all with one

  // Form labels: every second label-with-for or input-with-id looks at
  // what has been seen since the start of the document.
  bool label_has_for = false;
  bool control_has_id = false;
  int pair_count = 0;            // 0 or 1
};

// Runs every check at the level accessibility-check gives, in their fixed
// order: the banner, the whole-document checks, then the element walk.
// Only to be called when that option is not 0.
void run_access_checks(Document& doc);

}  // namespace ordane
