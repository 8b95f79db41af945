// Shared steps of the content parsers.
#include "parser/parse_support.h"

namespace ordane {

std::string_view token_text(Document& doc, const Node* node) {
  if (!is_text(node) || !doc.lexer) return {};
  return text_of(*doc.lexer, *node);
}

std::size_t inline_count(Document& doc) { return lexer_of(doc).inline_stack.entries.size(); }

std::size_t& inline_frame_base(Document& doc) { return lexer_of(doc).inline_stack.frame_base; }

void clear_reopen_cursor(Document& doc) { lexer_of(doc).inline_stack.reopen_cursor.reset(); }

void pop_to_frame(Document& doc) {
  InlineStack& stack = lexer_of(doc).inline_stack;
  while (stack.entries.size() > stack.frame_base) inline_pop(doc, nullptr);
}

}  // namespace ordane
