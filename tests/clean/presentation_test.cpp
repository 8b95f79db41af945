// The presentation passes on parsed documents: the repairs that run for
// every HTML input, logical emphasis, and the conversion of presentation
// markup into style properties and generated classes.
#include <gtest/gtest.h>

#include <string>

#include "clean_fixture.h"
#include "diagnostics/diagnostics.h"

namespace ordane::clean_testing {
namespace {

// Feeds markup through the presentation passes and compares the resulting body, and where it
// matters the generated style rules, with expected pictures. The table helpers make a new run for
// every case, set its options first and then process the input, so class numbers start again at c1
// and no option leaks into the next case. The style text is read after cleaning, because it shows
// what that same run left behind. Tests on the fixture keep one document instead, which lets them
// add attributes between parsing and cleaning or clean twice in a row.
void check_clean_cases(std::initializer_list<CleanCase> cases) {
  for (const CleanCase& c : cases) {
    SCOPED_TRACE(c.name);
    CleanRun test;
    test.set(c.options);
    EXPECT_EQ(test.clean(c.input), c.body);
    EXPECT_EQ(test.style_text(), c.style);
  }
}

// A case of the conversion alone: options and body markup in, the picture
// of the body out.
struct ConvertCase {
  const char* name;
  const char* input;
  const char* body;
  // May be left out, in which case the run keeps its default options.
  std::initializer_list<Setting> options = {};
};

// Compares the body picture alone, so a case that generates classes belongs in check_clean_cases,
// which looks at the style text too.
void check_convert_cases(std::initializer_list<ConvertCase> cases) {
  for (const ConvertCase& c : cases) {
    SCOPED_TRACE(c.name);
    CleanRun test;
    test.set(c.options);
    EXPECT_EQ(test.convert(c.input), c.body);
  }
}

class PresentationTest : public CleanTest {};

// ---- Repairs for every HTML input ------------------------------------------------------

TEST(AlwaysRunRepairsTest, IndentationListsBecomeIndentedDivs) {
  // Each level of list or blockquote without a written item adds 2em, and the levels fold into one
  // div: three nested lists give 6em. A written li keeps its list. When loose text comes before a
  // written item, the text gets an item of its own with list-style: none, so no bullet shows for
  // it.
  check_clean_cases({
    {"b in i in b stays", "<b><i><b>x</b></i></b>", "b(i(b('x')))"},
    {"list of loose text", "<ul>x</ul>", "div[style=\"margin-left: 2em\"]('x')"},
    {"ordered list", "<ol>x</ol>", "div[style=\"margin-left: 2em\"]('x')"},
    {"two levels", "<ul><ul>x</ul></ul>", "div[style=\"margin-left: 4em\"]('x')"},
    {"three levels", "<ul><ul><ul>x</ul></ul></ul>", "div[style=\"margin-left: 6em\"]('x')"},
    {"written blockquote in the chain", "<ul><blockquote>x</blockquote></ul>",
     "div[style=\"margin-left: 4em\"]('x')"},
    {"written item stays", "<ul><li>x</li></ul>", "ul(li('x'))"},
    {"written blockquote stays", "<blockquote>x</blockquote>", "blockquote('x')"},
    {"two items stay", "<ul>x<li>y</li></ul>", "ul(li[style=\"list-style: none\"]('x') li('y'))"},
  });
}

TEST(LogicalEmphasisTest, BAndIBecomeStrongAndEmOnlyWhenAskedFor) {
  // The style column has to be spelled out as "(none)" wherever options follow it. In the last
  // case the doubled b collapses as well as being renamed, which leaves one strong rather than
  // two.
  check_clean_cases({
    {"off", "<p><b>x</b> <i>y</i></p>", "p(b('x') ' ' i('y'))"},
    {"on", "<p><b>x</b> <i>y</i></p>", "p(strong('x') ' ' em('y'))", "(none)", {{option_logical_emphasis, 1}}},
    {"nested first", "<p><b><b>x</b></b></p>", "p(strong('x'))", "(none)", {{option_logical_emphasis, 1}}},
  });
}

// ---- The conversion rules ----------------------------------------------------------------

TEST(ConversionTest, ListsUsedForIndentationAndNestedLists) {
  // An outer list gives way when its single item holds nothing but a list of the same kind; ul
  // around ol stays because the kinds differ. If another list stands just before it, the inner
  // list goes into that list's last item instead, so b ends up nested below a. Text beside the
  // inner list, as in the last case, blocks the change.
  check_convert_cases({
    {"list around an inferred item", "<ul>x</ul>", "div[style=\"margin-left: 2em\"]('x')"},
    {"nested list takes the outer one's place", "<ul><li><ul><li>x</li></ul></li></ul>", "ul(li('x'))"},
    {"ordered lists too", "<ol><li><ol><li>x</li></ol></li></ol>", "ol(li('x'))"},
    {"different kinds stay", "<ul><li><ol><li>x</li></ol></li></ul>", "ul(li(ol(li('x'))))"},
    {"nested list after a list moves into its last item",
     "<ul><li>a</li></ul><ul><li><ul><li>b</li></ul></li></ul>", "ul(li('a' ul(li('b'))))"},
    {"item with more than the list stays", "<ul><li>a<ul><li>b</li></ul></li></ul>", "ul(li('a' ul(li('b'))))"},
  });
}

TEST(ConversionTest, CenterBecomesADivOrALineBreak) {
  // With fonts dropped, center is replaced by its own content and a br after it, which keeps the
  // following paragraph on a new line. With fonts kept, a font inside gives its colour to the same
  // div, and the two properties come out sorted by name.
  check_convert_cases({
    {"kept fonts", "<center>x</center>", "div[style=\"text-align: center\"]('x')"},
    {"dropped fonts", "<p>a</p><center>x <b>y</b></center><p>b</p>", "p('a') 'x ' b('y') br p('b')",
     {{option_drop_font_tags, 1}}},
    {"center holding a font", "<center><font color=\"red\">x</font></center>",
     "div[style=\"color: red; text-align: center\"]('x')"},
  });
}

TEST(ConversionTest, NestedDivsMergeAsMergeDivsSays) {
  // Attributes and style properties are resolved in opposite directions: the inner title replaces
  // the outer one, but the outer color beats the inner color. Classes are joined with the outer
  // one first. Under auto, two ids prevent the merge, since one of them would be lost; under yes
  // the merge goes ahead and the outer id a survives.
  check_convert_cases({
    {"auto, one id", "<div class=\"a\"><div id=\"d\" class=\"b\" title=\"t\" style=\"color: red\">x</div></div>",
     "div[style=\"color: red\" class=\"a b\" id=\"d\" title=\"t\"]('x')"},
    {"auto, inner attribute replaces the outer one", "<div title=\"outer\" lang=\"en\"><div title=\"inner\">x</div></div>",
     "div[title=\"inner\" lang=\"en\"]('x')"},
    {"auto, unknown attribute replaced by name", "<div data-x=\"1\" title=\"t\"><div data-x=\"2\">x</div></div>",
     "div[data-x=\"2\" title=\"t\"]('x')"},
    {"auto, two ids", "<div id=\"a\"><div id=\"b\">x</div></div>", "div[id=\"a\"](div[id=\"b\"]('x'))"},
    {"yes, two ids", "<div id=\"a\"><div id=\"b\" class=\"k\">x</div></div>", "div[class=\"k\" id=\"a\"]('x')",
     {{option_merge_divs, value_yes}}},
    {"no", "<div><div>x</div></div>", "div(div('x'))", {{option_merge_divs, value_no}}},
    {"styles merge, the outer value wins", "<div style=\"color: red\"><div style=\"color: blue; margin: 0\">x</div></div>",
     "div[style=\"color: red; margin: 0\"]('x')"},
  });
}

TEST(ConversionTest, BlockElementsTakeAlignAndTheirOnlyFormattingChild) {
  // A block takes over its child only when that child stands alone, and repeats this for the next
  // one: p around b around i loses both. The result is sorted by name, so font-style comes before
  // font-weight although b was outside. A style written on the child beats the one its tag
  // implies, hence font-weight: normal. Font sizes 6, 5 and 4 turn the paragraph into h1, h2 and
  // h3. Caption keeps align because there it names a side of the table, not a text direction.
  check_convert_cases({
    {"bold", "<p><b>x</b></p>", "p[style=\"font-weight: bold\"]('x')"},
    {"italic", "<p><i>x</i></p>", "p[style=\"font-style: italic\"]('x')"},
    {"one after the other", "<p><b><i>x</i></b></p>", "p[style=\"font-style: italic; font-weight: bold\"]('x')"},
    {"align lower-cased", "<p align=\"RIGHT\">x</p>", "p[style=\"text-align: right\"]('x')"},
    {"align and bold", "<div align=\"center\"><b>x</b></div>", "div[style=\"font-weight: bold; text-align: center\"]('x')"},
    {"caption keeps align", "<table><caption align=\"top\"><b>x</b></caption><tr><td>y</td></tr></table>",
     "table(caption[style=\"font-weight: bold\" align=\"top\"]('x') tr(td('y')))"},
    {"two children", "<p><b>x</b>y</p>", "p(b('x') 'y')"},
    {"list item stays", "<ul><li><b>x</b></li></ul>", "ul(li(b('x')))"},
    {"cell with bold stays", "<table><tr><td><b>x</b></td></tr></table>", "table(tr(td(b('x'))))"},
    {"child's class and style join", "<p class=\"a\"><b class=\"b\" style=\"font-weight: normal\">x</b></p>",
     "p[style=\"font-weight: normal\" class=\"a b\"]('x')"},
    {"heading from a font size", "<p><font size=\"6\">Title</font></p>", "h1('Title')"},
    {"size 5 and 4", "<p><font size=\"5\">a</font></p><p><font size=\"4\">b</font></p>", "h2('a') h3('b')"},
    {"size 3 on a paragraph adds nothing", "<p><font size=\"3\">c</font></p>", "p('c')"},
    {"size +1 on a paragraph", "<p><font size=\"+1\">c</font></p>", "p[style=\"font-size: 120%\"]('c')"},
  });
}

TEST(ConversionTest, FontsBecomeSpansUnlessDroppedOrTakenByTheirBlock) {
  // The text "a " before the font matters: without it the font would be the paragraph's only child
  // and p would take its style. A span keeps no attribute but style, so the id goes, while a
  // written style is merged with the properties made from color and face. Dropping a font leaves
  // its text as a separate node beside its neighbours.
  check_convert_cases({
    {"span in a cell", "<table><tr><td><font face=\"Arial\" color=\"red\">t</font></td></tr></table>",
     "table(tr(td(span[style=\"color: red; font-family: Arial\"]('t'))))"},
    {"only the last style stays", "<p>a <font id=\"f\" color=\"red\" style=\"x: 1\">b</font></p>",
     "p('a ' span[style=\"color: red; x: 1\"]('b'))"},
    {"attributes without value add nothing", "<p>a <font color=\"\" face>b</font></p>", "p('a ' span('b'))"},
    {"dropped", "<p>a <font color=\"red\">b</font> c</p>", "p('a ' 'b' ' c')", {{option_drop_font_tags, 1}}},
    {"dropped inside a block", "<p><font color=\"red\">b</font></p>", "p('b')", {{option_drop_font_tags, 1}}},
  });
}

TEST(ConversionTest, FontSizesMapByTheirFirstCharacters) {
  // Signed sizes match powers of 1.2 and 0.8 cut to whole percents: +3 is 1.728 and gives 172%, -3
  // is 0.512 and gives 51%. Characters after the deciding ones are ignored, so 6x equals 6. A
  // value with no usable digit falls back to smaller after a minus and to larger otherwise.
  const std::pair<const char*, const char*> sizes[] = {
    {"0", "60%"},    {"1", "70%"},    {"2", "80%"},     {"3", ""},         {"4", "120%"},  {"5", "150%"},
    {"6", "200%"},   {"6x", "200%"},  {"7", "larger"},  {"-0", "100%"},    {"-3", "51%"},  {"-6", "26%"},
    {"-7", "smaller"}, {"-", "smaller"}, {"+0", "100%"}, {"+3", "172%"},   {"+6", "298%"}, {"+7", "larger"},
    {"x", "larger"}, {"+", "larger"},
  };
  for (const auto& [size, result] : sizes) {
    CleanRun run;
    // The leading text keeps the font from being an only child; otherwise size 6 would make the
    // paragraph an h1 and there would be no span to look at.
    const std::string picture = run.convert(std::string("<p>a <font size=\"") + size + "\">b</font></p>");
    // Size 3 yields no property, and then the span has no style attribute at all.
    const std::string span = *result ? std::string("span[style=\"font-size: ") + result + "\"]" : "span";
    EXPECT_EQ(picture, "p('a ' " + span + "('b'))") << size;
  }
}

TEST(ConversionTest, LongFontValuesAreCut) {
  CleanRun run;
  const std::string face(300, 'f');
  run.convert("<p>a <font face=\"" + face + "\" color=\"" + std::string(200, 'c') + "\">b</font></p>");
  // Follows body, p, the text "a " and then its next sibling, the span.
  const Node* span = find_body(run.doc)->content->content->next;
  const Attribute* style = find_attribute(*span, attribute_style);
  ASSERT_TRUE(style && style->value());
  // The cut applies to the whole declaration, name included. "color: " takes 7 of 127 characters
  // and leaves 120 for the value; "font-family: " takes 13 of 255 and leaves 242.
  EXPECT_EQ(*style->value(), "color: " + std::string(127 - 7, 'c') + "; font-family: " + std::string(255 - 13, 'f'));
}

// ---- Classes and the style element ---------------------------------------------------------

TEST(ClassRulesTest, CleanMovesStylesIntoClassesListedInTheHead) {
  // Numbers are given out from the leaves up, so an inner p gets c1 and the div around it c2,
  // while the style element lists the newest rule first. A class is shared only between elements
  // with equal tag and declarations: two red paragraphs both get c1, a red div gets c2.
  check_clean_cases({
    {"font in a cell", "<table><tr><td><font face=\"Arial\" color=\"red\">t</font></td></tr></table>",
     "table(tr(td(span[class=\"c1\"]('t'))))", " span.c1 {color: red; font-family: Arial}\n", {{option_clean, 1}}},
    {"center", "<center>x</center>", "div[class=\"c1\"]('x')", " div.c1 {text-align: center}\n", {{option_clean, 1}}},
    {"same tag and style share a class", "<p style=\"color: red\">a</p><p style=\"color: red\">b</p><div style=\"color: red\">c</div>",
     "p[class=\"c1\"]('a') p[class=\"c1\"]('b') div[class=\"c2\"]('c')",
     " div.c2 {color: red}\n p.c1 {color: red}\n", {{option_clean, 1}}},
    {"children before parents", "<div style=\"a: 1\"><p style=\"b: 2\">x</p><p>y</p></div>",
     "div[class=\"c2\"](p[class=\"c1\"]('x') p('y'))", " div.c2 {a: 1}\n p.c1 {b: 2}\n", {{option_clean, 1}}},
    {"class joins an existing class", "<p class=\"k\" style=\"color: red\">a</p>", "p[class=\"k c1\"]('a')",
     " p.c1 {color: red}\n", {{option_clean, 1}}},
    {"style without value goes", "<p style>a</p>", "p('a')", "(none)", {{option_clean, 1}}},
    {"drop-font-tags alone makes no classes", "<p>a <font color=\"red\">b</font></p><center>c</center>",
     "p('a ' 'b') 'c' br", "(none)", {{option_drop_font_tags, 1}}},
    {"indentation divs get classes too", "<ul>x</ul>", "div[class=\"c1\"]('x')", " div.c1 {margin-left: 2em}\n",
     {{option_clean, 1}}},
  });
}

TEST_F(PresentationTest, AnIdMovedByADivMergeNamesTheOuterDiv) {
  EXPECT_EQ(convert("<div title=\"t\"><div id=\"d\">x</div></div>"), "div[title=\"t\" id=\"d\"]('x')");
  // The inner div is gone after the merge, so the anchor has to point at the div that took over
  // its id. The count shows that the old entry was moved or replaced, not kept beside a new one.
  EXPECT_EQ(find_anchor(doc, "d"), find_body(doc)->content);
  EXPECT_EQ(anchor_count(doc), 1u);
}

TEST_F(PresentationTest, ClassNumbersContinueWithTheNextInput) {
  set(option_clean, 1);
  clean("<center>x</center>");
  EXPECT_EQ(style_text(), " div.c1 {text-align: center}\n");
  // The class counter survives the first input but its rules do not: the same markup now gets c2,
  // and the style text lists c2 alone.
  EXPECT_EQ(clean("<center>x</center>"), "div[class=\"c2\"]('x')");
  EXPECT_EQ(style_text(), " div.c2 {text-align: center}\n");
}

TEST_F(PresentationTest, BodyColoursBecomeRulesAndFlagTheAdvice) {
  set(option_clean, 1);
  parse("<p>x</p>");
  Node* body = find_body(doc);
  // The attributes go onto the parsed body by hand, which is why the pass is called directly here
  // instead of through clean, which would parse again.
  add_attribute(doc, *body, "bgcolor", "white");
  add_attribute(doc, *body, "link", "blue");
  add_attribute(doc, *body, "id", "b");
  document_clean_and_repair(doc);
  EXPECT_EQ(style_text(), " body {\n  background-color: white;\n }\n :link { color: blue }\n");
  // Attributes that became rules are removed, and id, which is no colour, is the one left.
  EXPECT_EQ(std::string_view(body->attributes->name), "id");
  EXPECT_EQ(body->attributes->next, nullptr);
  EXPECT_TRUE(doc.layout_flags & layout_colors);
}

TEST_F(PresentationTest, EveryBodyColourInItsOrderBeforeTheClassRules) {
  set(option_clean, 1);
  parse("<center>x</center>");
  Node* body = find_body(doc);
  // They are added in a different order from the one expected in the output, and each value equals
  // its name, so the text shows which attribute fed which rule.
  for (const char* name : {"alink", "link", "text", "bgcolor", "background"}) add_attribute(doc, *body, name, name);
  // Without a value, vlink produces no rule, yet it is removed from body like the others.
  add_attribute(doc, *body, "vlink", std::nullopt);
  document_clean_and_repair(doc);
  EXPECT_EQ(style_text(),
            " body {\n  background-image: url(background);\n  background-color: bgcolor;\n  color: text;\n }\n"
            " :link { color: link }\n :active { color: alink }\n"
            " div.c1 {text-align: center}\n");
  EXPECT_EQ(body->attributes, nullptr);
  // With rules of its own the style element is no colour advice.
  EXPECT_FALSE(doc.layout_flags & layout_colors);
}

TEST_F(PresentationTest, NoRulesAndNoColoursMakeNoStyleElement) {
  set(option_clean, 1);
  parse("<p>x</p>");
  // A body attribute that is not a colour must not be enough to create a style element.
  add_attribute(doc, *find_body(doc), "class", "k");
  document_clean_and_repair(doc);
  EXPECT_EQ(style_text(), "(none)");
  EXPECT_FALSE(doc.layout_flags & layout_colors);
}

TEST_F(PresentationTest, TheCssPrefixNamesTheClasses) {
  set(option_clean, 1);
  option_set_text(doc, option_css_prefix, "x-");
  // The prefix takes the place of the letter c; the number follows it unchanged.
  EXPECT_EQ(clean("<center>a</center>"), "div[class=\"x-1\"]('a')");
}

TEST_F(PresentationTest, XmlInputIsLeftAlone) {
  set(option_clean, 1);
  set(option_input_xml, 1);
  // In HTML input both elements would be converted, center to a styled div and the list with loose
  // text to an indented one, so an unchanged picture proves that the passes kept out.
  const std::string markup = "<doc><center>x</center><ul>y</ul></doc>";
  InputStream stream(std::make_unique<MemorySource>(markup), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
  document_parse_stream(doc, stream);
  document_clean_and_repair(doc);
  EXPECT_EQ(picture(doc.root), "doc(center('x') ul('y'))");
}

}  // namespace
}  // namespace ordane::clean_testing
