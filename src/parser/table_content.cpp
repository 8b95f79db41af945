// Tables, row groups, rows and column groups. Only table structure stays
// inside a table: stray cells get rows, stray forms get cells, and other
// content is moved out in front of the table and parsed there in the exiled
// state, where the table's own end tags end it. Inline elements open outside
// a table are never re-opened inside it: the table sets the inline stack's
// frame base and puts it back on every exit.
#include "parser/parse_support.h"

namespace ordane {

// In the body an input never stands on its own: the body puts it in an
// inferred form, and read back it would put one moved there out of a table
// in one too. Such an input gets that form here, or joins the form made for
// the input moved before it.
static void insert_moved_before(ParserDocument& doc, Node& anchor, Node* node) {
  if (!tag_is(node, tag_input) || !tag_is(anchor.parent, tag_body)) {
    insert_before(anchor, node);
    return;
  }
  Node* form = anchor.prev;
  if (!tag_is(form, tag_form) || !form->implicit) {
    form = new_inferred_node(doc, tag_form);
    insert_before(anchor, form);
    report_tag_warning(doc, anchor.parent, form, msg_inserting_implicit);
  }
  append_child(*form, node);
}

void place_before_table(ParserDocument& doc, Node& element, Node* node) {
  for (Node* up = element.parent; up; up = up->parent) {
    if (tag_is(up, tag_table) && up->parent) {
      insert_moved_before(doc, *up, node);
      return;
    }
  }
  if (element.parent && element.parent->parent)
    insert_moved_before(doc, *element.parent, node);
  else
    insert_moved_before(doc, element, node);
}

void ensure_row_cell(ParserDocument& doc, Node& row) {
  if (has_children(row)) return;
  Node* cell = new_inferred_node(doc, tag_td);
  append_child(row, cell);
  report_tag_warning(doc, &row, cell, msg_missing_start_tag);
}

namespace {

bool is_cell(const Node* node) { return tag_is(node, tag_td) || tag_is(node, tag_th); }

// Parses content moved out of the table in the exiled state; text has no
// parser of its own.
void parse_exiled(ParserDocument& doc, Node* token) {
  ParseState& parse = doc.parse;
  parse.exiled = true;
  if (!is_text(token)) hand_to_parser(doc, *token, mode_ignore_whitespace);
  parse.exiled = false;
}

bool is_flow_content(const Node* token) { return is_text(token) || has_model(token, model_block | model_inline); }

struct TableFrame {
  ParserDocument& doc;
  std::size_t saved;
  explicit TableFrame(ParserDocument& d) : doc(d), saved(inline_frame_base(d)) {
    inline_frame_base(doc) = inline_count(doc);
  }
  ~TableFrame() { inline_frame_base(doc) = saved; }
  TableFrame(const TableFrame&) = delete;
  TableFrame& operator=(const TableFrame&) = delete;
};

enum Step : std::uint8_t { step_next, step_return, step_structure };

// HTML5 lets a template stand anywhere in a table: it stays where it is, its
// fragment read as written.
bool keep_template_in_place(ParserDocument& doc, Node& parent, Node* token) {
  if (!html5_vocabulary(doc) || !is_start(token) || !tag_is(token, tag_template)) return false;
  append_and_parse(doc, parent, token, mode_ignore_whitespace);
  return true;
}

Step table_opening_tag(ParserDocument& doc, Node& table, Node*& token) {
  if (keep_template_in_place(doc, table, token)) return step_next;
  if (is_cell(token) || tag_is(token, tag_table)) {
    if (link_flat_at_limit(doc, table, token)) return step_next;
    unget_token(doc);
    token = infer_missing(doc, table, tag_tr);
    return step_structure;
  }
  if (is_flow_content(token)) {
    insert_moved_before(doc, table, token);
    report_tag_warning(doc, &table, token, msg_not_allowed_in);
    parse_exiled(doc, token);
    return step_next;
  }
  if (has_model(token, model_head)) {
    relocate_to_head(doc, table, token);
    return step_next;
  }
  return step_structure;
}

Step table_end_tag(ParserDocument& doc, Node& table, Node* token) {
  if (tag_is(token, tag_form)) {
    discard_form_end(doc, table, token);
    return step_next;
  }
  if (has_model(token, model_table | model_row | model_block | model_inline)) {
    discard_token(doc, table, token);
    return step_next;
  }
  if (has_ancestor(&table, token->tag->id)) {
    report_tag_warning(doc, &table, token, msg_missing_end_tag_before);
    unget_token(doc);
    return step_return;
  }
  return step_structure;
}

bool table_token(ParserDocument& doc, Node& table, Node* token) {
  if (!token) {
    report_tag_warning(doc, &table, nullptr, msg_missing_end_tag);
    return false;
  }
  if (ends_element(token, table)) {
    free_node(doc, token);
    table.closed = true;
    return false;
  }
  if (place_misc_node(table, token)) return true;
  if (!is_text(token) && !token->tag) {
    discard_token(doc, table, token);
    return true;
  }
  Step step = is_end(token) ? table_end_tag(doc, table, token) : table_opening_tag(doc, table, token);
  if (step != step_structure) return step == step_next;
  if (!has_model(token, model_table)) {
    unget_token(doc);
    report_tag_warning(doc, &table, token, msg_not_allowed_in);
    return false;
  }
  if (is_end(token))
    discard_token(doc, table, token);
  else
    append_and_parse(doc, table, token, mode_ignore_whitespace);
  return true;
}

// ---- Row groups ----------------------------------------------------------------

Step group_opening_tag(ParserDocument& doc, Node& group, Node*& token) {
  if (keep_template_in_place(doc, group, token)) return step_next;
  if (is_cell(token)) {
    if (link_flat_at_limit(doc, group, token)) return step_next;
    unget_token(doc);
    token = infer_missing(doc, group, tag_tr);
    return step_structure;
  }
  if (is_flow_content(token)) {
    place_before_table(doc, group, token);
    report_tag_warning(doc, &group, token, msg_not_allowed_in);
    parse_exiled(doc, token);
    return step_next;
  }
  if (has_model(token, model_head)) {
    report_tag_warning(doc, &group, token, msg_not_allowed_in);
    relocate_to_head(doc, group, token);
    return step_next;
  }
  return step_structure;
}

Step group_end_tag(ParserDocument& doc, Node& group, Node* token) {
  if (tag_is(token, tag_form)) {
    discard_form_end(doc, group, token);
    return step_next;
  }
  if (has_ancestor(&group, token->tag->id) && !has_model(token, model_block | model_inline) &&
      !tag_is(token, tag_tr) && !is_cell(token)) {
    unget_token(doc);
    return step_return;
  }
  discard_token(doc, group, token);
  return step_next;
}

bool group_token(ParserDocument& doc, Node& group, Node* token) {
  if (!token) return false;
  if (same_tag(token, group)) {
    if (is_end(token)) {
      group.closed = true;
      free_node(doc, token);
    } else {
      unget_token(doc);
    }
    return false;
  }
  if (is_end(token) && tag_is(token, tag_table)) {
    unget_token(doc);
    return false;
  }
  if (place_misc_node(group, token)) return true;
  if (!is_text(token) && !token->tag) {
    discard_token(doc, group, token);
    return true;
  }
  Step step = is_end(token) ? group_end_tag(doc, group, token) : group_opening_tag(doc, group, token);
  if (step != step_structure) return step == step_next;
  if (has_model(token, model_rowgroup)) {
    unget_token(doc);
    return false;
  }
  if (!tag_is(token, tag_tr)) {
    if (link_flat_at_limit(doc, group, token)) return true;
    unget_token(doc);
    token = infer_missing(doc, group, tag_tr);
  }
  append_and_parse(doc, group, token, mode_ignore_whitespace);
  return true;
}

// ---- Rows ----------------------------------------------------------------------

// End tags; step_structure when the token goes on to the later rules.
Step row_end_tag(ParserDocument& doc, Node& row, Node* token) {
  if ((has_model(token, model_table | model_html) || tag_is(token, tag_table)) &&
      has_ancestor(&row, token->tag->id)) {
    unget_token(doc);
    return step_return;
  }
  if (tag_is(token, tag_form)) {
    discard_form_end(doc, row, token);
    return step_next;
  }
  if (has_model(token, model_block | model_inline) || is_cell(token)) {
    discard_token(doc, row, token);
    return step_next;
  }
  return step_structure;
}

// Content that is no cell goes in front of the table; a block met there
// must not be ended by a list's exclusion of blocks from outside.
void row_content_before_table(ParserDocument& doc, Node& row, Node* token) {
  place_before_table(doc, row, token);
  report_tag_warning(doc, &row, token, msg_not_allowed_in);
  ParseState& parse = doc.parse;
  const bool excluded = parse.exclude_blocks;
  parse.exclude_blocks = false;
  parse_exiled(doc, token);
  parse.exclude_blocks = excluded;
}

void row_cell(ParserDocument& doc, Node& row, Node* token) {
  if (!is_cell(token)) {
    report_tag_warning(doc, &row, token, msg_not_allowed_in);
    free_node(doc, token);
    return;
  }
  append_child(row, token);
  ParseState& parse = doc.parse;
  const bool excluded = parse.exclude_blocks;
  parse.exclude_blocks = false;
  hand_to_parser(doc, *token, mode_ignore_whitespace);
  parse.exclude_blocks = excluded;
  // Inline elements opened in one cell do not carry over to the next.
  pop_to_frame(doc);
}

bool row_token(ParserDocument& doc, Node& row, Node* token) {
  if (!token) return false;
  if (same_tag(token, row)) {
    if (is_end(token)) {
      free_node(doc, token);
      row.closed = true;
    } else {
      unget_token(doc);
    }
    ensure_row_cell(doc, row);
    return false;
  }
  if (is_end(token) && token->tag) {
    const Step step = row_end_tag(doc, row, token);
    if (step != step_structure) return step == step_next;
  }
  if (place_misc_node(row, token)) return true;
  if (!is_text(token) && !token->tag) {
    discard_token(doc, row, token);
    return true;
  }
  if (keep_template_in_place(doc, row, token)) return true;
  // A nested table start tag is dropped; a self-closed one is moved out in
  // front of the table below, like any other block.
  if (is_start(token) && tag_is(token, tag_table)) {
    discard_token(doc, row, token);
    return true;
  }
  if (has_model(token, model_rowgroup)) {
    unget_token(doc);
    return false;
  }
  if (is_end(token)) {
    discard_token(doc, row, token);
    return true;
  }
  if (is_start(token) && tag_is(token, tag_form)) {
    if (link_flat_at_limit(doc, row, token)) return true;
    unget_token(doc);
    token = infer_missing(doc, row, tag_td);
  } else if (is_flow_content(token)) {
    row_content_before_table(doc, row, token);
    return true;
  } else if (has_model(token, model_head)) {
    report_tag_warning(doc, &row, token, msg_not_allowed_in);
    relocate_to_head(doc, row, token);
    return true;
  }
  row_cell(doc, row, token);
  return true;
}

// ---- Column groups ----------------------------------------------------------------

bool column_group_token(ParserDocument& doc, Node& colgroup, Node* token) {
  if (!token) return false;
  if (ends_element(token, colgroup)) {
    free_node(doc, token);
    colgroup.closed = true;
    return false;
  }
  if (is_end(token) && tag_is(token, tag_form)) {
    discard_form_end(doc, colgroup, token);
    return true;
  }
  if (is_end(token) && token->tag && has_ancestor(&colgroup, token->tag->id)) {
    unget_token(doc);
    return false;
  }
  if (is_text(token)) {
    unget_token(doc);
    return false;
  }
  if (place_misc_node(colgroup, token)) return true;
  if (!token->tag) {
    discard_token(doc, colgroup, token);
    return true;
  }
  if (!tag_is(token, tag_col)) {
    unget_token(doc);
    return false;
  }
  if (is_end(token))
    discard_token(doc, colgroup, token);
  else
    append_and_parse(doc, colgroup, token, mode_ignore_whitespace);
  return true;
}

}  // namespace

void parse_table_element(ParserDocument& doc, Node& table, LexMode) {
  inline_cancel_reopen(doc);
  TableFrame frame(doc);
  while (table_token(doc, table, next_token(doc, mode_ignore_whitespace))) {
  }
}

void parse_table_row_group(ParserDocument& doc, Node& group, LexMode) {
  if (model_of(&group) & model_empty) return;
  while (group_token(doc, group, next_token(doc, mode_ignore_whitespace))) {
  }
}

void parse_table_row(ParserDocument& doc, Node& row, LexMode) {
  if (model_of(&row) & model_empty) return;
  while (row_token(doc, row, next_token(doc, mode_ignore_whitespace))) {
  }
}

void parse_column_group(ParserDocument& doc, Node& colgroup, LexMode) {
  if (model_of(&colgroup) & model_empty) return;
  while (column_group_token(doc, colgroup, next_token(doc, mode_ignore_whitespace))) {
  }
}

}  // namespace ordane
