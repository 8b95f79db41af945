// The checks walk trees of any depth: every walk of theirs (the element
// walk, the whole-document checks, the head's metadata and the links a map
// looks for) follows the tree's links, so a million nested elements are
// checked without exhausting the stack.
#include <gtest/gtest.h>

#include "../parser/tree_fixture.h"
#include "access/access.h"
#include "config/config.h"

namespace ordane::tree_testing {
namespace {

constexpr int million = 1000000;

class DeepAccessTest : public TreeTest {
 protected:
  // An element of the tag holding one attribute.
  Node* element_with(int tag_id, std::string_view name, std::string_view value) {
    Node* node = element(tag_id);
    add_attribute(doc, *node, name, value);
    return node;
  }
  // A chain of nested divs below parent; returns the innermost.
  Node* nest_divs(Node& parent, int depth) {
    Node* inner = &parent;
    for (int level = 0; level < depth; ++level) {
      Node* div = element(tag_div);
      append_child(*inner, div);
      inner = div;
    }
    return inner;
  }
};

TEST_F(DeepAccessTest, AMillionLevelsAreCheckedAtTheBottom) {
  Node* head = element(tag_head, {element(tag_title, {text("Deep")})});
  Node* body = element(tag_body);
  put({element_with(tag_html, "lang", "en")});
  append_child(*doc.root.content, head);
  append_child(*doc.root.content, body);
  Node* inner = nest_divs(*body, million);
  append_child(*inner, element_with(tag_map, "name", "m"));
  append_child(*inner->content, element_with(tag_area, "href", "elsewhere.html"));
  append_child(*inner, element_with(tag_img, "src", "a.png"));
  // The head's own walk goes as deep as the body's.
  append_child(*nest_divs(*head, million), element_with(tag_p, "style", "color: red"));
  option_set_int(doc, option_accessibility_check, 3);
  option_set_int(doc, option_quiet, value_yes);
  run_access_checks(doc);
  EXPECT_EQ(reported(),
            "[6.1.1.3]: style sheets require testing (style attribute).\n"
            "[3.2.1.1]: <doctype> missing.\n"
            "[1.5.1.1]: image map (client-side) missing text links.\n"
            "[1.1.9.1]: <area> missing 'alt' text.\n"
            "[2.1.1.1]: ensure information not conveyed through color alone (image).\n"
            "[1.1.1.1]: <img> missing 'alt' text.\n"
            "[1.1.2.1]: <img> missing 'longdesc' and d-link.\n");
}

}  // namespace
}  // namespace ordane::tree_testing
