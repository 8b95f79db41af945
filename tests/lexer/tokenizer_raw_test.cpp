// Raw content (script, style) through read_token in mode_cdata, and the
// contract of read_token with unget_token.
#include <gtest/gtest.h>

#include "tokenizer_test_support.h"

namespace ordane {
namespace {

using testing_tokenizer::describe_token;
using testing_tokenizer::Tokenizer;

// One row of the raw content table. The container is built by hand and never tokenized, so
// positions count from the first character of input. The tokens and messages are compared as whole
// strings, which pins order, position and spelling together.
struct RawCase {
  const char* name;
  const char* container;   // element name
  const char* attribute;   // "name=value" or empty
  const char* input;       // what follows the container's start tag
  const char* tokens;      // the raw content, then the tokens after it
  const char* messages;
};

// Columns are those of the input, not of the stored text. When a script holds x, an end tag b and
// y, the content gains a backslash, yet the script's own end tag is still reported at column 7,
// where its less-than sign stands. The warning's column is that of the less-than sign plus the
// number of letters in the name: 2 + 1 = 3 there, 11 + 6 = 17 for the nested script and 11 + 3 =
// 14 for the split name scr.
const RawCase raw_cases[] = {
    {"markup inside is text", "script", "", "a<b>c&amp;</script>x",
     "1:1 text \"a<b>c&amp;\"\n1:11 end script\n1:20 text \"x\"\n", ""},
    {"end tag matched without case", "style", "", "a</STYLE>", "1:1 text \"a\"\n1:2 end style\n", ""},
    {"another end tag in a script is escaped", "script", "", "x</b>y</script>",
     "1:1 text \"x<\\/b>y\"\n1:7 end script\n",
     "1:3 Warning: '<' + '/' + letter not allowed here\n"},
    {"another end tag in a VBScript is only reported", "script", "language=vbscript", "x</b>y</script>",
     "1:1 text \"x</b>y\"\n1:7 end script\n", "1:3 Warning: '<' + '/' + letter not allowed here\n"},
    {"an escaped end tag is accepted", "script", "", "x<\\/b>y</script>",
     "1:1 text \"x<\\/b>y\"\n1:8 end script\n", ""},
    {"an escaped own end tag ends the content", "script", "", "x<\\/script>",
     "1:1 text \"x\"\n1:2 end script\n", ""},
    {"a nested start tag of the same name", "script", "", "a<script>b</script>c</script>",
     "1:1 text \"a<script>b<\\/script>c\"\n1:21 end script\n",
     "1:17 Warning: '<' + '/' + letter not allowed here\n"},
    {"nesting that would run to the end of the input ends at the end tag it passed over", "script", "",
     "a<script>b</scr'+'ipt>c</script>d<p>e</b>",
     "1:1 text \"a<script>b<\\/scr'+'ipt>c\"\n1:24 end script\n1:33 text \"d\"\n1:34 start p\n1:37 text \"e\"\n"
     "1:38 end b\n",
     "1:14 Warning: '<' + '/' + letter not allowed here\n"},
    {"an escaped end tag passed over is no place to end", "script", "", "a<script>b<\\/script>c",
     "1:1 text \"a<script>b<\\/script>c\"\n", "1:1 Warning: missing </script>\n"},
    {"script with src and only white space", "script", "src=x.js", "  <p>", "end\n1:3 start p\n", ""},
    {"script with src and content", "script", "src=x.js", "a</script>", "1:1 text \"a\"\n1:2 end script\n", ""},
    {"only white space before another end tag", "style", "", "  </b>", "1:1 text \"\"\n1:3 end b\n", ""},
    {"white space only", "style", "", " \n </style>", "1:1 text \"\"\n2:2 end style\n", ""},
    {"end of input", "script", "", "abc", "1:1 text \"abc\"\n", "1:1 Warning: missing </script>\n"},
    {"end of input in an end tag", "style", "", "a</sty", "1:1 text \"a</sty\"\n",
     "1:1 Warning: missing </style>\n"},
};

// The first read alone uses mode_cdata, and its line is kept even when it is "end", which is why
// the expectation for a script with src and only white space starts with that word. The rest is
// read as ordinary markup through all, which leaves out the final "end".
std::string read_raw(Tokenizer& tokenizer, Node& container) {
  Document& doc = tokenizer.doc;
  // Must be set before the first read, because the container's name decides which end tag closes
  // the content.
  doc.lexer->cdata_parent = &container;
  std::string out = tokenizer.next(mode_cdata) + "\n";
  out += tokenizer.all(mode_mixed_content);
  return out;
}

TEST(TokenizerRawContent, Cases) {
  // Each row runs from memory and then one byte at a time against the same expectations, so
  // looking ahead for an end tag must not depend on how much input one read delivers.
  for (const bool trickle : {false, true}) {
    for (const RawCase& c : raw_cases) {
      Tokenizer tokenizer(c.input, trickle);
      // In the document's pool, as a node holding attributes must be.
      Node& container = *new_node(tokenizer.doc);
      container.type = node_start_tag;
      container.element = stored_name(tokenizer.doc.store, c.container);
      container.line = container.column = 1;
      bind_tag(tokenizer.doc, container);
      const std::string_view attribute = c.attribute;
      if (!attribute.empty()) {
        // The row's attribute is split at its first equals sign, so "src=x.js" gives src and x.js.
        // The sign is required: without it npos + 1 wraps to 0 and the whole string would become
        // both name and value.
        const std::size_t equals = attribute.find('=');
        add_attribute(tokenizer.doc, container, attribute.substr(0, equals), attribute.substr(equals + 1));
      }
      const std::string name = std::string(c.name) + (trickle ? " (one byte per read)" : "");
      EXPECT_EQ(read_raw(tokenizer, container), c.tokens) << name;
      EXPECT_EQ(tokenizer.messages, c.messages) << name;
      // The container is not linked into the document tree, so the test frees it itself, and only
      // after the last read because the lexer's cdata_parent points at it until then.
      free_node(tokenizer.doc, &container);
    }
  }
}

// ---- read_token with unget_token and the inline stack ---------------------------

TEST(TokenizerContract, UngetReturnsTheSameTokenOnce) {
  Tokenizer tokenizer("<b>x");
  Document& doc = tokenizer.doc;
  Node* first = read_token(doc, mode_mixed_content);
  unget_token(doc);
  // Pointers are compared, so an equal copy of the token would not pass.
  EXPECT_EQ(read_token(doc, mode_mixed_content), first);
  // Freed once, after the second read, because both reads gave the same node. The text that
  // follows at column 4 shows that ungetting did not rewind the input.
  free_node(doc, first);
  EXPECT_EQ(tokenizer.next(mode_mixed_content), "1:4 text \"x\"");
  EXPECT_EQ(tokenizer.next(mode_mixed_content), "end");
}


TEST(TokenizerContract, MalformedDoctypeEndsOnlyTheProlog) {
  // Before the html element the call returns nothing; the next one reads on.
  Tokenizer prologue("<!DOCTYPE><p>x");
  // The word "end" here stands for a null token, not for exhausted input. That is why next is used
  // first: all would have stopped at this null and returned an empty string.
  EXPECT_EQ(prologue.next(mode_ignore_whitespace), "end");
  EXPECT_EQ(prologue.all(mode_ignore_whitespace), "1:11 start p\n1:14 text \"x\"\n");
  // Inside the document the same call goes on to what follows.
  Tokenizer inside("<!DOCTYPE><p>x");
  // An html element under the root is what tells the tokenizer that the prolog is over, so it has
  // to be there before the first read.
  append_child(inside.doc.root, new_inferred_node(inside.doc, tag_html));
  EXPECT_EQ(inside.all(mode_ignore_whitespace), "1:11 start p\n1:14 text \"x\"\n");
  EXPECT_EQ(inside.messages, "1:1 Warning: discarding malformed <!DOCTYPE>\n");
}

TEST(TokenizerContract, PendingSpaceGoesBeforeTheNextText) {
  Tokenizer tokenizer("x<b>y");
  Document& doc = tokenizer.doc;
  EXPECT_EQ(tokenizer.next(mode_mixed_content), "1:1 text \"x\"");
  EXPECT_EQ(tokenizer.next(mode_mixed_content), "1:2 start b");
  // Set by hand in place of a caller that owes a space. The space joins the next text without
  // moving its position, which stays at column 5 where y stands, and the flag is used up by it.
  doc.lexer->pending_space = true;
  EXPECT_EQ(tokenizer.next(mode_mixed_content), "1:5 text \" y\"");
  EXPECT_FALSE(doc.lexer->pending_space);
}

TEST(TokenizerContract, DoctypeNamesTheDocumentVersion) {
  Tokenizer tokenizer("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
  EXPECT_EQ(tokenizer.next(mode_ignore_whitespace),
            "1:1 doctype HTML [PUBLIC=\"-//W3C//DTD HTML 4.01 Transitional//EN\"]");
  EXPECT_EQ(tokenizer.doc.versions.doctype_version, static_cast<std::uint32_t>(version_html401_transitional));
}

TEST(TokenizerContract, TagsNarrowTheVersions) {
  Tokenizer tokenizer("<center><blink>");
  // The tokens are discarded; reading them is what narrows versions_seen.
  tokenizer.all(mode_mixed_content);
  // center is transitional only; blink is proprietary, whose bits always stay.
  EXPECT_EQ(tokenizer.doc.versions.versions_seen & version_all,
            static_cast<std::uint32_t>(0));
  EXPECT_EQ(tokenizer.doc.versions.versions_seen & version_proprietary, static_cast<std::uint32_t>(version_proprietary));
}

TEST(TokenizerContract, ProprietaryTagsSetLayoutFlags) {
  Tokenizer tokenizer("<layer><spacer><nobr>");
  tokenizer.all(mode_mixed_content);
  EXPECT_EQ(tokenizer.doc.layout_flags,
            static_cast<std::uint32_t>(layout_layer | layout_spacer | layout_nobr));
  // The option is set in the setup callback so that it holds before the first tag is read. With
  // it, nobr and wbr leave neither a layout flag nor a message.
  Tokenizer cleaning("<nobr><wbr>", false, [](Document& doc) { option_set_int(doc, option_clean, 1); });
  cleaning.all(mode_mixed_content);
  EXPECT_EQ(cleaning.doc.layout_flags, 0u);
  EXPECT_EQ(cleaning.messages, "");
}

}  // namespace
}  // namespace ordane
