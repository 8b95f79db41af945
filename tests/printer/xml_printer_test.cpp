// The XML printer: mixed and element-only content, empty elements, white
// space kept by xml:space, comments.
#include <string>
#include <utility>
#include <vector>

#include "print_fixture.h"

namespace ordane {
namespace {

// The tree is written in the notation that build() reads, and the options are applied on top of
// the two XML options the test sets for every case.
struct XmlCase {
  const char* name;
  std::vector<std::pair<OptionId, int>> options;
  const char* tree;
  const char* output;
};

// In the wrapping case, with wrap at 20, the line "  <p>a &lt; b and c" is 19 characters long.
// Adding " and" would make 23, so the break falls before that word and the rest continues at the
// paragraph's indentation.
const XmlCase xml_cases[] = {
  {"element-only content goes one level deeper per line", {},
   "<doc><item><name>a</name></item><item/></doc>",
   "<doc>\n  <item>\n    <name>a</name>\n  </item>\n  <item />\n</doc>\n"},
  {"mixed content stays on the line, its child elements too", {}, "<doc><para>one <em>two</em> three</para></doc>",
   "<doc>\n  <para>one <em>two</em> three</para>\n</doc>\n"},
  {"an element without content keeps its end tag", {}, "<doc><a></a></doc>", "<doc>\n  <a></a>\n</doc>\n"},
  {"indent-spaces sets the step", {{option_indent_spaces, 4}}, "<doc><a><b/></a></doc>",
   "<doc>\n    <a>\n        <b />\n    </a>\n</doc>\n"},
  {"xml:space preserve adds no line break or indentation to its content", {},
   "<doc><keep xml:space=\"preserve\"><a>x</a></keep></doc>",
   "<doc>\n  <keep xml:space=\"preserve\"><a>x</a></keep>\n</doc>\n"},
  {"a start tag that fills its line adds no line end to kept white space", {{option_wrap, 20}},
   "<doc><keep xml:space=\"preserve\" title=\"aaaaaaaaaaaaaaaaaaaa\"><a>x</a></keep></doc>",
   "<doc>\n  <keep xml:space=\"preserve\"\n  title=\"aaaaaaaaaaaaaaaaaaaa\"><a>x</a></keep>\n</doc>\n"},
  {"xml:space with another value changes nothing", {},
   "<doc><keep xml:space=\"default\"><a>x</a></keep></doc>",
   "<doc>\n  <keep xml:space=\"default\">\n    <a>x</a>\n  </keep>\n</doc>\n"},
  {"xsl:text keeps its white space", {}, "<doc><xsl:text><a/></xsl:text></doc>",
   "<doc>\n  <xsl:text><a /></xsl:text>\n</doc>\n"},
  {"a comment starts a line, but not in mixed content", {}, "<doc><!-- a --><p>a<!-- c -->b</p></doc>",
   "<doc>\n  <!-- a -->\n  <p>a<!-- c -->b</p>\n</doc>\n"},
  {"text is escaped and wraps", {{option_wrap, 20}}, "<doc><p>a &lt; b and c and d and e</p></doc>",
   "<doc>\n  <p>a &lt; b and c\n  and d and e</p>\n</doc>\n"},
  {"attributes in XML form", {}, "<doc a='1' b=\"2\" c><x/></doc>",
   "<doc a='1' b=\"2\" c=\"\">\n  <x />\n</doc>\n"},
  {"hide-endtags plays no part", {{option_hide_endtags, value_yes}}, "<html><body><p>x</p></body></html>",
   "<html>\n  <body>\n    <p>x</p>\n  </body>\n</html>\n"},
};

class XmlPrinterTest : public PrintFixture {
 protected:
  // XML input binds every element to the one XML row.
  void bind_xml_rows(Node& node) {
    // An explicit stack replaces recursion, so depth costs heap and not call stack. The order of
    // visits is irrelevant, because each node is changed on its own.
    std::vector<Node*> pending{&node};
    while (!pending.empty()) {
      Node* current = pending.back();
      pending.pop_back();
      // Text, comments and the root keep the tag they have; only element nodes get the XML row.
      if (current->type == node_start_tag || current->type == node_start_end_tag) current->tag = &xml_element_tag();
      for (Node* child = current->content; child; child = child->next) pending.push_back(child);
    }
  }
};

TEST_F(XmlPrinterTest, PrintsTrees) {
  for (const auto& c : xml_cases) {
    SetUp();
    set(option_input_xml, value_yes);
    set(option_output_xml, value_yes);
    // The case's own options come last, so a case could override the two set above.
    for (const auto& [id, value] : c.options) set(id, value);
    build(c.tree);
    // Binding has to wait until the tree is built. While reading a tag, build() checks the bound
    // row for model_empty to decide whether an end tag will follow, and rebinding replaces that
    // row.
    bind_xml_rows(doc_->root);
    EXPECT_EQ(print_xml(), c.output) << c.name;
  }
}

// The rows are left as build() bound them, and input-xml is not set. The br is known as empty by
// its HTML row, so the notation needs no end tag for it, and the printer has to write it
// self-closed within the mixed content.
TEST_F(XmlPrinterTest, EmptyElementClosesItselfInTheLine) {
  set(option_output_xml, value_yes);
  build("<p>a<br>b</p>");
  EXPECT_EQ(print_xml(), "<p>a<br />b</p>\n");
}

}  // namespace
}  // namespace ordane
