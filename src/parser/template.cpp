// The content of an HTML5 template: a fragment that may hold anything (head
// content, rows, cells, options), kept where it is written. Nothing in it is
// moved, inferred or wrapped; only an end tag closes what it names, and an
// element whose end tag may be left out ends where the next of its kind
// starts, as a browser reads the fragment. The elements are linked in one
// loop, so any depth of them is safe.
#include "parser/parse_support.h"

namespace ordane {

namespace {

// Elements that end where another of the pair starts.
bool are_siblings_by_kind(const Node& open, const Node& token) {
  const auto either = [&](TagId a, TagId b) {
    return (tag_is(&open, a) || tag_is(&open, b)) && (tag_is(&token, a) || tag_is(&token, b));
  };
  return open.tag == token.tag || either(tag_td, tag_th) || either(tag_dt, tag_dd) || either(tag_rt, tag_rp);
}

// A start tag ends the open element when its end tag may be left out and
// the new one takes its place, or when a paragraph meets a block.
bool ends_open_element(const Node& open, const Node& token) {
  if (!(model_of(&open) & model_opt_end)) return false;
  if (are_siblings_by_kind(open, token)) return true;
  return tag_is(&open, tag_p) && has_model(&token, model_block) && !has_model(&token, model_inline);
}

// Elements that read their own content: raw text, a title, a text area,
// and a template inside the template. An option is read here, so that the
// template's end tag ends it.
bool parses_itself(const Node& element) {
  switch (element.tag->content) {
    case content_text:
      return !tag_is(&element, tag_option);
    case content_script:
    case content_title:
    case content_template:
      return true;
    default:
      return false;
  }
}

// An end tag: closes the innermost open element it names (up to the
// template); false when that was the template itself.
bool close_by_end_tag(ParserDocument& doc, Node& fragment, Node*& current, Node* token) {
  Node* open = current;
  while (open != &fragment && open->tag != token->tag) open = open->parent;
  if (open->tag != token->tag) {
    discard_token(doc, *current, token);
    return true;
  }
  for (Node* up = current; up != open; up = up->parent)
    if (!(model_of(up) & model_opt_end)) report_tag_warning(doc, up, token, msg_missing_end_tag_before);
  free_node(doc, token);
  open->closed = true;
  if (open == &fragment) return false;
  trim_edge_spaces(doc, *open);
  current = open->parent;
  return true;
}

}  // namespace

void parse_template_content(ParserDocument& doc, Node& fragment, LexMode) {
  clear_reopen_cursor(doc);
  Node* current = &fragment;
  for (;;) {
    Node* token = next_token(doc, mode_mixed_content);
    if (!token) {
      report_tag_warning(doc, &fragment, nullptr, msg_missing_end_tag);
      return;
    }
    if (is_text(token)) {
      if (token->start < token->end)
        append_child(*current, token);
      else
        free_node(doc, token);
      continue;
    }
    if (place_misc_node(*current, token)) continue;
    if (!token->tag || token->type == node_doctype) {
      discard_token(doc, *current, token);
      continue;
    }
    if (is_end(token)) {
      if (!close_by_end_tag(doc, fragment, current, token)) {
        trim_edge_spaces(doc, fragment);
        return;
      }
      continue;
    }
    while (current != &fragment && ends_open_element(*current, *token)) current = current->parent;
    append_child(*current, token);
    if (token->type == node_start_end_tag || (model_of(token) & model_empty)) continue;
    if (parses_itself(*token)) {
      hand_to_parser(doc, *token, mode_mixed_content);
      continue;
    }
    current = token;
  }
}

}  // namespace ordane
