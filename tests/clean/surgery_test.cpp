// Lifting an only child and unwrapping an element, on hand-built trees;
// every edit is checked with check_tree_links as well as by its shape.
#include <gtest/gtest.h>

#include "clean/clean.h"
#include "../parser/tree_fixture.h"

namespace ordane::tree_testing {
namespace {

// Checks two tree edits: replacing an element by its children, and letting an element absorb the
// content of its only child. Both rewire parent, sibling and end pointers and release the emptied
// node, so the tests look at the returned node and the links as well as the picture. Nodes can be
// appended and edited again after an earlier edit in the same test.
class SurgeryTest : public TreeTest {};

TEST_F(SurgeryTest, UnwrapPutsTheChildrenInTheElementsPlace) {
  Node* inner = element(tag_b, {text("x"), element(tag_i), text("y")});
  put({element(tag_body, {element(tag_p), inner, element(tag_hr)})});
  Node* first = unwrap_element(doc, *inner);
  EXPECT_EQ(tree(), "body(p 'x' i 'y' hr)");
  // The returned node is the first of the moved children, 'x', so a caller can go on from there.
  EXPECT_EQ(first, doc.root.content->content->next);
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(SurgeryTest, UnwrapAtTheEdgesOfTheChainFixesTheParentsEnds) {
  Node* only = element(tag_b, {text("a"), text("b")});
  Node* body = element(tag_body, {only});
  put({body});
  EXPECT_EQ(unwrap_element(doc, *only), body->content);
  EXPECT_EQ(tree(), "body('a' 'b')");
  // The old last child was the removed element; the parent must now end at 'b', and 'b' must name
  // body as its parent.
  EXPECT_EQ(body->last->parent, body);
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(SurgeryTest, UnwrappingAnEmptyElementDiscardsItAndReturnsItsSuccessor) {
  Node* empty = element(tag_b);
  Node* after = element(tag_hr);
  put({element(tag_body, {empty, after})});
  EXPECT_EQ(unwrap_element(doc, *empty), after);
  Node* last_empty = element(tag_i);
  append_child(*doc.root.content, last_empty);
  // With no children and nothing after it, there is no node to go on with, so the result is null.
  EXPECT_EQ(unwrap_element(doc, *last_empty), nullptr);
  EXPECT_EQ(tree(), "body(hr)");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(SurgeryTest, LiftTakesOverTheGrandchildrenAndFreesTheChild) {
  Node* outer = element(tag_div, {element(tag_span, {text("a"), element(tag_b, {text("b")})})});
  put({element(tag_body, {outer})});
  lift_only_child(doc, *outer);
  EXPECT_EQ(tree(), "body(div('a' b('b')))");
  // The lifted children still pointed at the span before, so each one needs its parent changed.
  for (Node* child = outer->content; child; child = child->next) EXPECT_EQ(child->parent, outer);
  EXPECT_TRUE(check_tree_links(doc.root));

  // A child that is itself empty leaves node empty.
  Node* holder = element(tag_p, {element(tag_br)});
  append_child(*doc.root.content, holder);
  lift_only_child(doc, *holder);
  EXPECT_EQ(holder->content, nullptr);
  EXPECT_EQ(holder->last, nullptr);
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(SurgeryTest, LiftLeavesTwoChildrenOrNoneAlone) {
  Node* pair = element(tag_div, {element(tag_b), element(tag_i)});
  Node* none = element(tag_div);
  put({element(tag_body, {pair, none})});
  lift_only_child(doc, *pair);
  // Having no child is a valid call and changes nothing, so callers need not count children first.
  lift_only_child(doc, *none);
  EXPECT_EQ(tree(), "body(div(b i) div)");
}

}  // namespace
}  // namespace ordane::tree_testing
