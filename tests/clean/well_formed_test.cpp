// The pass that makes XML output well-formed, on hand-built trees: where a
// namespace declaration is in scope, and a tree a million levels deep.
#include <gtest/gtest.h>

#include <string>

#include "clean/clean.h"
#include "../parser/tree_fixture.h"

namespace ordane::tree_testing {
namespace {

class WellFormedTest : public TreeTest {
 public:
  Node* with(Node* node, std::string_view name, std::string_view value) {
    add_attribute(doc, *node, name, value);
    return node;
  }
  // The namespace declarations the pass added to the root element.
  std::string declared_on(const Node& root) {
    std::string names;
    for (const Attribute* a = root.attributes; a; a = a->next)
      if (std::string_view(a->name).starts_with("xmlns:")) names += std::string(a->name) + "=" + std::string(a->value().value_or("")) + " ";
    return names;
  }
};

TEST_F(WellFormedTest, ADeclarationReachesOnlyTheElementsInsideIt) {
  Node* scoped = with(element(tag_div, {with(element(tag_p), "p:x", "1")}), "xmlns:p", "urn:p");
  Node* outside = with(element(tag_p), "p:y", "2");
  Node* body = element(tag_body, {scoped, outside});
  put({body});
  make_well_formed_xml(doc);
  EXPECT_EQ(declared_on(*body), "xmlns:p=urn:x-undeclared-prefix:p ");
  EXPECT_EQ(reported(), "<p> namespace prefix \"p\" has no declaration, adding one to the root element\n");
}

// A declaration below plain elements reaches a use below plain elements
// inside it, and not a use after it in the same plain element.
TEST_F(WellFormedTest, PlainElementsBetweenKeepTheScopeInPlace) {
  Node* deep = with(element(tag_em), "p:x", "1");
  Node* scoped = with(element(tag_div, {element(tag_span, {element(tag_b, {deep})}), element(tag_i)}), "xmlns:p", "urn:p");
  Node* after = element(tag_div, {element(tag_span, {with(element(tag_i), "p:y", "2")})});
  Node* body = element(tag_body, {element(tag_div, {element(tag_div, {scoped, after})})});
  put({body});
  make_well_formed_xml(doc);
  EXPECT_EQ(declared_on(*body), "xmlns:p=urn:x-undeclared-prefix:p ");
  EXPECT_EQ(reported(), "<i> namespace prefix \"p\" has no declaration, adding one to the root element\n");
}

// Controls go from every text and value that holds one, wherever they lie
// in the document, and the rest stays as it was.
TEST_F(WellFormedTest, ControlsGoFromTextsAndValues) {
  Node* first = with(element(tag_p, {text("plain text before")}), "title", "no controls");
  Node* second = with(element(tag_p, {text("a\x1b(Bb\fc")}), "title", "x\fy");
  Node* body = element(tag_body, {first, second});
  put({body});
  make_well_formed_xml(doc);
  EXPECT_EQ(text_of(*doc.buffer, *first->content), "plain text before");
  EXPECT_EQ(text_of(*doc.buffer, *second->content), "a(Bb c");
  EXPECT_EQ(find_attribute_by_name(*second, "title")->value(), "x y");
  EXPECT_EQ(find_attribute_by_name(*first, "title")->value(), "no controls");
}

TEST_F(WellFormedTest, APrefixIsDeclaredOnceWhateverUsesIt) {
  Node* body = element(tag_body, {with(element(tag_p), "xlink:href", "a"), with(element(tag_p), "xlink:href", "b")});
  put({body});
  make_well_formed_xml(doc);
  EXPECT_EQ(declared_on(*body), "xmlns:xlink=http://www.w3.org/1999/xlink ");
}

TEST_F(WellFormedTest, AMillionLevelsKeepTheirScope) {
  constexpr int million = 1000000;
  Node* body = element(tag_body);
  put({body});
  Node* at = with(element(tag_div), "xmlns:p", "urn:p");
  append_child(*body, at);
  for (int level = 0; level < million; ++level) {
    Node* child = element(tag_div);
    append_child(*at, child);
    at = child;
  }
  with(at, "p:x", "1");
  with(at, "q:y", "2");
  make_well_formed_xml(doc);
  EXPECT_EQ(declared_on(*body), "xmlns:q=urn:x-undeclared-prefix:q ");
  EXPECT_TRUE(check_tree_links(doc.root));
}

}  // namespace
// The scan for control characters goes a word at a time: a control at any
// place, in the words or the bytes after the last whole word, is found, and
// tab, line ends and bytes of other characters (0x80 and above, 0x20 to
// 0x7F) never count.
TEST(HoldsXmlControls, FindsAControlAtEveryPlace) {
  for (std::size_t length = 1; length <= 19; ++length) {
    for (std::size_t place = 0; place < length; ++place) {
      for (const char control : {'\x00', '\x01', '\x0C', '\x1B', '\x1F'}) {
        std::string text(length, 'a');
        text[place] = control;
        EXPECT_TRUE(holds_xml_controls(text)) << length << " bytes, control " << int(control) << " at " << place;
      }
    }
    std::string clean(length, '\t');
    for (std::size_t i = 0; i < length; ++i) clean[i] = "\t\n\r \x7F\x80\xC2\x9B\xFF"[i % 9];
    EXPECT_FALSE(holds_xml_controls(clean)) << length << " bytes";
  }
  EXPECT_FALSE(holds_xml_controls(""));
}

}  // namespace ordane::tree_testing
