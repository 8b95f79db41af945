// Attribute scanning through read_token: names, values, quotes, server-side
// code, the empty-element ending, and the merging of repeated attributes.
#include <gtest/gtest.h>

#include "tokenizer_test_support.h"

namespace ordane {
namespace {

using testing_tokenizer::Tokenizer;

// Runs a table of tags through the tokenizer and compares the printed tokens and messages with the
// expected text, whole string against whole string. Each row names a setting, which apply turns
// into option calls while the document is being set up. The table runs twice, the second time with
// one byte per read, and both runs must give the same result. A second test skips the tokenizer
// and calls the two value-joining functions directly on attributes it makes itself.
enum AttributeSetting : std::uint8_t {
  setting_none,
  setting_literal,
  setting_join_classes,
  setting_join_styles,
  setting_keep_last,
  setting_keep_first,
  setting_input_xml,
  setting_keep_last_join_classes,
  setting_input_xml_uppercase_attributes,
};

// Changes only the options its setting names, so whatever the caller set earlier stays in force.
// The switch has no default: an enumerator without a case would leave its rows running with the
// options already in place.
void apply(Document& doc, AttributeSetting setting) {
  switch (setting) {
    case setting_none: break;
    case setting_literal: option_set_int(doc, option_literal_attributes, 1); break;
    case setting_join_classes: option_set_int(doc, option_join_classes, 1); break;
    case setting_join_styles: option_set_int(doc, option_join_styles, 1); break;
    // A value of 1 keeps the last of the repeated attributes and 0 the first: id=a id=b id=c
    // leaves id="c" here, while id=a id=b leaves id="a" with 0.
    case setting_keep_last: option_set_int(doc, option_repeated_attributes, 1); break;
    case setting_keep_first: option_set_int(doc, option_repeated_attributes, 0); break;
    case setting_input_xml: option_set_int(doc, option_input_xml, 1); break;
    // With XML input alone, a and A are two attributes. Once names are put in capitals as well,
    // a="1" and A="2" count as repeats and leave A="2".
    case setting_input_xml_uppercase_attributes:
      option_set_int(doc, option_input_xml, 1);
      option_set_int(doc, option_uppercase_attributes, 1);
      break;
    // Joining and dropping meet in this pair. For class=a class=b class, the first two are joined
    // to "a b", then the last one, which has no value, replaces them, and the message reports "a
    // b" as dropped.
    case setting_keep_last_join_classes:
      option_set_int(doc, option_repeated_attributes, 1);
      option_set_int(doc, option_join_classes, 1);
      break;
  }
}

struct AttributeCase {
  const char* name;
  const char* input;
  // One line per token: line:column of its start, kind, name, then the attributes in brackets. An
  // attribute without a value prints as its bare name. A single-quote delimiter shows up before
  // the printed value, so id='y' becomes [id='"y"], while href="x" and title=z print without one.
  const char* tokens;
  // Messages in the order they are raised; an empty string demands that there be none. Input that
  // ends inside a value is reported where it ends, as 1:8 after seven bytes.
  const char* messages;
  AttributeSetting setting = setting_none;
};

// Rows on repeats fix the order as well as the survivor. With a=1 b=1, eight bare names, then b=2
// a=2 b=3, keep-last leaves a="2" and b="3" at the end, where their last copies stood, while
// keep-first leaves a and b in front. Messages are grouped by name, a before b, although b repeats
// first. In the guessed-quote row eleven newlines precede the closing marks, which is why the text
// x is expected at 12:4.
const AttributeCase attribute_cases[] = {
    {"quotes and delimiters", "<a href=\"x\" id='y' title=z>", "1:1 start a [href=\"x\"] [id='\"y\"] [title=\"z\"]\n",
     ""},
    {"attribute without value", "<td nowrap>", "1:1 start td [nowrap]\n", ""},
    {"white space around the equals sign", "<td width = 5 >", "1:1 start td [width=\"5\"]\n", ""},
    {"references in values", "<a title=\"&amp;&lt;\">", "1:1 start a [title=\"&<\"]\n", ""},
    {"values of other attributes lose edge white", "<p class=\" a  b \">", "1:1 start p [class=\"a b\"]\n", ""},
    {"alt keeps its edge white", "<img alt=\" a \">", "1:1 start img [alt=\" a \"]\n", ""},
    {"literal attributes keep white as read", "<p class=\" a\n b \">", "1:1 start p [class=\" a\\n b \"]\n", "",
     setting_literal},
    {"empty quoted value has no value", "<p class=\"\">", "1:1 start p [class]\n", ""},
    {"backslash before a newline", "<p onclick=\"a\\\nb\">", "1:1 start p [onclick=\"a\\nb\"]\n", "",
     setting_literal},
    {"newline in a URI is dropped", "<a href=\"a\nb\">", "1:1 start a [href=\"ab\"]\n",
     "1:1 Warning: <a> discarding newline in URI reference\n"},

    {"unquoted value ended by a less-than sign", "<a href=x<b>", "1:1 start a [href=\"x\"]\n1:10 start b\n",
     "1:1 Warning: <a> missing '>' for end of tag\n"},
    {"less-than among the names", "<p a <b>", "1:1 start p [a]\n1:6 start b\n",
     "1:1 Warning: <p> missing '>' for end of tag\n"},
    {"slash before the end makes an empty element", "<br clear=all/>", "1:1 empty br [clear=\"all\"]\n", ""},
    {"slash of a URI value stays", "<a href=http://x/>", "1:1 start a [href=\"http://x/\"]\n", ""},
    {"quote inside an unquoted value", "<a title=x\"y>", "1:1 start a [title=\"x\\\"y\"]\n",
     "1:1 Warning: <a> unexpected or duplicate quote mark\n"},
    {"quote ending an unquoted value", "<a title=x\">", "1:1 start a [title=\"x\\\"\"]\n",
     "1:1 Warning: <a> unexpected or duplicate quote mark\n"},
    {"quote right after a name with a space", "<p title \"x\">", "1:1 start p [title=\"x\\\"\"]\n",
     "1:1 Warning: <p> unexpected or duplicate quote mark\n"},
    {"hyphen before a quote", "<p title-\"x\">", "1:1 start p [title=\"x\\\"\"]\n",
     "1:1 Warning: <p> unexpected or duplicate quote mark\n"},
    {"stray equals sign", "<p =x>", "1:1 start p [x]\n", "1:1 Warning: <p> unexpected '=', expected attribute name\n"},
    {"stray quote", "<p \"x\">", "1:1 start p\n",
     "1:1 Warning: <p> unexpected or duplicate quote mark\n"
     "1:1 Warning: <p> attribute with missing trailing quote mark\n"},
    {"name starting with a digit, no value", "<p 1x>", "1:1 start p\n",
     "1:1 Warning: <p> attribute \"1x\" lacks value\n"},
    {"invalid name with a value", "<p a@b=1>", "1:1 start p\n",
     "1:1 Warning: <p> attribute name \"a@b\" (value=\"1\") is invalid\n"},
    {"XML input takes XML names", "<p a\xC3\xA9=1/>", "1:1 empty p [a\xC3\xA9=\"1\"]\n", "", setting_input_xml},
    {"end of input in a value", "<p a=\"x", "1:1 start p [a=\"x\"]\n",
     "1:8 Warning: <p> end of file while parsing attributes\n"},
    {"end of input after a name", "<p a ", "1:1 start p [a]\n", ""},
    {"end of input where a name would start", "<p a=1 ", "1:1 start p [a=\"1\"]\n", ""},
    {"missing closing quote is guessed", "<p title=\"a\n\n\n\n\n\n\n\n\n\n\n>\">x",
     "1:1 start p [title=\"a >\"]\n12:4 text \"x\"\n", "1:1 Error: missing quote mark for attribute value\n"},
    {"scripts may hold many angle brackets", "<p onclick=\"<\n<\n<\n<\n<\n<\n>\n>\n>\n>\n>\">",
     "1:1 start p [onclick=\"< < < < < < > > > > >\"]\n", ""},

    {"asp among the attributes", "<img <%= x %> src=a>", "1:1 start img [asp \"= x \"] [src=\"a\"]\n", ""},
    {"php among the attributes", "<img <?php echo 1 ?>>", "1:1 start img [php \"php echo 1 \"]\n", ""},
    {"server-side value", "<a href=<%= url %>>", "1:1 start a [href=\"<%= url %>\"]\n", ""},
    {"server-side value with a double-quoted run", "<a href=<?=\"a b\"?>>",
     "1:1 start a [href='\"<?=\\\"a b\\\"?>\"]\n", ""},
    {"value starting with less-than ends at white space", "<a title=<b c>", "1:1 start a [title=\"<b\"] [c]\n", ""},
    {"server-side value cut off by greater-than in quotes", "<a href=<%=\"a>", "1:1 start a [href=0\"<%=\\\"a\"]\n",
     "1:1 Warning: <a> missing '>' for end of tag\n"},

    {"repeated attribute keeps the first", "<p id=a id=b>", "1:1 start p [id=\"a\"]\n",
     "1:1 Warning: <p> dropping value \"b\" for repeated attribute \"id\"\n", setting_keep_first},
    {"keep-last keeps only the last of three", "<p id=a id=b id=c>", "1:1 start p [id=\"c\"]\n",
     "1:1 Warning: <p> dropping value \"a\" for repeated attribute \"id\"\n"
     "1:1 Warning: <p> dropping value \"b\" for repeated attribute \"id\"\n",
     setting_keep_last},
    {"three classes joined", "<p class=a class=b class=c>", "1:1 start p [class=\"a b c\"]\n",
     "1:1 Warning: <p> joining values of repeated attribute \"class\"\n"
     "1:1 Warning: <p> joining values of repeated attribute \"class\"\n",
     setting_join_classes},
    {"styles joined", "<p style=\"a:1\" style=\"b:2\">", "1:1 start p [style=\"a:1; b:2\"]\n",
     "1:1 Warning: <p> joining values of repeated attribute \"style\"\n", setting_join_styles},
    {"unknown attributes repeat by their names", "<p foo=1 foo=2>", "1:1 start p [foo=\"2\"]\n",
     "1:1 Warning: <p> dropping value \"1\" for repeated attribute \"foo\"\n"},
    {"repeats in XML input", "<p a=\"1\" a=\"2\" A=\"3\">", "1:1 start p [a=\"2\"] [A=\"3\"]\n",
     "1:1 Warning: <p> dropping value \"1\" for repeated attribute \"a\"\n", setting_input_xml},
    {"names written in capitals repeat without case", "<p a=\"1\" A=\"2\">", "1:1 start p [A=\"2\"]\n",
     "1:1 Warning: <p> dropping value \"1\" for repeated attribute \"a\"\n", setting_input_xml_uppercase_attributes},
    {"many attributes keep the order of the reports", "<p a=1 b=1 c d e f g h i j b=2 a=2 b=3>",
     "1:1 start p [c] [d] [e] [f] [g] [h] [i] [j] [a=\"2\"] [b=\"3\"]\n",
     "1:1 Warning: <p> dropping value \"1\" for repeated attribute \"a\"\n"
     "1:1 Warning: <p> dropping value \"1\" for repeated attribute \"b\"\n"
     "1:1 Warning: <p> dropping value \"2\" for repeated attribute \"b\"\n"},
    {"many attributes, keep-first", "<p a=1 b=1 c d e f g h i j b=2 a=2 b=3>",
     "1:1 start p [a=\"1\"] [b=\"1\"] [c] [d] [e] [f] [g] [h] [i] [j]\n",
     "1:1 Warning: <p> dropping value \"2\" for repeated attribute \"a\"\n"
     "1:1 Warning: <p> dropping value \"2\" for repeated attribute \"b\"\n"
     "1:1 Warning: <p> dropping value \"3\" for repeated attribute \"b\"\n",
     setting_keep_first},
    {"keep-last after a joined class", "<p class=a class=b class>", "1:1 start p [class]\n",
     "1:1 Warning: <p> joining values of repeated attribute \"class\"\n"
     "1:1 Warning: <p> dropping value \"a b\" for repeated attribute \"class\"\n",
     setting_keep_last_join_classes},
};

TEST(TokenizerAttributes, Cases) {
  // One byte per read puts a read boundary between neighbouring bytes, so multi-byte characters
  // and endings such as a slash before a greater-than sign arrive split. The expected text does
  // not change.
  for (const bool trickle : {false, true}) {
    for (const AttributeCase& c : attribute_cases) {
      Tokenizer tokenizer(c.input, trickle, [&](Document& doc) {
        // Both joining options go off before apply runs, so repeated class or style values are
        // joined only in rows whose setting asks for it. The reverse order would undo
        // setting_join_classes and setting_join_styles.
        option_set_int(doc, option_join_classes, 0);
        option_set_int(doc, option_join_styles, 0);
        apply(doc, c.setting);
      });
      const std::string name = std::string(c.name) + (trickle ? " (one byte per read)" : "");
      EXPECT_EQ(tokenizer.all(mode_mixed_content), c.tokens) << name;
      EXPECT_EQ(tokenizer.messages, c.messages) << name;
    }
  }
}

// Fixes the separators. A class that has a value gets one space; a style depends on how the first
// value ends: "a" gains a semicolon and a space, "a;" only the space, and "p {x}" turns the later
// value into a braced block, "p {x} { b }".
TEST(TokenizerAttributes, JoiningValues) {
  struct JoinCase {
    // An absent value differs from an empty one: for a class, nullopt gives "b", but an empty
    // string still gets the separator and gives " b". For a style both give "b".
    std::optional<std::string> first;
    const char* later;
    const char* joined_class;
    const char* joined_style;
  };
  const JoinCase cases[] = {
      {"a", "b", "a b", "a; b"},
      {"a;", "b", "a; b", "a; b"},
      {"p {x}", "b", "p {x} b", "p {x} { b }"},
      {"", "b", " b", "b"},
      {std::nullopt, "b", "b", "b"},
  };
  const auto owner = document_create();
  Document& doc = *owner;
  for (const JoinCase& c : cases) {
    // A fresh attribute for each call, because joining writes its result back into the attribute;
    // reusing one would feed the class result into the style check.
    Attribute& klass = *make_attribute(doc, "class", c.first, '"');
    join_class_values(doc, klass, c.later);
    EXPECT_EQ(klass.value(), c.joined_class);
    Attribute& style = *make_attribute(doc, "style", c.first, '"');
    // The later value comes before the attribute here, the reverse of join_class_values.
    join_style_values(doc, c.later, style);
    EXPECT_EQ(style.value(), c.joined_style);
  }
}

}  // namespace
}  // namespace ordane
