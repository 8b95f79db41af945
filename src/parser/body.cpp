// The body: everything that is not head content ends up here. Parts of
// lists, tables and forms found loose in the body get their container
// inferred; content after the body's end tag still goes into the body.
#include "parser/parse_support.h"

namespace ordane {

namespace {

struct BodyParse {
  ParserDocument& doc;
  Node& body;
  LexMode mode = mode_ignore_whitespace;
  bool check_stack = true;

  bool in_noframes() const { return tag_is(body.parent, tag_noframes); }
};

bool holds_more_than_params(const Node& object) {
  for (const Node* child = object.content; child; child = child->next)
    if (!tag_is(child, tag_param)) return true;
  return false;
}

Node* body_child_of(Node& html) {
  for (Node* child = html.content; child; child = child->next)
    if (tag_is(child, tag_body)) return child;
  return nullptr;
}

// An object written in the head with real content belongs in the body; the
// objects keep their order.
void move_objects_from_head(ParserDocument& doc, Node& body) {
  Node* html = find_html(doc);
  Node* head = find_head(doc);
  if (!html || !head || !body_child_of(*html)) return;
  for (Node* child = head->last; child;) {
    Node* previous = child->prev;
    if (tag_is(child, tag_object) && holds_more_than_params(*child)) {
      unlink_node(child);
      prepend_child(body, child);
    }
    child = previous;
  }
}

// Links a block or inline element (or a container inferred for a stray
// part); false when a re-opening must come first.
void link_element(BodyParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  if (!has_model(token, model_inline) || has_model(token, model_mixed)) {
    parse.check_stack = true;
    parse.mode = mode_ignore_whitespace;
  } else {
    constrain_versions(doc, tag_is(token, tag_img) ? ~versions_strict : ~versions_strict_and_html20);
    if (parse.check_stack && !token->implicit) {
      parse.check_stack = false;
      if (inline_schedule_reopen(doc, token) > 0) return;
    }
    parse.mode = mode_mixed_content;
  }
  if (token->implicit) report_tag_warning(doc, &parse.body, token, msg_inserting_implicit);
  append_child(parse.body, token);
  hand_to_parser(doc, *token, parse.mode);
}

// Block and inline tags other than input.
void flow_tag(BodyParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  if (is_end(token)) {
    if (tag_is(token, tag_br)) {
      token->type = node_start_tag;
    } else if (tag_is(token, tag_p)) {
      token->type = node_start_end_tag;
      token->implicit = true;
    } else {
      if (has_model(token, model_inline)) inline_pop(doc, token);
      discard_token(doc, parse.body, token);
      return;
    }
  }
  link_element(parse, token);
}

void infer_container(BodyParse& parse, Node* token, TagId id) {
  ParserDocument& doc = parse.doc;
  if (link_flat_at_limit(doc, parse.body, token)) return;
  unget_token(doc);
  Node* container = new_inferred_node(doc, id);
  if (id == tag_ul) decorate_inferred_list(doc, *container);
  // Set before the container is parsed: a block start tag then ends the
  // inferred container instead of nesting in it.
  doc.parse.exclude_blocks = true;
  link_element(parse, container);
}

// A start-end body tag lends its attributes to a body the parser inferred.
void adopt_body_attributes(ParserDocument& doc, Node& body, Node* token) {
  if (tag_is(token, tag_body) && token->type == node_start_end_tag && body.implicit && !body.attributes) {
    body.attributes = token->attributes;
    token->attributes = nullptr;
  }
  free_node(doc, token);
}

// Tags that cannot stand in the body as they are; false when the body ends.
bool misplaced_tag(BodyParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  const std::uint32_t model = model_of(token);
  if (!(model & model_head)) report_tag_warning(doc, &parse.body, token, msg_not_allowed_in);
  if (model & model_html) {
    adopt_body_attributes(doc, parse.body, token);
  } else if (model & model_head) {
    relocate_to_head(doc, parse.body, token);
  } else if (model & model_list) {
    infer_container(parse, token, tag_ul);
  } else if (model & model_deflist) {
    infer_container(parse, token, tag_dl);
  } else if (model & (model_table | model_rowgroup | model_row)) {
    infer_container(parse, token, tag_table);
  } else if (tag_is(token, tag_input)) {
    infer_container(parse, token, tag_form);
  } else if (model & model_field) {
    free_node(doc, token);
  } else if (parse.in_noframes()) {
    unget_token(doc);
    return false;
  } else {
    // Frames outside a frameset: nothing above the body could place them,
    // and returning would end the document here.
    free_node(doc, token);
  }
  return true;
}

void body_text(BodyParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  const std::string_view text = token_text(doc, token);
  if (parse.mode == mode_ignore_whitespace && text.size() == 1 && text[0] == ' ') {
    free_node(doc, token);
    return;
  }
  constrain_versions(doc, ~versions_strict_and_html20);
  if (parse.check_stack) {
    parse.check_stack = false;
    if (inline_schedule_reopen(doc, token) > 0) return;
  }
  append_child(parse.body, token);
  parse.mode = mode_mixed_content;
}

bool own_end_tag(BodyParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  parse.body.closed = true;
  trim_edge_spaces(doc, parse.body);
  free_node(doc, token);
  doc.parse.seen_body_end = true;
  parse.mode = mode_ignore_whitespace;
  return !parse.in_noframes();
}

bool ends_noframes_body(const Node* token) {
  return (is_end(token) && tag_is(token, tag_noframes)) || tag_is(token, tag_frame) || tag_is(token, tag_frameset);
}

// One token; false when the body is done.
bool body_token(BodyParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& body = parse.body;
  ParseState& state = doc.parse;
  if (!token) return false;
  if (is_start(token) && tag_is(token, tag_body)) {
    discard_token(doc, body, token);
    return true;
  }
  if (tag_is(token, tag_html)) {
    if (is_opening(token) || state.seen_html_end)
      discard_token(doc, body, token);
    else {
      state.seen_html_end = true;
      free_node(doc, token);
    }
    return true;
  }
  if (state.seen_body_end && (is_opening(token) || is_end(token)))
    report_tag_warning(doc, nullptr, token, msg_content_after_body);
  if (ends_element(token, body)) return own_end_tag(parse, token);
  if (is_start(token) && tag_is(token, tag_noframes)) {
    append_child(body, token);
    parse_block_content(doc, *token, parse.mode);
    return true;
  }
  if (parse.in_noframes() && ends_noframes_body(token)) {
    trim_edge_spaces(doc, body);
    unget_token(doc);
    return false;
  }
  if (place_misc_node(body, token)) return true;
  if (is_text(token)) {
    body_text(parse, token);
    return true;
  }
  if (token->type == node_doctype) {
    place_late_doctype(doc, body, token);
    return true;
  }
  if (!token->tag || tag_is(token, tag_param)) {
    discard_token(doc, body, token);
    return true;
  }
  state.exclude_blocks = false;
  // HTML 4 wants a form around an input; HTML5 takes one anywhere.
  if ((!tag_is(token, tag_input) || html5_vocabulary(doc)) && has_model(token, model_block | model_inline)) {
    flow_tag(parse, token);
    return true;
  }
  return misplaced_tag(parse, token);
}

}  // namespace

void parse_body_content(ParserDocument& doc, Node& body, LexMode) {
  move_objects_from_head(doc, body);
  BodyParse parse{doc, body};
  while (body_token(parse, next_token(doc, parse.mode))) {
  }
}

}  // namespace ordane
