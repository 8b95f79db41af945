#pragma once
// Passes over the whole tree that run once the document parser has built
// it. Every walk follows the tree's own links, so any depth is safe.

namespace ordane {

struct Document;
struct Node;

// Element checkers where the tag has one, else the check of each attribute.
void check_all_attributes(Document& doc);
// dir and menu become ul; xmp, listing and plaintext become pre.
void replace_obsolete_elements(Document& doc);
// Trims the edge spaces of inline elements the parser left untrimmed,
// moving them out, and prunes what that leaves empty. Right after the
// pruning pass (after_pruning) only what this pass empties is looked at;
// otherwise every empty element that may be pruned goes.
void trim_inline_element_edges(Document& doc, bool after_pruning);
// After passes that take markup out or make spaces of it (cleaning, and the
// passes before printing): white space that reading the output back would
// collapse or strip goes now, where two texts meet (and inside texts when a
// pass rewrote their characters), at the edges of inline elements (pruning
// what is left empty) and of blocks.
void settle_white_space(Document& doc, bool rewritten_text);
// Removes white space at the edges of text where a block begins or ends or
// a line breaks, then every empty text node.
void strip_edge_white_space(Document& doc);
// Wraps runs of loose text and inline elements in paragraphs: directly in
// the body, or at the start of form, noscript and blockquote elements.
void enclose_body_text(Document& doc);
void enclose_block_text(Document& doc);

// Judges the versions the document fits again, from the tree as it stands
// (after cleaning, before the document type is chosen) and the references
// and attribute values that were read: elements pruned, moved or added
// after they were read, and markup the output will not hold, no longer
// count, and the document type describes the document that is written.
// What the parser's rules say about bare text and inline elements in the
// body and its like is judged on where they stand now.
void judge_versions_by_tree(Document& doc);

// The next node in document order below root, or null after the last.
Node* next_in_document_order(Node* node, const Node& root);
// The next node in document order after node's subtree, staying below top;
// null after the last.
Node* next_after_subtree(Node* node, const Node* top);

}  // namespace ordane
