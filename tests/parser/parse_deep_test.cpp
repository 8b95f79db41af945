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
      if (is_text(node) && text_of(*doc.buffer, *node) == text) ++count;
      if (node->content) {
        node = node->content;
        continue;
      }
      while (node && !node->next) node = node->parent == &doc.root ? nullptr : static_cast<Node*>(node->parent);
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

// Past the nesting limit each parser links what it would have handed to a
// child parser (or a container inferred for it) where it stands; every
// family of parsers must keep going there without looping or corrupting
// the tree.
const DeepCase limit_cases[] = {
    {"definition lists", "<dl><dd>", 12000},
    {"terms", "<dl><dt>", 12000},
    {"loose text in definition lists", "<dl>text", 12000},
    {"loose text in lists", "<ul>text", 12000},
    {"row groups", "<table><tbody><td>", 12000},
    {"rows", "<table><tr>", 12000},
    {"forms in rows", "<table><tr><form>", 12000},
    {"list items in cells", "<table><tr><td><li>", 12000},
    {"cells in blocks", "<div><td>", 12000},
    {"list items in blocks", "<div><li>", 12000},
    {"framesets with noframes", "<frameset><noframes>", 12000},
    {"framesets with bodies", "<frameset><body>", 12000},
    {"option groups", "<select><optgroup>", 12000},
    {"split headings", "<h1>a<div>", 12000},
    {"rules in headings", "<h1>a<hr>", 12000},
    {"rules in terms", "<dl><dt>a<hr>", 12000},
    {"centers in definition lists", "<dl><dt>a</dt><center>", 12000},
    {"preformatted inline", "<pre><b>", 12000},
    {"objects", "<object>", 12000},
    {"fonts", "<font>", 12000},
};

TEST_F(DeepParseTest, EveryFamilyKeepsGoingPastTheNestingLimit) {
  for (const DeepCase& c : limit_cases) {
    SCOPED_TRACE(c.name);
    CaseRunner test;
    test.set(option_show_warnings, 0);
    test.run(repeated(c.unit, c.repeat) + "last");
    EXPECT_TRUE(check_tree_links(test.doc.root));
  }
}

}  // namespace
}  // namespace ordane::parse_testing
