// The tokens the content parsers read: re-opened inline elements come
// before pushed-back text and before the token that caused the re-opening.
#include <gtest/gtest.h>

#include <string>

#include "../lexer/tokenizer_test_support.h"
#include "parser/parser.h"

namespace ordane::testing_tokenizer {
namespace {

std::string next_described(Tokenizer& tokenizer, LexMode mode) {
  Node* node = next_token(tokenizer.doc, mode);
  std::string line = describe_token(tokenizer.doc, node);
  Document& doc = tokenizer.doc;
  if (node && !(doc.lexer->pushed && doc.lexer->token == node)) free_node(doc, node);
  return line;
}

TEST(ParserTokens, ReopenedElementsComeBeforePushedBackText) {
  Tokenizer tokenizer("<b class=k>x<p>y");
  Document& doc = tokenizer.doc;
  Node* bold = next_token(doc, mode_mixed_content);
  inline_push(doc, *bold);
  free_node(doc, bold);  // the entry keeps its own copies
  free_node(doc, next_token(doc, mode_mixed_content));  // x
  free_node(doc, next_token(doc, mode_mixed_content));  // <p>
  Node* text = next_token(doc, mode_mixed_content);
  unget_token(doc);
  EXPECT_EQ(inline_schedule_reopen(doc, nullptr), 1u);
  EXPECT_EQ(next_described(tokenizer, mode_mixed_content), "1:17 implicit start b [class=\"k\"]");
  EXPECT_EQ(next_token(doc, mode_mixed_content), text);
  free_node(doc, text);
  EXPECT_EQ(next_described(tokenizer, mode_mixed_content), "end");
}

TEST(ParserTokens, DeferredTokenFollowsTheReopenedElements) {
  Tokenizer tokenizer("<i><b><div>z");
  Document& doc = tokenizer.doc;
  for (int i = 0; i < 2; ++i) {
    Node* inline_element = next_token(doc, mode_mixed_content);
    inline_push(doc, *inline_element);
    free_node(doc, inline_element);
  }
  Node* div = next_token(doc, mode_mixed_content);
  EXPECT_EQ(inline_schedule_reopen(doc, div), 2u);
  EXPECT_EQ(next_described(tokenizer, mode_mixed_content), "1:7 implicit start i");
  EXPECT_EQ(next_described(tokenizer, mode_mixed_content), "1:7 implicit start b");
  EXPECT_EQ(next_token(doc, mode_mixed_content), div);
  free_node(doc, div);
  EXPECT_EQ(next_described(tokenizer, mode_mixed_content), "1:12 text \"z\"");
}

TEST(ParserTokens, EndOfParseReleasesWhatIsStillOwned) {
  // A pushed-back token, a deferred token and stack entries: released at
  // the end of the parse (the leak checkers of the sanitizer builds watch
  // this).
  Tokenizer tokenizer("<b id=a>x<i>");
  Document& doc = tokenizer.doc;
  Node* bold = next_token(doc, mode_mixed_content);
  inline_push(doc, *bold);
  free_node(doc, bold);
  Node* text = next_token(doc, mode_mixed_content);
  EXPECT_EQ(inline_schedule_reopen(doc, text), 1u);
  next_token(doc, mode_mixed_content);
  unget_token(doc);
  end_parse(doc);
  EXPECT_EQ(doc.lexer, nullptr);
  EXPECT_EQ(next_token(doc, mode_mixed_content), nullptr);
}

}  // namespace
}  // namespace ordane::testing_tokenizer
