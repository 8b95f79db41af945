#pragma once
// Tree building: the document parsers, the content parser of every element
// kind, and the tree editing operations.

#include "lexer/lexer.h"

namespace ordane {

struct Document;
struct Node;

// Builds the document's tree from its current input stream.
void parse_document(Document& doc);
void parse_xml_document(Document& doc);

// True when every link of the subtree is consistent: each child's parent is
// its container, prev/next mirror each other and content/last are the ends.
bool check_tree_links(const Node& root);

// The content parsers named by the tag table: each reads tokens until the
// element ends and links them below it.
using ContentParser = void (*)(Document& doc, Node& element, LexMode mode);

void parse_html_element(Document& doc, Node& element, LexMode mode);
void parse_head_content(Document& doc, Node& element, LexMode mode);
void parse_title_content(Document& doc, Node& element, LexMode mode);
void parse_script_content(Document& doc, Node& element, LexMode mode);
void parse_body_content(Document& doc, Node& element, LexMode mode);
void parse_frameset_content(Document& doc, Node& element, LexMode mode);
void parse_noframes_content(Document& doc, Node& element, LexMode mode);
void parse_block_content(Document& doc, Node& element, LexMode mode);
void parse_inline_content(Document& doc, Node& element, LexMode mode);
void parse_empty_element(Document& doc, Node& element, LexMode mode);
void parse_text_content(Document& doc, Node& element, LexMode mode);
void parse_preformatted_content(Document& doc, Node& element, LexMode mode);
void parse_list_items(Document& doc, Node& element, LexMode mode);
void parse_definition_list(Document& doc, Node& element, LexMode mode);
void parse_table_element(Document& doc, Node& element, LexMode mode);
void parse_column_group(Document& doc, Node& element, LexMode mode);
void parse_table_row_group(Document& doc, Node& element, LexMode mode);
void parse_table_row(Document& doc, Node& element, LexMode mode);
void parse_select_options(Document& doc, Node& element, LexMode mode);
void parse_option_group(Document& doc, Node& element, LexMode mode);

// XML input: the content of one element, taken literally; and whether white
// space inside the element is kept as written.
void parse_xml_element(Document& doc, Node& element, LexMode mode);
bool xml_preserves_space(Document& doc, const Node& element);

}  // namespace ordane
