// The presentation passes on hand-built trees: shapes the parser never
// makes, and trees a million levels deep, which every pass must walk
// without recursion.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "clean/clean.h"
#include "config/config.h"
#include "../parser/tree_fixture.h"

namespace ordane::tree_testing {
namespace {

// Hand-built trees go straight through the presentation passes, and the result is compared as a
// compact picture of the tree. A test puts one body under doc.root, calls a single pass on
// doc.root.content or the whole of clean_presentation, then reads tree(), attributes or element
// names. Pictures show only content, so check_tree_links looks at the pointers between the nodes
// as well. The tests that build several trees in one document empty it with fresh() first, while
// options set in a test stay on for its later trees.
class TreeWalksTest : public TreeTest {
 public:
  Node* body(std::initializer_list<Node*> children) {
    Node* node = element(tag_body, children);
    put({node});
    return node;
  }
  Node* styled(int tag_id, const char* style, std::initializer_list<Node*> children = {}) {
    Node* node = element(tag_id, children);
    add_attribute(doc, *node, "style", style);
    return node;
  }
  // A missing attribute and one without a value both read as "(none)", so a comparison fails with
  // readable text instead of following a null pointer.
  std::string attribute_value(const Node& node, std::string_view name) {
    const Attribute* attribute = find_attribute_by_name(node, name);
    return std::string(attribute && attribute->value() ? *attribute->value() : "(none)");
  }
  // Without this the next body() would join the old one under the root and tree() would show both.
  void fresh() { free_children(doc, doc.root); }
};

TEST_F(TreeWalksTest, NestedEmphasisGivesWayToItsContent) {
  body({element(tag_b, {element(tag_b, {text("x")})})});
  remove_nested_emphasis(doc, doc.root.content);
  EXPECT_EQ(tree(), "body(b('x'))");

  fresh();
  // The inner content is spliced in where the inner element stood, so a, b and c stay three texts
  // in order. Three i elements shrink to one, and the b pair below them to one b; the i and the b
  // both stay because they differ.
  body({element(tag_b, {text("a"), element(tag_b, {text("b")}), text("c")}),
        element(tag_i, {element(tag_i, {element(tag_i, {element(tag_b, {element(tag_b, {text("d")})})})})})});
  remove_nested_emphasis(doc, doc.root.content);
  EXPECT_EQ(tree(), "body(b('a' 'b' 'c') i(b('d')))");

  fresh();
  // Only a direct parent of the same kind makes an element redundant: with an i between them, both
  // b elements stay.
  body({element(tag_b, {element(tag_i, {element(tag_b, {text("x")})})})});
  remove_nested_emphasis(doc, doc.root.content);
  EXPECT_EQ(tree(), "body(b(i(b('x'))))");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeWalksTest, AnEmptyNestedEmphasisGoesAndTheWalkGoesOn) {
  // The first inner b has no content and no next sibling: the walk climbs
  // out of it and still reaches the second paragraph.
  body({element(tag_p, {element(tag_b, {element(tag_b)})}), element(tag_p, {element(tag_b, {element(tag_b, {text("q")})})})});
  remove_nested_emphasis(doc, doc.root.content);
  EXPECT_EQ(tree(), "body(p(b) p(b('q')))");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeWalksTest, AnEmptyDroppedCenterLeavesALineBreakWhereItStood) {
  option_set_int(doc, option_drop_font_tags, 1);
  struct Placement {
    const char* name;
    std::function<void(TreeWalksTest&)> build;
    const char* shape;
  };
  const Placement cases[] = {
    {"between", [](TreeWalksTest& t) { t.body({t.element(tag_p), t.element(tag_center), t.element(tag_hr)}); }, "body(p br hr)"},
    {"last", [](TreeWalksTest& t) { t.body({t.element(tag_p), t.element(tag_center)}); }, "body(p br)"},
    {"alone", [](TreeWalksTest& t) { t.body({t.element(tag_center)}); }, "body(br)"},
    // What follows the center is cleaned as well.
    {"before a font", [](TreeWalksTest& t) {
       t.body({t.element(tag_center), t.element(tag_p, {t.element(tag_font, {t.text("x")})})});
     }, "body(br p('x'))"},
  };
  for (const Placement& c : cases) {
    fresh();
    c.build(*this);
    clean_presentation(doc);
    EXPECT_EQ(tree(), c.shape) << c.name;
    EXPECT_TRUE(check_tree_links(doc.root)) << c.name;
  }
}

TEST_F(TreeWalksTest, InlineElementsTakeEmphasisOnlyWithLogicalEmphasis) {
  // The pointer is kept because span itself outlives both passes, and its style is read at the
  // end.
  Node* span = element(tag_span, {element(tag_b, {text("x")})});
  body({element(tag_p, {text("a"), span})});
  clean_presentation(doc);
  EXPECT_EQ(tree(), "body(p('a' span(b('x'))))");
  // The same tree is cleaned again, so the option alone accounts for the b turning into a style on
  // span.
  option_set_int(doc, option_logical_emphasis, 1);
  clean_presentation(doc);
  EXPECT_EQ(tree(), "body(p('a' span('x')))");
  EXPECT_EQ(attribute_value(*span, "style"), "font-weight: bold");
}

// ---- A million levels -------------------------------------------------------------------

constexpr int million = 1000000;

// A chain of elements, each the only child of the one before, under parent;
// returns the innermost.
Node* nest(TreeTest& t, Node& parent, int depth, const std::function<int(int)>& tag_at) {
  Node* at = &parent;
  // The chain grows in a loop from the innermost node, and a depth of 0 returns parent itself.
  for (int level = 0; level < depth; ++level) {
    Node* child = t.element(tag_at(level));
    append_child(*at, child);
    at = child;
  }
  return at;
}

TEST_F(TreeWalksTest, AMillionNestedBoldElementsBecomeOne) {
  Node* top = body({});
  append_child(*nest(*this, *top, million, [](int) { return tag_b; }), text("x"));
  remove_nested_emphasis(doc, doc.root.content);
  EXPECT_EQ(tree(), "body(b('x'))");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeWalksTest, AMillionLevelsOfEmphasisBecomeLogical) {
  Node* top = body({});
  Node* innermost = nest(*this, *top, million, [](int level) { return level % 2 ? tag_i : tag_b; });
  emphasis_to_logical(doc, doc.root.content);
  // Levels count from 0, so the innermost is 999999, an odd level and thus an i that became em;
  // level 0 was a b and became strong.
  EXPECT_EQ(std::string_view(innermost->element), "em");
  EXPECT_EQ(std::string_view(top->content->element), "strong");
}

TEST_F(TreeWalksTest, HalfAMillionIndentationListsBecomeOneDiv) {
  constexpr int lists = million / 2;
  Node* top = body({});
  Node* at = top;
  for (int level = 0; level < lists; ++level) {
    Node* list = element(tag_ul);
    Node* item = element(tag_li);
    // An item marked implicit makes its list mere indentation, which the first pass turns into a
    // blockquote for the second to merge.
    item->implicit = true;
    append_child(*at, list);
    append_child(*list, item);
    at = item;
  }
  append_child(*at, text("x"));
  list_to_blockquote(doc, doc.root.content);
  blockquote_to_div(doc, doc.root.content);
  EXPECT_EQ(tree(), "body(div('x'))");
  // Each list adds 2em, so 500000 lists add up to 1000000em on the one div.
  EXPECT_EQ(attribute_value(*top->content, "style"), "margin-left: " + std::to_string(2 * lists) + "em");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeWalksTest, AMillionDroppedFontsLeaveTheirText) {
  option_set_int(doc, option_drop_font_tags, 1);
  Node* top = body({});
  append_child(*nest(*this, *top, million, [](int) { return tag_font; }), text("x"));
  clean_presentation(doc);
  EXPECT_EQ(tree(), "body('x')");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(TreeWalksTest, AMillionStyledFontsShareOneClass) {
  option_set_int(doc, option_clean, 1);
  Node* top = body({});
  Node* at = top;
  for (int level = 0; level < million; ++level) {
    Node* font = element(tag_font);
    add_attribute(doc, *font, "color", "red");
    append_child(*at, font);
    at = font;
  }
  clean_presentation(doc);
  EXPECT_EQ(std::string_view(at->element), "span");
  EXPECT_EQ(attribute_value(*at, "class"), "c1");
  EXPECT_EQ(attribute_value(*top->content, "class"), "c1");
  // An ASSERT, because front() on an empty list would be undefined.
  ASSERT_EQ(doc.style_rules.size(), 1u);
  EXPECT_EQ(doc.style_rules.front().properties, "color: red");
  EXPECT_TRUE(check_tree_links(doc.root));
}

}  // namespace
}  // namespace ordane::tree_testing
