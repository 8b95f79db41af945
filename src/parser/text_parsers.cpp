// Elements whose content is text first of all: preformatted blocks, option
// and textarea, the title, raw script and style content, and the empty
// elements (which read nothing unless the input is XHTML).
#include "parser/parse_support.h"

namespace ordane {

namespace {

// A paragraph cannot open inside preformatted text: it becomes a line break.
void paragraph_as_break(ParserDocument& doc, Node& pre, Node* token) {
  report_tag_warning(doc, &pre, token, msg_using_br_instead);
  trim_edge_spaces(doc, pre);
  retag_node(doc, *token, tag_br, false, false);
  free_attributes(doc, *token);
  append_child(pre, token);
}

bool stays_in_pre(const Node* token) {
  return tag_is(token, tag_p) ||
         (!tag_is(token, tag_param) && has_model(token, model_inline | model_new));
}

// A block start tag ends the preformatted element; the block follows it and
// a new pre (returned) continues after the block.
Node* block_after_pre(ParserDocument& doc, Node& pre, Node* token) {
  insert_after(pre, token);
  report_tag_warning(doc, &pre, token, msg_missing_end_tag_before);
  hand_to_parser(doc, *token, mode_ignore_whitespace);
  Node* next = new_inferred_node(doc, tag_pre);
  report_tag_warning(doc, &pre, next, msg_inserting_implicit);
  insert_after(*token, next);
  return next;
}

void inline_in_pre(ParserDocument& doc, Node& pre, Node* token) {
  // A paragraph start becomes a line break and a paragraph end is dropped;
  // a self-closed p is linked as written, like the inline tags below.
  if (tag_is(token, tag_p) && is_start(token)) {
    paragraph_as_break(doc, pre, token);
    return;
  }
  if (is_end(token)) {
    discard_token(doc, pre, token);
    return;
  }
  if (tag_is(token, tag_br)) trim_edge_spaces(doc, pre);
  append_and_parse(doc, pre, token, mode_preformatted);
}

// An end tag of the element or of an enclosing element ends it; false when
// the token was not such a tag.
bool pre_closing_end_tag(ParserDocument& doc, Node& pre, Node* token, bool& ended) {
  if (!is_end(token) || !token->tag) return false;
  const bool own = token->tag == pre.tag;
  if (!own && !has_ancestor(&pre, token->tag->id)) return false;
  if (tag_is(token, tag_body) || tag_is(token, tag_html)) {
    discard_token(doc, pre, token);
    ended = false;
    return true;
  }
  if (own) {
    free_node(doc, token);
  } else {
    report_tag_warning(doc, &pre, token, msg_missing_end_tag_before);
    unget_token(doc);
  }
  pre.closed = true;
  trim_edge_spaces(doc, pre);
  ended = true;
  return true;
}

// false when the element has ended; pre moves on after a block.
bool pre_token(ParserDocument& doc, Node*& pre, Node* token) {
  if (!token) {
    report_tag_warning(doc, pre, nullptr, msg_missing_end_tag);
    return false;
  }
  bool ended = false;
  if (pre_closing_end_tag(doc, *pre, token, ended)) return !ended;
  if (is_text(token)) {
    append_child(*pre, token);
    return true;
  }
  if (place_misc_node(*pre, token)) return true;
  if (!token->tag) {
    discard_token(doc, *pre, token);
    return true;
  }
  if (stays_in_pre(token)) {
    inline_in_pre(doc, *pre, token);
    return true;
  }
  if (is_end(token)) {
    discard_token(doc, *pre, token);
    return true;
  }
  pre = block_after_pre(doc, *pre, token);
  return true;
}

// HTML5 keeps the phrasing markup of an option (an image, emphasis), though
// nothing interactive.
bool option_keeps(ParserDocument& doc, const Node& element, const Node* token) {
  if (!html5_vocabulary(doc) || !tag_is(&element, tag_option) || !is_opening(token)) return false;
  if (!has_model(token, model_inline) || has_model(token, model_field)) return false;
  return !tag_is(token, tag_a) && !tag_is(token, tag_button) && !tag_is(token, tag_input) && !tag_is(token, tag_label);
}

bool text_content_token(ParserDocument& doc, Node& element, Node* token) {
  const bool optional_end = model_of(&element) & model_opt_end;
  if (!token) {
    if (!optional_end) report_tag_warning(doc, &element, nullptr, msg_missing_end_tag);
    return false;
  }
  if (ends_element(token, element)) {
    free_node(doc, token);
    element.closed = true;
    trim_edge_spaces(doc, element);
    return false;
  }
  if (place_misc_node(element, token)) return true;
  if (is_text(token)) {
    if (token->start < token->end)
      append_child(element, token);
    else
      free_node(doc, token);
    return true;
  }
  if (tag_is(&element, tag_option) && ends_html5_select(doc, token)) {
    unget_token(doc);
    trim_edge_spaces(doc, element);
    return false;
  }
  if (option_keeps(doc, element, token)) {
    append_and_parse(doc, element, token, mode_mixed_content);
    return true;
  }
  if (has_model(token, model_inline) && !has_model(token, model_field)) {
    discard_token(doc, element, token);
    return true;
  }
  if (!optional_end) report_tag_warning(doc, &element, token, msg_missing_end_tag_before);
  unget_token(doc);
  trim_edge_spaces(doc, element);
  return false;
}

bool title_token(ParserDocument& doc, Node& title, Node* token) {
  if (!token) {
    report_tag_warning(doc, &title, nullptr, msg_missing_end_tag);
    return false;
  }
  if (is_start(token) && tag_is(token, tag_title)) {
    report_tag_warning(doc, &title, token, msg_probably_end_tag);
    token->type = node_end_tag;
    unget_token(doc);
    return true;
  }
  if (ends_element(token, title)) {
    free_node(doc, token);
    title.closed = true;
    trim_edge_spaces(doc, title);
    return false;
  }
  if (is_text(token)) {
    if (!has_children(title)) trim_leading_space(doc, title, token);
    if (token->start < token->end)
      append_child(title, token);
    else
      free_node(doc, token);
    return true;
  }
  if (place_misc_node(title, token)) return true;
  if (token->tag) {
    report_tag_warning(doc, &title, token, msg_missing_end_tag_before);
    unget_token(doc);
    trim_edge_spaces(doc, title);
    return false;
  }
  discard_token(doc, title, token);
  return true;
}

// Counts the preformatted parsers running, so trimming knows when no element
// being parsed can be inside preformatted content.
class PreformattedLevel {
 public:
  explicit PreformattedLevel(ParseState& parse) : parse_(parse) { ++parse_.preformatted_depth; }
  ~PreformattedLevel() { --parse_.preformatted_depth; }
  PreformattedLevel(const PreformattedLevel&) = delete;
  PreformattedLevel& operator=(const PreformattedLevel&) = delete;

