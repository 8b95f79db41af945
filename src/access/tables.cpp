// Tables: summaries and captions, the header cells of data tables, layout
// tables, and abbreviations for long header cells. The header tests keep
// their findings in the AccessState for the whole document, so a table can
// answer for what an earlier one showed.
#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"
#include "diagnostics/summary.h"
#include "document/document.h"

namespace ordane {

namespace {

constexpr std::size_t longest_unabbreviated_header = 15;

bool is_cell_with_text(Document& doc, const Node* cell) {
  return is_text(cell->content) && !is_blank(text_of(doc, cell->content));
}

// Whether the table has a summary; reports summaries that say nothing.
bool check_summary(Document& doc, Node& table) {
  bool found = false;
  for (const Attribute* attribute = table.attributes; attribute; attribute = attribute->next) {
    if (!attribute->spec || attribute->spec->id != attribute_summary) continue;
    found = true;
    const std::string_view value = value_of(attribute);
    if (has_value(attribute)) {
      if (find_nocase(value, "summary") != std::string_view::npos && find_nocase(value, "table") != std::string_view::npos)
        report_access(doc, &table, checkpoint_table_summary_placeholder);
      continue;
    }
    report_access(doc, &table, value.empty() ? checkpoint_table_summary_null : checkpoint_table_summary_spaces);
  }
  return found;
}

// Cells spanning rows or columns call for explicit header markup.
void check_header_markup(Document& doc, Node& table) {
  bool row_markup = false;
  bool column_markup = false;
  bool first_row = true;
  for (Node* row = table.content; row; row = row->next) {
    if (!has_tag(row, tag_tr)) continue;
    const Node* first_cell = row->content;
    if (has_tag(first_cell, tag_th) && decimal_value(value_of(find_attribute(*first_cell, attribute_rowspan))) > 1)
      row_markup = true;
    if (!first_row) continue;
    first_row = false;
    for (const Node* cell = row->content; cell; cell = cell->next)
      if (has_tag(cell, tag_th) && decimal_value(value_of(find_attribute(*cell, attribute_colspan))) > 1)
        column_markup = true;
  }
  if (row_markup) {
    report_access(doc, &table, checkpoint_table_row_header_markup);
    print_table_header_help(doc);
  }
  if (column_markup) {
    report_access(doc, &table, checkpoint_table_column_header_markup);
    print_table_header_help(doc);
  }
}

void check_caption(Document& doc, Node& table) {
  const Node* first = table.content;
  if (has_tag(first, tag_caption) && !is_blank(text_of(doc, first->content))) return;
  report_access(doc, &table, checkpoint_table_missing_caption);
}

// The table's first row: its first child, or the one after its caption.
Node* first_row_of(Node& table) {
  Node* first = table.content;
  if (has_tag(first, tag_tr)) return first;
  if (has_tag(first, tag_caption) && has_tag(first->next, tag_tr)) return first->next;
  return nullptr;
}

// A first row of header cells labels the columns.
void test_first_row(Document& doc, const Node& row) {
  AccessState& state = doc.access;
  ++state.header_tests;
  if (!has_tag(row.content, tag_th)) return;
  state.th_seen = true;
  bool mixed = false;
  int headers = 0;
  for (const Node* cell = row.content; cell; cell = cell->next) {
    if (!has_tag(cell, tag_th))
      mixed = true;
    else if (is_cell_with_text(doc, cell))
      ++headers;
  }
  if (mixed && headers > 1) state.some_column_headers = true;
  if (!mixed && headers >= 1) state.column_headers = true;
}

// Rows that start with a header cell label the rows.
void test_rows(Document& doc, const Node& first_row) {
  AccessState& state = doc.access;
  ++state.header_tests;
  int rows = 0;
  int header_rows = 0;
  for (const Node* row = &first_row; row; row = row->next) {
    ++rows;
    if (!has_tag(row->content, tag_th)) continue;
    state.th_seen = true;
    if (is_cell_with_text(doc, row->content)) ++header_rows;
  }
  if (header_rows == rows) state.row_headers = true;
  if (rows > 1 && header_rows < rows && header_rows > 1 && state.th_seen) state.some_row_headers = true;
}

int count_rows(const Node& table) {
  int rows = 0;
  for (const Node* child = table.content; child; child = child->next)
    if (has_tag(child, tag_tr)) ++rows;
  return rows;
}

// Only once both header tests have run, which happens for the first table
// with a first row, are the missing headers told.
void check_missing_headers(Document& doc, Node& table) {
  const AccessState& state = doc.access;
  if (state.header_tests != 2) return;
  if (!state.row_headers) {
    if (!state.column_headers && !state.some_row_headers && !state.some_column_headers)
      report_access(doc, &table, checkpoint_table_missing_headers);
    if (state.some_row_headers) report_access(doc, &table, checkpoint_table_missing_headers_row);
  }
  if (!state.column_headers && state.some_column_headers)
    report_access(doc, &table, checkpoint_table_missing_headers_column);
}

}  // namespace

void check_table(Document& doc, Node& table) {
  bool has_summary = false;
  if (runs_at(doc, 3)) {
    has_summary = check_summary(doc, table);
    if (!table.content) {
      report_access(doc, &table, checkpoint_table_missing_headers);
      return;
    }
  }
  if (runs_at(doc, 1)) check_header_markup(doc, table);
  if (runs_at(doc, 2)) check_caption(doc, table);
  if (const Node* row = first_row_of(table)) {
    test_first_row(doc, *row);
    if (!doc.access.column_headers) test_rows(doc, *row);
  }
  if (runs_at(doc, 3) && !has_summary) report_access(doc, &table, checkpoint_table_missing_summary);
  if (runs_at(doc, 2)) {
    if (count_rows(table) == 1) report_access(doc, &table, checkpoint_layout_table_linearize);
    if (doc.access.th_seen) report_access(doc, &table, checkpoint_layout_table_invalid_markup);
  }
  if (runs_at(doc, 1)) check_missing_headers(doc, table);
}

// A long header cell wants a short abbreviation for readers that repeat it
// before every data cell.
void check_header_abbreviation(Document& doc, Node& th) {
  if (!runs_at(doc, 3)) return;
  bool has_abbreviation = false;
  for (const Attribute* attribute = th.attributes; attribute; attribute = attribute->next) {
    if (!attribute->spec || attribute->spec->id != attribute_abbr) continue;
    has_abbreviation = true;
    if (has_value(attribute)) continue;
    report_access(doc, &th, value_of(attribute).empty() ? checkpoint_header_abbreviation_null
                                                        : checkpoint_header_abbreviation_spaces);
  }
  const std::string_view text = text_of(doc, th.content);
  if (!is_blank(text) && text.size() > longest_unabbreviated_header && !has_abbreviation)
    report_access(doc, &th, checkpoint_header_abbreviation_needed);
}

}  // namespace ordane
