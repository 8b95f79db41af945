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
}  // namespace ordane::tree_testing
