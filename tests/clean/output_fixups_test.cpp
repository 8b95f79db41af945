// The passes run before printing, on hand-built trees: what they replace,
// where the walk goes on after a replacement, and trees far deeper than any
// call stack could follow.
#include <gtest/gtest.h>

#include "clean/clean.h"
#include "parser/parser.h"
#include "../parser/tree_fixture.h"

namespace ordane::tree_testing {
namespace {

// Checks the font, wbr and comment passes on trees built by hand. A test hangs its tree under the
// document root with put, runs the passes from doc.root.content, then compares the printed picture
// of what is left. After that it checks the parent and sibling links, since a picture can look
// right while a back pointer is stale.
class OutputFixupsTest : public TreeTest {};

TEST_F(OutputFixupsTest, NestedFontsGiveWayToTheirContent) {
  put({element(tag_body, {element(tag_font, {element(tag_font, {text("x")}), element(tag_font)}), text("y")})});
  remove_font_elements(doc, doc.root.content);
  EXPECT_EQ(tree(), "body('x' 'y')");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(OutputFixupsTest, AnEmptyFontLastInItsParentHandsTheWalkToWhatFollowsTheParent) {
  // The empty font has no child and no next sibling, so the walk has to climb out of p to reach
  // the second font. If it stopped there, 'b' would still be wrapped.
  put({element(tag_body, {element(tag_p, {text("a"), element(tag_font)}), element(tag_font, {text("b")})})});
  remove_font_elements(doc, doc.root.content);
  EXPECT_EQ(tree(), "body(p('a') 'b')");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(OutputFixupsTest, WbrBecomesOneSpaceAndCommentsGo) {
  put({element(tag_body, {text("a"), element(tag_wbr), markup(node_comment), text("b"),
                          element(tag_p, {markup(node_comment)})})});
  wbr_to_space(doc, doc.root.content);
  remove_comments(doc, doc.root.content);
  EXPECT_EQ(tree(), "body('a' ' ' 'b' p)");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(OutputFixupsTest, AMillionNestedFontsAreRemovedWithoutRecursion) {
  Node* body = element(tag_body);
  put({body});
  Node* parent = body;
  for (int level = 0; level < 1'000'000; ++level) {
    // The chain is built from the outside in with a loop, so building it needs no recursion
    // either. By the time tree() runs, only body and one text are left to print.
    Node* font = element(tag_font);
    append_child(*parent, font);
    parent = font;
  }
  append_child(*parent, text("deep"));
  remove_font_elements(doc, doc.root.content);
  EXPECT_EQ(tree(), "body('deep')");
  EXPECT_TRUE(check_tree_links(doc.root));
}

}  // namespace
}  // namespace ordane::tree_testing
