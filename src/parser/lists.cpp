// Lists and definition lists: anything that is not an item gets an item
// inferred around it, and end tags of enclosing elements end the list.
#include "parser/parse_support.h"

namespace ordane {

namespace {

// An enclosing element (below the body) that the end tag closes, or null.
Node* closed_ancestor_below_body(Node& list, const Node* token) {
  for (Node* up = list.parent; up && !tag_is(up, tag_body); up = up->parent)
    if (up->tag == token->tag) return up;
  return nullptr;
}

// false when the list has ended.
bool list_end_tag(ParserDocument& doc, Node& list, Node* token) {
  if (tag_is(token, tag_form)) {
    discard_form_end(doc, list, token);
    return true;
  }
  if (has_model(token, model_inline)) {
    report_tag_warning(doc, &list, token, msg_discarding_unexpected);
    inline_pop(doc, token);
    free_node(doc, token);
    return true;
  }
  if (!closed_ancestor_below_body(list, token)) {
    discard_token(doc, list, token);
    return true;
  }
  report_tag_warning(doc, &list, token, msg_missing_end_tag_before);
  unget_token(doc);
  return false;
}

// A list item whose bullet is hidden: it only holds text that stood loose
// in the list.
Node* inferred_item(ParserDocument& doc, Node& list) {
  Node* item = new_inferred_node(doc, tag_li);
  add_style_property(doc, *item, "list-style: none");
  report_tag_warning(doc, &list, item, msg_missing_start_tag);
  return item;
}

bool list_token(ParserDocument& doc, Node& list, Node* token) {
  if (!token) {
    report_tag_warning(doc, &list, nullptr, msg_missing_end_tag);
    return false;
  }
  if (ends_element(token, list)) {
    free_node(doc, token);
    list.closed = true;
    return false;
  }
  if (place_misc_node(list, token)) return true;
  if (!is_text(token) && !token->tag) {
    discard_token(doc, list, token);
    return true;
  }
  if (is_end(token)) return list_end_tag(doc, list, token);
  if (!tag_is(token, tag_li)) {
    if (has_model(token, model_block) && doc.parse.exclude_blocks) {
      unget_token(doc);
      report_tag_warning(doc, &list, token, msg_missing_end_tag_before);
      return false;
    }
    if (link_flat_at_limit(doc, list, token)) return true;
    unget_token(doc);
    token = inferred_item(doc, list);
  }
  append_and_parse(doc, list, token, mode_ignore_whitespace);
  return true;
}

// ---- Definition lists --------------------------------------------------------

bool definition_end_tag(ParserDocument& doc, Node& list, Node* token) {
  if (tag_is(token, tag_form)) {
    discard_form_end(doc, list, token);
    return true;
  }
  for (Node* up = list.parent; up; up = up->parent) {
    if (tag_is(up, tag_body)) break;
    if (up->tag != token->tag) continue;
    report_tag_warning(doc, &list, token, msg_missing_end_tag_before);
    unget_token(doc);
    return false;
  }
  discard_token(doc, list, token);
  return true;
}

// A center inside a definition list is moved out beside it; when nothing
// follows it, the rest of the list goes on in a new list after it.
Node* center_beside_list(ParserDocument& doc, Node& list, Node* center, LexMode mode) {
  if (has_children(list))
    insert_after(list, center);
  else
    insert_before(list, center);
  ParseState& parse = doc.parse;
  parse.exclude_blocks = false;
  hand_to_parser(doc, *center, mode);
  parse.exclude_blocks = true;
  if (center->parent && center->parent->last == center) {
    Node* next = new_inferred_node(doc, tag_dl);
    insert_after(*center, next);
    return next;
  }
  return &list;
}

enum Step : std::uint8_t { step_next, step_return, step_item };

Step other_definition_tag(ParserDocument& doc, Node& list, Node*& token) {
  if (!has_model(token, model_block | model_inline)) {
    unget_token(doc);
    report_tag_warning(doc, &list, token, msg_not_allowed_in);
    return step_return;
  }
  if (!has_model(token, model_inline) && doc.parse.exclude_blocks) {
    unget_token(doc);
    return step_return;
  }
  if (link_flat_at_limit(doc, list, token)) return step_next;
  unget_token(doc);
  token = infer_missing(doc, list, tag_dd);
  return step_item;
}

// HTML5 lets a div wrap a group of terms and their descriptions directly in
// a dl; the group is read as the list is.
bool opens_group(ParserDocument& doc, const Node& list, const Node* token) {
  return html5_vocabulary(doc) && tag_is(&list, tag_dl) && is_start(token) && tag_is(token, tag_div);
}

Step definition_token(ParserDocument& doc, Node*& list, Node* token, LexMode mode) {
  if (!token) {
    report_tag_warning(doc, list, nullptr, msg_missing_end_tag);
    return step_return;
  }
  if (ends_element(token, *list)) {
    free_node(doc, token);
    list->closed = true;
    return step_return;
  }
  if (place_misc_node(*list, token)) return step_next;
  if (is_text(token)) {
    if (link_flat_at_limit(doc, *list, token)) return step_next;
    unget_token(doc);
    token = infer_missing(doc, *list, tag_dt);
  } else if (!token->tag) {
    discard_token(doc, *list, token);
    return step_next;
  } else if (is_end(token)) {
    return definition_end_tag(doc, *list, token) ? step_next : step_return;
  } else if (tag_is(token, tag_center)) {
    list = center_beside_list(doc, *list, token, mode);
    return step_next;
  } else if (opens_group(doc, *list, token)) {
    append_child(*list, token);
    parse_element_content_with(doc, *token, mode_ignore_whitespace, parse_definition_list);
    return step_next;
  } else if (!tag_is(token, tag_dt) && !tag_is(token, tag_dd)) {
    const Step step = other_definition_tag(doc, *list, token);
    if (step != step_item) return step;
  }
  append_and_parse(doc, *list, token, mode_ignore_whitespace);
  return step_next;
}

}  // namespace

void parse_list_items(ParserDocument& doc, Node& list, LexMode) {
  if (model_of(&list) & model_empty) return;
  clear_reopen_cursor(doc);
  while (list_token(doc, list, next_token(doc, mode_ignore_whitespace))) {
  }
}

void parse_definition_list(ParserDocument& doc, Node& list, LexMode mode) {
  if (model_of(&list) & model_empty) return;
  clear_reopen_cursor(doc);
  Node* current = &list;
  while (definition_token(doc, current, next_token(doc, mode_ignore_whitespace), mode) == step_next) {
  }
}

}  // namespace ordane
