#pragma once
// Tree editing: the only operations the content parsers and the cleaning
// passes use to change the document tree.
//
// Conventions: a node being linked in must not be linked anywhere yet (no
// parent, prev or next). Operations that take a Node* accept null where the
// comment says so. Freed nodes are gone with their subtrees; callers go on
// from the successor an operation returns.

#include <cstdint>

#include "lexer/lexer.h"

namespace ordane {

struct Document;
struct Lexer;
struct Node;

// ---- Linking (no reports) ----------------------------------------------------

void append_child(Node& parent, Node* node);
void prepend_child(Node& parent, Node* node);
// node becomes element's previous sibling; element must have a parent.
void insert_before(Node& element, Node* node);
// node becomes element's next sibling (and the last child when element was).
void insert_after(Node& element, Node* node);
// node takes element's place among the siblings; element becomes its only
// child.
void wrap_node(Node* node, Node& element);
// Takes node out of its sibling chain; its own links are cleared. Null is
// ignored.
void unlink_node(Node* node);
// unlink_node then free_node; returns the former next sibling (null for null).
Node* discard_node(Document& doc, Node* node);
// Makes node's neighbours, its parent's ends and its children point at it,
// after node has taken another node's links.
void relink_node(Node* node);

// ---- Queries -----------------------------------------------------------------

// check_tree_links is declared in parser/parser.h.

// True for null, an untagged node, or a tag declared through new-*-tags.
bool is_new_tag_node(const Node* node);
// True when some ancestor's content is parsed as preformatted text.
bool in_preformatted(const Node* node);
// True when some ancestor (not node itself) has the tag.
bool has_ancestor(const Node* node, int tag_id);
// True for a text node that is empty or exactly one space.
bool is_blank_text(const Lexer& lexer, const Node* node);
// True when node may go away as empty (any text node; see tree_edit.cpp).
bool can_prune(Document& doc, const Node* node);

// ---- Editing with reports --------------------------------------------------------

// Renames an element to the built-in tag of tag_id, reporting the change as
// obsolete, unexpected or plain. The attributes stay.
void retag_node(Document& doc, Node& node, int tag_id, bool obsolete, bool unexpected);
// Discards node (reported unless it is text) when can_prune holds and
// returns its former next sibling; otherwise returns node->next.
Node* prune_empty_node(Document& doc, Node* node);
// Prunes empty elements and empty text in first, its following siblings and
// all their descendants, children before parents. Any depth.
void prune_empty_nodes(Document& doc, Node* first);

// The tokenizer leaves at most one space at either edge of an element; these
// drop it, moving it out of inline elements so the words stay apart.
void trim_leading_space(Document& doc, Node& element, Node* text);
void trim_trailing_space(Document& doc, Node& element, Node* last);
void trim_edge_spaces(Document& doc, Node& element);
// trim_edge_spaces for a tree that is parsed already (the caller checks
// that the element is not preformatted): a trailing space moves out of an
// inline element behind it, and text left empty is discarded.
void trim_parsed_edge_spaces(Document& doc, Node& element);

// Places comments, processing instructions, sections, server-side blocks,
// XML declarations and declared empty tags wherever they occur; false when
// node is none of those and the caller must place it.
bool place_misc_node(Node& element, Node* node);

// How many content parsers may run one inside the other. Deeper elements
// stay empty and what would have been their content is placed by the
// enclosing parser, so no input can exhaust the stack.
inline constexpr unsigned content_nesting_limit = 5000;

// One level of nested content parsing, counted in the lexer while it lives.
// allowed() is false past content_nesting_limit; the first refusal of a
// parse is reported for the element. A parser that recurses on its own
// (rather than through parse_element_content) guards itself with one.
class ContentNestingLevel {
 public:
  ContentNestingLevel(Document& doc, const Node& element);
  ~ContentNestingLevel();
  ContentNestingLevel(const ContentNestingLevel&) = delete;
  ContentNestingLevel& operator=(const ContentNestingLevel&) = delete;
  bool allowed() const { return counted_; }

 private:
  Lexer* lexer_;
  bool counted_ = false;
};

// Hands a linked element to its tag's content parser, within the nesting
// limit.
void parse_element_content(Document& doc, Node& node, LexMode mode);

// A doctype token met after elements: discarded when the document has one,
// else moved in front of the html element.
void place_late_doctype(Document& doc, Node& element, Node* doctype);
// Moves node, found in element, to the head; a non-element is discarded.
void relocate_to_head(Document& doc, Node& element, Node* node);
// Moves node to the end of the document's body, if there is one.
void relocate_to_body_end(Document& doc, Node* node);
// Gives an inferred list the indentation an explicit one would have had,
// when decorate-inferred-ul is on.
void decorate_inferred_list(Document& doc, Node& node);

}  // namespace ordane
