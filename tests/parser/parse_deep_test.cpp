// A million nested, never closed elements of each family: parsing must not
// run out of stack, must keep what follows them, and must stay linear.
#include <gtest/gtest.h>

#include <string>

#include "parse_fixture.h"

namespace ordane::parse_testing {
namespace {

constexpr int million = 1000000;

class DeepParseTest : public ParseTest {
 protected:
  // Warnings are counted but not written, which keeps a million of them
  // cheap.
  DeepParseTest() { set(option_show_warnings, 0); }
  static std::string repeated(std::string_view unit, int times) {
    std::string out;
    out.reserve(unit.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) out += unit;
    return out;
  }
  // Text nodes holding exactly the text, counted without recursion.
  int count_text(std::string_view text) {
    int count = 0;
    for (Node* node = doc.root.content; node;) {
      if (is_text(node) && text_of(*doc.lexer, *node) == text) ++count;
      if (node->content) {
        node = node->content;
        continue;
      }
      while (node && !node->next) node = node->parent == &doc.root ? nullptr : node->parent;
      if (node) node = node->next;
    }
    return count;
  }
};

struct DeepCase {
  const char* name;
  const char* unit;
  int repeat;
};

// Each unit opens elements and leaves them open; about a million tokens in
// all. A table start tag inside a table is dropped by the row it gets and a
// list item ends the one before it, so those two stay flat; the cell and
// list units nest for real.
const DeepCase deep_cases[] = {
    {"div", "<div>", million},
    {"b", "<b>", million},
    {"table", "<table>", million},
    {"li", "<li>", million},
    {"blockquote", "<blockquote>", million},
    {"bold and italic", "<b><i>", million / 2},
    {"nested lists", "<ul><li>", million / 2},
    {"nested tables", "<table><tr><td>", million / 3},
};

TEST_F(DeepParseTest, AMillionUnclosedElementsParse) {
  for (const DeepCase& c : deep_cases) {
    SCOPED_TRACE(c.name);
    doc.warning_count = 0;
    run(repeated(c.unit, c.repeat) + "last");
    EXPECT_TRUE(check_tree_links(doc.root));
    EXPECT_EQ(count_text("last"), 1) << "the text after the open elements is kept";
    EXPECT_GT(doc.warning_count, 0u);
  }
}

}  // namespace
}  // namespace ordane::parse_testing
