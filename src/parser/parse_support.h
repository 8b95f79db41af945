#pragma once
// Small shared steps of the content parsers. Conventions every parser
// follows:
//   - a token read with read_token belongs to the parser until it links it,
//     frees it or pushes it back with unget_token (then it must not touch it);
//   - "discard" reports the token as unexpected and frees it;
//   - a child element is handed to its own parser only through
//     parse_element_content, which also bounds how deep parsers nest.

#include <cstdint>

#include "parser/parser.h"
#include "diagnostics/diagnostics.h"
#include "lexer/lexer.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// Versions ruled out by content that only some versions allow.
inline constexpr std::uint32_t versions_strict_and_html20 = versions_strict | version_html20;

inline Lexer& lexer_of(ParserDocument& doc) { return *doc.lexer; }

inline std::uint32_t model_of(const Node* node) { return node && node->tag ? node->tag->model : 0; }

// The node is an element, end tag or token of the built-in tag id.
inline bool tag_is(const Node* node, TagId id) { return node && node->tag && node->tag->id == id && id != tag_unknown; }

inline bool is_start(const Node* node) { return node && node->type == node_start_tag; }
inline bool is_end(const Node* node) { return node && node->type == node_end_tag; }
// A start tag or a start tag closed by a slash.
inline bool is_opening(const Node* node) { return is_element(node); }

// The end tag of element: an end tag bound to the same row.
inline bool ends_element(const Node* token, const Node& element) {
  return is_end(token) && token->tag && token->tag == element.tag;
}

// Same row as the element (any token type).
inline bool same_tag(const Node* token, const Node& element) { return token && token->tag && token->tag == element.tag; }

// Bare text directly inside these rules out the Strict versions.
inline bool is_bare_text_container(const Node* node) {
  return tag_is(node, tag_body) || tag_is(node, tag_map) || tag_is(node, tag_blockquote) || tag_is(node, tag_form) ||
         tag_is(node, tag_noscript);
}

// Anchors do not nest: an a re-opened inside an element that an a holds
// would be read back as the end of the outer one, so it is not linked.
inline bool is_anchor_reopened_in_anchor(const Node& element, const Node* token) {
  return token->implicit && is_start(token) && tag_is(token, tag_a) &&
         (tag_is(&element, tag_a) || has_ancestor(&element, tag_a));
}

inline bool has_children(const Node& node) { return node.content != nullptr; }

// In HTML5 an input, a text area or another select starts a field of its
// own, which ends a select (and the option open in it) instead of standing
// inside.
inline bool ends_html5_select(const ParserDocument& doc, const Node* token) {
  if (!html5_vocabulary(doc) || !is_opening(token)) return false;
  return tag_is(token, tag_input) || tag_is(token, tag_textarea) || tag_is(token, tag_select);
}

// Where terms and descriptions stand: a dl, or (in HTML5) a div that groups
// some of them directly in a dl.
inline bool holds_definitions(const ParserDocument& doc, const Node* node) {
  if (tag_is(node, tag_dl)) return true;
  return html5_vocabulary(doc) && tag_is(node, tag_div) && tag_is(node->parent, tag_dl);
}

// Reports the token as unexpected and frees it.
inline void discard_token(ParserDocument& doc, Node& element, Node* token) {
  report_tag_warning(doc, &element, token, msg_discarding_unexpected);
  free_node(doc, token);
}

// A form end tag that cannot close anything marks the document's forms as
// misnested; later discards are then reported as errors.
inline void discard_form_end(ParserDocument& doc, Node& element, Node* token) {
  doc.bad_form = true;
  discard_token(doc, element, token);
}

inline void hand_to_parser(ParserDocument& doc, Node& child, LexMode mode) { parse_element_content(doc, child, mode); }

// Appends the child and hands it to its parser.
inline void append_and_parse(ParserDocument& doc, Node& parent, Node* child, LexMode mode) {
  append_child(parent, child);
  hand_to_parser(doc, *child, mode);
}

// An inferred element reported as "missing <%s>".
inline Node* infer_missing(ParserDocument& doc, Node& element, TagId id) {
  Node* node = new_inferred_node(doc, id);
  report_tag_warning(doc, &element, node, msg_missing_start_tag);
  return node;
}

// A child handed to its parser now would be parsed (the nesting limit is
// not reached).
inline bool can_nest(ParserDocument& doc) { return doc.parse.content_depth < content_nesting_limit; }

// Where a parser would push the token back and infer a container for it,
// the container's parser must run to consume the token, or the token would
// come back for ever. At the nesting limit the token is linked where it
// stands instead; true when that happened. Call before pushing back.
inline bool link_flat_at_limit(ParserDocument& doc, Node& element, Node* token) {
  if (can_nest(doc)) return false;
  append_child(element, token);
  return true;
}

// The text of a text node; empty for anything else.
std::string_view token_text(ParserDocument& doc, const Node* node);

// ---- Inline stack access -------------------------------------------------

std::size_t inline_count(ParserDocument& doc);
std::size_t& inline_frame_base(ParserDocument& doc);
// Forgets where a pending re-opening would resume, keeping its deferred
// token.
void clear_reopen_cursor(ParserDocument& doc);
// Pops entries until no more than the frame base remain.
void pop_to_frame(ParserDocument& doc);

// ---- Parsers shared between families ----------------------------------------

void place_before_table(ParserDocument& doc, Node& element, Node* node);
void ensure_row_cell(ParserDocument& doc, Node& row);

}  // namespace ordane
