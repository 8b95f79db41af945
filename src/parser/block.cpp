// Content of block elements (div, blockquote, form, li, dd, td, th, object,
// ...): text and inline elements are linked, misplaced blocks end the
// element, and lists, definition lists and tables are opened where their
// parts turn up without them.
#include "parser/parse_support.h"

namespace ordane {

namespace {

// The state of one block element being parsed.
struct BlockParse {
  ParserDocument& doc;
  Node& element;
  bool object = false;          // a frame for the inline stack is held
  std::size_t saved_frame_base = 0;
  LexMode mode = mode_ignore_whitespace;
  bool check_stack = true;       // no text or inline child linked yet

  std::uint32_t model() const { return model_of(&element); }

  void restore_frame(bool pop) {
    if (!object) return;
    if (pop) pop_to_frame(doc);
    inline_frame_base(doc) = saved_frame_base;
  }
  void frame_exit() {
    restore_frame(true);
    trim_edge_spaces(doc, element);
  }
  void end_missing() {
    if (!(model() & model_opt_end)) report_tag_warning(doc, &element, nullptr, msg_missing_end_tag);
    frame_exit();
  }
};

bool is_cell(const Node* node) { return tag_is(node, tag_td) || tag_is(node, tag_th); }

bool parent_parses_list_items(const Node& element) {
  return element.parent && element.parent->tag && element.parent->tag->content == content_list;
}

Node* inferred_list(ParserDocument& doc) {
  Node* list = new_inferred_node(doc, tag_ul);
  decorate_inferred_list(doc, *list);
  return list;
}

enum Step : std::uint8_t { step_next, step_return, step_link };

// A form inside an implicit cell: a following cell start tag would open a
// second cell inside the form; it is dropped, and a th makes the implicit
// cell a header cell.
void absorb_cell_in_form(ParserDocument& doc, Node& form, Node* token) {
  const bool header = tag_is(token, tag_th);
  discard_token(doc, form, token);
  if (!header) return;
  Node& cell = *form.parent;
  cell.tag = tag_for_id(doc, tag_th);
  set_element_name(cell, "th");
}

// A tag that is not inline, met in a table cell.
Step cell_block_token(BlockParse& parse, Node*& token) {
  ParserDocument& doc = parse.doc;
  if (has_model(token, model_head)) {
    relocate_to_head(doc, parse.element, token);
    return step_next;
  }
  if (has_model(token, model_list | model_deflist) && link_flat_at_limit(doc, parse.element, token))
    return step_next;
  if (has_model(token, model_list)) {
    unget_token(doc);
    token = inferred_list(doc);
    doc.parse.exclude_blocks = true;
  } else if (has_model(token, model_deflist)) {
    unget_token(doc);
    token = new_inferred_node(doc, tag_dl);
    doc.parse.exclude_blocks = true;
  }
  if (has_model(token, model_block)) return step_link;
  unget_token(doc);
  trim_edge_spaces(doc, parse.element);
  return step_return;
}

// A tag that is neither inline nor block (list items, table parts, ...)
// ends the element unless a container can be inferred for it here.
Step misplaced_part(BlockParse& parse, Node*& token) {
  ParserDocument& doc = parse.doc;
  Node& element = parse.element;
  if (has_model(token, model_head)) {
    relocate_to_head(doc, element, token);
    return step_next;
  }
  if (tag_is(&element, tag_form) && element.parent && element.parent->implicit && tag_is(element.parent, tag_td) &&
      is_cell(token)) {
    absorb_cell_in_form(doc, element, token);
    return step_next;
  }
  if (!(parse.model() & model_opt_end) && !element.implicit)
    report_tag_warning(doc, &element, token, msg_missing_end_tag_before);
  const std::uint32_t model = model_of(token);
  const bool infers_container = ((model & model_list) && !parent_parses_list_items(element)) ||
                                ((model & model_deflist) && !holds_definitions(doc, element.parent)) ||
                                (model & (model_table | model_row));
  if (infers_container && link_flat_at_limit(doc, element, token)) return step_next;
  unget_token(doc);
  if (model & model_list) {
    if (parent_parses_list_items(element)) {
      trim_edge_spaces(doc, element);
      return step_return;
    }
    token = inferred_list(doc);
    return step_link;
  }
  if (model & model_deflist) {
    if (holds_definitions(doc, element.parent)) {
      trim_edge_spaces(doc, element);
      return step_return;
    }
    token = new_inferred_node(doc, tag_dl);
    return step_link;
  }
  if (model & (model_table | model_row)) {
    token = new_inferred_node(doc, tag_table);
    return step_link;
  }
  parse.frame_exit();
  return step_return;
}

// Tags without the inline bit.
Step non_inline_token(BlockParse& parse, Node*& token) {
  ParserDocument& doc = parse.doc;
  Node& element = parse.element;
  if (is_end(token)) {
    if (tag_is(token, tag_form)) doc.bad_form = true;
    discard_token(doc, element, token);
    return step_next;
  }
  if (tag_is(&element, tag_li) && (tag_is(token, tag_frame) || tag_is(token, tag_frameset) ||
                                   tag_is(token, tag_optgroup) || tag_is(token, tag_option))) {
    discard_token(doc, element, token);
    return step_next;
  }
  if (is_cell(&element)) return cell_block_token(parse, token);
  if (!has_model(token, model_block)) return misplaced_part(parse, token);
  if (!doc.parse.exclude_blocks) return step_link;
  if (!(parse.model() & model_opt_end)) report_tag_warning(doc, &element, token, msg_missing_end_tag_before);
  unget_token(doc);
  parse.restore_frame(false);
  trim_edge_spaces(doc, element);
  return step_return;
}

// Links a start tag (or drops an inline end tag); step_next or a re-opening.
Step link_token(BlockParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = parse.element;
  if (is_end(token)) {
    inline_pop(doc, token);
    discard_token(doc, element, token);
    return step_next;
  }
  if (has_model(token, model_inline)) {
    if (parse.check_stack && !token->implicit) {
      parse.check_stack = false;
      if (!(parse.model() & model_mixed) && inline_schedule_reopen(doc, token) > 0) return step_next;
    }
    parse.mode = mode_mixed_content;
  } else {
    parse.check_stack = true;
    parse.mode = mode_ignore_whitespace;
  }
  if (is_anchor_reopened_in_anchor(element, token)) {
    free_node(doc, token);
    return step_next;
  }
  if (tag_is(token, tag_br)) trim_edge_spaces(doc, element);
  append_child(element, token);
  if (token->implicit) report_tag_warning(doc, &element, token, msg_inserting_implicit);
  hand_to_parser(doc, *token, mode_ignore_whitespace);
  return step_next;
}

void link_text(BlockParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  if (parse.check_stack) {
    parse.check_stack = false;
    if (!(parse.model() & model_mixed) && inline_schedule_reopen(doc, token) > 0) return;
  }
  append_child(parse.element, token);
  parse.mode = mode_mixed_content;
  if (is_bare_text_container(&parse.element)) constrain_versions(doc, ~versions_strict);
}

// End tags before the general rules: step_link to go on with the token.
Step end_tag_token(BlockParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = parse.element;
  if (!token->tag) {
    discard_token(doc, element, token);
    return step_next;
  }
  if (tag_is(token, tag_br)) {
    token->type = node_start_tag;
    return step_link;
  }
  if (tag_is(token, tag_p)) {
    token->type = node_start_end_tag;
    token->implicit = true;
    return step_link;
  }
  if (has_ancestor(&element, token->tag->id)) {
    unget_token(doc);
    parse.end_missing();
    return step_return;
  }
  if (doc.parse.exiled && has_model(token, model_table)) {
    // Content moved out of a table ends at the table's own end tags; an
    // object among it gives back its inline frame as at its own end tag.
    unget_token(doc);
    parse.restore_frame(true);
    trim_edge_spaces(doc, element);
    return step_return;
  }
  return step_link;
}

// One token; false when the element has ended.
// A caption holding flow content (HTML5) ends where the table goes on: at a
// row, cell, column or row group, and at the table's end tag.
bool ends_caption(const Node& element, const Node* token) {
  if (!tag_is(&element, tag_caption) || !token->tag) return false;
  if (is_end(token)) return tag_is(token, tag_table);
  return has_model(token, model_table | model_row);
}

bool block_token(BlockParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = parse.element;
  if (!token) {
    parse.end_missing();
    return false;
  }
  if (ends_caption(element, token)) {
    unget_token(doc);
    parse.end_missing();
    return false;
  }
  if (is_end(token) && token->tag && (token->tag == element.tag || (element.renamed && token->tag == tag_before_rename(element)))) {
    free_node(doc, token);
    parse.restore_frame(true);
    element.closed = true;
    trim_edge_spaces(doc, element);
    return false;
  }
  if (tag_is(token, tag_body) && has_ancestor(&element, tag_head)) {
    unget_token(doc);
    parse.end_missing();
    return false;
  }
  if (tag_is(token, tag_html) || tag_is(token, tag_head) || tag_is(token, tag_body)) {
    if (is_opening(token)) report_tag_warning(doc, &element, token, msg_discarding_unexpected);
    free_node(doc, token);
    return true;
  }
  if (is_end(token)) {
    const Step step = end_tag_token(parse, token);
    if (step != step_link) return step == step_next;
  }
  if (is_text(token)) {
    link_text(parse, token);
    return true;
  }
  if (place_misc_node(element, token)) return true;
  if (!token->tag) {
    discard_token(doc, element, token);
    return true;
  }
  if (tag_is(token, tag_param) || tag_is(token, tag_area)) {
    const bool fits = tag_is(token, tag_param) ? (parse.model() & model_param) != 0 : tag_is(&element, tag_map);
    if (fits && is_opening(token))
      append_child(element, token);
    else
      discard_token(doc, element, token);
    return true;
  }
  if (!has_model(token, model_inline)) {
    const Step step = non_inline_token(parse, token);
    if (step != step_link) return step == step_next;
  }
  return link_token(parse, token) == step_next;
}

}  // namespace

void parse_block_content(ParserDocument& doc, Node& element, LexMode) {
  if (model_of(&element) & model_empty) return;
  if (tag_is(&element, tag_form) && has_ancestor(&element, tag_form))
    report_tag_warning(doc, &element, nullptr, msg_should_not_be_nested);
  BlockParse parse{doc, element};
  if (model_of(&element) & model_object) {
    parse.object = true;
    parse.saved_frame_base = inline_frame_base(doc);
    inline_frame_base(doc) = inline_count(doc);
  }
  if (!(model_of(&element) & model_mixed)) inline_schedule_reopen(doc, nullptr);
  while (block_token(parse, next_token(doc, parse.mode))) {
  }
}

}  // namespace ordane
