#pragma once
// Tree building: the document parsers, the content parser of every content
// kind, the inline stack and the parse state, the tree editing that reports
// what it repairs, and the passes over the finished tree.
//
// Conventions: a token read with next_token belongs to the parser until it
// links it, frees it or pushes it back with unget_token (then it must not
// touch it). Freed nodes are gone with their subtrees; callers go on from
// the successor an operation returns.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "checks/checks.h"
#include "lexer/lexer.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// ---- Inline stack ------------------------------------------------------------

// An inline element that is open while the parser descends into block
// content. The entry keeps its own copies, so it stays valid after the
// element it was made from has been changed or freed.
struct InlineEntry {
  const TagSpec* tag = nullptr;   // compared by identity
  Name element;
  AttributeList attributes;       // owned copies
};

// The open inline elements, bottom first, and the state of their re-opening
// at the start of the next block.
struct InlineStack {
  std::vector<InlineEntry> entries;   // entries.size() is the count in use
  // Entries below this index belong to an enclosing table cell or object and
  // are never re-opened; the table and object parsers set and restore it.
  std::size_t frame_base = 0;
  // The next entry to re-open; none when no re-opening is pending.
  std::optional<std::size_t> reopen_cursor;
  // The token that caused the re-opening, handed out after the last
  // re-opened element. Owned by the parse state until then.
  Node* deferred_token = nullptr;
};

// What the content parsers keep between them while one parse runs; made
// afresh for each parse.
struct ParseState {
  InlineStack inline_stack;
  bool exclude_blocks = false;   // block start tags end an inferred list instead of nesting in it
  bool exiled = false;           // content in front of a table is being parsed
  bool seen_body_end = false;
  bool seen_html_end = false;
  unsigned content_depth = 0;    // content parsers running, one inside the other
  unsigned preformatted_depth = 0;  // preformatted content parsers running
  bool reported_nesting_limit = false;
};

// ---- The Document as the parser sees it ---------------------------------------

struct ParserDocument : LexerDocument {
  ParseState parse;
};

// ---- Reading tokens ------------------------------------------------------------

// Whether next_token has re-opened elements or a deferred token to hand out.
inline bool inline_reopen_pending(const InlineStack& stack) {
  return stack.reopen_cursor.has_value() || stack.deferred_token;
}
// next_token while a re-opening is pending.
Node* next_token_reopening(ParserDocument& doc, LexMode mode);
// The next token for a content parser: the re-opened inline elements first
// (before a pushed-back text token, so the text lands inside them), then
// the deferred token that caused the re-opening, then read_token's.
inline Node* next_token(ParserDocument& doc, LexMode mode) {
  if (!inline_reopen_pending(doc.parse.inline_stack)) return read_token(doc, mode);
  return next_token_reopening(doc, mode);
}
// Frees the tokens the lexer and the inline stack still hold (each once,
// through the Document, so anchors are kept right), empties the stack and
// frees the lexer; the parse state starts afresh.
void end_parse(ParserDocument& doc);

// ---- Document and content parsers ------------------------------------------------

// Builds the document's tree from its current input stream.
void parse_document(ParserDocument& doc);
void parse_xml_document(ParserDocument& doc);

// The content parsers: each reads tokens until the element ends and links
// them below it.
using ContentParser = void (*)(ParserDocument& doc, Node& element, LexMode mode);

void parse_html_element(ParserDocument& doc, Node& element, LexMode mode);
void parse_head_content(ParserDocument& doc, Node& element, LexMode mode);
void parse_title_content(ParserDocument& doc, Node& element, LexMode mode);
void parse_script_content(ParserDocument& doc, Node& element, LexMode mode);
void parse_body_content(ParserDocument& doc, Node& element, LexMode mode);
void parse_frameset_content(ParserDocument& doc, Node& element, LexMode mode);
void parse_noframes_content(ParserDocument& doc, Node& element, LexMode mode);
void parse_block_content(ParserDocument& doc, Node& element, LexMode mode);
void parse_inline_content(ParserDocument& doc, Node& element, LexMode mode);
void parse_empty_element(ParserDocument& doc, Node& element, LexMode mode);
void parse_text_content(ParserDocument& doc, Node& element, LexMode mode);
void parse_preformatted_content(ParserDocument& doc, Node& element, LexMode mode);
void parse_list_items(ParserDocument& doc, Node& element, LexMode mode);
void parse_definition_list(ParserDocument& doc, Node& element, LexMode mode);
void parse_table_element(ParserDocument& doc, Node& element, LexMode mode);
void parse_column_group(ParserDocument& doc, Node& element, LexMode mode);
void parse_table_row_group(ParserDocument& doc, Node& element, LexMode mode);
void parse_table_row(ParserDocument& doc, Node& element, LexMode mode);
void parse_select_options(ParserDocument& doc, Node& element, LexMode mode);
void parse_option_group(ParserDocument& doc, Node& element, LexMode mode);
void parse_template_content(ParserDocument& doc, Node& element, LexMode mode);

