/*
 * Checks what the decoder does with bytes that are invalid or doubtful in their encoding: the
 * characters it passes on, the warnings it writes and the flags it leaves in the document. Each
 * row of the first table is decoded under both feeds, and the results must not depend on the feed.
 * The second test covers byte-order marks that agree or disagree with the configured encoding.
 */
#include <gtest/gtest.h>

#include "diagnostics/diagnostics.h"
#include "io_test_support.h"

namespace ordane {
namespace {

using namespace testing_io;
using namespace std::literals;

struct MessageCase {
  const char* name;
  Encoding encoding;
  std::string_view bytes;
  Chars chars;
  const char* messages;   // whole lines
  // The whole value of the document's flags, so a flag set in addition fails the row too.
  std::uint32_t char_flags;
};

// Byte 0x93 is 147: as Latin-1 it is replaced by U+201C with a warning, as windows-1252 it is that
// character and passes silently. In the row with \xC3( the bad lead byte becomes U+FFFD but the
// bracket after it is kept. The unpaired row splits its literal before A because A is a hex digit
// and would otherwise join the \xD8 escape.
const MessageCase message_cases[] = {
  { "latin1 C1 replaced",           encoding_latin1,  "ab\x93",        {'a', 'b', 0x201C},
    "line 1 column 3 - Warning: replacing invalid character code 147\n",                     chars_invalid },
  { "latin1 C1 undefined",          encoding_latin1,  "\n\x81",        {'\n'},
    "line 2 column 1 - Warning: discarding invalid character code 129\n",                    chars_invalid },
  { "win1252 defined is silent",    encoding_win1252, "\x93",          {0x201C},             "", 0 },
  { "win1252 undefined",            encoding_win1252, "\x81",          {},
    "line 1 column 1 - Warning: discarding invalid character code 129\n",                    chars_vendor_specific },
  { "utf16 C1 unit",                encoding_utf16be, "\0\x80"sv,      {0x20AC},
    "line 1 column 1 - Warning: replacing invalid character code 128\n",                     chars_invalid },
  { "utf8 bad continuation",        encoding_utf8,    "x\xC3(",        {'x', 0xFFFD, '('},
    "line 1 column 2 - Warning: replacing invalid UTF-8 bytes (char. code U+0003)\n",       chars_invalid_utf8 },
  { "utf8 overlong",                encoding_utf8,    "\xE0\x80\x80",  {0xFFFD},
    "line 1 column 1 - Warning: replacing invalid UTF-8 bytes (char. code U+0000)\n",       chars_invalid_utf8 },
  { "utf16 unpaired high",          encoding_utf16le, "\x00\xD8" "A\0"sv, {'A'},
    "line 1 column 1 - Warning: discarding invalid UTF-16 surrogate pair (char. code U+0000)\n", chars_invalid_utf16 },
  { "utf16 pair naming U+10FFFF",   encoding_utf16be, "\xDB\xFF\xDF\xFF"sv, {},
    "line 1 column 1 - Warning: discarding invalid UTF-16 surrogate pair (char. code U+0000)\n", chars_invalid_utf16 },
};

TEST(DecodingMessages, ReportsAtTheStreamPosition) {
  for (const MessageCase& c : message_cases) {
    for (Feed feed : both_feeds) {
      // A new document for each feed, so messages and flags from one run cannot show up in the
      // next.
      Document doc;
      MessageCapture capture(doc);
      EXPECT_EQ(decode(doc, c.bytes, c.encoding, feed), c.chars) << c.name;
      EXPECT_EQ(capture.text(), c.messages) << c.name << ", " << feed_name(feed);
      EXPECT_EQ(doc.char_flags, c.char_flags) << c.name;
      EXPECT_EQ(doc.buffer->token_line, 1) << "the token keeps its own position";
      EXPECT_EQ(doc.buffer->token_column, 1) << "the token keeps its own position";
    }
  }
}

// The message names charset names, as the XML declaration would.
TEST(DecodingMessages, ReportsAMarkThatContradictsTheEncoding) {
  struct MarkCase { std::string_view bytes; Encoding configured; const char* messages; };
  // In the second row both names print as utf-16, yet the mark is little-endian and the configured
  // order big-endian, so it still counts as a mismatch. Plain encoding_utf16 accepts either mark.
  const MarkCase cases[] = {
    { "\xEF\xBB\xBF", encoding_latin1,  "line 1 column 1 - Warning: specified input encoding (iso-8859-1) does not match actual input encoding (utf-8)\n" },
    { "\xFF\xFE",     encoding_utf16be, "line 1 column 1 - Warning: specified input encoding (utf-16) does not match actual input encoding (utf-16)\n" },
    { "\xFE\xFF",     encoding_ascii,   "line 1 column 1 - Warning: specified input encoding (us-ascii) does not match actual input encoding (utf-16)\n" },
    { "\xEF\xBB\xBF", encoding_utf8,    "" },
    { "\xFF\xFE",     encoding_utf16,   "" },
    { "\xFE\xFF",     encoding_utf16,   "" },
  };
  for (const MarkCase& c : cases) {
    Document doc;
    MessageCapture capture(doc);
    InputStream stream(std::make_unique<MemorySource>(c.bytes), c.configured, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    // A contradicting mark is only a warning, so the status is not negative even then.
    EXPECT_GE(stream.detect_bom(), 0);
    EXPECT_EQ(capture.text(), c.messages);
    // The first character of the expected text is zero when no message is due, so the flag is
    // expected exactly in the rows that warn.
    EXPECT_EQ(doc.char_flags, *c.messages ? chars_encoding_mismatch : 0u);
  }
}

}  // namespace
}  // namespace ordane
