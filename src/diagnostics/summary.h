#pragma once
// The fixed texts of the diagnostics: what each document declared and looks
// like, its warning and error counts, and after the last document the
// advice chosen by the flag words and the closing footer. All of it goes
// through print_summary_text (or, for the two info lines, report_general),
// so quiet silences it.

#include "diagnostics/diagnostics.h"

namespace ordane {


// The declared public identifier and the version the content fits, as two
// info messages (the second not for XML input).
void report_document_info(DiagnosticsDocument& doc);
// "No warnings or errors were found." or the counts of both.
void report_counts(DiagnosticsDocument& doc);
// What the diagnostics step writes for a document: the two above, unless
// quiet is set.
void report_document_summary(DiagnosticsDocument& doc);
// For a document whose errors keep it from being written.
void print_errors_block_output(DiagnosticsDocument& doc);
// The advisory paragraphs for the kinds of problems the run met; clears the
// frame bits of access_flags that need no advice.
void print_advisories(DiagnosticsDocument& doc);
// The closing lines of a run: where the project and the standards live.
void print_footer(DiagnosticsDocument& doc);
// How the accessibility checks find the header cells of a data cell.
void print_table_header_help(DiagnosticsDocument& doc);

}  // namespace ordane
