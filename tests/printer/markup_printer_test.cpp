// The markup printer: line breaks and indentation per element class, the
// options that shape them, attributes, and every other node kind.
#include <string>
#include <utility>
#include <vector>

#include "print_fixture.h"

namespace ordane {
namespace {

// Checks the markup printer by exact text: each row of a table gives options, a tree and the
// output they must lead to, and one test walks the table. For each row that test starts the
// fixture anew, sets the options, builds the tree into the fixture's document and compares what
// print_markup returns. A second test prints one document twice and then looks at the printer's
// own fields, because that state lives in the document and could carry over from one print to the
// next.
struct MarkupCase {
  const char* name;
  // Only what differs from the defaults. The int holds whatever the option takes: a yes/no/auto
  // value, an encoding, or a plain number such as a margin of 20.
  std::vector<std::pair<OptionId, int>> options;
  // Entities here stand for their characters in the tree, so "a&lt;b" is stored as a<b. Text
  // output escapes it again, while server code in a value prints the bare a<b.
  const char* tree;    // the notation of print_fixture.h
  // The complete output, compared exactly, so the line ends at its close count: a lone paragraph
  // ends with an empty line, the whole html page does not.
  const char* output;
};

// Shared by the first two rows, so that they differ in option_indent alone. Under auto the
// children of html stay at column 0, the blocks in body stand at 2 and the paragraph in the div at
// 4, with an empty line between sibling blocks; under no there is neither indentation nor an empty
// line.
const char* const small_page =
    "<html><head><title>T</title></head><body><p>one</p><p>two <b>bold</b></p><div><p>in</p></div></body></html>";

// Widths in the wrapping rows are chosen to force the breaks, and indentation and tags count
// towards the margin. With wrap 20, "<p>alpha beta gamma" takes 19 columns and " delta" would make
// it 25, so the break comes before delta. Indented by 2, "  <p>alpha beta" takes 15 and " gamma"
// would make it 21, so the same text breaks one word earlier. Changing a word, a tag or the
// indentation in such a row means working out its breaks again.
const MarkupCase markup_cases[] = {
  {"indent no puts each block on its own line", {}, small_page,
   "<html>\n<head>\n<title>T</title>\n</head>\n<body>\n<p>one</p>\n<p>two <b>bold</b></p>\n<div>\n<p>in</p>\n"
   "</div>\n</body>\n</html>\n"},
  {"indent auto indents block content and separates sibling blocks", {{option_indent, value_auto}}, small_page,
   "<html>\n<head>\n  <title>T</title>\n</head>\n\n<body>\n  <p>one</p>\n\n  <p>two <b>bold</b></p>\n\n  <div>\n"
   "    <p>in</p>\n  </div>\n</body>\n</html>\n"},
  {"indent yes indents paragraph content too", {{option_indent, value_yes}}, "<div><p>one</p></div>",
   "<div>\n  <p>\n    one\n  </p>\n</div>\n"},
  {"indent-spaces sets the step", {{option_indent, value_auto}, {option_indent_spaces, 4}},
   "<div><div><p>x</p></div></div>", "<div>\n    <div>\n        <p>x</p>\n    </div>\n</div>\n"},
  {"hide-endtags drops omissible tags", {{option_hide_endtags, value_yes}},
   "<html><head><title>T</title></head><body><p>one</p><ul><li>a</li></ul></body></html>",
   "<title>T</title>\n<p>one\n<ul>\n<li>a</ul>\n"},
  {"hide-endtags keeps a start tag with attributes", {{option_hide_endtags, value_yes}},
   "<body class=\"c\"><p>x</p></body>", "<body class=\"c\">\n<p>x\n"},
  {"uppercase-tags and uppercase-attributes",
   {{option_uppercase_tags, value_yes}, {option_uppercase_attributes, value_yes}},
   "<p class=\"x\">a<br>b</p>", "<P CLASS=\"x\">a<BR>\nb</P>\n\n"},
  {"a name outside ASCII stands as written", {{option_output_encoding, encoding_utf8}},
   "<p data-été=\"1\">a</p>", "<p data-été=\"1\">a</p>\n\n"},
  {"uppercase changes only the ASCII letters of a name",
   {{option_output_encoding, encoding_utf8}, {option_uppercase_attributes, value_yes}},
   "<p data-étéx=\"1\">a</p>", "<p DATA-éTéX=\"1\">a</p>\n\n"},
  {"br ends the line after it", {}, "<p>one<br>two<br><br>three</p>", "<p>one<br>\ntwo<br>\n<br>\nthree</p>\n\n"},
  {"break-before-br ends the line before it too, not between two",
   {{option_break_before_br, value_yes}}, "<p>one<br>two<br><br>three</p>",
   "<p>one\n<br>\ntwo\n<br>\n<br>\nthree</p>\n\n"},
  {"vertical-space adds empty lines between blocks", {{option_vertical_space, value_yes}},
   "<div><p>one</p><p>two</p><hr></div>", "<div>\n<p>one</p>\n\n<p>two</p>\n\n<hr>\n</div>\n"},
  {"clean removes nobr and keeps its blanks from breaking", {{option_clean, value_yes}},
   "<p>a <nobr>b c</nobr> d</p>", "<p>a b&nbsp;c d</p>\n\n"},
  {"nobr stays without clean", {}, "<p>a <nobr>b c</nobr> d</p>", "<p>a <nobr>b c</nobr> d</p>\n\n"},
  {"preformatted content keeps its lines and blanks", {{option_indent, value_auto}, {option_wrap, 10}},
   "<div><pre>a  b  c  d  e  f\n  g</pre></div>", "<div>\n  <pre>\na  b  c  d  e  f\n  g\n</pre>\n</div>\n"},
  {"textarea prints as preformatted", {{option_indent, value_auto}},
   "<form><textarea>x  y</textarea></form>", "<form>\n  <textarea>\nx  y\n</textarea>\n</form>\n"},
  {"li with text starts on its line", {{option_indent, value_yes}}, "<ul><li>one</li><li><p>two</p></li></ul>",
   "<ul>\n  <li>one\n  </li>\n  <li>\n    <p>\n      two\n    </p>\n  </li>\n</ul>\n"},
  {"li under auto is indented only around blocks", {{option_indent, value_auto}},
   "<ul><li>one</li><li><p>two</p></li></ul>", "<ul>\n  <li>one</li>\n\n  <li>\n    <p>two</p>\n  </li>\n</ul>\n"},
  {"headings and title never indent their content", {{option_indent, value_yes}}, "<div><h1>x</h1></div>",
   "<div>\n  <h1>\n    x\n  </h1>\n</div>\n"},
  {"headings under auto", {{option_indent, value_auto}}, "<div><h1>x</h1></div>", "<div>\n  <h1>x</h1>\n</div>\n"},
  {"select content is indented even though inline", {{option_indent, value_auto}},
   "<p><select><option>a</option></select></p>", "<p><select>\n  <option>\n    a\n  </option>\n</select></p>\n"},
  {"block after text starts a new line without indentation", {}, "<div>text<p>para</p></div>",
   "<div>text\n<p>para</p>\n</div>\n\n"},
  {"text wraps inside a paragraph", {{option_wrap, 20}},
   "<p>alpha beta gamma delta epsilon</p>", "<p>alpha beta gamma\ndelta epsilon</p>\n\n"},
  {"wrapped paragraph content keeps its indentation", {{option_wrap, 20}, {option_indent, value_auto}},
   "<div><p>alpha beta gamma delta epsilon</p></div>", "<div>\n  <p>alpha beta\n  gamma delta\n  epsilon</p>\n</div>\n"},
  {"text is escaped", {}, "<p>a &lt; b &amp; c</p>", "<p>a &lt; b &amp; c</p>\n\n"},
  {"attribute values keep their delimiter", {},
   "<p title='a\"b' class=\"a 'b'\">x</p>", "<p title='a\"b' class=\"a 'b'\">x</p>\n\n"},
  {"values escape markup characters", {}, "<p title=\"a&lt;b &amp; c>\">x</p>",
   "<p title=\"a&lt;b &amp; c&gt;\">x</p>\n\n"},
  {"server code in a value stays as written", {}, "<p title=\"<% a&lt;b &amp; c %>\">x</p>",
   "<p title=\"<% a<b & c %>\">x</p>\n\n"},
  {"quote-marks escapes the other quote in values", {{option_quote_marks, value_yes}},
   "<p class=\"a 'b'\">x</p>", "<p class=\"a &#39;b&#39;\">x</p>\n\n"},
  {"boolean attribute without value stays bare", {}, "<form><input checked></form>",
   "<form><input checked></form>\n\n"},
  {"other attribute without value gets an empty one", {}, "<p class>x</p>", "<p class=\"\">x</p>\n\n"},
  {"unknown element keeps a bare attribute", {}, "<blah foo>x</blah>", "<blah foo>x</blah>\n\n"},
  {"xml output gives a boolean attribute its name as value", {{option_output_xml, value_yes},
   {option_output_xhtml, value_yes}}, "<form><input checked></form>", "<form><input checked=\"checked\" /></form>\n\n"},
  {"xhtml prints a self-closed p with its end tag", {{option_output_xhtml, value_yes}},
   "<div><p/><br/></div>", "<div>\n<p></p>\n<br /></div>\n\n"},
  {"html prints a self-closed p with its end tag, a lone <p> would hold the x", {}, "<div><p/>x</div>",
   "<div>\n<p></p>\nx</div>\n\n"},
  {"wrap-attributes breaks values at blanks", {{option_wrap, 20}, {option_wrap_attributes, value_yes}},
   "<p title=\"aaaa bbbb cccc dddd eeee\">x</p>", "<p title=\"aaaa bbbb \n cccc dddd eeee\">\nx</p>\n\n"},
  {"values do not break without wrap-attributes", {{option_wrap, 20}},
   "<p title=\"aaaa bbbb cccc dddd eeee\">x</p>", "<p title=\n\"aaaa bbbb cccc dddd eeee\">\nx</p>\n\n"},
  {"a long tag breaks between attributes", {{option_wrap, 20}},
   "<p class=\"aaaaaa\" id=\"bbbbbb\" lang=\"cc\">x</p>", "<p class=\"aaaaaa\"\nid=\"bbbbbb\" lang=\n\"cc\">x</p>\n\n"},
  {"indent-attributes puts each attribute on its own line", {{option_indent_attributes, value_yes}},
   "<div class=\"a\" id=\"b\" lang=\"c\">x</div>", "<div class=\"a\"\n     id=\"b\"\n     lang=\"c\">x</div>\n\n"},
  {"script literals break with a backslash",
   {{option_wrap, 30}, {option_wrap_script_literals, value_yes}},
   "<p onclick=\"alert('one two three four five')\">x</p>",
   "<p onclick=\"alert('one two\\\n three four five')\">x</p>\n\n"},
  {"a break before a comment comes after the blank before it, which stays", {{option_wrap, 12}},
   "<p>aaaa bbbb <!--c--></p>", "<p>aaaa\nbbbb \n<!--c--></p>\n\n"},
  {"comments keep their text", {{option_wrap, 10}}, "<p>a<!-- x y z w v u -->b</p>",
   "<p>a\n<!-- x y z w v u -->b</p>\n\n"},
  {"processing instructions", {}, "<?php echo 1 ?><p>x</p>", "<?php echo 1 ?>\n<p>x</p>\n\n"},
};

class MarkupPrinterTest : public PrintFixture {};

// A failed comparison does not end the loop, so one run reports every row that differs, each by
// its name.
TEST_F(MarkupPrinterTest, PrintsTrees) {
  for (const auto& c : markup_cases) {
    // The framework has already run SetUp once for the test; it is called again here because a row
    // relies on default options and an empty tree. The row "br ends the line after it", for
    // example, expects lower-case names although an earlier one turned on uppercase-tags.
    SetUp();
    for (const auto& [id, value] : c.options) set(id, value);
    build(c.tree);
    // Unlike the line buffer tests, this one makes no call to load_print_options: print_markup
    // takes account of the options set above by itself.
    EXPECT_EQ(print_markup(), c.output) << c.name;
  }
}

}  // namespace
}  // namespace ordane

namespace ordane {
namespace {

// Equal output alone would miss leftovers that happen not to show with this tree, and the fields
// alone would miss a difference in the text, so both are checked.
TEST_F(MarkupPrinterTest, StateDoesNotLeakIntoTheNextDocument) {
  set(option_wrap, 20);
  set(option_wrap_attributes, value_yes);
  set(option_indent, value_auto);
  // The attribute value has 24 characters and the text 22, so neither fits within the margin of
  // 20. Printing has to break inside a value, break inside text and indent nested blocks, which
  // puts the state checked below to use before it must be back at its start.
  build("<div><p title=\"aaaa bbbb cccc dddd eeee\">alpha beta gamma delta</p></div>");
  const std::string first = print_markup();
  EXPECT_EQ(print_markup(), first);
  // Characters still counted here would open the first line of the next print.
  EXPECT_EQ(doc_->printer.line_length, 0u);
  // The first line takes its indentation from this entry, so a value left over from the div's
  // content would shift the start of the next document.
  EXPECT_EQ(doc_->printer.indent[0].spaces, 0);
  EXPECT_EQ(doc_->printer.slot, 0);
  EXPECT_TRUE(doc_->printer.frames.empty());
}

}  // namespace
}  // namespace ordane