 private:
  ParseState& parse_;
};

}  // namespace

void parse_preformatted_content(ParserDocument& doc, Node& element, LexMode) {
  if (model_of(&element) & model_empty) return;
  const PreformattedLevel level(doc.parse);
  inline_schedule_reopen(doc, nullptr);
  Node* pre = &element;
  while (pre_token(doc, pre, next_token(doc, mode_preformatted))) {
  }
}

void parse_empty_element(ParserDocument& doc, Node& element, LexMode mode) {
  if (!doc.versions.xhtml_input) return;
  Node* token = next_token(doc, mode);
  if (!token) return;
  if (ends_element(token, element)) {
    free_node(doc, token);
    return;
  }
  report_tag_warning(doc, &element, nullptr, msg_not_empty_or_not_closed);
  unget_token(doc);
}

void parse_text_content(ParserDocument& doc, Node& element, LexMode) {
  clear_reopen_cursor(doc);
  // Inline elements an option keeps and leaves open end with it, and are
  // not opened again after the list.
  std::size_t& frame_base = inline_frame_base(doc);
  const std::size_t saved_frame_base = frame_base;
  frame_base = inline_count(doc);
  const LexMode mode = tag_is(&element, tag_textarea) ? mode_preformatted : mode_mixed_content;
  while (text_content_token(doc, element, next_token(doc, mode))) {
  }
  pop_to_frame(doc);
  frame_base = saved_frame_base;
}

void parse_title_content(ParserDocument& doc, Node& title, LexMode) {
  while (title_token(doc, title, next_token(doc, mode_mixed_content))) {
  }
}

void parse_script_content(ParserDocument& doc, Node& element, LexMode) {
  Lexer& lexer = lexer_of(doc);
  lexer.cdata_parent = &element;
  Node* content = next_token(doc, mode_cdata);
  lexer.cdata_parent = nullptr;
  if (!content) {
    report_tag_warning(doc, &element, nullptr, msg_missing_end_tag);
    return;
  }
  append_child(element, content);
  Node* token = next_token(doc, mode_ignore_whitespace);
  if (token && is_end(token) && same_tag(token, element)) {
    free_node(doc, token);
    return;
  }
  report_tag_warning(doc, &element, nullptr, msg_missing_end_tag);
  if (token) unget_token(doc);
}

}  // namespace ordane
