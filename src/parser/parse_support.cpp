// Shared steps of the content parsers.
#include "parser/parse_support.h"

namespace ordane {

std::string_view token_text(ParserDocument& doc, const Node* node) {
  if (!is_text(node) || !doc.lexer) return {};
  return text_of(*doc.buffer, *node);
}

std::size_t inline_count(ParserDocument& doc) { return doc.parse.inline_stack.entries.size(); }

std::size_t& inline_frame_base(ParserDocument& doc) { return doc.parse.inline_stack.frame_base; }

// A deferred token still waiting stays pending, so next_token hands it out without the re-opened
// copies before it.
void clear_reopen_cursor(ParserDocument& doc) { doc.parse.inline_stack.reopen_cursor.reset(); }

// Going through inline_pop also resets a cursor the shrinking stack leaves behind: with 5 entries,
// base 3 and cursor 4, the first of two pops clears it.
void pop_to_frame(ParserDocument& doc) {
  InlineStack& stack = doc.parse.inline_stack;
  while (stack.entries.size() > stack.frame_base) inline_pop(doc, nullptr);
}

}  // namespace ordane
