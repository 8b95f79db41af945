// The inline stack: inline elements open across block boundaries, and the
// re-opening of copies of them at the start of the next block, so that
// <b>one<p>two</p></b> keeps "two" bold.
//
// Entries carry their own copies of name and attributes; no node is kept
// alive for the stack's sake. A re-opening hands out one implicit start tag
// per entry above the frame base, through read_token, and then the token
// that caused it.
#include "document/document.h"
#include "lexer/lexer.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// Server-side code nodes hang off copied attributes; they are leaves, so a
// plain delete is their whole release.
void AttributeListDelete::operator()(Attribute* list) const {
  while (list) {
    Attribute* next = list->next;
    delete list->asp;
    delete list->php;
    delete list;
    list = next;
  }
}

// Elements the stack keeps: tagged inline elements that are not objects.
static bool is_stackable_tag(const TagSpec* tag) {
  return tag && (tag->model & model_inline) && !(tag->model & model_object);
}

void inline_push(Document& doc, const Node& node) {
  if (!doc.lexer || node.implicit || !is_stackable_tag(node.tag)) return;
  // font may be stacked several times; every other tag only once.
  if (node.tag->id != tag_font && inline_contains(doc, node)) return;
  InlineStack& stack = doc.lexer->inline_stack;
  std::vector<InlineEntry>& entries = stack.entries;
  // The array starts at 12 entries and then doubles.
  if (entries.size() + 1 > entries.capacity()) entries.reserve(entries.capacity() ? entries.capacity() * 2 : 12);
  entries.push_back(InlineEntry{node.tag, node.element, AttributeList(clone_attributes(doc, node.attributes))});
}

void inline_pop_top(Document& doc) {
  if (!doc.lexer || doc.lexer->inline_stack.entries.empty()) return;
  doc.lexer->inline_stack.entries.pop_back();
}

void inline_pop_through(Document& doc, int tag_id) {
  if (!doc.lexer) return;
  std::vector<InlineEntry>& entries = doc.lexer->inline_stack.entries;
  while (!entries.empty()) {
    const TagSpec* removed = entries.back().tag;
    entries.pop_back();
    if (removed && removed->id == tag_id) return;
  }
}

void inline_pop(Document& doc, const Node* node) {
  if (!doc.lexer) return;
  if (node) {
    if (!is_stackable_tag(node->tag)) return;
    // An a element cannot nest: its end closes whatever was opened inside it.
    if (node->tag->id == tag_a) {
      inline_pop_through(doc, tag_a);
      return;
    }
  }
  InlineStack& stack = doc.lexer->inline_stack;
  if (stack.entries.empty()) return;
  stack.entries.pop_back();
  if (stack.reopen_cursor && *stack.reopen_cursor >= stack.entries.size()) stack.reopen_cursor.reset();
}

bool inline_contains(Document& doc, const Node& node) {
  if (!doc.lexer) return false;
  const std::vector<InlineEntry>& entries = doc.lexer->inline_stack.entries;
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    if (entry->tag == node.tag) return true;
  return false;
}

bool inline_top_matches(Document& doc, const Node* element, const Node& node) {
  if (!doc.lexer) return false;
  if (element && !is_stackable_tag(element->tag)) return false;
  const std::vector<InlineEntry>& entries = doc.lexer->inline_stack.entries;
  return !entries.empty() && entries.back().tag == node.tag;
}

std::size_t inline_schedule_reopen(Document& doc, Node* token) {
  if (!doc.lexer) return 0;
  InlineStack& stack = doc.lexer->inline_stack;
  if (stack.entries.size() <= stack.frame_base) return 0;
  stack.reopen_cursor = stack.frame_base;
  stack.deferred_token = token;
  return stack.entries.size() - stack.frame_base;
}

// A deferred token still waiting goes back to whoever scheduled it: the
// table parser cancels after its own start tag has been handed out.
void inline_cancel_reopen(Document& doc) {
  if (!doc.lexer) return;
  doc.lexer->inline_stack.reopen_cursor.reset();
  doc.lexer->inline_stack.deferred_token = nullptr;
}

bool inline_reopen_pending(const Lexer& lexer) {
  return lexer.inline_stack.reopen_cursor.has_value() || lexer.inline_stack.deferred_token;
}

Node* inline_next_reopened(Document& doc) {
  if (!doc.lexer) return nullptr;
  Lexer& lexer = *doc.lexer;
  InlineStack& stack = lexer.inline_stack;
  if (!stack.reopen_cursor || *stack.reopen_cursor >= stack.entries.size()) {
    stack.reopen_cursor.reset();
    Node* deferred = stack.deferred_token;
    stack.deferred_token = nullptr;
    return deferred;
  }
  // Without a token to follow, the copies stand where the input has got to.
  if (!stack.deferred_token && doc.current_input) {
    lexer.token_line = doc.current_input->line();
    lexer.token_column = doc.current_input->column();
  }
  const InlineEntry& entry = stack.entries[*stack.reopen_cursor];
  Node* node = new_node(doc);
  node->type = node_start_tag;
  node->implicit = true;
  node->start = lexer.token_start;
  node->end = lexer.token_end;
  node->element = entry.element;
  node->tag = entry.tag;
  node->attributes = clone_attributes(doc, entry.attributes.get());
  if (++*stack.reopen_cursor >= stack.entries.size()) stack.reopen_cursor.reset();
  return node;
}

}  // namespace ordane
