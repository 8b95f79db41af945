// svg nested a million deep: the foreign-content parser keeps its open
// elements on a list, so no depth exhausts the stack; svg and foreignObject
// taking turns go through the content parsers, which stop nesting at their
// limit and still keep a sound tree.
#include <gtest/gtest.h>

#include <string>

#include "parse_fixture.h"

namespace ordane::parse_testing {
namespace {

constexpr int million = 1000000;

std::string repeated(std::string_view unit, int times) {
  std::string out;
  out.reserve(unit.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

class ForeignDeepTest : public ParseTest {
 protected:
  ForeignDeepTest() {
    set(option_show_warnings, 0);
    set(option_html5, value_yes);
  }
  // The depth of the deepest element and whether a text node holds text,
  // found without recursion.
  std::pair<int, bool> depth_and_text(std::string_view text) {
    int depth = 0, deepest = 0;
    bool found = false;
    for (Node* node = doc.root.content; node;) {
      if (is_text(node) && text_of(*doc.buffer, *node) == text) found = true;
      if (node->content) {
        node = node->content;
        deepest = std::max(deepest, ++depth);
        continue;
      }
      while (node && !node->next) {
        node = node->parent == &doc.root ? nullptr : static_cast<Node*>(node->parent);
        --depth;
      }
      if (node) node = node->next;
    }
    return {deepest, found};
  }
};

TEST_F(ForeignDeepTest, AMillionNestedSvgElementsParse) {
  for (const std::string_view unit : {"<g>", "<G>", "<svg>"}) {
    SCOPED_TRACE(unit);
    run("<p><svg>" + repeated(unit, million) + "last");
    EXPECT_TRUE(check_tree_links(doc.root));
    const auto [deepest, found] = depth_and_text("last");
    EXPECT_GT(deepest, million) << "foreign elements nest as written";
    EXPECT_TRUE(found);
  }
}

// Each stray end tag is dropped without a search of the million open
// elements; the ones that match close them.
TEST_F(ForeignDeepTest, EndTagsUnderAMillionOpenElements) {
  run("<p><svg>" + repeated("<g>", million) + repeated("</x>", million) + repeated("</G>", million) + "</svg>last");
  EXPECT_TRUE(check_tree_links(doc.root));
  EXPECT_TRUE(depth_and_text("last").second);
  EXPECT_EQ(depth_and_text("last").first, million + 3) << "the g elements stay nested below body, p and svg";
}

TEST_F(ForeignDeepTest, HtmlInsideSvgStopsNestingAtTheLimit) {
  run("<p><svg>" + repeated("<foreignObject><div><svg>", 12000) + "last");
  EXPECT_TRUE(check_tree_links(doc.root));
  EXPECT_TRUE(depth_and_text("last").second);
}

}  // namespace
}  // namespace ordane::parse_testing
