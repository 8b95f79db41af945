// The node kinds that are not elements or text, script and style content,
// and printing only the body.
#include <string>

#include "print_fixture.h"

namespace ordane {
namespace {

// Checks how doctypes, declarations, server code, CDATA, comments and script content print,
// largely from nodes made by hand and hung into the fixture's document, often beside a tree that
// build adds from its notation. Nodes are then reached through doc_->root.content, the first child
// of the root, so build has to run before such a pointer is taken. An option changed between two
// prints of one tree takes effect in the second, and tests that do this keep the first result in a
// string of its own.
class NodeKindsTest : public PrintFixture {
 protected:
  // An identifier passed as nullopt leaves its attribute out altogether, which is how the printer
  // is given a doctype with no PUBLIC or SYSTEM part. The node is already in the tree when it is
  // returned, so a caller can still add children to it.
  Node* doctype(std::string_view root, std::optional<std::string_view> public_id,
                std::optional<std::string_view> system_id) {
    Node* node = new_node(*doc_);
    node->type = node_doctype;
    set_element_name(*node, root);
    if (public_id) attribute(node, "PUBLIC", *public_id);
    if (system_id) attribute(node, "SYSTEM", *system_id);
    append_child(doc_->root, node);
    return node;
  }

  // The content goes in without its delimiters, which the printer supplies by node type: " aaa "
  // as node_asp prints as <% aaa %>. Without a parent the node goes to the end of the root's
  // children.
  Node* code_block(NodeType type, std::string_view content, Node* parent = nullptr) {
    Node* node = markup(type, content);
    append_child(parent ? *parent : doc_->root, node);
    return node;
  }
};

// Both lines end at column 56. The first takes 22 columns up to the public identifier and 34 for
// it with its quotes; the second needs 52 for the quoted address and the closing >, which leaves 4
// blanks in front.
TEST_F(NodeKindsTest, XhtmlStrictSystemIdentifierIsRightAligned) {
  doctype("html", "-//W3C//DTD XHTML 1.0 Strict//EN", "http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd");
  build("<html><body></body></html>");
  EXPECT_EQ(print_markup(),
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\"\n"
            "    \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
            "<html>\n<body>\n</body>\n</html>\n");
}

// Here the first line is 62 columns wide and the second needs only 39, so aligning would take 23
// blanks; the identifier starts at column 0 instead.
TEST_F(NodeKindsTest, SystemIdentifierStartsTheLineWhenAligningTakesTooMuch) {
  doctype("html", "-//W3C//DTD HTML 4.01 Transitional//EN", "http://www.w3.org/TR/html4/loose.dtd");
  EXPECT_EQ(print_markup(),
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\n"
            "\"http://www.w3.org/TR/html4/loose.dtd\">\n\n");
}

TEST_F(NodeKindsTest, DoctypeWithSystemIdentifierOnlyOrNone) {
  doctype("html", std::nullopt, "about:legacy-compat");
  doctype("html", std::nullopt, std::nullopt);
  EXPECT_EQ(print_markup(), "<!DOCTYPE html SYSTEM \"about:legacy-compat\">\n<!DOCTYPE html>\n\n");
}

// The subset is a text child of the doctype. Its < and quotes must come out unescaped, unlike text
// in an element, or the declaration would no longer be one.
TEST_F(NodeKindsTest, DoctypeInternalSubsetIsPrintedAsItStands) {
  Node* node = doctype("doc", std::nullopt, "doc.dtd");
  append_child(*node, text("<!ENTITY e \"x\">"));
  EXPECT_EQ(print_markup(), "<!DOCTYPE doc SYSTEM \"doc.dtd\"\n[<!ENTITY e \"x\">]>\n\n");
}

// The attributes are added in another order than they must print in, "other" must vanish, and
// uppercase-attributes must not touch the names, since XML requires them in lower case.
TEST_F(NodeKindsTest, XmlDeclarationPrintsItsThreeAttributesInOrder) {
  Node* node = code_block(node_xml_decl, "");
  attribute(node, "standalone", "yes");
  attribute(node, "encoding", "utf-8");
  attribute(node, "version", "1.0");
  attribute(node, "other", "dropped");
  set(option_uppercase_attributes, value_yes);
  build("<p>x</p>");
  EXPECT_EQ(print_markup(), "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<p>x</p>\n\n");
}

TEST_F(NodeKindsTest, ProcessingInstructionGetsItsQuestionMarkInXhtml) {
  // The blank in " x" is what separates the target from its data; the printer adds none.
  Node* node = code_block(node_proc_ins, " x");
  set_element_name(*node, "target");
  set(option_output_xhtml, value_yes);
  const std::string xhtml = print_markup();
  set(option_output_xhtml, value_no);
  EXPECT_EQ(xhtml, "<?target x?>\n\n");
  EXPECT_EQ(print_markup(), "<?target x>\n\n");
}

// Each block holds 17 characters with blanks inside, more than the margin of 12, yet none may
// break within itself. The one line break falls between <p> and the first block.
TEST_F(NodeKindsTest, ServerCodeAndSectionsWrapOnlyWhenAllowed) {
  set(option_wrap, 12);
  build("<p></p>");
  Node* p = doc_->root.content;
  code_block(node_asp, " aaa bbb ccc ddd ", p);
  code_block(node_jste, " aaa bbb ccc ddd ", p);
  code_block(node_php, " aaa bbb ccc ddd ", p);
  code_block(node_section, "if IE", p);
  set(option_wrap_asp, value_no);
  set(option_wrap_jste, value_no);
  EXPECT_EQ(print_markup(), "<p>\n<% aaa bbb ccc ddd %><# aaa bbb ccc ddd #><? aaa bbb ccc ddd ?><![if IE]></p>\n\n");
}

TEST_F(NodeKindsTest, CdataIsNeverWrappedAndIndentedOnlyWithIndentCdata) {
  set(option_indent, value_auto);
  set(option_wrap, 10);
  build("<div></div>");
  // At 15 characters the content is over the margin of 10 and full of blanks, so any wrapping
  // would show.
  code_block(node_cdata, "a b c d e f g h", doc_->root.content);
  const std::string plain = print_markup();
  set(option_indent_cdata, value_yes);
  EXPECT_EQ(plain, "<div>\n<![CDATA[a b c d e f g h]]>\n</div>\n");
  EXPECT_EQ(print_markup(), "<div>\n  <![CDATA[a b c d e f g h]]>\n</div>\n");
}

TEST_F(NodeKindsTest, CommentFollowedByALineBreakEndsTheLine) {
  build("<p>a<!-- c -->b</p>");
  // The path leads from the root to the p, its text "a" and then the comment. Without the flag the
  // b would follow the comment on the same line.
  doc_->root.content->content->next->linebreak = true;
  EXPECT_EQ(print_markup(), "<p>a<!-- c -->\nb</p>\n\n");
}

struct ScriptCase {
  const char* name;
  // Becomes option_output_xhtml, which decides whether a CDATA section is added around the
  // content.
  bool xhtml;
  const char* tree;
  const char* output;
};

const ScriptCase script_cases[] = {
  {"html script content is not escaped", false, "<div><script>if (a &lt; b) x();</script></div>",
   "<div><script>\nif (a < b) x();\n</script></div>\n\n"},
  {"xhtml javascript is wrapped in a commented CDATA section", true,
   "<div><script type=\"text/javascript\">x();</script></div>",
   "<div><script type=\"text/javascript\">\n//<![CDATA[\nx();\n//]]>\n</script></div>\n\n"},
  {"xhtml css gets block comments", true, "<div><style type=\"text/css\">p {}</style></div>",
   "<div><style type=\"text/css\">\n/*<![CDATA[*/\np {}\n/*]]>*/\n</style></div>\n\n"},
  {"xhtml vbscript gets an apostrophe", true, "<div><script type=\"text/vbscript\">x</script></div>",
   "<div><script type=\"text/vbscript\">\n'<![CDATA[\nx\n']]>\n</script></div>\n\n"},
  {"an unknown type gets a bare CDATA section", true, "<div><script type=\"text/x\">x</script></div>",
   "<div><script type=\"text/x\">\n<![CDATA[\nx\n]]>\n</script></div>\n\n"},
  {"existing CDATA is left alone", true,
   "<div><script type=\"text/javascript\">//&lt;![CDATA[\nx();\n//]]&gt;\n</script></div>",
   "<div><script type=\"text/javascript\">\n//<![CDATA[\nx();\n//]]>\n</script></div>\n\n"},
  {"an empty script gets no CDATA section", true, "<div><script type=\"text/javascript\"></script></div>",
   "<div><script type=\"text/javascript\">\n</script></div>\n\n"},
  {"script in head starts its own line", false, "<head><title>T</title><script>x</script></head>",
   "<head>\n<title>T</title>\n\n<script>\nx\n</script>\n</head>\n\n"},
};

TEST_F(NodeKindsTest, ScriptAndStyle) {
  for (const auto& c : script_cases) {
    // Drops the tree of the row before, which would otherwise print ahead of this one.
    SetUp();
    set(option_output_xhtml, c.xhtml);
    build(c.tree);
    EXPECT_EQ(print_markup(), c.output) << c.name;
  }
}

TEST_F(NodeKindsTest, ShowBodyOnlyPrintsTheChildrenOfBody) {
  build("<html><head><title>T</title></head><body><p>one</p><p>two</p></body></html>");
  EXPECT_EQ(print_body(), "<p>one</p>\n<p>two</p>\n\n");
}

// A frameset page has no body to take children from; just the final line end remains.
TEST_F(NodeKindsTest, ShowBodyOnlyWithoutBodyPrintsNothing) {
  build("<html><frameset></frameset></html>");
  EXPECT_EQ(print_body(), "\n");
}

// The tree holds no xml:space attribute, so the one in the output comes from the printer.
TEST_F(NodeKindsTest, AddXmlSpaceMarksPreformattedElements) {
  set(option_output_xml, value_yes);
  set(option_output_xhtml, value_yes);
  set(option_add_xml_space, value_yes);
  build("<div><pre>a  b</pre></div>");
  EXPECT_EQ(print_markup(), "<div>\n<pre xml:space=\"preserve\">\na  b\n</pre></div>\n\n");
}

// Depends on the delimiter stored with each attribute, the last argument here, and needs no
// quote-marks option: a double quote inside double quotes becomes &quot;, an apostrophe inside
// apostrophes &#39;.
TEST_F(NodeKindsTest, DelimiterInsideAValueIsAlwaysEscaped) {
  build("<p>x</p>");
  Node* p = doc_->root.content;
  attribute(p, "title", "say \"hi\"", '"');
  attribute(p, "alt", "it's", '\'');
  EXPECT_EQ(print_markup(), "<p title=\"say &quot;hi&quot;\" alt='it&#39;s'>x</p>\n\n");
}

}  // namespace
}  // namespace ordane

