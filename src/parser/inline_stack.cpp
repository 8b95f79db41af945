// The inline stack: inline elements open across block boundaries, and the
// re-opening of copies of them at the start of the next block, so that
// <b>one<p>two</p></b> keeps "two" bold.
//
// Entries carry their own copies of name and attributes; no node is kept
// alive for the stack's sake. A re-opening hands out one implicit start tag
// per entry above the frame base, through next_token, and then the token
// that caused it.
#include "parser/parser.h"
#include "lexer/lexer.h"


namespace ordane {

// Elements the stack keeps: tagged inline elements that are not objects.
static bool is_stackable_tag(const TagSpec* tag) {
  return tag && (tag->model & model_inline) && !(tag->model & model_object);
}

void inline_push(ParserDocument& doc, const Node& node) {
  if (!doc.lexer || node.implicit || !is_stackable_tag(node.tag)) return;
  // font may be stacked several times; every other tag only once.
  if (node.tag->id != tag_font && inline_contains(doc, node)) return;
  InlineStack& stack = doc.parse.inline_stack;
  std::vector<InlineEntry>& entries = stack.entries;
  // The array starts at 12 entries and then doubles.
  if (entries.size() + 1 > entries.capacity()) entries.reserve(entries.capacity() ? entries.capacity() * 2 : 12);
  entries.push_back(InlineEntry{node.tag, node.element, AttributeList(clone_attributes(doc, node.attributes))});
}

void inline_pop_top(ParserDocument& doc) {
  if (!doc.lexer || doc.parse.inline_stack.entries.empty()) return;
  doc.parse.inline_stack.entries.pop_back();
}

void inline_pop_through(ParserDocument& doc, int tag_id) {
  if (!doc.lexer) return;
  std::vector<InlineEntry>& entries = doc.parse.inline_stack.entries;
  while (!entries.empty()) {
    const TagSpec* removed = entries.back().tag;
    entries.pop_back();
    if (removed && removed->id == tag_id) return;
  }
}

void inline_pop(ParserDocument& doc, const Node* node) {
  if (!doc.lexer) return;
  if (node) {
    if (!is_stackable_tag(node->tag)) return;
    // An a element cannot nest: its end closes whatever was opened inside it.
    if (node->tag->id == tag_a) {
      inline_pop_through(doc, tag_a);
      return;
    }
  }
  InlineStack& stack = doc.parse.inline_stack;
  if (stack.entries.empty()) return;
  stack.entries.pop_back();
  if (stack.reopen_cursor && *stack.reopen_cursor >= stack.entries.size()) stack.reopen_cursor.reset();
}

bool inline_contains(ParserDocument& doc, const Node& node) {
  if (!doc.lexer) return false;
  const std::vector<InlineEntry>& entries = doc.parse.inline_stack.entries;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    if (entry->tag == node.tag) return true;
  return false;
}

bool inline_top_matches(ParserDocument& doc, const Node* element, const Node& node) {
  if (!doc.lexer) return false;
  if (element && !is_stackable_tag(element->tag)) return false;
  const std::vector<InlineEntry>& entries = doc.parse.inline_stack.entries;
  return !entries.empty() && entries.back().tag == node.tag;
}

std::size_t inline_schedule_reopen(ParserDocument& doc, Node* token) {
  if (!doc.lexer) return 0;
  InlineStack& stack = doc.parse.inline_stack;
  if (stack.entries.size() <= stack.frame_base) return 0;
  stack.reopen_cursor = stack.frame_base;
  stack.deferred_token = token;
  return stack.entries.size() - stack.frame_base;
}

// A deferred token still waiting goes back to whoever scheduled it: the
// table parser cancels after its own start tag has been handed out.
void inline_cancel_reopen(ParserDocument& doc) {
  if (!doc.lexer) return;
  doc.parse.inline_stack.reopen_cursor.reset();
  doc.parse.inline_stack.deferred_token = nullptr;
}

Node* inline_next_reopened(ParserDocument& doc) {
  if (!doc.lexer || !doc.buffer) return nullptr;
  TextBuffer& buffer = *doc.buffer;
  InlineStack& stack = doc.parse.inline_stack;
  if (!stack.reopen_cursor || *stack.reopen_cursor >= stack.entries.size()) {
    stack.reopen_cursor.reset();
    Node* deferred = stack.deferred_token;
    stack.deferred_token = nullptr;
    return deferred;
  }
  // Without a token to follow, the copies stand where the input has got to.
  if (!stack.deferred_token && doc.current_input) {
    buffer.token_line = doc.current_input->line();
    buffer.token_column = doc.current_input->column();
  }
  const InlineEntry& entry = stack.entries[*stack.reopen_cursor];
  Node* node = new_node(doc);
  node->type = node_start_tag;
  node->implicit = true;
  node->start = buffer.token_start;
  node->end = buffer.token_end;
  node->element = entry.element;
  node->tag = entry.tag;
  node->attributes = clone_attributes(doc, entry.attributes.get());
  if (++*stack.reopen_cursor >= stack.entries.size()) stack.reopen_cursor.reset();
  return node;
}

// ---- Reading tokens --------------------------------------------------------------

Node* next_token_reopening(ParserDocument& doc, LexMode mode) {
  if (!doc.lexer || !doc.buffer || !doc.current_input) return nullptr;
  Lexer& lexer = *doc.lexer;
  const InlineStack& stack = doc.parse.inline_stack;
  if (lexer.pushed) {
    // Re-opened inline elements go before pushed-back text, so the text
    // lands inside them.
    if (!lexer.token || lexer.token->type != node_text || !inline_reopen_pending(stack)) return read_token(doc, mode);
  }
  if (inline_reopen_pending(stack)) {
    Node* node = inline_next_reopened(doc);
    if (!lexer.pushed) lexer.token = node;
    return node;
  }
  return read_token(doc, mode);
}

void end_parse(ParserDocument& doc) {
  InlineStack& stack = doc.parse.inline_stack;
  Node* deferred = is_detached(stack.deferred_token) ? stack.deferred_token : nullptr;
  // The token pushed back may be the deferred one too; the lexer frees it.
  if (doc.lexer && doc.lexer->pushed && doc.lexer->token == deferred) deferred = nullptr;
  stack.deferred_token = nullptr;
  stack.reopen_cursor.reset();
  free_lexer(doc);  // with the pushed-back token
  free_node(doc, deferred);
  doc.parse = ParseState{};
}

}  // namespace ordane
