/*
 * Feeds byte strings through InputStream and checks the characters that come out, the line and
 * column after them, and what happens when characters are given back. Many tests run once per
 * feed, with the source handing over its bytes whole or one at a time, because results must not
 * depend on where a block ends. A Document supplies the tab size and the problem handler when a
 * stream is built, so options are set before that. Byte order mark detection comes before the
 * first read, and the caller then switches the encoding itself. The last tests replace fixed
 * expectations with long or random input and compare results across sources.
 */
#include <gtest/gtest.h>

#include <limits>

#include "io_test_support.h"

namespace ordane {
namespace {

using namespace testing_io;
using namespace std::literals;

// bytes is a view built from a literal. Without the sv suffix its length would end at the first
// NUL, so rows that contain NUL bytes need the suffix.
struct DecodeCase {
  const char* name;
  Encoding encoding;
  std::string_view bytes;
  Chars chars;
};

// Some literals are split, as in "a\x01" "b", because a hex escape swallows following hex digits.
// The UTF-16LE bytes 3D D8 00 DE form the units 0xD83D and 0xDE00, hence 0x1F600. FF DB FE DF form
// 0xDBFF and 0xDFFE, hence 0x10FFFE, which is dropped, and the single byte after them can't form a
// unit. In ISO-2022 two-byte mode 0x30 becomes 0x30 | 0x80 = 0xB0, while the escape itself comes
// out as ordinary characters. In CR CR LF the first CR is a newline alone and the second pairs
// with the LF.
const DecodeCase decode_cases[] = {
  // Bytes that are characters as they stand.
  { "raw keeps high bytes and C1 codes",        encoding_raw,      "\x80\x93\xFF",            {0x80, 0x93, 0xFF} },
  { "raw still drops control characters",       encoding_raw,      "a\x01" "b",               {'a', 'b'} },
  { "ascii reads 128..159 as Windows-1252",     encoding_ascii,    "\x93x\x94",               {0x201C, 'x', 0x201D} },
  { "ascii keeps bytes from 160 as Latin-1",    encoding_ascii,    "\xE9\xFF",                {0xE9, 0xFF} },
  { "ascii drops an undefined C1 byte",         encoding_ascii,    "a\x81" "b",               {'a', 'b'} },
  { "latin1 0x93 becomes a left double quote",  encoding_latin1,   "\x93",                    {0x201C} },
  { "latin1 drops 0x81",                        encoding_latin1,   "\x81",                    {} },
  { "latin1 keeps the currency sign",           encoding_latin1,   "\xA4\xBD",                {0xA4, 0xBD} },
  { "latin1 keeps DEL",                         encoding_latin1,   "\x7F",                    {0x7F} },
  { "latin0 has its eight own characters",      encoding_latin0,   "\xA4\xA6\xA8\xB4\xB8\xBC\xBD\xBE",
                                                {0x20AC, 0x160, 0x161, 0x17D, 0x17E, 0x152, 0x153, 0x178} },
  { "latin0 shares the rest with latin1",       encoding_latin0,   "\xA3\xE9\xFF",            {0xA3, 0xE9, 0xFF} },
  { "latin0 reads C1 bytes as Windows-1252",    encoding_latin0,   "\x80\x9F",                {0x20AC, 0x178} },
  { "win1252 maps 128..159",                    encoding_win1252,  "\x80\x93\x9F",            {0x20AC, 0x201C, 0x178} },
  { "win1252 drops its undefined bytes",        encoding_win1252,  "\x81\x8D\x8F\x90\x9D.",   {'.'} },
  { "win1252 upper half is Latin-1",            encoding_win1252,  "\xA0\xE9",                {0xA0, 0xE9} },
  { "mac has the euro at 0xDB",                 encoding_mac,      "\xDB",                    {0x20AC} },
  { "mac maps 128..159 through its own table",  encoding_mac,      "\x80\x8E\x9F",            {0xC4, 0xE9, 0xFC} },
  { "mac has the Apple logo at 0xF0",           encoding_mac,      "\xF0\xFF",                {0xF8FF, 0x2C7} },
  { "ibm858 has the euro at 0xD5",              encoding_ibm858,   "\xD5",                    {0x20AC} },
  { "ibm858 box drawing and shades",            encoding_ibm858,   "\xC9\xCD\xBB\xB0\xDB",    {0x2554, 0x2550, 0x2557, 0x2591, 0x2588} },
  { "ibm858 maps 128..159 through its table",   encoding_ibm858,   "\x80\x81\x9F",            {0xC7, 0xFC, 0x192} },
  // UTF-8.
  { "utf8 two, three and four bytes",           encoding_utf8,     "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {0xE9, 0x20AC, 0x1F600} },
  { "utf8 bad continuation starts the next",    encoding_utf8,     "\xC3(",                   {0xFFFD, '('} },
  { "utf8 lead after lead",                     encoding_utf8,     "\xC3\xC3\xA9",            {0xFFFD, 0xE9} },
  { "utf8 overlong three bytes",                encoding_utf8,     "\xE0\x80\x80",            {0xFFFD} },
  { "utf8 overlong two bytes",                  encoding_utf8,     "\xC0\xAF",                {0xFFFD} },
  { "utf8 lone continuation byte",              encoding_utf8,     "\x80" "a",                {0xFFFD, 'a'} },
  { "utf8 0xFE and 0xFF",                       encoding_utf8,     "\xFE\xFF",                {0xFFFD, 0xFFFD} },
  { "utf8 five bytes are one fault",            encoding_utf8,     "\xF8\x88\x80\x80\x80z",   {0xFFFD, 'z'} },
  { "utf8 six bytes are one fault",             encoding_utf8,     "\xFC\x84\x80\x80\x80\x80z", {0xFFFD, 'z'} },
  { "utf8 above U+10FFFF",                      encoding_utf8,     "\xF4\x90\x80\x80",        {0xFFFD} },
  { "utf8 U+FFFE and U+FFFF",                   encoding_utf8,     "\xEF\xBF\xBE\xEF\xBF\xBF", {0xFFFD, 0xFFFD} },
  { "utf8 surrogate in three bytes passes",     encoding_utf8,     "\xED\xA0\x80",            {0xD800} },
  { "utf8 U+10FFFF is the last valid",          encoding_utf8,     "\xF4\x8F\xBF\xBF",        {0x10FFFF} },
  { "utf8 cut short at the end",                encoding_utf8,     "a\xE2\x82",               {'a', 0xFFFD} },
  { "utf8 cut short by a newline",              encoding_utf8,     "\xE2\x82\n",              {0xFFFD, '\n'} },
  { "utf8 C1 characters pass through",          encoding_utf8,     "\xC2\x93",                {0x93} },
  { "utf8 decoded controls are dropped",        encoding_utf8,     "\xC2\x80" "a\x01",        {0x80, 'a'} },
  // UTF-16.
  { "utf16le ASCII and a newline",              encoding_utf16le,  "<\0\n\0"sv,            {'<', '\n'} },
  { "utf16le surrogate pair",                   encoding_utf16le,  "\x3D\xD8\x00\xDE"sv,      {0x1F600} },
  { "utf16le CR LF is one newline",             encoding_utf16le,  "\r\0\n\0a\0"sv,        {'\n', 'a'} },
  { "utf16le lone low surrogate passes",        encoding_utf16le,  "\x00\xDC" "a\0"sv,     {0xDC00, 'a'} },
  { "utf16le high then a letter keeps it",      encoding_utf16le,  "\x00\xD8" "A\0"sv,     {'A'} },
  { "utf16le high then high then low",          encoding_utf16le,  "\x00\xD8\x00\xD8\x00\xDC"sv, {0x10000} },
  { "utf16le pair naming U+10FFFE is dropped",  encoding_utf16le,  "\xFF\xDB\xFE\xDF" "a",    {} },
  { "utf16le high at the end ends the input",   encoding_utf16le,  "a\0\x00\xD8"sv,        {'a'} },
  { "utf16le odd final byte ends the input",    encoding_utf16le,  "a\0b"sv,               {'a'} },
  { "utf16le C1 unit as Windows-1252",          encoding_utf16le,  "\x93\0"sv,             {0x201C} },
  { "utf16be ASCII and a newline",              encoding_utf16be,  "\0<\0\n"sv,            {'<', '\n'} },
  { "utf16be surrogate pair",                   encoding_utf16be,  "\xD8\x3D\xDE\x00"sv,      {0x1F600} },
  { "utf16 without a mark is big-endian",       encoding_utf16,    "\0A\x20\xAC"sv,        {'A', 0x20AC} },
  // Double-byte codes stay undecoded.
  { "big5 lead and trail",                      encoding_big5,     "A\xA4\x40",               {'A', 0xA440} },
  { "big5 lead at the end ends the input",      encoding_big5,     "A\xA4",                   {'A'} },
  { "shiftjis single-byte katakana",            encoding_shiftjis, "\xB1\xA1\xDF",            {0xB1, 0xA1, 0xDF} },
  { "shiftjis two-byte codes",                  encoding_shiftjis, "\x82\xA0\xE0\x40",        {0x82A0, 0xE040} },
  // ISO-2022: escapes pass through, two-byte mode sets the high bit.
  { "iso2022 two-byte mode and back",           encoding_iso2022,  "\x1B$B\x30\x21\x1B(Bx",   {27, '$', 'B', 0xB0, 0xA1, 27, '(', 'B', 'x'} },
  { "iso2022 ESC $ ( D is two-byte",            encoding_iso2022,  "\x1B$(D\x30\x21",         {27, '$', '(', 'D', 0xB0, 0xA1} },
  { "iso2022 other escapes stay in ASCII",      encoding_iso2022,  "\x1BNx",                  {27, 'N', 'x'} },
  // Line ends and control characters.
  { "lone CR",                                  encoding_latin1,   "a\rb",                    {'a', '\n', 'b'} },
  { "CR LF",                                    encoding_latin1,   "a\r\nb",                  {'a', '\n', 'b'} },
  { "LF",                                       encoding_latin1,   "a\nb",                    {'a', '\n', 'b'} },
  { "CR CR LF is two newlines",                 encoding_latin1,   "a\r\r\nb",                {'a', '\n', '\n', 'b'} },
  { "CR CR is two newlines",                    encoding_latin1,   "a\r\rb",                  {'a', '\n', '\n', 'b'} },
  { "CR at the end",                            encoding_latin1,   "a\r",                     {'a', '\n'} },
  { "the character after a CR is still checked", encoding_latin1,  "\r\x93\r\x01x",           {'\n', 0x201C, '\n', 'x'} },
  { "form feed is kept, NUL removed",           encoding_latin1,   "a\fb\0c"sv,            {'a', '\f', 'b', 'c'} },
  { "ESC is kept",                              encoding_latin1,   "\x1B",                    {27} },
};

TEST(InputStream, DecodesEveryEncoding) {
  for (const DecodeCase& c : decode_cases) {
    for (Feed feed : both_feeds) {
      Document doc;
      // The row and the feed are both named in the message: a row that fails under one feed alone
      // points to block handling, not to the decoding rule.
      EXPECT_EQ(decode(doc, c.bytes, c.encoding, feed), c.chars) << c.name << ", " << feed_name(feed);
    }
  }
}

TEST(InputStream, TabsBecomeSpacesToTheNextStop) {
  struct TabCase { const char* name; int tab_size; std::string_view bytes; std::string_view chars; };
  // Columns count from 1, so with size 8 the stops are columns 1, 9, 17 and so on. A tab at column
  // 5 gives 9 - 5 = 4 spaces and one at column 8 gives a single space. Size 0 has no stops to
  // compute and yields one space.
  const TabCase cases[] = {
    { "tab at column 1",         8, "\tx",        "        x" },
    { "tab at column 5",         8, "abcd\tx",    "abcd    x" },
    { "tab at column 8",         8, "abcdefg\tx", "abcdefg x" },
    { "tab size 4, two tabs",    4, "a\t\tx",     "a       x" },
    { "tab size 0 is one space", 0, "a\tx",       "a x" },
    { "tab after a newline",     4, "ab\n\tx",    "ab\n    x" },
  };
  for (const TabCase& c : cases) {
    Document doc;
    // The option has to be in the document before decoding starts, since the stream is given its
    // tab size when it is built.
    option_set_int(doc, option_tab_size, c.tab_size);
    const Chars chars = decode(doc, c.bytes, encoding_latin1, feed_whole);
    // Narrowing the characters to a std::string loses nothing here because the expected text is
    // plain ASCII.
    EXPECT_EQ(std::string(chars.begin(), chars.end()), c.chars) << c.name;
  }
}

// A tab stop lies at most 256 columns on: a larger tab-size would make one
// tab expand into billions of spaces.
TEST(InputStream, AHugeTabSizeStopsAtTheFurthestTabStop) {
  // 257 is the first size past the limit, and the other two would overflow or exhaust memory if
  // they were used as they stand.
  for (int tab_size : {2000000000, std::numeric_limits<int>::max(), 257}) {
    Document doc;
    option_set_int(doc, option_tab_size, tab_size);
    InputStream stream(std::make_unique<MemorySource>("\tx\na\tx"), encoding_latin1, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    const Chars chars = read_all(stream);
    // The first tab runs from column 1 to 257, which is 256 spaces. On the second line 'a' takes
    // column 1, so the tab starts at 2 and needs 255.
    const std::string expected = std::string(256, ' ') + "x\na" + std::string(255, ' ') + "x";
    EXPECT_EQ(std::string(chars.begin(), chars.end()), expected) << tab_size;
    // In both lines the x stands in column 257, and the column reported is the one after it.
    EXPECT_EQ(stream.column(), 258) << tab_size;
  }
}

// The position after each character, read one at a time: the fast path for
// ASCII, the slow path for the rest and the line-end folding must agree.
TEST(InputStream, TracksLineAndColumn) {
  // line and column are those of the next character, as they stand once c has been read.
  struct Step { std::uint32_t c; int line, column; };
  // The two-byte é moves the column by one, from 2 to 3. The tab at column 1 with size 4 comes out
  // as four separate spaces, each with its own position, up to column 5. ESC (27) is delivered but
  // takes no column, so it stays at 3, 1. After 'c', CR LF counts as one line end and the next CR
  // as another, which takes the line from 3 to 5.
  const Step steps[] = {
    {'a', 1, 2}, {0xE9, 1, 3}, {'\n', 2, 1}, {' ', 2, 2}, {' ', 2, 3}, {' ', 2, 4}, {' ', 2, 5},
    {'b', 2, 6}, {'\n', 3, 1}, {27, 3, 1}, {'c', 3, 2}, {'\n', 4, 1}, {'\n', 5, 1}, {'d', 5, 2},
  };
  for (Feed feed : both_feeds) {
    Document doc;
    option_set_int(doc, option_tab_size, 4);
    InputStream stream(make_source("a\xC3\xA9\n\tb\r\x1B" "c\r\n\rd", feed), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    EXPECT_EQ(stream.line(), 1);
    EXPECT_EQ(stream.column(), 1);
    for (const Step& step : steps) {
      EXPECT_EQ(static_cast<std::uint32_t>(stream.next_char()), step.c) << feed_name(feed);
      EXPECT_EQ(stream.line(), step.line) << "after U+" << std::hex << step.c << ", " << feed_name(feed);
      EXPECT_EQ(stream.column(), step.column) << "after U+" << std::hex << step.c << ", " << feed_name(feed);
    }
    EXPECT_EQ(stream.next_char(), -1);
  }
}

// What the stream keeps is what was read for good: a character given back
// leaves the record. Given back from the middle, the characters are read
// again with the lines and columns they had, then a prefix, then the rest.
TEST(InputStream, KeptCharactersComeBackWithTheirPositions) {
  for (Feed feed : both_feeds) {
    Document doc;
    InputStream stream(make_source("<!ab\n\tc\xC3\xA9>", feed), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    stream.next_char();
    stream.next_char();
    // The first two characters were read before keeping began, so they are not in the record and
    // have to be supplied again as the prefix below.
    stream.start_keeping();
    std::size_t read = 0;
    bool gave_back = false;
    for (int c; (c = stream.next_char()) >= 0; ++read) {
      // gave_back limits the push back to the first 'c'; otherwise the same character would be
      // returned and read for ever.
      if (c != 'c' || gave_back) continue;
      stream.push_back(c);  // read again next, and kept once
      gave_back = true;
      // This cancels the ++read of the loop header, so 'c' is counted once, when it is read for
      // the second time.
      --read;
    }
    // The record holds 14 characters: a, b, the newline, eight spaces from the tab, c, é and '>'.
    // The tab is thus kept as the spaces it became.
    ASSERT_EQ(stream.kept().size(), read) << feed_name(feed);
    // Giving back from index 0 returns the whole record, and the prefix "<!" is read ahead of it.
    stream.give_back_kept(0, "<!");
    std::string again;
    for (int c; (c = stream.next_char()) >= 0;) {
      // A character outside ASCII becomes one '?', so the two-byte é shows up once in the final
      // comparison.
      again += static_cast<char>(c < 0x80 ? c : '?');
      if (c == 'a') {
        EXPECT_EQ(stream.line(), 1) << feed_name(feed);
        EXPECT_EQ(stream.column(), 4) << feed_name(feed);
      }
      if (c == 'c') {
        EXPECT_EQ(stream.line(), 2) << feed_name(feed);
        EXPECT_EQ(stream.column(), 10) << feed_name(feed);
      }
    }
    EXPECT_EQ(again, "<!ab\n        c?>") << feed_name(feed);
  }
}

// Taking runs of ASCII in one step must leave the stream exactly where the
// same characters read one by one would: same bytes, line and column, and a
// push back of the run's last character still restores its column. The text
// mixes stops, single and double spaces, a tab, a line end and non-ASCII.
TEST(InputStream, AsciiRunsReadLikeSingleCharacters) {
  constexpr std::string_view text = "ab cd  e<f g\th\n i&j \xC3\xA9k l \tm n \r\nop q";
  // The predicate is turned into a stop set at compile time. It names a space as a stop, so single
  // spaces matter when the two gap modes are compared.
  constexpr RunStops stops = RunStops::where([](int c) { return c == '<' || c == '&' || c == ' '; });
  struct Read { int c, line, column; };
  for (Feed feed : both_feeds) {
    for (const bool spaced_words : {false, true}) {
      // The reference comes from a second stream over the same text and feed that is read by
      // next_char alone. It is rebuilt for each combination, so a run is compared with single
      // reads under the same block ends.
      std::vector<Read> expected;
      {
        Document doc;
        InputStream stream(make_source(text, feed), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
        for (int c; (c = stream.next_char()) >= 0;) expected.push_back({c, stream.line(), stream.column()});
      }
      Document doc;
      InputStream stream(make_source(text, feed), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
      // i is the index of the next expected character and must move in step with the stream,
      // whether characters arrive by run or singly.
      std::size_t i = 0;
      bool pushed_back = false;
      while (i < expected.size()) {
        std::string run;
        // The test does not fix where a run ends. The gap mode may change how long runs are, but
        // not which characters come out or where.
        stream.append_run(stops, run, spaced_words ? RunGaps::spaced_words : RunGaps::none);
        for (const char byte : run) {
          // ASSERT rather than EXPECT, because a run that is too long would index past the end of
          // expected on the next statement.
          ASSERT_LT(i, expected.size());
          EXPECT_EQ(static_cast<unsigned char>(byte), expected[i++].c) << feed_name(feed);
        }
        if (!run.empty()) {
          // A run can be checked only at its end, so the position is compared with that recorded
          // for its last character, expected[i - 1].
          EXPECT_EQ(stream.line(), expected[i - 1].line) << run << ", " << feed_name(feed);
          EXPECT_EQ(stream.column(), expected[i - 1].column) << run << ", " << feed_name(feed);
          // i >= 2 is needed because the column after the push back is that of the character
          // before the last one, expected[i - 2]. If the first run is "ab", i is 2 and the column
          // goes back from 3 to 2.
          if (!pushed_back && i >= 2) {
            pushed_back = true;
            stream.push_back(run.back());
            EXPECT_EQ(stream.column(), expected[i - 2].column) << run << ", " << feed_name(feed);
            // Reading the character again puts the stream back in step with i, which was not
            // changed by the push back.
            EXPECT_EQ(stream.next_char(), run.back());
          }
          continue;
        }
        // An empty run means the next character can't be taken that way, for instance at a stop or
        // at non-ASCII. Reading it singly is what keeps the loop moving.
        const int c = stream.next_char();
        EXPECT_EQ(c, expected[i].c) << "at " << i << ", " << feed_name(feed);
        EXPECT_EQ(stream.column(), expected[i].column) << "at " << i << ", " << feed_name(feed);
        ++i;
      }
      EXPECT_EQ(stream.next_char(), -1);
    }
  }
}

// A line of billions of characters must not wrap the column round to a
// negative number; the position stops growing well enough below the largest
// int that the lexer's small offsets from it stay in range.
TEST(InputStream, ColumnStopsGrowingAtItsLimit) {
  constexpr int huge = std::numeric_limits<int>::max() - 1;
  Document doc;
  option_set_int(doc, option_tab_size, 8);
  // The text holds plain ASCII, a tab and a non-ASCII character, so the limit has to hold for
  // different kinds of column step.
  InputStream stream(std::make_unique<MemorySource>("ab\t\xE9" "c\nd"), encoding_latin1, option_get_int(doc, option_tab_size), input_problem_handler(doc));
  // The column is set past the accepted range on purpose: already after the first character it
  // must be more than 1000 below this value.
  stream.set_column(huge);
  int c;
  // The loop ends at the newline, not at -1, so the text must contain one.
  while ((c = stream.next_char()) != '\n') {
    EXPECT_GT(stream.column(), 1000000000) << "after " << c;
    EXPECT_LT(stream.column(), huge - 1000) << "after " << c;
  }
  EXPECT_EQ(stream.line(), 2);
  // A line end resets the column to 1 even from the limit, so the next line is counted normally
  // again.
  EXPECT_EQ(stream.column(), 1);
}

TEST(InputStream, PushBackRestoresThePosition) {
  Document doc;
  InputStream stream(std::make_unique<MemorySource>("ab\ncd"), encoding_latin1, option_get_int(doc, option_tab_size), input_problem_handler(doc));
  EXPECT_EQ(stream.next_char(), 'a');
  EXPECT_EQ(stream.next_char(), 'b');
  stream.push_back('b');
  EXPECT_EQ(stream.column(), 2);
  EXPECT_EQ(stream.next_char(), 'b');
  EXPECT_EQ(stream.column(), 3);
  EXPECT_EQ(stream.next_char(), '\n');
  stream.push_back('\n');
  EXPECT_EQ(stream.line(), 1);
  EXPECT_EQ(stream.column(), 3);
  EXPECT_EQ(stream.next_char(), '\n');
  EXPECT_EQ(stream.line(), 2);
  EXPECT_EQ(stream.column(), 1);
  // Because -1 is ignored, a caller can give back whatever next_char returned without testing for
  // the end first.
  stream.push_back(-1);  // ignored
  EXPECT_EQ(stream.next_char(), 'c');
  EXPECT_EQ(stream.next_char(), 'd');
  EXPECT_EQ(stream.next_char(), -1);
}

TEST(InputStream, PushedBackCharactersComeBackLastFirst) {
  Document doc;
  InputStream stream(std::make_unique<MemorySource>("xy"), encoding_latin1, option_get_int(doc, option_tab_size), input_problem_handler(doc));
  EXPECT_EQ(stream.next_char(), 'x');
  // None of these characters came from the source, and seven can be waiting at once. They are read
  // back like a stack, ahead of the 'y' still unread.
  for (int c : {'1', '2', '3', '4', '5', '6', '7'}) stream.push_back(c);
  for (int c : {'7', '6', '5', '4', '3', '2', '1'}) EXPECT_EQ(stream.next_char(), c);
  EXPECT_EQ(stream.next_char(), 'y');
  EXPECT_EQ(stream.next_char(), -1);
  stream.push_back('z');  // even after the end
  // A character given back after the end is delivered once, and then the end is reported again.
  EXPECT_EQ(stream.next_char(), 'z');
  EXPECT_EQ(stream.next_char(), -1);
}

TEST(InputStream, PushBackOfATabSpaceKeepsTheRestOfTheTab) {
  Document doc;
  option_set_int(doc, option_tab_size, 4);
  InputStream stream(std::make_unique<MemorySource>("\tx"), encoding_latin1, option_get_int(doc, option_tab_size), input_problem_handler(doc));
  EXPECT_EQ(stream.next_char(), ' ');
  EXPECT_EQ(stream.next_char(), ' ');
  // Two of the four spaces have been read, which put the column at 3. The one given back is read
  // ahead of the two still pending, so three spaces remain before the x.
  stream.push_back(' ');
  EXPECT_EQ(stream.column(), 2);
  EXPECT_EQ(read_all(stream), (Chars{' ', ' ', ' ', 'x'}));
}

TEST(InputStream, AtEndOnlyWhenNothingIsLeft) {
  for (Feed feed : both_feeds) {
    Document doc;
    InputStream empty(make_source("", feed), encoding_latin1, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    // at_end has to answer correctly before the first read, so it must look at the source and
    // can't rely on an earlier next_char having met the end.
    EXPECT_TRUE(empty.at_end()) << feed_name(feed);
    EXPECT_EQ(empty.next_char(), -1);
    EXPECT_TRUE(empty.at_end());

    InputStream stream(make_source("a\t", feed), encoding_latin1, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    EXPECT_FALSE(stream.at_end());
    EXPECT_EQ(stream.next_char(), 'a');
    EXPECT_FALSE(stream.at_end()) << "the tab is still to come";
    EXPECT_EQ(stream.next_char(), ' ');
    EXPECT_FALSE(stream.at_end()) << "spaces of the tab are pending";
    // The tab starts at column 2 and fills up to the stop at column 9, which makes seven spaces.
    // One was read above, so six remain.
    for (int i = 0; i < 6; ++i) stream.next_char();
    EXPECT_TRUE(stream.at_end()) << feed_name(feed);
    stream.push_back(' ');
    EXPECT_FALSE(stream.at_end()) << "a character was given back";
    EXPECT_EQ(stream.next_char(), ' ');
    EXPECT_TRUE(stream.at_end());
    EXPECT_EQ(stream.next_char(), -1);
  }
}

TEST(InputStream, AtEndSeesTheCharacterAfterACarriageReturn) {
  Document doc;
  InputStream stream(std::make_unique<MemorySource>("\rx"), encoding_latin1, option_get_int(doc, option_tab_size), input_problem_handler(doc));
  // A CR is delivered as a newline, yet whether an LF belongs to it depends on the byte after it.
  // That byte is an x here, so it must still count as input left to read.
  EXPECT_EQ(stream.next_char(), '\n');
  EXPECT_FALSE(stream.at_end());
  EXPECT_EQ(stream.next_char(), 'x');
  EXPECT_TRUE(stream.at_end());
}

// detected is an int because -1 stands for "no mark", a value that is not an encoding.
struct BomCase {
  const char* name;
  std::string_view bytes;
  Encoding configured;
  int detected;
  Chars rest;  // what follows, read in the encoding the mark chose
};

// A mark outranks the configured encoding and does not appear among the characters. In FF FE
// followed by "AB", 0x41 is the low byte and 0x42 the high one, giving 0x4241. Bytes that merely
// begin like a mark must all be given back: EF BB comes out as two characters in latin1, but as
// one replacement character in utf8.
const BomCase bom_cases[] = {
  { "UTF-8 mark read as latin1",     "\xEF\xBB\xBF" "a",                     encoding_latin1,  encoding_utf8,    {'a'} },
  { "UTF-8 mark in utf8",            "\xEF\xBB\xBF\xC3\xA9",                 encoding_utf8,    encoding_utf8,    {0xE9} },
  { "FF FE in utf16",                "\xFF\xFE",                             encoding_utf16,   encoding_utf16le, {} },
  { "FF FE in latin1",               "\xFF\xFE" "A\0"sv,  encoding_latin1,  encoding_utf16le, {'A'} },
  { "FF FE then two letters",        "\xFF\xFE" "AB",                       encoding_latin1,  encoding_utf16le, {0x4241} },
  { "FE FF in utf16be",              "\xFE\xFF\0A"sv,     encoding_utf16be, encoding_utf16be, {'A'} },
  { "FE FF in utf16le",              "\xFE\xFF\0A"sv,     encoding_utf16le, encoding_utf16be, {'A'} },
  { "no mark, empty",                "",                                     encoding_latin1,  -1,               {} },
  { "no mark, one byte",             "a",                                    encoding_latin1,  -1,               {'a'} },
  { "no mark, two bytes",            "ab",                                   encoding_latin1,  -1,               {'a', 'b'} },
  { "no mark, three bytes",          "abc",                                  encoding_latin1,  -1,               {'a', 'b', 'c'} },
  { "half a UTF-8 mark",             "\xEF\xBB",                             encoding_latin1,  -1,               {0xEF, 0xBB} },
  { "two thirds of a mark, then x",  "\xEF\xBBx",                            encoding_latin1,  -1,               {0xEF, 0xBB, 'x'} },
  { "UTF-8 mark cut, in utf8",       "\xEF\xBB" "a",                         encoding_utf8,    -1,               {0xFFFD, 'a'} },
};

TEST(InputStream, DetectsByteOrderMarks) {
  for (const BomCase& c : bom_cases) {
    for (Feed feed : both_feeds) {
      Document doc;
      InputStream stream(make_source(c.bytes, feed), c.configured, option_get_int(doc, option_tab_size), input_problem_handler(doc));
      // Detection runs before any character is read, while the first bytes are still undecoded.
      const int detected = stream.detect_bom();
      EXPECT_EQ(detected, c.detected) << c.name << ", " << feed_name(feed);
      // detect_bom reports what it found, and the switch is made here, so the remaining bytes are
      // read in the encoding of the mark.
      if (detected >= 0) stream.set_encoding(static_cast<Encoding>(detected));
      EXPECT_EQ(read_all(stream), c.rest) << c.name << ", " << feed_name(feed);
      EXPECT_EQ(stream.line(), 1);
    }
  }
}

// Every block boundary: a long text of mixed widths read whole, one byte per
// read, and through the file source gives the same characters.
TEST(InputStream, BlockBoundariesDoNotSplitCharacters) {
  std::string bytes;
  Chars expected;
  for (int i = 0; i < 20000; ++i) {
    // The order of the tests matters: i = 35 is a multiple of 5 and 7 and gives the two-byte é.
    // Mixing widths of one to four bytes with line ends shifts the characters against the blocks,
    // so that a block end can fall inside one.
    const std::uint32_t c = i % 5 == 0 ? 0xE9 : i % 7 == 0 ? 0x20AC : i % 11 == 0 ? 0x1F600 : 'a' + i % 26;
    utf8_encode(c, bytes);
    expected.push_back(c);
    if (i % 13 == 0) {
      // Two bytes go in but one newline is expected, so a CR and LF separated by a block end must
      // still fold into one.
      bytes += "\r\n";
      expected.push_back('\n');
    }
  }
  for (Feed feed : both_feeds) {
    Document doc;
    EXPECT_EQ(decode(doc, bytes, encoding_utf8, feed), expected) << feed_name(feed);
  }
  std::FILE* file = std::tmpfile();
  // tmpfile returns null on failure, and the calls below need a real file, so the test stops here
  // in that case.
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  // Writing leaves the position at the end of the file. Without going back to the start the stream
  // would find nothing to read.
  std::rewind(file);
  Document doc;
  InputStream stream(std::make_unique<FileSource>(file), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
  EXPECT_EQ(read_all(stream), expected);
  // The test closes the file itself, after the last read through the stream.
  std::fclose(file);
}

}  // namespace
}  // namespace ordane

namespace ordane {
namespace {

// Random bytes rich in the values the decoders treat specially: whatever
// they decode to, it must not depend on where the blocks end, and the
// position must agree too.
TEST(InputStream, RandomBytesDecodeTheSameInBlocksAndOneByOne) {
  static constexpr unsigned char interesting[] = {
      0x00, 0x09, 0x0A, 0x0D, 0x1B, '$', '(', 'B', 'a', 0x7F, 0x80, 0x81, 0x93, 0x9F, 0xA1, 0xBF,
      0xC3, 0xDF, 0xE0, 0xE2, 0xED, 0xEF, 0xBB, 0xF0, 0xF4, 0xF8, 0xFC, 0xFE, 0xFF, 0xD8, 0xDC, 0xDB};
  std::uint32_t seed = 1;
  // Unsigned arithmetic wraps without undefined behaviour, and the shift drops the low bits, which
  // repeat quickly in such a generator. With the fixed seed the input is the same in each run: the
  // first call gives 16838, so the first string has 16838 % 40 = 38 bytes.
  const auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 16; };
  // The generator is not restarted for each encoding, so a change to the rounds or to the number
  // of calls alters the later inputs too.
  for (int encoding = 0; encoding < encoding_count; ++encoding) {
    for (int round = 0; round < 300; ++round) {
      // The length ranges from 0 to 39, so empty input occurs as well as characters cut off at the
      // end.
      std::string bytes(next() % 40, '\0');
      for (char& b : bytes) b = static_cast<char>(interesting[next() % std::size(interesting)]);
      struct Result { int bom; Chars chars; int line, column; };
      Result results[2];
      for (Feed feed : both_feeds) {
        Document doc;
        InputStream stream(make_source(bytes, feed), static_cast<Encoding>(encoding), option_get_int(doc, option_tab_size), input_problem_handler(doc));
        // The feed itself is the index, so its values must be 0 and 1 to fit the two results.
        Result& result = results[feed];
        result.bom = stream.detect_bom();
        // A random mark can change the encoding, so the one named in a failure message is the one
        // configured and may not be the one used for decoding.
        if (result.bom >= 0) stream.set_encoding(static_cast<Encoding>(result.bom));
        result.chars = read_all(stream);
        result.line = stream.line();
        result.column = stream.column();
        EXPECT_TRUE(stream.at_end());
      }
      // The two feeds are compared with each other, not with known answers. A decoding error that
      // is the same under both passes here and has to be caught by the fixed cases.
      EXPECT_EQ(results[0].bom, results[1].bom) << encoding_option_name(encoding) << " round " << round;
      EXPECT_EQ(results[0].chars, results[1].chars) << encoding_option_name(encoding) << " round " << round;
      EXPECT_EQ(results[0].line, results[1].line) << encoding_option_name(encoding) << " round " << round;
      EXPECT_EQ(results[0].column, results[1].column) << encoding_option_name(encoding) << " round " << round;
    }
  }
}

}  // namespace
}  // namespace ordane
