// Both printers walk trees of any depth: a million nested elements print
// without exhausting the stack, and without walking up the whole chain for
// every element (which would never finish).
#include <algorithm>
#include <string>
#include <vector>

#include "print_fixture.h"

namespace ordane {
namespace {

constexpr int depth = 1000000;

class DeepPrintTest : public PrintFixture {
 protected:
  // A chain of nested elements with a text at the bottom.
  void build_chain(std::string_view name, bool with_attributes, int levels = depth) {
    Node* parent = &doc_->root;
    for (int i = 0; i < levels; ++i) {
      Node* node = element(name);
      if (with_attributes) {
        attribute(node, "class", "c");
        attribute(node, "id", std::nullopt);
      }
      append_child(*parent, node);
      parent = node;
    }
    append_child(*parent, text("x"));
  }

  static std::size_t count(const std::string& text, std::string_view part) {
    std::size_t found = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++found;
    return found;
  }
};

TEST_F(DeepPrintTest, NestedBlocksPrintWithTheMarkupPrinter) {
  build_chain("div", false);
  const std::string output = print_markup();
  EXPECT_EQ(count(output, "<div>\n"), static_cast<std::size_t>(depth - 1));
  EXPECT_EQ(count(output, "<div>x</div>\n"), 1u);
  EXPECT_EQ(count(output, "</div>\n"), static_cast<std::size_t>(depth));
}

TEST_F(DeepPrintTest, NestedInlineElementsWithAttributesPrint) {
  // Past the margin every start tag asks whether white space precedes it,
  // and indent-attributes asks for the containing block.
  set(option_indent_attributes, value_yes);
  build_chain("b", true);
  const std::string output = print_markup();
  EXPECT_EQ(count(output, "<b class=\"c\""), static_cast<std::size_t>(depth));
  EXPECT_EQ(count(output, "</b>"), static_cast<std::size_t>(depth));
  EXPECT_EQ(output.substr(output.size() - 9), "</b></b>\n");
}

// Indentation stops growing at 100 levels, or at column 1000 for a large
// indent-spaces, so deep nesting cannot make the output grow with the
// square of its depth. The line of each level shows where it stopped.
TEST_F(DeepPrintTest, IndentationStopsGrowingPastItsLimit) {
  struct IndentCase {
    bool xml;
    int spaces;
    int deepest;  // the widest indentation of any line
  };
  for (const IndentCase c : {IndentCase{false, 2, 200}, IndentCase{true, 2, 200}, IndentCase{true, 3, 300},
                             IndentCase{false, 256, 1000}, IndentCase{true, 256, 1000}}) {
    SetUp();
    set(option_indent, value_auto);
    set(option_indent_spaces, c.spaces);
    set(option_wrap, 100000);
    if (c.xml) set(option_output_xml, value_yes);
    build_chain("div", false, 150);
    const std::string output = c.xml ? print_xml() : print_markup();
    std::vector<int> indents;
    for (std::size_t at = 0; at < output.size();) {
      const std::size_t end = output.find('\n', at);
      indents.push_back(static_cast<int>(output.find_first_not_of(' ', at) - at));
      at = end + 1;
    }
    ASSERT_GE(indents.size(), 150u);
    for (int level = 0; level < 150; ++level)
      EXPECT_EQ(indents[static_cast<std::size_t>(level)], std::min(level * c.spaces, c.deepest))
          << (c.xml ? "xml" : "markup") << " with " << c.spaces << " spaces, level " << level;
  }
}

TEST_F(DeepPrintTest, NestedElementsPrintWithTheXmlPrinter) {
  set(option_output_xml, value_yes);
  set(option_indent_spaces, 0);
  build_chain("item", false);
  const std::string output = print_xml();
  EXPECT_EQ(count(output, "<item>\n"), static_cast<std::size_t>(depth - 1));
  EXPECT_EQ(count(output, "<item>x</item>\n"), 1u);
  EXPECT_EQ(count(output, "</item>\n"), static_cast<std::size_t>(depth));
}

}  // namespace
}  // namespace ordane
