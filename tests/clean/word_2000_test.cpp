// The Word 2000 cleanup on parsed pages (every rule, with the messages it
// reports), its recognition of a Word page, and hand-built trees a million
// levels deep or a hundred thousand paragraphs wide.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "clean_fixture.h"
#include "parser/parse_support.h"
#include "parser/parser.h"
#include "../parser/tree_fixture.h"

namespace ordane::clean_testing {
namespace {

// Pages are run through the parser and the Word cleanup, and the body's picture and the reported
// messages are compared with what each rule should give. WordRun turns the option on, parses a
// page and records messages only while document_clean_and_repair runs; check_word_cases feeds it
// tables of cases, each with a new run. The recognition tests vary the html start tag and the head
// to see when the cleanup applies and how far it goes. The last part skips the parser:
// WordTreeTest builds very deep or wide trees and calls the passes on them directly.
constexpr std::string_view office_html = "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\">";

// One page through parse and clean-and-repair with word-2000 on; keeps the
// messages of the clean step only.
class WordRun : public CleanRun {
 public:
  // Cases and tests change options after this, so they can still turn word-2000 off.
  WordRun() {
    set(option_word_2000, 1);
    // The filter holds a pointer to this run, so the run must stay where it was built for as long
    // as doc can report.
    doc.message_filter = [this](DiagnosticsDocument&, MessageLevel, int, int, std::string_view body) {
      if (cleaning) messages += std::string(body) + "\n";
      return false;
    };
  }

