// The inline stack: which elements are kept, how they are popped, and the
// re-opening of copies above the frame base.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/document.h"
#include "lexer/lexer.h"
#include "vocabulary/vocabulary.h"

namespace ordane {
namespace {

// Drives the inline stack functions directly on a Document whose parse has begun, without
// tokenizing any markup. Tests feed it start tags through push() and compare the entries, or the
// elements handed out for re-opening, as one string. The shared state is doc.parse.inline_stack,
// and each test gets a fresh fixture, so steps depend on order within a test but not across tests.
// The nodes stay outside the tree, so the fixture has to free them itself.
class InlineStackTest : public ::testing::Test {
 protected:
  InlineStackTest() { document_begin_parse(doc); }
  ~InlineStackTest() override {
    // This body runs before the members are destroyed, so doc is still valid here. After the
    // ReleasedWithTheLexer test it runs with doc.lexer already null.
    for (Node* node : nodes) free_node(doc, node);
  }

  Node& element(std::string_view name) {
    Node* node = new_tag_node(doc, node_start_tag, name);
    nodes.push_back(node);
    return *node;
  }
  void push(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) inline_push(doc, element(name));
  }
  // The entries' names, bottom first.
  std::string stack() const {
    std::string out;
    for (const InlineEntry& entry : doc.parse.inline_stack.entries) out += (out.empty() ? "" : " ") + entry.element;
    return out;
  }
  InlineStack& state() { return doc.parse.inline_stack; }
  // Hands out the re-opened elements, as next_token would.
  std::string reopened() {
    std::string out;
    while (inline_reopen_pending(doc.parse.inline_stack)) {
      Node* node = inline_next_reopened(doc);
      if (!node) break;
      // An asterisk marks an implicit node, which tells a re-opened copy from the token that was
      // waiting behind it.
      out += (out.empty() ? "" : " ") + node->element + (node->implicit ? "*" : "");
      // The waiting token came from element() and is already owned, while the copies are new.
      // Adding the token again would free it twice.
      if (std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
    }
    return out;
  }

  Document doc;
  std::vector<Node*> nodes;  // owned here
};

TEST_F(InlineStackTest, KeepsOnlyExplicitInlineElements) {
  // The b is refused for being implicit alone; the explicit div, object and blah leave no entry
  // either.
  Node& implicit_bold = element("b");
  implicit_bold.implicit = true;
  inline_push(doc, implicit_bold);
  push({"div", "object", "blah", "em"});
  EXPECT_EQ(stack(), "em");
}

TEST_F(InlineStackTest, FontStacksEveryOtherTagOnce) {
  // The second b is dropped because one is already stacked, while the second font gets its own
  // entry.
  push({"b", "font", "b", "font", "i"});
  EXPECT_EQ(stack(), "b font font i");
}

TEST_F(InlineStackTest, EntriesKeepTheirOwnCopies) {
  Node& bold = element("b");
  add_attribute(doc, bold, "class", "x");
  inline_push(doc, bold);
  // Renaming the node and freeing its attributes would show through if the entry shared either
  // with it.
  set_element_name(bold, "changed");
  free_attributes(doc, bold);
  const InlineEntry& entry = state().entries.back();
  EXPECT_EQ(entry.element, "b");
  ASSERT_NE(entry.attributes, nullptr);
  EXPECT_EQ(entry.attributes->name, "class");
  EXPECT_EQ(entry.attributes->value(), "x");
}

TEST_F(InlineStackTest, ArrayStartsAtTwelveAndDoubles) {
  push({"b"});
  EXPECT_EQ(state().entries.capacity(), 12u);
  // Repeated fonts do stack, so this makes 1 + 12 = 13 entries, one more than the first capacity
  // holds. Repeating another tag would leave the size at one.
  for (int i = 0; i < 12; ++i) push({"font"});
  EXPECT_EQ(state().entries.capacity(), 24u);
}

TEST_F(InlineStackTest, PopRules) {
  push({"b", "a", "i", "em"});
  inline_pop(doc, &element("div"));  // not an inline element: nothing
  EXPECT_EQ(stack(), "b a i em");
  inline_pop(doc, &element("i"));  // the innermost entry, whatever it is
  EXPECT_EQ(stack(), "b a i");
  inline_pop(doc, &element("a"));  // down to and through the last a
  EXPECT_EQ(stack(), "b");
  inline_pop(doc, nullptr);
  EXPECT_EQ(stack(), "");
  inline_pop(doc, nullptr);  // an empty stack stays empty
  inline_pop_top(doc);
  inline_pop_through(doc, tag_b);
  EXPECT_EQ(stack(), "");
}

TEST_F(InlineStackTest, PopThroughStopsAtTheTag) {
  push({"b", "i", "em", "strong"});
  inline_pop_through(doc, tag_i);
  EXPECT_EQ(stack(), "b");
  inline_pop_through(doc, tag_u);  // absent: everything goes
  EXPECT_EQ(stack(), "");
}

TEST_F(InlineStackTest, Queries) {
  push({"b", "i"});
  EXPECT_TRUE(inline_contains(doc, element("b")));
  EXPECT_FALSE(inline_contains(doc, element("em")));
  EXPECT_TRUE(inline_top_matches(doc, nullptr, element("i")));
  EXPECT_FALSE(inline_top_matches(doc, nullptr, element("b")));
  EXPECT_TRUE(inline_top_matches(doc, &element("em"), element("i")));
  // The element passed second acts as a gate: i is on top here just as above, yet a p makes the
  // answer false where null or an em lets the top entry decide.
  EXPECT_FALSE(inline_top_matches(doc, &element("p"), element("i")));
}

TEST_F(InlineStackTest, ReopensEntriesAboveTheFrameBase) {
  push({"b", "i", "em"});
  state().frame_base = 1;
  Node& token = element("div");
  // With three entries and a base of 1, b stays hidden and 3 - 1 = 2 copies are due, followed by
  // the token.
  EXPECT_EQ(inline_schedule_reopen(doc, &token), 2u);
  EXPECT_EQ(reopened(), "i* em* div");
  EXPECT_FALSE(inline_reopen_pending(doc.parse.inline_stack));
  EXPECT_EQ(stack(), "b i em");  // copies are implicit; the entries stay
}

TEST_F(InlineStackTest, FrameBaseAtTheTopReopensNothing) {
  push({"b"});
  state().frame_base = 1;
  EXPECT_EQ(inline_schedule_reopen(doc, &element("p")), 0u);
  EXPECT_FALSE(inline_reopen_pending(doc.parse.inline_stack));
}

TEST_F(InlineStackTest, CancelAndPopEndTheReopening) {
  push({"b", "i"});
  EXPECT_EQ(inline_schedule_reopen(doc, nullptr), 2u);
  inline_cancel_reopen(doc);
  EXPECT_EQ(reopened(), "");

  // Cancelling left the entries alone, so the same two can be scheduled again.
  EXPECT_EQ(inline_schedule_reopen(doc, nullptr), 2u);
  Node* first = inline_next_reopened(doc);
  // This copy was not taken through reopened(), so it must be recorded here to be freed.
  nodes.push_back(first);
  inline_pop(doc, nullptr);  // the cursor now points past the top
  EXPECT_FALSE(inline_reopen_pending(doc.parse.inline_stack));
}

TEST_F(InlineStackTest, ReleasedWithTheLexer) {
  push({"b", "font", "font"});
  end_parse(doc);
  EXPECT_EQ(doc.lexer, nullptr);
  inline_push(doc, element("i"));  // no lexer: nothing happens
}

}  // namespace
}  // namespace ordane
