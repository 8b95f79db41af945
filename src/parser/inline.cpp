// Content of inline elements, and of the blocks that hold only inline
// content (p, headings, address, dt, caption). An inline element ends at the
// first block it meets; a heading met by a div, center or hr is split around
// it, and parsing goes on in a copy of the heading (the loop below then
// works on that copy, so splitting never deepens the recursion).
#include "parser/parse_support.h"

#include <algorithm>

namespace ordane {

namespace {

struct InlineParse {
  ParserDocument& doc;
  Node* element;
  LexMode mode;
  // The inline stack's size once the element was pushed: the entries up to
  // it (the element itself among them) are not re-opened inside a block the
  // element holds.
  std::size_t own_entries = 0;

  std::uint32_t model() const { return model_of(element); }
  bool preformatted() const { return mode == mode_preformatted; }
  void trim() {
    if (!preformatted()) trim_edge_spaces(doc, *element);
  }
  void report_missing_before(Node* token) {
    if (!(model() & model_opt_end)) report_tag_warning(doc, element, token, msg_missing_end_tag_before);
  }
};

enum Step : std::uint8_t { step_next, step_leave, step_return, step_general };

// Tags that may nest in themselves without being a typing slip.
bool may_nest_in_itself(const Node* node) {
  return tag_is(node, tag_a) || tag_is(node, tag_font) || tag_is(node, tag_big) || tag_is(node, tag_small) ||
         tag_is(node, tag_sub) || tag_is(node, tag_sup) || tag_is(node, tag_q) || tag_is(node, tag_span);
}

// A font holding nothing but a link becomes the link holding the font, so
// the link's colour comes from the font.
void swap_font_and_link(Node& font) {
  Node* a = font.content;
  if (!a || a != font.last || !tag_is(a, tag_a) || !is_element(a)) return;
  Node* inner_first = a->content;
  Node* inner_last = a->last;
  a->parent = font.parent;
  a->prev = font.prev;
  a->next = font.next;
  a->content = a->last = &font;
  font.parent = a;
  font.prev = font.next = nullptr;
  font.content = inner_first;
  font.last = inner_last;
  relink_node(a);
  relink_node(&font);
}

Step own_end_tag(InlineParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = *parse.element;
  if (parse.model() & model_inline) inline_pop(doc, token);
  free_node(doc, token);
  parse.trim();
  if (tag_is(&element, tag_font)) swap_font_and_link(element);
  element.closed = true;
  parse.trim();
  return step_return;
}

// A repeated start tag of the element: a slip for its end tag, or nesting.
Step repeated_start_tag(InlineParse& parse, Node* token) {
  Node& element = *parse.element;
  if (has_children(element) && !token->attributes) {
    report_tag_warning(parse.doc, &element, token, msg_probably_end_tag);
    token->type = node_end_tag;
    unget_token(parse.doc);
    return step_next;
  }
  if (!(token->attributes && element.attributes)) report_tag_warning(parse.doc, &element, token, msg_nested_emphasis);
  return step_general;
}

Step nesting_checks(InlineParse& parse, Node* token) {
  Node& element = *parse.element;
  if (!is_start(token)) return step_general;
  if (token->tag == element.tag && !token->implicit && !element.implicit && (parse.model() & model_inline) &&
      !may_nest_in_itself(token) && inline_contains(parse.doc, *token))
    return repeated_start_tag(parse, token);
  if (tag_is(token, tag_q) && inline_contains(parse.doc, *token))
    report_tag_warning(parse.doc, &element, token, msg_nested_q);
  return step_general;
}

Step paragraph_start(InlineParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = *parse.element;
  if (parse.preformatted() || tag_is(&element, tag_dt) || has_ancestor(&element, tag_dt)) {
    token->tag = tag_for_id(doc, tag_br);
    set_element_name(*token, "br");
    trim_edge_spaces(doc, element);
    append_child(element, token);
    return step_next;
  }
  if (!tag_is(&element, tag_address)) return step_general;
  constrain_versions(doc, ~versions_strict);
  append_and_parse(doc, element, token, parse.mode);
  return step_next;
}

// </p> without an open paragraph stands for a line break; two breaks keep
// the gap a paragraph would have left.
void paragraph_end_as_breaks(InlineParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = *parse.element;
  Node* second = new_inferred_node(doc, tag_br);
  report_tag_warning(doc, token, second, msg_replacing_element);
  token->type = node_start_tag;
  token->implicit = true;
  remember_tag_before_rename(*token, token->tag);
  token->tag = tag_for_id(doc, tag_br);
  set_element_name(*token, "br");
  trim_edge_spaces(doc, element);
  append_child(element, token);
  append_child(element, second);
}

Step other_end_tag(InlineParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = *parse.element;
  if (tag_is(token, tag_p) && !has_ancestor(&element, tag_p)) {
    paragraph_end_as_breaks(parse, token);
    return step_next;
  }
  if (has_model(token, model_inline) && !tag_is(token, tag_a) && !has_model(token, model_object) &&
      (parse.model() & model_inline)) {
    inline_pop(doc, &element);
    if (tag_is(&element, tag_a)) {
      discard_token(doc, element, token);
      return step_next;
    }
    report_tag_warning(doc, &element, token, msg_replacing_by_end_tag);
    free_node(doc, token);
    return step_leave;
  }
  if (doc.parse.exiled && has_model(token, model_table)) {
    unget_token(doc);
    trim_edge_spaces(doc, element);
    return step_return;
  }
  return step_general;
}

// The heading (or dt) is split around a block that cannot stand inside it:
// the block goes after the element, and a copy of the element goes on.
void continue_in_copy(InlineParse& parse, Node* copy) {
  parse.trim();
  parse.element = copy;
}

Step heading_split(InlineParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = *parse.element;
  if (is_end(token)) {
    discard_token(doc, element, token);
    return step_next;
  }
  report_tag_warning(doc, &element, token, msg_not_allowed_in);
  if (!has_children(element)) {
    wrap_node(token, element);
    return step_next;
  }
  insert_after(element, token);
  Node* copy = clone_node(doc, &element);
  copy->parent = nullptr;
  append_child(*token, copy);
  continue_in_copy(parse, copy);
  return step_next;
}

// An hr in a heading, or (held in an inferred dd) in a dt.
Step rule_out_of_element(InlineParse& parse, Node* token, bool in_dd) {
  ParserDocument& doc = parse.doc;
  Node& element = *parse.element;
  if (is_end(token)) {
    discard_token(doc, element, token);
    return step_next;
  }
  report_tag_warning(doc, &element, token, msg_not_allowed_in);
  Node* moved = token;
  if (in_dd) {
    moved = new_inferred_node(doc, tag_dd);
    append_child(*moved, token);
  }
  if (!has_children(element)) {
    insert_before(element, moved);
    return step_next;
  }
  insert_after(element, moved);
  Node* copy = clone_node(doc, &element);
  copy->parent = nullptr;
  insert_after(*moved, copy);
  continue_in_copy(parse, copy);
  return step_next;
}

Step link_in_link(InlineParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  if (is_end(token) || token->attributes) {
    report_tag_warning(doc, parse.element, token, msg_missing_end_tag_before);
    unget_token(doc);
    return step_leave;
  }
  report_tag_warning(doc, parse.element, token, msg_probably_end_tag);
  token->type = node_end_tag;
  unget_token(doc);
  return step_next;
}

// A tag that ends the element: pushed back for an enclosing parser.
Step ends_inline(InlineParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = *parse.element;
  if (is_end(token)) {
    discard_token(doc, element, token);
    return step_next;
  }
  parse.report_missing_before(token);
  if (has_model(token, model_head) && !has_model(token, model_block)) {
    relocate_to_head(doc, element, token);
    return step_next;
  }
  unget_token(doc);
  if (!tag_is(&element, tag_a)) return step_leave;
  if (!is_heading(token)) {
    inline_pop(doc, &element);
    return step_leave;
  }
  if (has_children(element)) return step_leave;
  // An empty link before a heading goes away; the inline stack still holds
  // it, so the link is opened again inside the heading.
  discard_node(doc, &element);
  return step_return;
}

// ---- HTML5 ----------------------------------------------------------------------

// In HTML5 a link may wrap flow content (<a href><div>...</div></a>), and so
// may a custom element, whose content is whatever its parent allows; unless
// it stands where only phrasing may (in a paragraph, a heading, pre), the
// block then stays inside it.
bool link_holds_block(InlineParse& parse, const Node* token) {
  const Node& element = *parse.element;
  if (!html5_vocabulary(parse.doc) || !is_opening(token)) return false;
  if (!tag_is(&element, tag_a) && !tag_is(&element, tag_custom)) return false;
  if (!has_model(token, model_block) || has_model(token, model_inline)) return false;
  const Node* block = containing_block(parse.element);
  if (!block || !block->tag) return true;
  return block->tag->content != content_inline && block->tag->content != content_preformatted;
}

// White space in front of a block means nothing. Here it goes at once:
// trimmed as an inline element's edge, it would move out in front of the
// link instead.
void drop_space_before_block(ParserDocument& doc, Node& element) {
  Node* last = element.last;
  if (!is_text(last)) return;
  const std::string& text = doc.buffer->text;
  while (last->end > last->start && is_white(static_cast<unsigned char>(text[last->end - 1]))) --last->end;
  if (last->start >= last->end) discard_node(doc, last);
}

// The block is parsed inside the link; the link (and what is open below it)
// is not re-opened inside the block, as it would be in a block after it.
void parse_block_in_link(InlineParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  std::size_t& frame_base = inline_frame_base(doc);
  const std::size_t saved = frame_base;
  frame_base = std::max(frame_base, std::min(parse.own_entries, inline_count(doc)));
  drop_space_before_block(doc, *parse.element);
  append_and_parse(doc, *parse.element, token, mode_ignore_whitespace);
  frame_base = std::min(saved, inline_count(doc));
}

bool is_ruby_annotation(const Node* node) {
  return tag_is(node, tag_rb) || tag_is(node, tag_rt) || tag_is(node, tag_rp) || tag_is(node, tag_rtc);
}

// HTML5 ends ruby base and text where the next of them starts (an rt inside
// an rtc excepted), and at the end tag of the ruby (or rtc) around them.
bool ends_ruby_annotation(InlineParse& parse, const Node* token) {
  const Node& element = *parse.element;
  if (!html5_vocabulary(parse.doc) || !is_ruby_annotation(&element)) return false;
  if (is_end(token)) return token->tag && has_ancestor(&element, token->tag->id);
  if (!is_start(token) || !is_ruby_annotation(token)) return false;
  return !(tag_is(&element, tag_rtc) && tag_is(token, tag_rt));
}

Step general_rules(InlineParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = *parse.element;
  if (is_heading(token) && is_heading(&element)) {
    if (token->tag == element.tag) {
      report_tag_warning(doc, &element, token, msg_replacing_by_end_tag);
      free_node(doc, token);
      return step_leave;
    }
    report_tag_warning(doc, &element, token, msg_missing_end_tag_before);
    unget_token(doc);
    return step_leave;
  }
  if (tag_is(token, tag_a) && !token->implicit && (tag_is(&element, tag_a) || has_ancestor(&element, tag_a)))
    return link_in_link(parse, token);
  if (is_heading(&element) && (tag_is(token, tag_center) || tag_is(token, tag_div))) return heading_split(parse, token);
  if (is_heading(&element) && tag_is(token, tag_hr)) return rule_out_of_element(parse, token, false);
  if (tag_is(&element, tag_dt) && tag_is(token, tag_hr)) return rule_out_of_element(parse, token, true);
  if (is_end(token) && has_ancestor(&element, token->tag->id)) {
    if (!(parse.model() & model_opt_end) && !element.implicit)
      report_tag_warning(doc, &element, token, msg_missing_end_tag_before);
    if (inline_top_matches(doc, &element, *token)) inline_pop(doc, &element);
    unget_token(doc);
    return step_leave;
  }
  if (link_holds_block(parse, token)) {
    parse_block_in_link(parse, token);
    return step_next;
  }
  if (has_model(token, model_inline) || (parse.model() & model_mixed)) {
    if (is_end(token)) {
      discard_token(doc, element, token);
      return step_next;
    }
    if (is_anchor_reopened_in_anchor(element, token)) {
      free_node(doc, token);
      return step_next;
    }
    if (token->implicit) report_tag_warning(doc, &element, token, msg_inserting_implicit);
    if (tag_is(token, tag_br)) trim_edge_spaces(doc, element);
    append_and_parse(doc, element, token, parse.mode);
    return step_next;
  }
  return ends_inline(parse, token);
}

Step inline_token(InlineParse& parse, Node* token) {
  ParserDocument& doc = parse.doc;
  Node& element = *parse.element;
  if (!token) {
    if (!(parse.model() & model_opt_end)) report_tag_warning(doc, &element, nullptr, msg_missing_end_tag);
    return step_return;
  }
  if (ends_element(token, element)) return own_end_tag(parse, token);
  if (ends_ruby_annotation(parse, token)) {
    if (parse.model() & model_inline) inline_pop(doc, &element);
    unget_token(doc);
    return step_leave;
  }
  if (nesting_checks(parse, token) == step_next) return step_next;
  if (is_text(token)) {
    if (token->start < token->end)
      append_child(element, token);
    else
      free_node(doc, token);
    return step_next;
  }
  if (place_misc_node(element, token)) return step_next;
  if (!token->tag) {
    discard_token(doc, element, token);
    return step_next;
  }
  if (tag_is(token, tag_html)) {
    if (!is_end(token)) {
      discard_token(doc, element, token);
      return step_next;
    }
    unget_token(doc);
    return step_leave;
  }
  if (tag_is(token, tag_p) && is_start(token)) {
    const Step step = paragraph_start(parse, token);
    if (step != step_general) return step;
  }
  if (tag_is(token, tag_param)) {
    discard_token(doc, element, token);
    return step_next;
  }
  if (tag_is(token, tag_br) && is_end(token)) {
    token->type = node_start_tag;
  } else if (is_end(token)) {
    const Step step = other_end_tag(parse, token);
    if (step != step_general) return step;
  }
  return general_rules(parse, token);
}

}  // namespace

void parse_inline_content(ParserDocument& doc, Node& element, LexMode mode) {
  const std::uint32_t model = model_of(&element);
  if (model & model_empty) return;
  if (((model & model_block) || tag_is(&element, tag_dt)) && !(model & model_mixed))
    inline_schedule_reopen(doc, nullptr);
  else if (model & model_inline)
    inline_push(doc, element);
  if (tag_is(&element, tag_nobr)) doc.layout_flags |= layout_nobr;
  if (tag_is(&element, tag_font)) doc.layout_flags |= layout_font;
  InlineParse parse{doc, &element, mode == mode_preformatted ? mode_preformatted : mode_mixed_content, inline_count(doc)};
  for (;;) {
    const Step step = inline_token(parse, next_token(doc, parse.mode));
    if (step == step_next) continue;
    if (step == step_leave) parse.trim();
    return;
  }
}

}  // namespace ordane
