// Interim content parsers: each element keeps no content. The tree-building
// parsers replace them.
#include "parser/parser.h"

namespace ordane {

// Takes no token and leaves the node as it was passed in, so whatever follows the start tag, the
// end tag included, is still unread when the call returns.
void parse_html_element(Document&, Node&, LexMode) {}
void parse_head_content(Document&, Node&, LexMode) {}
void parse_title_content(Document&, Node&, LexMode) {}
void parse_script_content(Document&, Node&, LexMode) {}
void parse_body_content(Document&, Node&, LexMode) {}
void parse_frameset_content(Document&, Node&, LexMode) {}
void parse_noframes_content(Document&, Node&, LexMode) {}
void parse_block_content(Document&, Node&, LexMode) {}
void parse_inline_content(Document&, Node&, LexMode) {}
void parse_empty_element(Document&, Node&, LexMode) {}
void parse_text_content(Document&, Node&, LexMode) {}
// The reading mode is left unnamed because no text is read here; whichever mode the caller passes
// makes no difference.
void parse_preformatted_content(Document&, Node&, LexMode) {}
void parse_list_items(Document&, Node&, LexMode) {}
void parse_definition_list(Document&, Node&, LexMode) {}
void parse_table_element(Document&, Node&, LexMode) {}
void parse_column_group(Document&, Node&, LexMode) {}
void parse_table_row_group(Document&, Node&, LexMode) {}
void parse_table_row(Document&, Node&, LexMode) {}
void parse_select_options(Document&, Node&, LexMode) {}
// Calls no other parser, so nothing nested is descended into, and the node's closed flag keeps its
// earlier value.
void parse_option_group(Document&, Node&, LexMode) {}

}  // namespace ordane
