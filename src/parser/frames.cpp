// Framesets and the content offered instead of frames (noframes).
#include "parser/parse_support.h"

namespace ordane {

namespace {

// Handles one token of a frameset: true makes the loop in parse_frameset_content fetch another,
// false ends the frameset. At the end of input and at the frameset's own end tag it returns false,
// but only the end tag sets closed.
bool frameset_token(ParserDocument& doc, Node& frameset, Node* token) {
  if (!token) {
    report_tag_warning(doc, &frameset, nullptr, msg_missing_end_tag);
    return false;
  }
  if (ends_element(token, frameset)) {
    free_node(doc, token);
    frameset.closed = true;
    trim_edge_spaces(doc, frameset);
    return false;
  }
  if (place_misc_node(frameset, token)) return true;
  if (!token->tag) {
    discard_token(doc, frameset, token);
    return true;
  }
  if (is_opening(token) && has_model(token, model_head)) {
    relocate_to_head(doc, frameset, token);
    return true;
  }
  if (tag_is(token, tag_body)) {
    // Asked before the push-back: when this returns true the body token has been dealt with and
    // must not be read a second time.
    if (link_flat_at_limit(doc, frameset, token)) return true;
    unget_token(doc);
    // From here on token means the inferred noframes, no longer the body. It falls through to the
    // start tag case below, and the noframes parser then reads the pushed-back body as its first
    // token.
    token = new_inferred_node(doc, tag_noframes);
    report_tag_warning(doc, &frameset, token, msg_inserting_implicit);
  }
  if (is_start(token) && has_model(token, model_frames)) {
    append_child(frameset, token);
    doc.parse.exclude_blocks = false;
    hand_to_parser(doc, *token, mode_mixed_content);
    return true;
  }
  // A self-closed element has no content to read, so it is linked without running a parser on it.
  if (token->type == node_start_end_tag && has_model(token, model_frames)) {
    append_child(frameset, token);
    return true;
  }
  discard_token(doc, frameset, token);
  return true;
}

// A body met inside noframes after the document's body had already ended
// holds content that belongs to that body: it becomes a div at its end.
void body_in_noframes(ParserDocument& doc, Node& noframes, Node* body) {
  // Saved before the parse, so the test below sees whether a body had ended earlier, whatever
  // parsing this one does to the flag.
  const bool ended_before = doc.parse.seen_body_end;
  append_and_parse(doc, noframes, body, mode_ignore_whitespace);
  Node* document_body = find_body(doc);
  // When find_body returns this very element, it is the document's own body and stays in the
  // noframes.
  if (!ended_before || !document_body || document_body == body) return;
  retag_node(doc, *body, tag_div, false, false);
  // The node's tag is already div at this point, so the body tag has to be looked up by its id.
  remember_tag_before_rename(*body, tag_for_id(doc, tag_body));
  relocate_to_body_end(doc, body);
}

// Content of noframes outside any body.
void loose_content(ParserDocument& doc, Node& noframes, Node* token) {
  // With no body yet, one is inferred inside the noframes and takes the content. Once a body
  // exists, the content goes to the end of that body instead, not into the noframes.
  Node* body = find_body(doc);
  if (!body) {
    if (doc.parse.seen_body_end) {
      discard_token(doc, noframes, token);
      return;
    }
    if (link_flat_at_limit(doc, noframes, token)) return;
    unget_token(doc);
    Node* inferred = new_inferred_node(doc, tag_body);
    append_child(noframes, inferred);
    if (option_get_bool(doc, option_output_xml)) report_tag_warning(doc, &noframes, inferred, msg_inserting_implicit);
    hand_to_parser(doc, *inferred, mode_ignore_whitespace);
    return;
  }
  if (is_text(token)) {
    if (link_flat_at_limit(doc, *body, token)) return;
    unget_token(doc);
    // Bare text gets a paragraph around it: the text was pushed back, and the parser of the
    // inferred p reads it again.
    token = new_inferred_node(doc, tag_p);
    report_tag_warning(doc, &noframes, token, msg_content_after_body);
  }
  append_and_parse(doc, *body, token, mode_ignore_whitespace);
}

bool noframes_token(ParserDocument& doc, Node& noframes, Node* token) {
  if (!token) {
    report_tag_warning(doc, &noframes, nullptr, msg_missing_end_tag);
    return false;
  }
  if (ends_element(token, noframes)) {
    free_node(doc, token);
    noframes.closed = true;
    trim_edge_spaces(doc, noframes);
    return false;
  }
  // A start or self-closed tag is pushed back for the parser that resumes once this noframes has
  // ended.
  if (tag_is(token, tag_frame) || tag_is(token, tag_frameset)) {
    trim_edge_spaces(doc, noframes);
    if (is_end(token)) {
      discard_token(doc, noframes, token);
    } else {
      report_tag_warning(doc, &noframes, token, msg_missing_end_tag_before);
      unget_token(doc);
    }
    return false;
  }
  if (tag_is(token, tag_html)) {
    if (is_opening(token))
      discard_token(doc, noframes, token);
    else
      free_node(doc, token);
    return true;
  }
  if (place_misc_node(noframes, token)) return true;
  // Must come before loose_content, which would push a written body back and infer another one
  // around it.
  if (is_start(token) && tag_is(token, tag_body)) {
    body_in_noframes(doc, noframes, token);
    return true;
  }
  // After this test only text and opening tags with a known tag remain, which is what
  // loose_content relies on.
  if ((!is_text(token) && !token->tag) || is_end(token)) {
    discard_token(doc, noframes, token);
    return true;
  }
  loose_content(doc, noframes, token);
  return true;
}

}  // namespace

void parse_frameset_content(ParserDocument& doc, Node& frameset, LexMode) {
  if (option_get_int(doc, option_accessibility_check) == 0) doc.access_flags |= access_frames;
  while (frameset_token(doc, frameset, next_token(doc, mode_ignore_whitespace))) {
  }
}

void parse_noframes_content(ParserDocument& doc, Node& noframes, LexMode) {
  if (option_get_int(doc, option_accessibility_check) == 0) doc.access_flags |= access_noframes;
  while (noframes_token(doc, noframes, next_token(doc, mode_ignore_whitespace))) {
  }
}

}  // namespace ordane
