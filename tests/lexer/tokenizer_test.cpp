// read_token over whole texts: the token stream (kind, position, name,
// attributes, text) and the messages, for every token kind and repair.
#include <gtest/gtest.h>

#include "tokenizer_test_support.h"

namespace ordane {
namespace {

using testing_tokenizer::Tokenizer;

// The single option in which a row departs from the defaults. A row that needs another option gets
// a new value here and a matching case in apply.
enum TokenSetting : std::uint8_t {
  setting_none,
  setting_keep_bad_comments,
  setting_xml_procins,
  setting_input_xml,
  setting_clean,
};

// Runs inside the Tokenizer constructor, after the document is prepared and before any input is
// read, so the whole text is tokenized under the setting.
void apply(Document& doc, TokenSetting setting) {
  switch (setting) {
    case setting_none: break;
    // The one setting that turns an option off. Repairing comments is the default, as the rows
    // show: a doubled hyphen between a and b is stored as "a==b" by default and as "a-=b" with
    // this setting.
    case setting_keep_bad_comments: option_set_int(doc, option_fix_bad_comments, 0); break;
    case setting_xml_procins: option_set_int(doc, option_assume_xml_procins, 1); break;
    case setting_input_xml: option_set_int(doc, option_input_xml, 1); break;
    case setting_clean: option_set_int(doc, option_clean, 1); break;
  }
}

// One row of the token stream table: a whole input, read to its end in a single mode, with
// everything it must yield.
struct TokenCase {
  const char* name;
  // Non-ASCII bytes are written as hex escapes, and a literal is split after such an escape when a
  // hex digit follows. Otherwise the b after the no-break space would be taken as part of the
  // escape.
  const char* input;
  // Used for every read of the row, where a parser could change mode between tokens. Rows with the
  // same input can therefore differ by mode alone.
  LexMode mode;
  // The last "end" is not included, so an empty string means that the first read already returned
  // nothing. A text that had white space dropped is placed after the last dropped character: "a",
  // a tab and "b" is reported at 1:9, the column of b once the tab has been expanded. A comment
  // that directly follows text is placed behind its opening characters: after x in column 1 and an
  // opener in columns 2 to 5, it is at 1:6.
  const char* tokens;    // describe_token lines
  // Holds the messages of the whole row in the order they were raised, which need not be the order
  // of their positions. For the XML declaration with an open quote, the message at 1:31 comes
  // before the one at 1:1.
  const char* messages;  // "line:column Level: text" lines
  // Defaulted so that rows for the standard options can leave it out. It must stay the last member
  // for that to work.
  TokenSetting setting = setting_none;
};

// Several groups pair a finished construct with the same construct cut off by the end of input,
// because the outcomes differ. Cut-off comments, sections and instructions keep their text as a
// token of their kind, while an unclosed declaration, doctype or end tag with further content has
// its text read again. For a row "y", an unclosed declaration and "b", everything becomes one text
// starting at 1:1, and the warning points at the declaration in column 2.
const TokenCase token_cases[] = {
    // Text and white space.
    {"plain text", "hello world", mode_mixed_content, "1:1 text \"hello world\"\n", ""},
    {"white runs collapse to one space", "a \t\n  b", mode_mixed_content, "2:3 text \"a b\"\n", ""},
    {"a tab becomes spaces that collapse", "a\tb", mode_mixed_content, "1:9 text \"a b\"\n", ""},
    {"leading white dropped in mode 0", "  \n x", mode_ignore_whitespace, "2:2 text \"x\"\n", ""},
    {"long white runs collapse or drop alike", "  \n   \n\n x  \n \n  y \t \n z  \n<b>", mode_ignore_whitespace,
     "8:1 text \"x y z \"\n8:1 start b\n", ""},
    {"leading white kept in mixed mode", "  x", mode_mixed_content, "1:3 text \" x\"\n", ""},
    {"preformatted keeps white", "a  \n b", mode_preformatted, "1:1 text \"a  \\n b\"\n", ""},
    {"preformatted nbsp is a space", "a\xC2\xA0" "b", mode_preformatted, "1:1 text \"a b\"\n", ""},
    {"preformatted nbsp in a comment or section is a space too", "<!--a\xC2\xA0" "b--><![CDATA[c\xC2\xA0" "d]]>",
     mode_preformatted, "1:1 comment \"a b\"\n1:11 cdata \"c d\"\n", ""},
    {"nbsp elsewhere stays", "a\xC2\xA0" "b", mode_mixed_content, "1:1 text \"a\xC2\xA0" "b\"\n", ""},
    {"last text loses one trailing space", "a ", mode_mixed_content, "1:1 text \"a\"\n", ""},
    {"last text in pre loses one too", "a  ", mode_preformatted, "1:1 text \"a \"\n", ""},
    {"references resolve in text", "a&amp;b&lt;", mode_mixed_content, "1:1 text \"a&b<\"\n", ""},
    {"reference without semicolon", "x&lt y", mode_mixed_content, "1:2 text \"x< y\"\n",
     "1:2 Warning: entity \"&lt\" doesn't end in ';'\n"},
    {"no references in ignore-markup mode", "a&amp;<b>", mode_ignore_markup, "1:1 text \"a&amp;<b>\"\n", ""},
    {"only end tags are markup in ignore-markup mode", "x<b>y</b>", mode_ignore_markup,
     "1:1 text \"x<b>y\"\n1:6 end b\n", ""},

    // Less-than signs that start no tag.
    {"lone less-than sign at the end keeps the text", "abc <", mode_mixed_content, "1:1 text \"abc <\"\n", ""},
    {"less-than slash at the end keeps the text", "abc </", mode_mixed_content, "1:1 text \"abc </\"\n", ""},
    {"less-than before a digit is text", "1 <2", mode_mixed_content, "1:1 text \"1 <2\"\n", ""},
    {"less-than slash before a digit is text", "a</1>", mode_mixed_content, "1:1 text \"a</1>\"\n", ""},
    {"two less-than signs make text", "<<b>x", mode_mixed_content, "1:1 text \"<<b>x\"\n", ""},
    {"less-than before a reference", "<&lt;", mode_mixed_content, "1:1 text \"<<\"\n", ""},

    // Start and end tags.
    {"start and end tags", "<p>a</p>", mode_mixed_content, "1:1 start p\n1:4 text \"a\"\n1:5 end p\n", ""},
    {"names are lower-cased", "<P CLASS=x></P>", mode_mixed_content, "1:1 start p [class=\"x\"]\n1:12 end p\n", ""},
    // Names read in place end only where reading one character at a time
    // ends them: not at a control character the input drops, nor at a
    // capital, which is lower-cased.
    {"names go on past a dropped control character", "<di\x01v cl\x01" "ass=x></d\x01iv>", mode_mixed_content,
     "1:1 start div [class=\"x\"]\n1:14 end div\n", ""},
    {"names in mixed case", "<dIv clAss=x DATA-x=1 id=Y></dIV>", mode_mixed_content,
     "1:1 start div [class=\"x\"] [data-x=\"1\"] [id=\"Y\"]\n1:28 end div\n", ""},
    {"names end at line ends and tabs", "<p\nclass=x\tid=y\r\nlang=z>a</p\n>", mode_mixed_content,
     "1:1 start p [class=\"x\"] [id=\"y\"] [lang=\"z\"]\n3:8 text \"a\"\n3:9 end p\n", ""},
    {"text before a tag comes first", "ab<b>", mode_mixed_content, "1:1 text \"ab\"\n1:3 start b\n", ""},
    {"end tag attributes are dropped", "</p class=x>y", mode_mixed_content, "1:1 end p\n1:13 text \"y\"\n", ""},
    {"end tag cut off by the end of input", "x</p", mode_mixed_content, "1:1 text \"x\"\n", ""},
    {"end tag the input ends inside ends at its name", "x</p a<b &amp;\nc", mode_mixed_content,
     "1:1 text \"x\"\n1:2 end p\n1:5 text \" a<b & c\"\n", "1:2 Warning: </p> missing '>' for end of tag\n"},
    {"end tag cut off after white space", "x</p \n", mode_mixed_content, "1:1 text \"x\"\n", ""},
    {"newline after a start tag is dropped", "<p>\nx", mode_mixed_content, "1:1 start p\n2:1 text \"x\"\n", ""},
    {"newline after a start tag kept in pre", "<b>\nx", mode_preformatted, "1:1 start b\n1:4 text \"\\nx\"\n",
     ""},
    {"newline after br is dropped even in pre", "<br>\nx", mode_preformatted, "1:1 start br\n2:1 text \"x\"\n",
     ""},
    {"newline after an empty element stays", "<img>\nx", mode_mixed_content, "1:1 start img\n1:6 text \" x\"\n",
     ""},
    {"the character that ends a name is used up", "<p<b>x", mode_mixed_content,
     "1:1 start p [b]\n1:6 text \"x\"\n", ""},
    {"a quote right after the name goes silently", "<p\"x>", mode_mixed_content, "1:1 start p [x]\n", ""},
    {"an equals sign right after the name goes silently", "<p=x>", mode_mixed_content, "1:1 start p [x]\n", ""},
    {"empty-element ending", "<br/>", mode_mixed_content, "1:1 empty br\n", ""},
    {"unknown element", "<blah x=1>", mode_mixed_content, "1:1 start blah (unknown) [x=\"1\"]\n",
     "1:1 Error: <blah> is not recognized!\n"},
    {"proprietary element", "<blink>", mode_mixed_content, "1:1 start blink\n",
     "1:1 Warning: <blink> is not approved by W3C\n"},
    {"nobr with clean is not reported", "<nobr>", mode_mixed_content, "1:1 start nobr\n", "", setting_clean},
    {"XML input keeps case", "<Foo Bar='1'/>", mode_mixed_content, "1:1 empty Foo [Bar='\"1\"]\n", "",
     setting_input_xml},

    // Comments.
    {"comment", "<!-- hi -->x", mode_mixed_content, "1:1 comment \" hi \"\n1:12 text \"x\"\n", ""},
    {"comment followed by a newline", "<!--a-->\nx", mode_mixed_content,
     "1:1 comment \"a\" linebreak\n2:1 text \"x\"\n", ""},
    {"text before a comment", "x<!--a-->", mode_mixed_content, "1:1 text \"x\"\n1:6 comment \"a\"\n", ""},
    {"empty comment", "<!---->", mode_mixed_content, "1:1 comment \"\"\n", ""},
    {"hyphens inside a comment", "<!--a--b-->", mode_mixed_content, "1:6 comment \"a-=b\"\n",
     "1:6 Warning: adjacent hyphens within comment\n", setting_keep_bad_comments},
    {"hyphens inside a comment, fixed", "<!--a--b-->", mode_mixed_content, "1:6 comment \"a==b\"\n",
     "1:6 Warning: adjacent hyphens within comment\n"},
    {"three hyphens end a comment", "<!--a--->", mode_mixed_content, "1:6 comment \"a-\"\n",
     "1:6 Warning: adjacent hyphens within comment\n", setting_keep_bad_comments},
    {"three hyphens end a comment, fixed", "<!--a--->", mode_mixed_content, "1:6 comment \"a=\"\n",
     "1:6 Warning: adjacent hyphens within comment\n"},
    {"one warning per comment", "<!--a--b--c-->", mode_mixed_content, "1:6 comment \"a-=b-=c\"\n",
     "1:6 Warning: adjacent hyphens within comment\n", setting_keep_bad_comments},
    {"comment cut off by the end of input", "<!--abc", mode_mixed_content, "1:1 comment \"abc\"\n",
     "1:1 Warning: adjacent hyphens within comment\n"},
    {"less-than, exclamation, one hyphen", "<!-x>y", mode_mixed_content, "1:1 text \"y\"\n",
     "1:1 Warning: adjacent hyphens within comment\n"},
    {"other declarations are dropped", "<!ELEMENT x>y", mode_mixed_content, "1:1 text \"y\"\n", ""},
    {"an empty declaration is dropped alone", "<!>y", mode_mixed_content, "1:1 text \"y\"\n", ""},
    {"declaration the input ends inside is text", "y<!x <b", mode_mixed_content, "1:1 text \"y<!x <b\"\n",
     "1:2 Warning: '<!' not closed before the end of the file, the text it took is read again\n"},

    // Document types.
    {"doctype", "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">",
     mode_ignore_whitespace,
     "1:1 doctype html [PUBLIC=\"-//W3C//DTD HTML 4.01//EN\"] [SYSTEM=\"http://www.w3.org/TR/html4/strict.dtd\"]\n",
     ""},
    {"doctype with SYSTEM keyword", "<!doctype svg SYSTEM 'x.dtd'>", mode_ignore_whitespace,
     "1:1 doctype svg [SYSTEM='\"x.dtd\"]\n", ""},
    {"doctype with an internal subset", "<!DOCTYPE doc [<!ENTITY a \"b\">]>", mode_ignore_whitespace,
     "1:1 doctype doc subset \"<!ENTITY a \\\"b\\\">\"\n", ""},
    {"doctype without a root name ends the call", "<!DOCTYPE>x", mode_ignore_whitespace, "",
     "1:1 Warning: discarding malformed <!DOCTYPE>\n"},
    {"doctype with a bad root name is dropped", "<!DOCTYPE 1x>", mode_ignore_whitespace, "",
     "1:1 Warning: discarding malformed <!DOCTYPE>\n"},
    {"doctype keyword at the end of input is text", "x<!DOCTYPE ", mode_ignore_whitespace, "1:1 text \"x\"\n",
     "1:12 Warning: <!DOCTYPE> not closed before the end of the file, the text it took is read again\n"},
    {"doctype cut off by the end of input is text", "<!DOCTYPE html", mode_ignore_whitespace, "",
     "1:1 Warning: <!DOCTYPE> not closed before the end of the file, the text it took is read again\n"},
    {"doctype with a quote left open ends at its first greater-than", "<!DOCTYPE a \"b>c", mode_ignore_whitespace, "",
     "1:1 Warning: discarding malformed <!DOCTYPE>\n"
     "1:1 Warning: <!DOCTYPE> not closed before the end of the file, the text it took is read again\n"},

    // Processing instructions and the XML declaration.
    {"processing instruction", "<?foo bar?>", mode_mixed_content, "1:1 pi foo \" bar\" closed\n", ""},
    {"processing instruction with only a target", "<?foo?>", mode_mixed_content, "1:1 pi foo \"\" closed\n", ""},
    {"unclosed instruction ends at greater-than", "<?foo a>b?>", mode_mixed_content,
     "1:1 pi foo \" a\"\n1:9 text \"b?>\"\n", ""},
    {"XML instruction ends at question mark and greater-than", "<?foo a>b?>", mode_mixed_content,
     "1:1 pi foo \" a>b\" closed\n", "", setting_xml_procins},
    {"XML instruction ending in two question marks", "<?foo a?\?>x", mode_mixed_content,
     "1:1 pi foo \" a?\" closed\n1:11 text \"x\"\n", "", setting_xml_procins},
    {"XML instruction cut off after a question mark", "<?foo ?", mode_mixed_content, "1:1 pi foo \" ?\"\n",
     "1:1 Warning: unexpected end of file \n", setting_xml_procins},
    {"instruction cut off by the end of input", "x<?foo bar", mode_mixed_content,
     "1:1 text \"x\"\n1:4 pi foo \" bar\"\n", "1:4 Warning: unexpected end of file \n"},
    {"XML declaration", "<?xml version=\"1.0\" encoding='UTF-8'?>", mode_mixed_content,
     "1:1 xmldecl [version=\"1.0\"] [encoding='\"utf-8\"]\n", ""},
    {"XML declaration with a space before the end", "<?xml version=\"1.0\" ?>x", mode_mixed_content,
     "1:1 xmldecl [version=\"1.0\"]\n1:23 text \"x\"\n", ""},
    {"XML declaration cut off by the end of input", "<?xml version='1.0'", mode_mixed_content,
     "1:1 xmldecl [version='\"1.0\"]\n", "1:1 Warning: unexpected end of file XML declaration\n"},
    {"XML declaration with an open quote ends at its first greater-than", "<?xml version='1.0' a=\"b>x<b>y",
     mode_mixed_content, "1:1 xmldecl [version='\"1.0\"]\n1:26 text \"x\"\n1:27 start b\n1:30 text \"y\"\n",
     "1:31 Warning: XML declaration end of file while parsing attributes\n"
     "1:1 Warning: XML declaration not closed before the end of the file, the text it took is read again\n"},
    {"php block", "<?php echo 1; ?>", mode_mixed_content, "1:1 php \"php echo 1; \"\n", ""},

    // Sections and server-side blocks.
    {"CDATA section", "<![CDATA[a<b]]>", mode_mixed_content, "1:1 cdata \"a<b\"\n", ""},
    {"CDATA keeps brackets that end nothing", "<![CDATA[a]]b]]>", mode_mixed_content, "1:1 cdata \"a]]b\"\n", ""},
    {"CDATA of one bracket", "<![CDATA[]]]>", mode_mixed_content, "1:1 cdata \"]\"\n", ""},
    {"marked section", "<![if !IE]>", mode_mixed_content, "1:1 section \"if !IE\"\n", ""},
    {"marked section keeps inner brackets", "<![if a[0] ]>", mode_mixed_content, "1:1 section \"if a[0] \"\n",
     ""},
    {"asp block", "<% x %%>y", mode_mixed_content, "1:1 asp \" x %\"\n1:9 text \"y\"\n", ""},
    {"jste block", "<# x #>", mode_mixed_content, "1:1 jste \" x \"\n", ""},
    {"unfinished CDATA keeps its text", "a<![CDATA[b", mode_mixed_content, "1:1 text \"a\"\n1:5 cdata \"b\"\n",
     "1:5 Warning: unexpected end of file \n"},
    {"unfinished php keeps its text", "<?php x ?", mode_mixed_content, "1:1 php \"php x ?\"\n",
     "1:1 Warning: unexpected end of file \n"},
    {"unfinished asp keeps its text", "<%x%", mode_mixed_content, "1:1 asp \"x%\"\n",
     "1:1 Warning: unexpected end of file \n"},
};

TEST(Tokenizer, TokenStreams) {
  // The second pass delivers one byte per read, so constructs of several characters are split
  // between reads everywhere. Tokens, positions and messages must not change.
  for (const bool trickle : {false, true}) {
    for (const TokenCase& c : token_cases) {
      // A fresh document for each row keeps options, pending tokens and messages from leaking into
      // the next one. The callback captures the row by reference, which is sound because the
      // constructor calls it before returning.
      Tokenizer tokenizer(c.input, trickle, [&](Document& doc) { apply(doc, c.setting); });
      const std::string name = std::string(c.name) + (trickle ? " (one byte per read)" : "");
      // Must come before the check of the messages, since they are collected while the tokens are
      // being read.
      EXPECT_EQ(tokenizer.all(c.mode), c.tokens) << name;
      EXPECT_EQ(tokenizer.messages, c.messages) << name;
    }
  }
}

// Which declared document types are HTML5's, and what the html5 option then
// makes of the document: read with the vocabulary (auto and yes) or not (no,
// and auto for any other document type).
TEST(Tokenizer, Html5DocumentTypeUnderEachMode) {
  // The rows vary one thing at a time: letter case and spacing, the keyword, the identifier, an
  // internal subset and the root name. The last row is one letter short of html, which shows that
  // the name must match in full.
  const struct {
    const char* input;
    // What the tokenizer must conclude from the declaration alone, whichever mode is set.
    bool html5_doctype;
  } cases[] = {
      {"<!DOCTYPE html>", true},
      {"<!doctype HTML>", true},
      {"<!DoCtYpE   hTmL  >", true},
      {"<!DOCTYPE html SYSTEM \"about:legacy-compat\">", true},
      {"<!DOCTYPE html system 'about:legacy-compat'>", true},
      {"<!DOCTYPE html SYSTEM \"about:other\">", false},
      {"<!DOCTYPE html PUBLIC \"\">", false},
      {"<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">", false},
      {"<!DOCTYPE html [<!ENTITY a \"b\">]>", false},
      {"<!DOCTYPE htm>", false},
  };
  for (const auto& c : cases) {
    // Each declaration is read under all three modes, so the 10 rows give 30 documents.
    for (const Html5Mode mode : {html5_no, html5_yes, html5_auto}) {
      // The mode is set before any input is read, because the result of auto depends on the
      // doctype that is about to come.
      Tokenizer tokenizer(c.input, false, [&](Document& doc) { begin_html5_versions(doc, mode); });
      // The tokens themselves are not checked here. Reading to the end makes the tokenizer process
      // the doctype and update the version state.
      tokenizer.all(mode_ignore_whitespace);
      const VersionState& versions = tokenizer.doc.versions;
      // With yes the vocabulary is on even for the root name htm, and with no it is off even for a
      // plain html doctype. Auto is the one mode in which the declaration decides.
      const bool on = mode == html5_yes || (mode == html5_auto && c.html5_doctype);
      const std::string name = std::string(c.input) + " with html5 " + std::to_string(mode);
      // The recognition is recorded under each mode, including no, where it has no further effect
      // on the vocabulary.
      EXPECT_EQ(versions.html5_doctype, c.html5_doctype) << name;
      EXPECT_EQ(html5_vocabulary(tokenizer.doc), on) << name;
      // The version bit has to follow the vocabulary: a document read without it must not count
      // HTML5 among its possible versions.
      EXPECT_EQ((versions.versions_seen & version_html5) != 0, on) << name;
      // Rows with another doctype are left out, because doctype_version may then name some other
      // version, as it does for HTML 4.01.
      if (c.html5_doctype) {
        // When the mode is no, a recognized HTML5 doctype leaves the version at 0, so it is not
        // mistaken for a declared older version either.
        EXPECT_EQ(versions.doctype_version, on ? std::uint32_t{version_html5} : 0u) << name;
      }
    }
  }
}

}  // namespace
}  // namespace ordane

namespace ordane {
namespace {

// Every node a token carries must address bytes the buffer holds.
bool ranges_are_inside(const Document& doc, const Node& node) {
  // Measured at the time of the call, since the buffer grows as tokens are read. A token has to be
  // checked before it is freed, not after the loop.
  const std::uint32_t size = text_length(*doc.buffer);
  // Ranges are half open. Equal start and end is a valid empty text, as for an empty comment, and
  // an end equal to the size is valid for a token that closes the buffer.
  if (node.start > node.end || node.end > size) return false;
  // Server-side blocks inside a tag hang on its attributes as nodes with ranges of their own,
  // which the tag's own range says nothing about. Either pointer may be null.
  for (const Attribute* a = node.attributes; a; a = a->next) {
    if (a->asp() && (a->asp()->start > a->asp()->end || a->asp()->end > size)) return false;
    if (a->php() && (a->php()->start > a->php()->end || a->php()->end > size)) return false;
  }
  // Children are checked by recursion; a doctype, for instance, keeps its internal subset as a
  // child node.
  for (const Node* child = node.content; child; child = child->next)
    if (!ranges_are_inside(doc, *child)) return false;
  return true;
}

// Texts made of the characters markup is made of, in every mode: the
// tokenizer ends, and every token it returns addresses valid text.
TEST(Tokenizer, ArbitraryMarkupTerminatesWithValidTokens) {
  // Characters written twice are drawn more often, which raises the chance of openers and closers.
  // The last two bytes form one UTF-8 character but are drawn separately, so inputs also contain
  // broken sequences.
  static constexpr std::string_view alphabet = "<<>>//!!--??%#[]]&;=\"' \n\tabcAB\\xmlCDATA\xC3\xA9";
  // A fixed seed gives the same 3000 inputs on each run, so a failing input can be reproduced.
  std::uint32_t seed = 7;
  for (int round = 0; round < 3000; ++round) {
    std::string input;
    // Lengths cycle from 1 to 60: round 59 gives 60 characters and round 60 gives 1 again.
    const int length = 1 + round % 60;
    for (int i = 0; i < length; ++i) {
      // Unsigned arithmetic wraps at 32 bits, which this kind of generator relies on.
      seed = seed * 1103515245 + 12345;
      // The upper bits are used because the low bits of a linear congruential generator repeat
      // after short periods.
      input += alphabet[(seed >> 16) % alphabet.size()];
    }
    // Relies on the modes having the values 0 to 4. A mode added to the enumeration is reached
    // only if the divisor grows with it.
    const LexMode mode = static_cast<LexMode>(round % 5);
    // Odd rounds read one byte at a time. As 2 and 5 share no factor, each mode meets both kinds
    // of source, and within 30 rounds both container names too.
    testing_tokenizer::Tokenizer tokenizer(input, round % 2 == 1);
    Document& doc = tokenizer.doc;
    Node& container = *new_node(doc);  // named, so in the document's pool
    container.type = node_start_tag;
    container.element = stored_name(doc.store, round % 3 ? "script" : "style");
    bind_tag(doc, container);
    // Set in every round, whatever the mode, so that a raw read always has a container whose end
    // tag it can look for.
    doc.lexer->cdata_parent = &container;
    int count = 0;
    // Raw content is one token; what follows it is read as markup again.
    const LexMode after = mode == mode_cdata ? mode_mixed_content : mode;
    // A null token ends the loop. In the prolog it can also come from a malformed doctype, so a
    // round may stop before its input is used up.
    for (Node* token = read_token(doc, mode); token; token = read_token(doc, after)) {
      // Checked while the node is still owned and alive. A failure prints the input and lets the
      // loop go on.
      EXPECT_TRUE(ranges_are_inside(doc, *token)) << input;
      free_node(doc, token);
      // Inputs have at most 60 characters, so 1000 tokens means that reading no longer advances.
      // The assertion then leaves the test instead of looping forever.
      ASSERT_LT(++count, 1000) << input;
    }
  }
}

}  // namespace
}  // namespace ordane
