// Selection lists: only options, option groups and scripts stay inside;
// everything else between them, text included, is dropped. An end tag of an
// enclosing element ends the list, so a list left open does not take the
// rest of the document with it.
#include "parser/parse_support.h"

namespace ordane {

namespace {

// What HTML5 keeps in a select besides options and groups: separators, a
// template, and the button (with its selectedcontent) that a customizable
// select starts with. A datalist also keeps its phrasing fallback (text, and
// inline elements such as the select a browser without datalist shows).
bool html5_keeps_in_list(ParserDocument& doc, const Node& list, const Node* token) {
  if (!html5_vocabulary(doc) || !is_opening(token)) return false;
  if (tag_is(token, tag_hr) || tag_is(token, tag_template) || tag_is(token, tag_button)) return true;
  return tag_is(&list, tag_datalist) && has_model(token, model_inline) && !tag_is(token, tag_datalist);
}

bool select_token(ParserDocument& doc, Node& select, Node* token) {
  if (!token) {
    report_tag_warning(doc, &select, nullptr, msg_missing_end_tag);
    return false;
  }
  if (ends_element(token, select)) {
    free_node(doc, token);
    select.closed = true;
    trim_edge_spaces(doc, select);
    return false;
  }
  // The end tag of an enclosing element (a form, a cell) ends a select
  // left open, rather than the select swallowing everything after it.
  if (is_end(token) && token->tag && has_ancestor(&select, token->tag->id)) {
    report_tag_warning(doc, &select, token, msg_missing_end_tag_before);
    unget_token(doc);
    trim_edge_spaces(doc, select);
    return false;
  }
  // In HTML5 another field ends the list.
  if (tag_is(&select, tag_select) && ends_html5_select(doc, token)) {
    report_tag_warning(doc, &select, token, msg_missing_end_tag_before);
    unget_token(doc);
    trim_edge_spaces(doc, select);
    return false;
  }
  if (place_misc_node(select, token)) return true;
  if (is_start(token) && (tag_is(token, tag_option) || tag_is(token, tag_optgroup) || tag_is(token, tag_script))) {
    append_and_parse(doc, select, token, mode_ignore_whitespace);
    return true;
  }
  if (html5_keeps_in_list(doc, select, token)) {
    append_and_parse(doc, select, token, mode_mixed_content);
    return true;
  }
  if (is_text(token) && html5_vocabulary(doc) && tag_is(&select, tag_datalist)) {
    append_child(select, token);
    return true;
  }
  discard_token(doc, select, token);
  return true;
}

bool option_group_token(ParserDocument& doc, Node& group, Node* token) {
  if (!token) return false;
  if (ends_element(token, group)) {
    free_node(doc, token);
    group.closed = true;
    trim_edge_spaces(doc, group);
    return false;
  }
  // The group's end tag may be left out: the select's end tag still ends
  // the select instead of being swallowed here with all that follows.
  if (is_end(token) && token->tag && has_ancestor(&group, token->tag->id)) {
    unget_token(doc);
    trim_edge_spaces(doc, group);
    return false;
  }
  if (place_misc_node(group, token)) return true;
  if (is_start(token) && (tag_is(token, tag_option) || tag_is(token, tag_optgroup))) {
    if (tag_is(token, tag_optgroup)) report_tag_warning(doc, &group, token, msg_cannot_be_nested);
    append_and_parse(doc, group, token, mode_mixed_content);
    return true;
  }
  // HTML5 lets a group start with a legend naming it.
  if (is_start(token) && tag_is(token, tag_legend) && html5_vocabulary(doc) && !has_children(group)) {
    append_and_parse(doc, group, token, mode_mixed_content);
    return true;
  }
  discard_token(doc, group, token);
  return true;
}

}  // namespace

void parse_select_options(ParserDocument& doc, Node& select, LexMode) {
  clear_reopen_cursor(doc);
  while (select_token(doc, select, next_token(doc, mode_ignore_whitespace))) {
  }
}

void parse_option_group(ParserDocument& doc, Node& group, LexMode) {
  clear_reopen_cursor(doc);
  while (option_group_token(doc, group, next_token(doc, mode_ignore_whitespace))) {
  }
}

}  // namespace ordane