  // The page: the html start tag, a title, then the rest (which may still
  // add to the head).
  void parse_page(std::string_view rest, std::string_view html = office_html) {
    // The title comes first, so a meta or link at the start of rest still lands in the head.
    const std::string markup = std::string(html) + "<title>t</title>" + std::string(rest);
    // Options have to be set before this point: the tab size is read here, and the parse works
    // from the same doc.
    InputStream stream(std::make_unique<MemorySource>(markup), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    document_parse_stream(doc, stream);
  }

  // The page parsed and cleaned; the body's picture.
  std::string clean_page(std::string_view rest, std::string_view html = office_html) {
    parse_page(rest, html);
    // The flag is up only around the cleanup, so messages about the markup itself never mix with
    // those a case expects.
    cleaning = true;
    document_clean_and_repair(doc);
    cleaning = false;
    EXPECT_TRUE(check_tree_links(doc.root));
    return body_picture();
  }

  // A page without a head gives a text that no expected picture matches, rather than a null
  // dereference.
  std::string head_picture() const {
    const Node* head = find_head(doc);
    return head ? picture(*head) : "no head";
  }

  // One message to a line, in the order reported, each closed by a line end; a case's expected
  // text has to have the same form.
  std::string messages;
  bool cleaning = false;
};

// The defaults are expectations too: a case that leaves messages out demands that the cleanup
// reports nothing.
struct WordCase {
  const char* name;
  const char* input;
  const char* body;
  const char* messages = "";
  std::initializer_list<Setting> options = {};
};

// A new run for each case keeps options, messages and tree from leaking into the next. The options
// go in before clean_page because the parse already depends on them.
void check_word_cases(std::initializer_list<WordCase> cases) {
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.name);
    WordRun run;
    run.set(c.options);
    EXPECT_EQ(run.clean_page(c.input), c.body);
    EXPECT_EQ(run.messages, c.messages);
  }
}

// ---- Conditional sections --------------------------------------------------------

TEST(WordSectionsTest, ConditionalsGoWithTheirContentExceptTheVmlFallback) {
  // A conditional is dropped up to its own endif, counting those nested in it. In the nested case
  // the first endif closes only the vml part, so 3 goes as well, and so does 2, although a vml
  // fallback standing alone would keep its content. The empty-paragraph space survives at any
  // depth below a cell, and outside a cell it goes like other conditional content.
  check_word_cases({
    {"vml fallback keeps its picture", "<p><![if !vml]><img src=\"x\" alt=\"a\"><![endif]>b</p>",
     "p(img[src=\"x\" alt=\"a\"] 'b')"},
    {"other conditionals go whole", "<p>a<![if gte mso 9]><b>gone</b> text<![endif]>b</p>", "p('a' 'b')"},
    {"nested conditionals go with the outer one",
     "<p>a<![if !supportLists]>1<![if !vml]>2<![endif]>3<![endif]>b</p>", "p('a' 'b')"},
    {"two after each other", "<p><![if x]>1<![endif]>a<![if y]>2<![endif]>b</p>", "p('a' 'b')"},
    {"stray endif and other sections go alone", "<p>a<![endif]>b<![INCLUDE[c]]>d</p>", "p('a' 'b' 'd')"},
    // The endif lies in another paragraph: only the marker goes, the text
    // it would have taken stays.
    {"unclosed conditional loses only its marker", "<p>a<![if !supportX]>b</p><p>c<![endif]>d</p>",
     "p('a' 'b') p('c' 'd')"},
    {"empty-paragraph space stays in a cell",
     "<table><tr><td><![if !supportEmptyParas]>&nbsp;<![endif]></td></tr></table>", "table(tr(td('\xC2\xA0')))"},
    {"and deeper in a cell",
     "<table><tr><td><p><b><![if !supportEmptyParas]>&nbsp;<![endif]></b></p></td></tr></table>",
     "table(tr(td(p(b('\xC2\xA0')))))"},
    {"but not outside one", "<p>a<![if !supportEmptyParas]>&nbsp;<![endif]></p>", "p('a')"},
  });
}

// ---- Wrappers, debris and empty paragraphs ---------------------------------------

TEST(WordCleanupTest, WrappersGiveWayToTheirTextInPlace) {
  // The content moves up to where the wrapper stood and neighbouring texts are not joined, which
  // is why the pictures show 'b' 'c' 'd' and not one text. Emphasis is no wrapper: the i inside
  // the stripped span stays. In the last case the div itself goes and its single no-break space is
  // left between the other two.
  check_word_cases({
    {"o:p", "<p>a<o:p></o:p></p><p>b<o:p>c</o:p>d</p>", "p('a') p('b' 'c' 'd')"},
    {"o:p inside o:p", "<p><o:p>a<o:p>b</o:p>c</o:p></p>", "p('a' 'b' 'c')"},
    {"span and font", "<p>a <span style=\"x: 1\">b <font face=\"Arial\">c</font></span> d</p>",
     "p('a ' 'b ' 'c' ' d')"},
    {"span holding o:p and emphasis", "<p><span lang=\"FR\"><i>a</i><o:p>b</o:p></span>c</p>", "p(i('a') 'b' 'c')"},
    {"block holding one space", "<div>a</div><div>&nbsp;</div><div>b</div>", "div('a') '\xC2\xA0' div('b')"},
  });
}

TEST(WordCleanupTest, DebrisGoesAndEmptyParagraphsArePruned) {
  // A run of its own instead of a case table, since the head has to be compared too.
  WordRun run;
  EXPECT_EQ(run.clean_page("<meta name=\"ProgId\" content=\"Word.Document\">"
                           "<link rel=\"File-List\" href=\"f/filelist.xml\"><link rel=\"stylesheet\" href=\"s.css\">"
                           "<style>p.MsoNormal {margin: 0}</style>"
                           "<!--[if gte mso 9]><xml><o:DocumentProperties/></xml><![endif]-->"
                           "<p>a<!-- note --></p><p><![if gte mso 9]>x<![endif]></p><p><o:p></o:p></p>"),
            "p('a')");
  // The ProgId meta, the File-List link and the style element are gone from the head. The
  // stylesheet link stays, with a type that the page did not give it.
  EXPECT_EQ(run.head_picture(), "meta[name=\"generator\" content=\"HTML Ordane for Linux (vers 14 February 2006 "
                                "(ordanedev3)), see https://ordane.example/\"] "
                                "title('t') link[rel=\"stylesheet\" href=\"s.css\" type=\"text/css\"]");
  // The paragraph its conditional emptied is pruned by the cleanup; the
  // one its o:p emptied by the pruning after it.
  EXPECT_EQ(run.messages, "trimming empty <p>\ntrimming empty <p>\n");
}

TEST(WordCleanupTest, AnEmptyParagraphThatStaysStillLosesWordsAttributes) {
  // An id keeps an empty paragraph from being pruned, yet its class and style are still purged.
  // With pruning turned off both paragraphs stay, and only the class that is Word's goes.
  check_word_cases({
    {"kept for its id", "<p class=\"MsoNormal\" id=\"k\" style=\"x: 1\"></p>", "p[id=\"k\"]"},
    // Without its attributes it is an empty paragraph like any other.
    {"kept for its class, then pruned", "<p class=\"MsoNormal\"></p><p>a</p>", "p('a')", "trimming empty <p>\n"},
    {"empty paragraphs kept", "<p class=\"MsoNormal\"></p><p class=\"Custom\"></p>", "p p[class=\"Custom\"]", "",
     {{option_drop_empty_paras, 0}}},
  });
}

// ---- Word's attributes -------------------------------------------------------------

TEST(WordCleanupTest, OnlyWordsAttributesArePurged) {
  // A class value is judged name by name, and only names that begin with "Mso" in exactly that
  // case leave it: "MsoNormal note  MsoTitle wide" becomes "note wide", with the double space
  // gone. Sizes go from rows, header cells and cells but stay on the table, and the x: attributes
  // go with or without a value.
  check_word_cases({
    {"Mso class, style and lang", "<p class=\"MsoNormal\" style=\"margin: 0\" lang=\"EN-US\" title=\"t\">a</p>",
     "p[title=\"t\"]('a')"},
    {"other classes stay", "<p class=\"Custom\">a</p><p class=\"msoLower\">b</p><p class=\"Code2\">c</p>",
     "p[class=\"Custom\"]('a') p[class=\"msoLower\"]('b') p[class=\"Code2\"]('c')"},
    {"only Word's names leave a class", "<p class=\"MsoNormal note  MsoTitle wide\">a</p>",
     "p[class=\"note wide\"]('a')"},
    {"a class without a value stays", "<p class>a</p><p class=\"\">b</p>", "p[class]('a') p[class]('b')"},
    {"cell, row and header sizes",
     "<table width=\"100\" height=\"5\"><tr height=\"2\" width=\"3\"><th width=\"4\">a</th>"
     "<td height=\"6\" width=\"7\" x:num=\"12\" x:str>b</td></tr></table>",
     "table[width=\"100\" height=\"5\"](tr(th('a') td('b')))"},
  });
  // The attributes of html and body do not show in the body's picture, so this page is checked on
  // the nodes themselves.
  WordRun run;
  run.clean_page("<body lang=\"EN-US\" link=\"blue\" style=\"tab-interval: .5in\"><p>a</p></body>",
                 "<html xmlns:o=\"o\" xmlns=\"http://www.w3.org/TR/REC-html40\" lang=\"en\">");
  EXPECT_EQ(find_html(run.doc)->attributes, nullptr);
  const Attribute* body_attributes = find_body(run.doc)->attributes;
  // An ASSERT, because the next lines follow the pointer.
  ASSERT_NE(body_attributes, nullptr);
  EXPECT_EQ(body_attributes->name, "link");
  // Nothing after link means that lang and style are both gone.
  EXPECT_EQ(body_attributes->next, nullptr);
}

// ---- Lists, code and paragraphs without margins -----------------------------------------

TEST(WordCleanupTest, ListParagraphsBecomeListItems) {
  // A list paragraph joins the list just before it if that is of the same kind, and otherwise
  // starts a new one: bullet, bullet, number gives a ul of two items and an ol of one. A number
  // class makes an ol, a bullet class or an mso-list style a ul. Comments and empty paragraphs do
  // not break a list, but text does, even text left by a stripped wrapper. Each converted
  // paragraph is reported once.
  check_word_cases({
    {"bullets, then numbers",
     "<p class=\"MsoListBullet\">a</p><p class=\"MsoListBullet\">b</p><p class=\"MsoListNumber\">c</p>",
     "ul(li('a') li('b')) ol(li('c'))",
     "replacing unexpected <p> by <li>\nreplacing unexpected <p> by <li>\nreplacing unexpected <p> by <li>\n"},
    // The class is recognised in any case, but only "Mso" marks a class
    // as Word's.
    {"by a list style, any case",
     "<p class=\"MsoNormal\" style=\"margin-left: .5in; MSO-LIST: l0 level1 lfo1\">a</p><p class=\"msolistnumber\">b</p>",
     "ul(li('a')) ol(li[class=\"msolistnumber\"]('b'))", "replacing unexpected <p> by <li>\nreplacing unexpected <p> by <li>\n"},
    {"another paragraph ends the list",
     "<p class=\"MsoListBullet\">a</p><p>x</p><p class=\"MsoListBullet\">b</p>", "ul(li('a')) p('x') ul(li('b'))",
     "replacing unexpected <p> by <li>\nreplacing unexpected <p> by <li>\n"},
    // Empty paragraphs that stay end up after the list; they hold no text
    // that could change places.
    {"empty paragraphs between do not",
     "<p class=\"MsoListBullet\">a</p><p class=\"MsoNormal\"></p><p></p><p class=\"MsoListBullet\">b</p>",
     "ul(li('a') li('b')) p p", "replacing unexpected <p> by <li>\nreplacing unexpected <p> by <li>\n",
     {{option_drop_empty_paras, 0}}},
    {"debris between does not",
     "<p class=\"MsoListBullet\">a</p><!-- c --><p class=\"MsoListBullet\">b</p>", "ul(li('a') li('b'))",
     "replacing unexpected <p> by <li>\nreplacing unexpected <p> by <li>\n"},
    // The wrapper's text stays between the items rather than move after
    // the list.
    {"text of a stripped wrapper keeps its place",
     "<p class=\"MsoListBullet\">a</p><span>x</span><p class=\"MsoListBullet\">b</p>",
     "ul(li('a')) 'x' ul(li('b'))", "replacing unexpected <p> by <li>\nreplacing unexpected <p> by <li>\n"},
    {"items are cleaned", "<p class=\"MsoListBullet\" style=\"mso-list: l0\"><![if !supportLists]>"
                          "<span style=\"font-family: Symbol\">\xC2\xB7</span><![endif]><span>a</span><o:p></o:p></p>",
     "ul(li('a'))", "replacing unexpected <p> by <li>\n"},
    {"item keeps its own attributes", "<p class=\"MsoListBullet\" id=\"i\" dir=\"ltr\">a</p>",
     "ul(li[id=\"i\" dir=\"ltr\"]('a'))", "replacing unexpected <p> by <li>\n"},
  });
}

TEST(WordCleanupTest, CodeParagraphsBecomeLinesOfOnePre) {
  // Each code paragraph adds its content and then a line end, so the last line has one too.
  // No-break spaces become plain ones, which turns two of them and a space into an indentation of
  // three. The class matches in any case, and the conversion to pre reports nothing.
  check_word_cases({
    {"three lines", "<p class=\"Code\">a()<o:p></o:p></p><p class=\"code\">&nbsp;&nbsp; b()</p><p class=\"Code\">c</p>",
     "pre('a()' '\n' '   b()' '\n' 'c' '\n')"},
    {"markup in a line stays", "<p class=\"Code\"><b>x</b> <span>y</span></p>", "pre(b('x') ' ' 'y' '\n')"},
    {"a list between starts a new pre",
     "<p class=\"Code\">a</p><p class=\"MsoListBullet\">b</p><p class=\"Code\">c</p>",
     "pre('a' '\n') ul(li('b')) pre('c' '\n')", "replacing unexpected <p> by <li>\n"},
    // The conversion only reaches the paragraph's own text.
    {"no-break spaces after the code stay", "<p class=\"Code\">a&nbsp;b</p><p>c&nbsp;d</p>",
     "pre('a b' '\n') p('c\xC2\xA0" "d')"},
  });
}

TEST(WordCleanupTest, ParagraphsWithoutMarginsBecomeOnePre) {
  // Both margins have to be zero, with or without a unit and in any case. The first paragraph of a
  // run becomes the pre and keeps its id; later ones are moved into it with a line end between, so
  // a and b give 'a' '\n' 'b' with none at the end, unlike the code lines above. The whole run
  // gives one message.
  check_word_cases({
    {"a run", "<p style=\"margin-top: 0in; margin-bottom: 0in\" class=\"MsoNormal\" id=\"r\">a<o:p></o:p></p>"
              "<p style=\"MARGIN-TOP: 0; margin-bottom: 0\"><span>b</span></p><p class=\"MsoNormal\">c</p>",
     "pre[id=\"r\"]('a' '\n' 'b') p('c')", "replacing unexpected <p> by <pre>\n"},
    {"only one margin", "<p style=\"margin-top: 0\">a</p>", "p('a')"},
    {"a run at the end", "<p style=\"margin-top: 0; margin-bottom: 0\">a</p>", "pre('a')",
     "replacing unexpected <p> by <pre>\n"},
  });
}

// ---- Recognition and the options around it ----------------------------------------------

TEST(WordRecognitionTest, APageIsWordsByItsNamespaceOrItsGenerator) {
  const char* generator = "<meta name=\"GENERATOR\" content=\"Microsoft Word 9\">";
  struct Recognition {
    const char* name;
    const char* html;
    const char* head;
    bool expected;
  };
  // The presence of xmlns:o is enough, even with no value, while another office namespace does not
  // count. Without it the generator decides, and its name and content are matched in any case.
  const Recognition cases[] = {
      {"namespace", "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\">", "", true},
      {"namespace without value", "<html xmlns:o>", "", true},
      {"generator", "<html>", generator, true},
      {"generator in any case", "<html>", "<meta name=\"generator\" content=\"MICROSOFT FrontPage 4.0\">", true},
      {"other generator", "<html>", "<meta name=\"generator\" content=\"Mozilla\">", false},
      {"other namespace", "<html xmlns:w=\"urn:schemas-microsoft-com:office:word\">", "", false},
      {"nothing", "<html>", "", false},
  };
  for (const Recognition& c : cases) {
    SCOPED_TRACE(c.name);
    WordRun run;
    // Only the parse runs here: the cleanup takes the namespace off html, and with it the mark
    // that is looked for.
    run.parse_page(c.head, c.html);
    EXPECT_EQ(is_word_2000(run.doc), c.expected);
  }
}

TEST(WordRecognitionTest, AGeneratorAloneStopsTheCleanupAtHtmlUnlessBare) {
  // No namespace is given, so the generator alone marks the page as Word's.
  const char* page = "<meta name=\"generator\" content=\"Microsoft Word 9\">"
                     "<p class=\"MsoNormal\">a<![if gte mso 9]>b<![endif]><span>c</span></p>"
                     "<p><![if gte mso 9]>x<![endif]></p>";
  WordRun plain;
  // The sections are dropped all the same: b is gone, and the second paragraph, emptied by that,
  // is pruned. What stays is the work of the cleanup below html: the class and the span.
  EXPECT_EQ(plain.clean_page(page, "<!-- saved --><html lang=\"en\">"), "p[class=\"MsoNormal\"]('a' span('c'))");
  EXPECT_EQ(plain.messages, "trimming empty <p>\n");
  EXPECT_EQ(plain.doc.root.content->type, node_doctype);  // the comment before html went
  EXPECT_EQ(find_attribute_by_name(*find_html(plain.doc), "lang")->value(), "en");

  WordRun bare;
  // With bare on, the cleanup goes on into html, so its lang, the class and the span go too.
  bare.set(option_bare, 1);
  EXPECT_EQ(bare.clean_page(page, "<html lang=\"en\">"), "p('a' 'c')");
  EXPECT_EQ(find_html(bare.doc)->attributes, nullptr);
}

TEST(WordRecognitionTest, NothingHappensWithoutTheOptionOrOnAnotherPage) {
  const char* page = "<p class=\"MsoNormal\">a<![if gte mso 9]>b<![endif]><span>c</span></p>";
  WordRun off;
  off.set(option_word_2000, 0);
  // The two #9 entries stand where the section markers were in the page: neither they nor the text
  // between them are touched.
  EXPECT_EQ(off.clean_page(page), "p[class=\"MsoNormal\"]('a' #9 'b' #9 span('c'))");
  // Here the option is on, but the page has neither the namespace nor a generator to be recognised
  // by.
  WordRun other;
  EXPECT_EQ(other.clean_page(page, "<html>"), "p[class=\"MsoNormal\"]('a' #9 'b' #9 span('c'))");
}

TEST(WordRecognitionTest, DroppingProprietaryAttributesLeavesTheNamespaceToTheCleanup) {
  WordRun run;
  // If this option took xmlns:o away during the parse, the page would no longer be recognised and
  // the MsoNormal class would stay.
  run.set(option_drop_proprietary_attributes, 1);
  EXPECT_EQ(run.clean_page("<p class=\"MsoNormal\" v:shapes=\"s\">a<o:p></o:p></p>",
                           "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:v=\"v\">"),
            "p('a')");
  EXPECT_EQ(find_html(run.doc)->attributes, nullptr);

  // Without the Word cleanup the namespace is dropped like any other.
  WordRun off;
  // Only the parse follows, so the namespace is already gone before any cleanup could have removed
  // it.
  off.set({{option_drop_proprietary_attributes, 1}, {option_word_2000, 0}});
  off.parse_page("", "<html xmlns:o=\"o\">");
  EXPECT_EQ(find_html(off.doc)->attributes, nullptr);
}

}  // namespace
}  // namespace ordane::clean_testing