namespace ordane {
namespace {

TEST_F(NodeKindsTest, ServerCodeWhereAnAttributeStands) {
  build("<p>x</p>");
  Node* p = doc_->root.content;
  attribute(p, "class", "c");
  // An attribute that carries a code node in place of a name and value. It prints with the
  // delimiters of that node, so the last > in ?>> is the one that closes the start tag.
  Attribute* code = new_attribute(*doc_);
  code->set_code(markup(node_asp, "=value"));
  append_attribute(*p, code);
  Attribute* php = new_attribute(*doc_);
  php->set_code(markup(node_php, "php echo 1"));
  append_attribute(*p, php);
  EXPECT_EQ(print_markup(), "<p class=\"c\" <%=value%> <?php echo 1?>>x</p>\n\n");
}

TEST_F(NodeKindsTest, OddTreesPrintWithoutHarm) {
  // A self-closed element with children, an unknown element, invalid
  // UTF-8, an empty text and a stray end tag: every printer gets through.
  build("<div/><blah a>\xFF\xFE<b></b></blah>");
  // The first child of the root is the self-closed div, so this gives it the content its tag says
  // it cannot have.
  append_child(*doc_->root.content, text("inside"));
  append_child(doc_->root, text(""));
  append_child(doc_->root, element("p", node_end_tag));
  for (const int xhtml : {value_no, value_yes}) {
    set(option_output_xhtml, xhtml);
    set(option_indent, value_auto);
    EXPECT_FALSE(print_markup().empty());
    EXPECT_FALSE(print_xml().empty());
  }
  // Has to stay the last change, as the texts of the tree cannot be printed from here on.
  doc_->lexer.reset();  // no text buffer at all: texts print as nothing
  EXPECT_FALSE(print_markup().empty());
}

}  // namespace
}  // namespace ordane