// The content parser of a content kind; null for content_none. Asked for
// every element handed to its parser, so inline.
inline ContentParser content_parser(ContentKind kind) {
  switch (kind) {
    case content_none: return nullptr;
    case content_html: return parse_html_element;
    case content_head: return parse_head_content;
    case content_title: return parse_title_content;
    case content_script: return parse_script_content;
    case content_body: return parse_body_content;
    case content_frameset: return parse_frameset_content;
    case content_noframes: return parse_noframes_content;
    case content_block: return parse_block_content;
    case content_inline: return parse_inline_content;
    case content_empty: return parse_empty_element;
    case content_text: return parse_text_content;
    case content_preformatted: return parse_preformatted_content;
    case content_list: return parse_list_items;
    case content_definition_list: return parse_definition_list;
    case content_table: return parse_table_element;
    case content_column_group: return parse_column_group;
    case content_row_group: return parse_table_row_group;
    case content_row: return parse_table_row;
    case content_select: return parse_select_options;
    case content_option_group: return parse_option_group;
    case content_template: return parse_template_content;
  }
  return nullptr;
}

// XML input: the content of one element, taken literally; and whether white
// space inside the element is kept as written.
void parse_xml_element(ParserDocument& doc, Node& element, LexMode mode);
bool xml_preserves_space(ParserDocument& doc, const Node& element);
// Puts an XML declaration first, with version and (for encodings other than
// UTF-8) encoding: after XML input is parsed, and for XML output.
void fix_xml_decl(ParserDocument& doc);

// ---- Inline stack operations ---------------------------------------------------
// All work on doc.parse's stack and do nothing without a lexer.

// Records an open inline element (not implicit ones, nor objects; a tag
// other than font at most once).
void inline_push(ParserDocument& doc, const Node& node);
// Forgets the innermost entry, or for an a element everything down to the
// last a; null node: the top entry.
void inline_pop(ParserDocument& doc, const Node* node);
void inline_pop_top(ParserDocument& doc);
// Removes entries until one with the tag has been removed.
void inline_pop_through(ParserDocument& doc, int tag_id);
bool inline_contains(ParserDocument& doc, const Node& node);
// Whether the top entry has node's tag; false when element is given and is
// not an element the stack keeps.
bool inline_top_matches(ParserDocument& doc, const Node* element, const Node& node);
// Arranges for the entries above the frame base to be handed out again as
// implicit start tags before token; returns how many.
std::size_t inline_schedule_reopen(ParserDocument& doc, Node* token);
void inline_cancel_reopen(ParserDocument& doc);
// The next re-opened element, or at last the deferred token.
Node* inline_next_reopened(ParserDocument& doc);

// ---- Queries -----------------------------------------------------------------

// True when node may go away as empty (any text node; see tree_edit.cpp).
bool can_prune(ParserDocument& doc, const Node* node);

// ---- Editing with reports --------------------------------------------------------

// Renames an element to the built-in tag of tag_id, reporting the change as
// obsolete, unexpected or plain. The attributes stay.
void retag_node(ParserDocument& doc, Node& node, int tag_id, bool obsolete, bool unexpected);
// Discards node (reported unless it is text) when can_prune holds and
// returns its former next sibling; otherwise returns node->next.
Node* prune_empty_node(ParserDocument& doc, Node* node);
// Prunes empty elements and empty text in first, its following siblings and
// all their descendants, children before parents. Any depth.
void prune_empty_nodes(ParserDocument& doc, Node* first);

// The tokenizer leaves at most one space at either edge of an element; these
// drop it, moving it out of inline elements so the words stay apart.
void trim_leading_space(ParserDocument& doc, Node& element, Node* text);
void trim_trailing_space(ParserDocument& doc, Node& element, Node* last);
void trim_edge_spaces(ParserDocument& doc, Node& element);
// trim_edge_spaces for a tree that is parsed already (the caller checks
// that the element is not preformatted): a trailing space moves out of an
// inline element behind it, and text left empty is discarded.
void trim_parsed_edge_spaces(ParserDocument& doc, Node& element);

