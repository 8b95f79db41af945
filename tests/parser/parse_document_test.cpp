// The document level: the prologue, the html, head and body (or frameset)
// skeleton, the missing title and the passes over the finished tree.
#include <gtest/gtest.h>

#include "diagnostics/diagnostics.h"
#include "parse_fixture.h"

namespace ordane::parse_testing {
namespace {

// Parses whole documents and compares the results. The table test gives each row a name, markup,
// the expected tree as a nested shape string and the exact messages, plus options where the
// outcome depends on them. Messages stand in the order they are reported, so a column can jump
// backwards, as when the missing title is reported at column 1 after a message for column 11. The
// later tests use a fixture to check what a shape string leaves out: options changed by the parse,
// version bits, flags and style attributes. A CaseRunner supplies a separate document when one
// test needs several parses.
TEST(ParseDocumentTest, BuildsTheSkeletonAndRunsThePasses) {
  // Markup in, the whole tree and the message lines out.
  check_cases(
      {
      {"an empty input gets the whole skeleton",
       "",
       "html(head(title) body)",
       "line 1 column 1 - Warning: inserting missing 'title' element\n"},
      {"text before html gets an inferred html and body",
       "text<html><body>y",
       "html(head(title) body('text' 'y'))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 1 - Warning: plain text isn't allowed in <head> elements\nline 1 column 5 - Warning: discarding unexpected <html>\nline 1 column 11 - Warning: discarding unexpected <body>\nline 1 column 1 - Warning: inserting missing 'title' element\n"},
      {"an html element in the XHTML namespace marks the input as XHTML",
       "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body><p>x</p></body></html>",
       "html(head(title('t')) body(p('x')))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"},
      {"a block in the head ends it silently for HTML input",
       "<title>t</title></head><p>x",
       "html(head(title('t')) body(p('x')))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"},
      {"a block in the head is reported for XHTML input",
       "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title><p>x</p></head></html>",
       "html(head(title('t')) body(p('x')))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 44 - Warning: <p> isn't allowed in <head> elements\nline 1 column 66 - Warning: </head> isn't allowed in <body> elements\n"},
      {"a second title is reported and kept",
       "<head><title>a</title><title>b</title></head>",
       "html(head(title('a') title('b')) body)",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 23 - Warning: too many title elements in <head>\n"},
      {"a second base is reported and kept",
       "<head><title>t</title><base href=a><base href=b></head>",
       "html(head(title('t') base base) body)",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 36 - Warning: too many base elements in <head>\n"},
      {"a self-closed head tag ends the head and the body drops it",
       "<head><title>t</title><head/><meta name=a content=b></head><body>x",
       "html(head(title('t') meta) body('x'))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 23 - Warning: <head> isn't allowed in <body> elements\nline 1 column 23 - Warning: <meta> isn't allowed in <body> elements\nline 1 column 23 - Warning: </head> isn't allowed in <body> elements\nline 1 column 60 - Warning: discarding unexpected <body>\n"},
      {"a title start tag inside the title is read as its end tag",
       "<title>a<title>",
       "html(head(title('a')) body)",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 1 - Warning: <title> is probably intended as </title>\n"},
      {"a style sheet instruction in the head moves before the html element",
       "<head><?xml-stylesheet href=\"a\"?><title>t</title></head>",
       "?xml-stylesheet html(head(title('t')) body)",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 1 - Warning: xml-stylesheet isn't allowed in <head> elements\n"},
      {"white space before the XML declaration is reported",
       " <?xml version=\"1.0\"?><title>t</title>",
       "?xml html(head(title('t')) body)",
       "line 1 column 2 - Warning: removing whitespace preceding XML Declaration\nline 1 column 23 - Warning: missing <!DOCTYPE> declaration\n"},
      {"a body after a frameset goes into an inferred noframes",
       "<title>t</title><frameset><frame src=a></frameset><body>x</body>",
       "html(head(title('t')) frameset(frame noframes(body('x'))))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 51 - Warning: inserting implicit <noframes>\nline 1 column 51 - Warning: missing </noframes>\n"},
      {"with accessibility checks a body after a frameset stays a body",
       "<title>t</title><frameset><frame src=a></frameset><body>x</body>",
       "html(head(title('t')) frameset(frame) body('x'))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n", {{option_accessibility_check, 1}}},
      {"a repeated frameset is an error",
       "<title>t</title><frameset><frame src=a></frameset><frameset><frame src=b></frameset>",
       "html(head(title('t')) frameset(frame) frameset(frame))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 1 - Error: repeated FRAMESET element\n"},
      {"content after a frameset goes into noframes",
       "<title>t</title><frameset><frame src=a></frameset>text",
       "html(head(title('t')) frameset(frame noframes(body('text'))))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 51 - Warning: missing </noframes>\n"},
      {"noframes without a frameset starts the body",
       "<title>t</title><noframes>x</noframes>",
       "html(head(title('t')) body('x'))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 17 - Warning: discarding unexpected <noframes>\nline 1 column 28 - Warning: discarding unexpected </noframes>\n"},
      {"content after the end of the body still goes into the body",
       "<title>t</title><body>a</body><p>b",
       "html(head(title('t')) body('a' p('b')))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 31 - Warning: content occurs after end of body\n"},
      {"an input directly in the body gets an inferred form",
       "<title>t</title><input name=a>",
       "html(head(title('t')) body(form(input)))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 17 - Warning: <input> isn't allowed in <body> elements\nline 1 column 17 - Warning: inserting implicit <form>\nline 1 column 17 - Warning: missing </form>\nline 1 column 17 - Warning: <form> lacks \"action\" attribute\n"},
      {"a list item directly in the body gets an inferred list",
       "<title>t</title><li>x",
       "html(head(title('t')) body(ul(li('x'))))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 17 - Warning: <li> isn't allowed in <body> elements\nline 1 column 17 - Warning: inserting implicit <ul>\nline 1 column 17 - Warning: missing </ul>\n"},
      {"a cell directly in the body gets an inferred table",
       "<title>t</title><td>x",
       "html(head(title('t')) body(table(tr(td('x')))))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 17 - Warning: <td> isn't allowed in <body> elements\nline 1 column 17 - Warning: inserting implicit <table>\nline 1 column 17 - Warning: missing <tr>\nline 1 column 17 - Warning: missing </table>\nline 1 column 17 - Warning: <table> lacks \"summary\" attribute\n"},
      {"an object with content moves from the head to the body",
       "<head><object><param name=a></object><object>x</object><title>t</title></head><body>y",
       "html(head(object(param) title('t')) body(object('x') 'y'))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"},
      {"a stray frame in the body is dropped and the content after it kept",
       "<title>t</title><p>a<frame src=x>b",
       "html(head(title('t')) body(p('a') 'b'))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 17 - Warning: <frame> isn't allowed in <body> elements\n"},
      {"obsolete list elements become ul",
       "<title>t</title><dir><li>a</dir><menu><li>b</menu>",
       "html(head(title('t')) body(ul(li('a')) ul(li('b'))))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 17 - Warning: replacing obsolete element <dir> by <ul>\nline 1 column 33 - Warning: replacing obsolete element <menu> by <ul>\n"},
      {"obsolete preformatted elements become pre",
       "<title>t</title><xmp>a</xmp><listing>b</listing>",
       "html(head(title('t')) body(pre('a') pre('b')))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 17 - Warning: replacing obsolete element <xmp> by <pre>\nline 1 column 29 - Warning: replacing obsolete element <listing> by <pre>\n"},
      {"empty paragraphs are pruned",
       "<title>t</title><p> </p>",
       "html(head(title('t')) body)",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 17 - Warning: trimming empty <p>\n"},
      {"empty paragraphs stay when they are not dropped",
       "<title>t</title><p> </p>",
       "html(head(title('t')) body(p))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n", {{option_drop_empty_paras, 0}}},
      {"white space at block edges is removed",
       "<title>t</title><div> a <br> b </div>",
       "html(head(title('t')) body(div('a' br 'b')))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"},
      {"enclose-text wraps loose body text in paragraphs",
       "<title>t</title>text<div>d</div>last",
       "html(head(title('t')) body(p('text') div('d') p('last')))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 1 - Warning: plain text isn't allowed in <head> elements\n", {{option_enclose_text, 1}}},
      {"enclose-block-text wraps the leading text of a blockquote",
       "<title>t</title><blockquote>quoted<div>d</div>tail</blockquote>",
       "html(head(title('t')) body(blockquote(p('quoted') div('d') 'tail')))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n", {{option_enclose_block_text, 1}}},
      {"a late doctype moves in front of the html element",
       "<title>t</title><div>a</div><!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">",
       "!doctype html(head(title('t')) body(div('a')))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 17 - Warning: <!DOCTYPE> isn't allowed after elements\n"},
      {"a second late doctype is discarded",
       "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><title>t</title><div>a</div><!DOCTYPE html>",
       "!doctype html(head(title('t')) body(div('a')))",
       "line 1 column 79 - Warning: discarding unexpected <!DOCTYPE>\n"},
      {"an end tag right after an empty element of XHTML input closes it",
       "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>t</title></head><body><br></br><br>x</body></html>",
       "html(head(title('t')) body(br br 'x'))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 88 - Warning: <br> element not empty or not closed\n"},
      {"a body in a second noframes after the first body ended becomes a div at its end",
       "<title>t</title><frameset><noframes><body>a</body></noframes><noframes><body>b</body></noframes></frameset>",
       "html(head(title('t')) frameset(noframes(body('a' div('b')))))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 79 - Warning: content occurs after end of body\nline 1 column 72 - Warning: replacing <body> by <div>\nline 1 column 62 - Warning: trimming empty <noframes>\n"},
      {"a frame inside noframes ends it",
       "<title>t</title><frameset><noframes>x<frame src=a></frameset>",
       "html(head(title('t')) frameset(noframes(body('x')) frame))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 27 - Warning: missing </noframes> before <frame>\n"},
      {"a frameset end tag inside noframes is discarded and ends it",
       "<title>t</title><frameset><noframes>x</frameset>",
       "html(head(title('t')) frameset(noframes(body('x'))))",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 38 - Warning: discarding unexpected </frameset>\nline 1 column 17 - Warning: missing </frameset>\n"},
      {"a script without end tag reports it",
       "<title>t</title><script>x",
       "html(head(title('t') script('x')) body)",
       "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\nline 1 column 17 - Warning: missing </script>\nline 1 column 17 - Warning: missing </script>\nline 1 column 17 - Warning: <script> inserting \"type\" attribute\n"},
      },
      false);
}

// The helpers read from the fixture's own doc or from a node passed in. A test that also makes a
// CaseRunner has to go through that runner's doc, because body_child() would still look at the
// fixture's.
class DocumentStateTest : public ParseTest {
 protected:
  // Call this after a parse that produced a body, since the result of find_body is dereferenced at
  // once. It gives the first child, so the element under test must come first in the markup; an
  // empty body gives null.
  Node* body_child() { return find_body(doc)->content; }
  std::string style_of(const Node* node) {
    // A null node, a missing style attribute and a style without a value all come back as an empty
    // string. That keeps comparisons short, but an expected empty string cannot tell the three
    // apart; a test that cares must look the attribute up itself.
    const Attribute* style = node ? find_attribute_by_name(*node, "style") : nullptr;
    return std::string(style && style->value() ? *style->value() : "");
  }
};

TEST_F(DocumentStateTest, XhtmlNamespaceSwitchesTheOutputToXhtml) {
  parse("<html xmlns=\"http://www.w3.org/1999/xhtml\"><title>t</title></html>");
  EXPECT_TRUE(doc.versions.xhtml_input);
  // The test sets no option itself: the xmlns value alone has to turn on both XHTML and XML output
  // during the parse. Tags must then not be written in upper case, because XHTML element names are
  // lower case.
  EXPECT_TRUE(option_get_bool(doc, option_output_xhtml));
  EXPECT_TRUE(option_get_bool(doc, option_output_xml));
  EXPECT_FALSE(option_get_bool(doc, option_uppercase_tags));
}

// The counterpart of the test above: both options are set before the parse, because the parse is
// what would otherwise switch the output. An explicit request for HTML has to win over what the
// namespace suggests.
TEST_F(DocumentStateTest, XhtmlNamespaceLeavesAskedForHtmlOutput) {
  set(option_output_html, 1);
  set(option_uppercase_tags, 1);
  parse("<html xmlns=\"HTTP://WWW.W3.ORG/1999/XHTML\"><title>t</title></html>");
  EXPECT_TRUE(doc.versions.xhtml_input) << "the namespace name is compared ignoring case";
  // Recognizing the input and choosing the output are separate decisions. xhtml_input is true here
  // as in the test above, yet the output option stays off.
  EXPECT_FALSE(option_get_bool(doc, option_output_xhtml));
  // Upper case tags were asked for and HTML output is kept, so the setting must survive. This
  // shows that the namespace alone does not clear it.
  EXPECT_TRUE(option_get_bool(doc, option_uppercase_tags));
}

TEST_F(DocumentStateTest, BareTextRulesOutTheStrictVersions) {
  struct VersionCase {
    const char* markup;
    bool strict_possible;
  };
  // The rows differ in where the text sits. Directly inside a div it leaves a strict version
  // possible; directly inside a blockquote, a form or the body it does not. In the last row the
  // div and the paragraph would both pass, so the result hangs on the trailing z, and a check that
  // stopped at the first child of the body would miss it.
  const VersionCase cases[] = {
      {"<div>x</div>", true},
      {"<blockquote>x</blockquote>", false},
      {"<form action=a>x</form>", false},
      {"x", false},
      {"<div>x</div><div><p>y</p></div>z", false},  // the last node narrows
  };
  for (const VersionCase& c : cases) {
    SCOPED_TRACE(c.markup);
    // A new runner for each row starts with its own version bits, so what one row rules out cannot
    // carry over into the next and make it pass or fail for the wrong reason.
    CaseRunner test;
    test.parse_body(c.markup);
    // The mask has three bits. One survivor is enough for a strict version to remain possible, so
    // a row expecting false needs all three cleared. Bits outside the mask are ignored.
    EXPECT_EQ((test.doc.versions.versions_seen & 0x124) != 0, c.strict_possible);
  }
}

TEST_F(DocumentStateTest, MisplacedFormEndSetsBadForm) {
  parse_body("<div>a</div>");
  // The control case: the flag is clear after a body without any form tags, so the true result
  // below comes from the markup and not from a starting value.
  EXPECT_FALSE(doc.bad_form);
  CaseRunner misplaced;
  // No form is open when the end tag arrives inside the list item, which is what makes it
  // misplaced. The item and list around it are otherwise ordinary.
  misplaced.parse_body("<ul><li>a</form></ul>");
  EXPECT_TRUE(misplaced.doc.bad_form);
}

TEST_F(DocumentStateTest, LayoutAndFrameFlags) {
  parse_body("<font color=red>a</font><nobr>b</nobr>");
  // Masking leaves just the two bits of interest, and comparing with both of them requires each to
  // be set. Testing the masked value for non-zero would pass with one of them missing. Other
  // layout bits may be set without affecting the result.
  EXPECT_EQ(doc.layout_flags & (layout_font | layout_nobr), layout_font | layout_nobr);
  CaseRunner frames;
  frames.parse("<title>t</title><frameset><frame src=a><noframes>x</noframes></frameset>");
  // The frame bits are kept in access_flags, apart from the layout bits above. They are expected
  // although this test does not turn on option_accessibility_check, so recording them must not
  // depend on the test asking for those checks.
  EXPECT_EQ(frames.doc.access_flags & (access_frames | access_noframes), access_frames | access_noframes);
}

TEST_F(DocumentStateTest, InferredItemsHideTheirBullet) {
  // The loose text cannot stand directly in a list, so an item is inferred around it. That gives
  // two items: the inferred one first, then the li that was written.
  parse_body("<ul>loose<li>x</ul>");
  const Node* list = body_child();
  // This has to stop the test on failure, since the next lines read through the pointer.
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(style_of(list->content), "list-style: none");
  // The written item keeps its bullet. As the first child has the style and the last does not, the
  // two checks together also show that they are different nodes, so the loose text was not merged
  // into the written item.
  EXPECT_EQ(style_of(list->last), "");
}

TEST_F(DocumentStateTest, DecoratedInferredListsKeepTheirIndentation) {
  set(option_decorate_inferred_ul, 1);
  parse_body("<li>x");
  // The li stands directly in the body, so the first body child is the ul inferred around it. The
  // comparison is on the whole string, so the order of the properties, their units and the spacing
  // between them are all part of what is expected.
  EXPECT_EQ(style_of(body_child()), "padding-left: 2ex; margin-left: 0ex; margin-top: 0ex; margin-bottom: 0ex");
  // The option is already set on the fixture's document, so the undecorated result needs a runner
  // where it was not touched.
  CaseRunner plain;
  plain.parse_body("<li>x");
  // The shape is checked first to show that a list was inferred here too. Without that, a missing
  // style on the next line could simply mean that the first child is some other element.
  EXPECT_EQ(plain.shape(*find_body(plain.doc)), "ul(li('x'))");
  // The attribute is looked up directly instead of through style_of, whose empty result would also
  // fit a style attribute that is present but has no value. Here there must be no attribute at
  // all.
  EXPECT_EQ(find_attribute_by_name(*find_body(plain.doc)->content, "style"), nullptr);
}

}  // namespace
}  // namespace ordane::parse_testing
