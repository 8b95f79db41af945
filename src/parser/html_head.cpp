// The html element and the head: the html parser guarantees a head and then
// a body or a frameset; the head keeps only what may stand in a head.
#include "parser/parse_support.h"

namespace ordane {

namespace {

// Reads up to the head: a written head, or null when one must be inferred.
Node* read_head(ParserDocument& doc, Node& html) {
  for (;;) {
    Node* token = next_token(doc, mode_ignore_whitespace);
    // End of input counts as a missing head: the caller infers an empty one.
    if (!token) return nullptr;
    if (is_opening(token) && tag_is(token, tag_head)) return token;
    if (tag_is(token, tag_html) || (is_end(token) && tag_is(token, tag_head))) {
      discard_token(doc, html, token);
      continue;
    }
    if (place_misc_node(html, token)) continue;
    // The token belongs to what follows, so the inferred head gets to read it first. For a title
    // without a written head, the title is pushed back here and then lands in the inferred head.
    unget_token(doc);
    return nullptr;
  }
}

// What html_token remembers between the tokens after the head. noframes is a child of the frameset
// of record, and stays null until one is found there, written or inferred.
struct FramesState {
  Node* frameset = nullptr;   // the frameset of record: the first one
  Node* noframes = nullptr;
};

// Searches direct children from the end, so the latest noframes wins when there are several.
Node* last_noframes_child(Node& frameset) {
  for (Node* child = frameset.last; child; child = child->prev)
    if (tag_is(child, tag_noframes)) return child;
  return nullptr;
}

void parse_inferred_body(ParserDocument& doc, Node& html, LexMode mode) {
  Node* body = new_inferred_node(doc, tag_body);
  append_child(html, body);
  hand_to_parser(doc, *body, mode);
}

// The content that a frameset document offers instead of frames.
void parse_in_noframes(ParserDocument& doc, FramesState& frames, bool report_inferred) {
  // An existing noframes is used again, so content met at several places after the frameset
  // gathers in one element.
  if (!frames.noframes) {
    frames.noframes = new_inferred_node(doc, tag_noframes);
    append_child(*frames.frameset, frames.noframes);
    if (report_inferred) report_tag_warning(doc, frames.frameset, frames.noframes, msg_inserting_implicit);
  } else if (frames.noframes->type == node_start_end_tag) {
    // A self-closed noframes is about to receive content, so it becomes an ordinary start tag
    // first.
    frames.noframes->type = node_start_tag;
  }
  hand_to_parser(doc, *frames.noframes, mode_ignore_whitespace);
}

void frameset_token(ParserDocument& doc, Node& html, FramesState& frames, Node* token) {
  if (!is_start(token)) {
    discard_token(doc, html, token);
    return;
  }
  // A second frameset is reported but still parsed and kept under html; only the first is used for
  // noframes content.
  if (frames.frameset) report_tag_error(doc, &html, token, msg_repeated_frameset);
  append_and_parse(doc, html, token, mode_ignore_whitespace);
  if (!frames.frameset) frames.frameset = token;
  // Looked up after the parse, because a noframes written inside the frameset exists only then.
  frames.noframes = last_noframes_child(*frames.frameset);
}

// false when the html element is done.
bool noframes_token(ParserDocument& doc, Node& html, FramesState& frames, Node* token, LexMode mode) {
  if (!is_start(token)) {
    discard_token(doc, html, token);
    return true;
  }
  // Without a frameset there is nothing to offer an alternative to: the tag is dropped, and what
  // it held is read as content of an inferred body, which completes the html element.
  if (!frames.frameset) {
    discard_token(doc, html, token);
    parse_inferred_body(doc, html, mode);
    return false;
  }
  if (!frames.noframes) {
    append_child(*frames.frameset, token);
    frames.noframes = token;
  } else {
    // Only the repeated tag goes away; the content after it is parsed into the noframes already
    // there.
    free_node(doc, token);
  }
  hand_to_parser(doc, *frames.noframes, mode_ignore_whitespace);
  return true;
}

bool body_token(ParserDocument& doc, Node& html, FramesState& frames, Node* token, LexMode mode) {
  if (!is_start(token)) {
    discard_token(doc, html, token);
    return true;
  }
  // The body becomes a child of html when there is no frameset, or whenever the accessibility
  // option is not 0. Otherwise it is pushed back and read again inside the noframes.
  if (option_get_int(doc, option_accessibility_check) != 0 || !frames.frameset) {
    constrain_versions(doc, ~versions_frameset);
    append_and_parse(doc, html, token, mode);
    return false;
  }
  unget_token(doc);
  parse_in_noframes(doc, frames, true);
  return true;
}

bool other_token(ParserDocument& doc, Node& html, FramesState& frames, Node* token, LexMode mode) {
  if (frames.frameset && frames.noframes) report_tag_warning(doc, &html, token, msg_outside_noframes);
  // Pushed back before either container is made, so its parser starts with this token. For a p
  // right after the head without a frameset, a body is inferred and the p becomes its first
  // content.
  unget_token(doc);
  if (!frames.frameset) {
    Node* body = new_inferred_node(doc, tag_body);
    append_child(html, body);
    constrain_versions(doc, ~versions_frameset);
    hand_to_parser(doc, *body, mode);
    return false;
  }
  constrain_versions(doc, versions_frameset);
  parse_in_noframes(doc, frames, false);
  return true;
}

// One token after the head; false when the html element is done.
bool html_token(ParserDocument& doc, Node& html, FramesState& frames, Node* token, LexMode mode) {
  // Handled before the other cases, so a second html tag never leads to an inferred body.
  if (tag_is(token, tag_html)) {
    if (!is_start(token) && !frames.frameset) report_tag_warning(doc, &html, token, msg_discarding_unexpected);
    free_node(doc, token);
    return true;
  }
  if (place_misc_node(html, token)) return true;
  if (tag_is(token, tag_body)) return body_token(doc, html, frames, token, mode);
  if (tag_is(token, tag_frameset)) {
    frameset_token(doc, html, frames, token);
    return true;
  }
  if (tag_is(token, tag_noframes)) return noframes_token(doc, html, frames, token, mode);
  // Has to precede other_token: a late meta or title goes to the head and does not start the body.
  if (is_opening(token) && has_model(token, model_head)) {
    relocate_to_head(doc, html, token);
    return true;
  }
  // After a frameset, a stray frame start tag is dropped here; other_token would open the noframes
  // for it.
  if (is_start(token) && tag_is(token, tag_frame) && frames.frameset) {
    discard_token(doc, html, token);
    return true;
  }
  return other_token(doc, html, frames, token, mode);
}

// ---- Head ----------------------------------------------------------------------------

struct HeadCounts {
  unsigned titles = 0;
  unsigned bases = 0;
};

bool is_stylesheet_instruction(const Node* token) {
  return token->type == node_proc_ins && token->element == "xml-stylesheet";
}

void head_element(ParserDocument& doc, Node& head, Node* token, HeadCounts& counts) {
  // The counters go up inside the condition. The first title takes titles from 0 to 1 and passes;
  // the second makes it 2 and is reported, yet is still added to the head. Title and base are
  // counted apart.
  const bool repeated = (tag_is(token, tag_title) && ++counts.titles > 1) ||
                        (tag_is(token, tag_base) && ++counts.bases > 1);
  if (repeated) report_tag_warning(doc, &head, token, msg_too_many_elements);
  append_and_parse(doc, head, token, mode_ignore_whitespace);
}

// With the HTML5 vocabulary a noscript stays in the head while it holds
// what a head may hold without scripts (link, meta, style); any other token
// ends it, and then the head, as a browser reading with scripts off does.
bool html5_head_noscript(ParserDocument& doc, Node& head, Node* token) {
  // False means the token was not touched and head_token goes on with it; true means the noscript
  // is in the tree, even if its end tag was missing.
  if (!html5_vocabulary(doc) || !is_start(token) || !tag_is(token, tag_noscript)) return false;
  append_child(head, token);
  while (Node* child = next_token(doc, mode_ignore_whitespace)) {
    if (ends_element(child, *token)) {
      free_node(doc, child);
      token->closed = true;
      return true;
    }
    if (place_misc_node(*token, child)) continue;
    if (is_opening(child) && (tag_is(child, tag_link) || tag_is(child, tag_meta) || tag_is(child, tag_style))) {
      append_and_parse(doc, *token, child, mode_ignore_whitespace);
      continue;
    }
    report_tag_warning(doc, token, child, msg_missing_end_tag_before);
    // The head loop reads this token next. A p, for example, ends the noscript here, then fails
    // the head model test in head_token and ends the head as well.
    unget_token(doc);
    return true;
  }
  return true;
}

// Returns false when the head is done. A token that ends it without being its end tag is pushed
// back, so the loop in parse_html_element sees it next and can start a body or frameset with it.
bool head_token(ParserDocument& doc, Node& head, Node* token, HeadCounts& counts) {
  if (!token) return false;
  if (ends_element(token, head)) {
    free_node(doc, token);
    head.closed = true;
    return false;
  }
  // Only start tags: a self-closed head or html tag ends the head like any
  // other tag that has no place in it.
  if (is_start(token) && (tag_is(token, tag_head) || tag_is(token, tag_html))) {
    discard_token(doc, head, token);
    return true;
  }
  if (is_text(token)) {
    report_tag_warning(doc, &head, token, msg_not_allowed_in);
    unget_token(doc);
    return false;
  }
  // The instruction moves out in front of the html element, which needs both the head's parent and
  // that parent's own parent to exist.
  if (is_stylesheet_instruction(token) && head.parent && head.parent->parent) {
    report_tag_warning(doc, &head, token, msg_not_allowed_in);
    insert_before(*head.parent, token);
    return true;
  }
  if (place_misc_node(head, token)) return true;
  if (token->type == node_doctype) {
    place_late_doctype(doc, head, token);
    return true;
  }
  // The tests below are about tags, so tokens without one must be gone by now.
  if (!token->tag) {
    discard_token(doc, head, token);
    return true;
  }
  // Tried before the model test so that an HTML5 noscript is not judged by the general rule for
  // head elements.
  if (html5_head_noscript(doc, head, token)) return true;
  if (!has_model(token, model_head)) {
    if (doc.versions.xhtml_input) report_tag_warning(doc, &head, token, msg_not_allowed_in);
    unget_token(doc);
    return false;
  }
  if (is_opening(token))
    head_element(doc, head, token, counts);
  else
    discard_token(doc, head, token);
  return true;
}

}  // namespace

void parse_html_element(ParserDocument& doc, Node& html, LexMode mode) {
  option_set_int(doc, option_input_xml, 0);
  Node* head = read_head(doc, html);
  if (!head) head = new_inferred_node(doc, tag_head);
  // The head is linked before it is parsed, since head_token follows its parent links to place a
  // stylesheet instruction.
  append_child(html, head);
  parse_head_content(doc, *head, mode_ignore_whitespace);
  FramesState frames;
  for (;;) {
    Node* token = next_token(doc, mode_ignore_whitespace);
    if (!token) break;
    // Returns at once because a false result means a body has already been made and parsed;
    // falling out of the loop would add a second one.
    if (!html_token(doc, html, frames, token, mode)) return;
  }
  // Reached only at the end of input. A document with nothing after its head still gets an empty
  // body, while one with a frameset gets none.
  if (!frames.frameset) parse_inferred_body(doc, html, mode);
}

void parse_head_content(ParserDocument& doc, Node& head, LexMode) {
  // The counts start from zero on each call, so repeats are noticed only within a single run of
  // the head parser.
  HeadCounts counts;
  while (head_token(doc, head, next_token(doc, mode_ignore_whitespace), counts)) {
  }
}

}  // namespace ordane