// Places comments, processing instructions, sections, server-side blocks,
// XML declarations and declared empty tags wherever they occur; false when
// node is none of those and the caller must place it.
bool place_misc_node(Node& element, Node* node);

// How many content parsers may run one inside the other. Deeper elements
// stay empty and what would have been their content is placed by the
// enclosing parser, so no input can exhaust the stack.
inline constexpr unsigned content_nesting_limit = 5000;

// One level of nested content parsing, counted in the parse state while a
// lexer lives.
// allowed() is false past content_nesting_limit; the first refusal of a
// parse is reported for the element. A parser that recurses on its own
// (rather than through parse_element_content) guards itself with one.
class ContentNestingLevel {
 public:
  ContentNestingLevel(ParserDocument& doc, const Node& element) : parse_(doc.lexer ? &doc.parse : nullptr) {
    if (!parse_) return;
    if (parse_->content_depth < content_nesting_limit) {
      ++parse_->content_depth;
      counted_ = true;
      return;
    }
    refuse(doc, element);
  }
  ~ContentNestingLevel() {
    if (counted_) --parse_->content_depth;
  }
  ContentNestingLevel(const ContentNestingLevel&) = delete;
  ContentNestingLevel& operator=(const ContentNestingLevel&) = delete;
  bool allowed() const { return counted_; }

 private:
  // Past the limit: the first refusal of a parse is reported.
  void refuse(ParserDocument& doc, const Node& element);

  ParseState* parse_;
  bool counted_ = false;
};

// Hands a linked element to its tag's content parser, within the nesting
// limit.
void parse_element_content(ParserDocument& doc, Node& node, LexMode mode);
// The same with the content parser given (null: none) rather than the one
// of the element's content kind.
void parse_element_content_with(ParserDocument& doc, Node& node, LexMode mode, ContentParser parser);

// A doctype token met after elements: discarded when the document has one,
// else moved in front of the html element.
void place_late_doctype(ParserDocument& doc, Node& element, Node* doctype);
// Moves node, found in element, to the head; a non-element is discarded.
void relocate_to_head(ParserDocument& doc, Node& element, Node* node);
// Moves node to the end of the document's body, if there is one.
void relocate_to_body_end(ParserDocument& doc, Node* node);
// Gives an inferred list the indentation an explicit one would have had,
// when decorate-inferred-ul is on.
void decorate_inferred_list(ParserDocument& doc, Node& node);

// ---- Passes over the finished tree ----------------------------------------------

// The element check where the tag names one, else the check of each
// attribute.
void check_all_attributes(ParserDocument& doc);
// dir and menu become ul; xmp, listing and plaintext become pre.
void replace_obsolete_elements(ParserDocument& doc);
// Removes white space at the edges of text where a block begins or ends or
// a line breaks, then every empty text node.
void strip_edge_white_space(ParserDocument& doc);
// Wraps runs of loose text and inline elements in paragraphs: directly in
// the body, or at the start of form, noscript and blockquote elements.
void enclose_body_text(ParserDocument& doc);
void enclose_block_text(ParserDocument& doc);
// Trims the edge spaces of inline elements the parser left untrimmed,
// moving them out, and prunes what that leaves empty. Right after the
// pruning pass (after_pruning) only what this pass empties is looked at;
// otherwise every empty element that may be pruned goes.
void trim_inline_element_edges(ParserDocument& doc, bool after_pruning);
// After passes that take markup out or make spaces of it (cleaning, and the
// passes before printing): white space that reading the output back would
// collapse or strip goes now, where two texts meet (and inside texts when a
// pass rewrote their characters), at the edges of inline elements (pruning
// what is left empty) and of blocks.
void settle_white_space(ParserDocument& doc, bool rewritten_text);
// Judges the versions the document fits again, from the tree as it stands
// (after cleaning, before the document type is chosen) and the references
// and attribute values that were read: elements pruned, moved or added
// after they were read, and markup the output will not hold, no longer
// count, and the document type describes the document that is written.
// What the parser's rules say about bare text and inline elements in the
// body and its like is judged on where they stand now.
void judge_versions_by_tree(ParserDocument& doc);

}  // namespace ordane
