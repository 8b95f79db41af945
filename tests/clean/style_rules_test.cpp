// Declaration lists, merging into style attributes, and generated classes.
#include <gtest/gtest.h>

#include "clean/clean.h"
#include "config/config.h"
#include "../parser/tree_fixture.h"

namespace ordane::tree_testing {
namespace {

// Checks how style declarations are parsed into a sorted list, merged into an element's style
// attribute, or turned into numbered classes recorded on the document. The table tests need no
// order between cases, but the class tests do: the counter and the rule list live in the document,
// so each expected number depends on the calls before it. Attribute values are read through
// value_of, which answers "(none)" both for a missing attribute and for one without a value.
class StyleRulesTest : public TreeTest {
 protected:
  std::string_view value_of(const Node& node, std::string_view name) {
    const Attribute* attribute = find_attribute_by_name(node, name);
    return attribute && attribute->value() ? std::string_view(*attribute->value()) : std::string_view("(none)");
  }
};

TEST(StylePropertiesTest, ParsingSortsAndKeepsTheFirstValue) {
  struct ParseCase {
    const char* text;
    const char* out;
  };
  const ParseCase cases[] = {
    {"color: red", "color: red"},
    {"margin-left: 2em; color: red", "color: red; margin-left: 2em"},
    {"color: red; color: blue", "color: red"},
    {"  b:1;a:2;", "a: 2; b: 1"},
    {"a: 1; no colon here", "a: 1"},
    {"", ""},
    {"width:", "width: "},
    {"Z: 1; a: 2", "Z: 1; a: 2"},  // byte order: capitals first
  };
  for (const ParseCase& c : cases) {
    StylePropertyList list;
    parse_style_properties(c.text, list);
    EXPECT_EQ(style_properties_to_text(list), c.out) << c.text;
  }
  // An entry can have no value at all and then prints without a colon, unlike "width:", whose
  // value is present but empty. Parsing adds to a list that already has entries and keeps the
  // order.
  StylePropertyList bare{{"flag", std::nullopt}};
  parse_style_properties("a: 1", bare);
  EXPECT_EQ(style_properties_to_text(bare), "a: 1; flag");
}

TEST_F(StyleRulesTest, DeclarationsMergeIntoTheStyleAttribute) {
  struct MergeCase {
    const char* name;
    std::optional<const char*> existing;  // nullopt: no style attribute
    // When set, style is added without a value, and the text in existing is ignored.
    bool valueless;
    const char* declaration;
    const char* result;
  };
  const MergeCase cases[] = {
    {"no attribute", std::nullopt, false, "color: red", "color: red"},
    {"sorted in", "margin-left: 2em", false, "color: red", "color: red; margin-left: 2em"},
    {"existing wins", "color: red", false, "color: blue", "color: red"},
    {"empty value", "", false, "color: red", "color: red"},
    {"no value", "", true, "color: red", "color: red"},
    {"several", "b: 1; a: 2", false, "c: 3; a: 9", "a: 2; b: 1; c: 3"},
  };
  for (const MergeCase& c : cases) {
    Node* p = element(tag_p);
    // Gives the element an attribute beforehand, so the check below can tell whether a new style
    // goes in front of it or behind.
    add_attribute(doc, *p, "title", "t");
    if (c.existing) add_attribute(doc, *p, "style", c.valueless ? std::nullopt : std::optional<std::string_view>(*c.existing));
    add_style_property(doc, *p, c.declaration);
    EXPECT_EQ(value_of(*p, "style"), c.result) << c.name;
    if (!c.existing) {
      EXPECT_EQ(p->attributes->name, "style") << "a new style attribute goes first";
    }
    // These elements were never put into the document tree, so the test has to free them itself.
    free_node(doc, p);
  }
}

TEST_F(StyleRulesTest, ClassesAreSharedPerTagAndDeclarations) {
  EXPECT_EQ(find_style_class(doc, "span", "color: red"), "c1");
  // Asking again for the same tag and declarations returns the existing class and adds no rule,
  // which is why three rules exist after four calls.
  EXPECT_EQ(find_style_class(doc, "span", "color: red"), "c1");
  EXPECT_EQ(find_style_class(doc, "div", "color: red"), "c2");
  EXPECT_EQ(find_style_class(doc, "span", "color: blue"), "c3");
  ASSERT_EQ(doc.style_rules.size(), 3u);
  EXPECT_EQ(doc.style_rules[1].tag_name, "div");
  EXPECT_EQ(doc.style_rules[1].class_name, "c2");
  EXPECT_EQ(doc.style_rules[1].properties, "color: red");
  // Newest first, the order the style element lists them in.
  EXPECT_EQ(doc.style_rules.front().class_name, "c3");
  EXPECT_EQ(doc.style_rules.back().class_name, "c1");

  // The next input's lexer starts without rules; the numbering goes on.
  document_begin_parse(doc);
  // The same request was c1 before the new parse began. With the rules gone it counts as new and
  // takes the next number.
  EXPECT_EQ(find_style_class(doc, "span", "color: red"), "c4");

  option_set_text(doc, option_css_prefix, "my-");
  // Changing the prefix does not restart the count, so this fifth class is number 5.
  EXPECT_EQ(find_style_class(doc, "p", "x: y"), "my-5");
  option_set_text(doc, option_css_prefix, "");
  EXPECT_EQ(find_style_class(doc, "p", "x: z"), "c6");
}

TEST_F(StyleRulesTest, ClassStyleAddsToTheClassAttribute) {
  Node* plain = element(tag_span);
  add_class_style(doc, *plain, "color: red");
  EXPECT_EQ(value_of(*plain, "class"), "c1");

  Node* classed = element(tag_span);
  add_attribute(doc, *classed, "class", "note");
  add_class_style(doc, *classed, "color: red");
  // Both spans have equal tag and style and so share c1; here it is appended after the written
  // class with a space.
  EXPECT_EQ(value_of(*classed, "class"), "note c1");

  Node* empty = element(tag_span);
  add_attribute(doc, *empty, "class", std::nullopt);
  add_class_style(doc, *empty, "color: blue");
  // A class attribute without a value is filled with the bare name, with no space in front.
  EXPECT_EQ(value_of(*empty, "class"), "c2");
  for (Node* node : {plain, classed, empty}) free_node(doc, node);
}

}  // namespace
}  // namespace ordane::tree_testing
