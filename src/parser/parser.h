#pragma once
// Tree building: the document parsers and the tree editing operations.

namespace ordane {

struct Document;
struct Node;

// Builds the document's tree from its current input stream.
void parse_document(Document& doc);
void parse_xml_document(Document& doc);

// True when every link of the subtree is consistent: each child's parent is
// its container, prev/next mirror each other and content/last are the ends.
bool check_tree_links(const Node& root);

}  // namespace ordane
