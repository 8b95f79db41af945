// Interim document parser: the decoded input becomes one text node. The
// tokenizer-driven parsers replace it.
#include "document/document.h"
#include "parser/parser.h"

namespace ordane {

static void read_all_text(Document& doc) {
  Lexer& lexer = *doc.lexer;
  InputStream& input = *doc.current_input;
  const auto start = static_cast<std::uint32_t>(lexer.text.size());
  for (int c = input.next_char(); c >= 0; c = input.next_char())
    utf8_encode_in_memory(static_cast<std::uint32_t>(c), lexer.text);
  if (lexer.text.size() == start) return;
  Node* node = new Node;
  node->type = node_text;
  node->start = start;
  node->end = static_cast<std::uint32_t>(lexer.text.size());
  node->line = node->column = 1;
  node->parent = &doc.root;
  doc.root.content = doc.root.last = node;
}

void parse_document(Document& doc) { read_all_text(doc); }
void parse_xml_document(Document& doc) { read_all_text(doc); }

}  // namespace ordane