// ---- Hand-built trees ------------------------------------------------------------------------

namespace ordane::tree_testing {
namespace {

constexpr int million = 1000000;

// The passes are called directly on a tree whose top is a body, with no html, generator or option,
// so recognition plays no part in these tests.
class WordTreeTest : public TreeTest {
 public:
  // The body is attached while still empty, and the tests append to it afterwards.
  Node* body() {
    Node* node = element(tag_body);
    put({node});
    return node;
  }
  Node* office_paragraph() { return new_tag_node(doc, node_start_tag, "o:p"); }
  // A section keeps its text as a range of offsets in the document's buffer, so the length has to
  // be read before and after the text is added. With 100 bytes already there, "endif" gives start
  // 100 and end 105.
  Node* section(std::string_view text) {
    Node* node = markup(node_section);
    node->start = text_length(*doc.buffer);
    add_string(*doc.buffer, text);
    node->end = text_length(*doc.buffer);
    return node;
  }
  // Under parent, depth elements each the only child of the one before;
  // returns the innermost.
  template <typename Make>
  Node* nest(Node& parent, int depth, Make make) {
    // The loop goes down with the chain, so building it takes no recursion; make gets the level,
    // counted from 0, and can vary the element by it.
    Node* at = &parent;
    for (int level = 0; level < depth; ++level) {
      Node* child = make(level);
      append_child(*at, child);
      at = child;
    }
    return at;
  }
};

TEST_F(WordTreeTest, AMillionNestedSpansGiveWayToTheirText) {
  Node* top = body();
  // The text starts a million levels down and has to end up directly in the body.
  append_child(*nest(*top, million, [this](int) { return element(tag_span); }), text("x"));
  clean_word_2000(doc, doc.root.content);
  EXPECT_EQ(tree(), "body('x')");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(WordTreeTest, AMillionNestedOfficeParagraphsGiveWayToTheirText) {
  Node* top = body();
  append_child(*nest(*top, million, [this](int) { return office_paragraph(); }), text("x"));
  clean_word_2000(doc, doc.root.content);
  EXPECT_EQ(tree(), "body('x')");
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(WordTreeTest, AMillionLevelsAreCleanedAndTheirSectionsDropped) {
  // div, span, o:p and font in turn, a Word list paragraph at the bottom,
  // and in a cell at the top an empty-paragraph conditional at each level.
  Node* cell = element(tag_td);
  append_child(*body(), cell);
  // The last level, 999999, leaves a remainder of 3, so the innermost element is a font inside a
  // complete group of four.
  Node* innermost = nest(*cell, million, [this](int level) {
    Node* node = level % 4 == 0 ? element(tag_div)
                 : level % 4 == 1 ? element(tag_span)
                 : level % 4 == 2 ? office_paragraph()
                                  : element(tag_font);
    add_attribute(doc, *node, "class", "MsoNormal");
    return node;
  });
  // The climb stops before the cell, so each of the million levels gets one pair.
  for (Node* node = innermost; node != cell; node = node->parent) {
    // The endif is put in first, so that the opening marker, prepended after it, ends up in front
    // of it.
    prepend_child(*node, section("endif"));
    prepend_child(*node, section("if !supportEmptyParas"));
  }
  Node* paragraph = element(tag_p, {text("a")});
  add_attribute(doc, *paragraph, "class", "MsoListBullet");
  // Appended after the sections, the paragraph is the last child of the innermost element.
  append_child(*innermost, paragraph);

  drop_word_sections(doc, doc.root.content);
  clean_word_2000(doc, doc.root.content);
  EXPECT_TRUE(check_tree_links(doc.root));
  // Left: the divs, one inside the other, each holding the no-break spaces
  // of its own level and of the three stripped levels below it, then the
  // next div; the innermost holds the list.
  int divs = 0;
  int unlike = 0;
  Node* node = cell->content;
  // The spaces come before the next div, so last leads one level down; the walk ends at the first
  // last child that is not a div.
  for (; tag_is(node, tag_div); node = node->last) {
    ++divs;
    int spaces = 0;
    // No text node with a no-break space was built, so those found here were put in by the passes
    // in place of the conditionals.
    for (const Node* child = node->content; is_text(child); child = child->next)
      if (text_of(*doc.buffer, *child) == "\xC2\xA0") ++spaces;
    // Mismatches are counted and checked once after the loop, so a failure gives one line and not
    // up to 250000. No attributes means that the Word class was purged.
    if (node->attributes || spaces != 4) ++unlike;
  }
  EXPECT_EQ(divs, million / 4);
  EXPECT_EQ(unlike, 0);
  // The list has to be there before shape() follows the pointer.
  ASSERT_TRUE(tag_is(node, tag_ul));
  EXPECT_EQ(shape(*node), "li('a')");
  EXPECT_EQ(reported(), "replacing unexpected <p> by <li>\n");
}

TEST_F(WordTreeTest, AHundredThousandListParagraphsJoinOneList) {
  Node* top = body();
  constexpr int count = 100000;
  for (int i = 0; i < count; ++i) {
    // The empty o:p in each paragraph makes the cleanup work inside every item, besides joining it
    // to the list.
    Node* paragraph = element(tag_p, {text("item"), office_paragraph()});
    add_attribute(doc, *paragraph, "class", "MsoListNumber");
    append_child(*top, paragraph);
  }
  clean_word_2000(doc, doc.root.content);
  ASSERT_TRUE(tag_is(top->content, tag_ol));
  // First and last child are the same node, so all the paragraphs went into a single list.
  EXPECT_EQ(top->content, top->last);
  int items = 0;
  for (const Node* item = top->content->content; item; item = item->next) {
    ++items;
    // A single text with nothing after it shows that the o:p is gone.
    EXPECT_TRUE(is_text(item->content) && !item->content->next);
  }
  EXPECT_EQ(items, count);
  EXPECT_EQ(messages.size(), static_cast<std::size_t>(count));
}

}  // namespace
}  // namespace ordane::tree_testing
