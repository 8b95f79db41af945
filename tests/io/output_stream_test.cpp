/*
 * Checks which bytes OutputStream produces for the characters it is given and when it hands them
 * to its sink. Table tests push characters through put_char by way of the encode helper and
 * compare bytes, while round-trip tests join encode and decode so that the two must agree.
 * Buffering tests look at the sink from outside the stream, through a kept reference, a temporary
 * file or a log of single writes, since what is still pending does not show there. put_char is the
 * yardstick: put_utf8, put_ascii and put_blanks are compared with it, so a change to put_char
 * moves what the others must do.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "config/config.h"
#include "base/platform.h"
#include "io_test_support.h"

namespace ordane {
namespace {

using namespace testing_io;
using namespace std::literals;

struct EncodeCase {
  const char* name;
  Encoding encoding;
  // Values as put_char takes them. For Big5 and Shift JIS these are the encoding's own codes, not
  // Unicode: 0xA440 stands for the bytes A4 40.
  Chars chars;
  // An expected text that contains a zero byte needs the sv suffix. Without it the view would be
  // built from a plain pointer and end at the first zero, so "<\0" would shrink to "<".
  std::string_view bytes;
};

// Three kinds of outcome are pinned here: a character is mapped, dropped without a trace, or cut
// to its low byte. U+1F600 in UTF-16 is worked out as 0x1F600 - 0x10000 = 0xF600, giving the units
// D83D and DE00, stored as 3D D8 00 DE in little-endian order. In ISO 2022 the high bit is lost
// only in two-byte mode: after ESC $ B the values B0 A1 come out as 30 21, but B0 stays B0 where
// no such mode was entered.
const EncodeCase encode_cases[] = {
  { "win1252 euro",                          encoding_win1252,  {0x20AC},                 "\x80" },
  { "win1252 quotes and dashes",             encoding_win1252,  {0x201C, 0x201D, 0x2014}, "\x93\x94\x97" },
  { "win1252 Latin-1 upper half",            encoding_win1252,  {0xA0, 0xE9, 0xFF},       "\xA0\xE9\xFF" },
  { "win1252 lacks U+0100",                  encoding_win1252,  {'a', 0x100, 'b'},        "ab" },
  { "win1252 writes no C1 character",        encoding_win1252,  {0x80, 0x93, 0x9F},       "" },
  { "latin0 euro",                           encoding_latin0,   {0x20AC},                 "\xA4" },
  { "latin0 its eight letters",              encoding_latin0,   {0x160, 0x161, 0x17D, 0x17E, 0x152, 0x153, 0x178},
                                                                "\xA6\xA8\xB4\xB8\xBC\xBD\xBE" },
  { "latin0 shares the rest with latin1",    encoding_latin0,   {0xA3, 0xE9, 0xFF},       "\xA3\xE9\xFF" },
  { "latin0 lacks U+0100",                   encoding_latin0,   {'a', 0x100, 'b'},        "ab" },
  { "latin0 lacks the characters it displaced", encoding_latin0, {0xA4, 0xA6, 0xBD},      "" },
  { "latin1 writes the low byte",            encoding_latin1,   {0xE9, 0x100},            "\xE9\0"sv },
  { "ascii writes the low byte",             encoding_ascii,    {'a', 0xE9},              "a\xE9" },
  { "raw writes the low byte",               encoding_raw,      {0x1FF},                  "\xFF" },
  { "mac euro",                              encoding_mac,      {0x20AC},                 "\xDB" },
  { "mac letters and the Apple logo",        encoding_mac,      {0xC4, 0xE9, 0xF8FF, 0x2C7}, "\x80\x8E\xF0\xFF" },
  { "mac lacks the currency sign",           encoding_mac,      {0xA4, 'x'},              "x" },
  { "ibm858 euro",                           encoding_ibm858,   {0x20AC},                 "\xD5" },
  { "ibm858 box drawing",                    encoding_ibm858,   {0x2554, 0x2550, 0x2557}, "\xC9\xCD\xBB" },
  { "ibm858 lacks the dotless i",            encoding_ibm858,   {0x131, 'x'},             "x" },
  { "utf8 every length",                     encoding_utf8,     {'a', 0xE9, 0x20AC, 0x1F600}, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" },
  { "utf8 surrogate in three bytes",         encoding_utf8,     {0xD800},                 "\xED\xA0\x80" },
  { "utf8 writes no U+FFFE, U+FFFF, U+110000", encoding_utf8,   {0xFFFE, 0xFFFF, 0x110000, 'x'}, "x" },
  { "utf16le surrogate pair",                encoding_utf16le,  {0x1F600},                "\x3D\xD8\x00\xDE"sv },
  { "utf16le ASCII",                         encoding_utf16le,  {'<'},                    "<\0"sv },
  { "utf16be surrogate pair",                encoding_utf16be,  {0x1F600},                "\xD8\x3D\xDE\x00"sv },
  { "utf16 is big-endian",                   encoding_utf16,    {'A', 0x20AC},            "\0A\x20\xAC"sv },
  { "utf16 writes U+FFFE as a unit",         encoding_utf16,    {0xFFFE},                 "\xFF\xFE" },
  { "utf16 writes no U+10FFFE or U+110000",  encoding_utf16le,  {0x10FFFE, 0x1FFFF, 0x110000, 'x'}, "x\0"sv },
  { "big5 two-byte code",                    encoding_big5,     {'A', 0xA440},            "A\xA4\x40" },
  { "big5 value below 0x100 is one byte",    encoding_big5,     {0xE9},                   "\xE9" },
  { "shiftjis katakana and a two-byte code", encoding_shiftjis, {0xB1, 0x82A0},           "\xB1\x82\xA0" },
  { "iso2022 two-byte mode and back",        encoding_iso2022,  {27, '$', 'B', 0xB0, 0xA1, 27, '(', 'B', 'x'}, "\x1B$B\x30\x21\x1B(Bx" },
  { "iso2022 ESC $ ( D",                     encoding_iso2022,  {27, '$', '(', 'D', 0xB0, 0xA1}, "\x1B$(D\x30\x21" },
  { "iso2022 ASCII as it is",                encoding_iso2022,  {27, 'N', 'x', 0xB0},     "\x1BNx\xB0" },
};

TEST(OutputStream, EncodesEveryEncoding) {
  for (const EncodeCase& c : encode_cases) EXPECT_EQ(encode(c.chars, c.encoding), c.bytes) << c.name;
}

TEST(OutputStream, WritesEachNewlineStyle) {
  struct NewlineCase { const char* name; Encoding encoding; int style; std::string_view bytes; };
  // In UTF-16 the newline is expanded before it is encoded, so CRLF takes two full code units, 0D
  // 00 0A 00 in little-endian order, and not two bare bytes.
  const NewlineCase cases[] = {
    { "LF",            encoding_ascii,   newline_lf,   "a\nb\n" },
    { "CRLF",          encoding_ascii,   newline_crlf, "a\r\nb\r\n" },
    { "CR",            encoding_ascii,   newline_cr,   "a\rb\r" },
    { "CRLF in UTF-16", encoding_utf16le, newline_crlf, "a\0\r\0\n\0b\0\r\0\n\0"sv },
    { "CR in UTF-16",  encoding_utf16be, newline_cr,   "\0a\0\r\0b\0\r"sv },
  };
  for (const NewlineCase& c : cases) EXPECT_EQ(encode({'a', '\n', 'b', '\n'}, c.encoding, c.style), c.bytes) << c.name;
  EXPECT_EQ(encode({'\r'}, encoding_ascii, newline_crlf), "\r") << "only newlines change";
}

TEST(OutputStream, WritesByteOrderMarksInTheUnicodeEncodings) {
  const std::pair<Encoding, std::string_view> cases[] = {
    {encoding_utf8, "\xEF\xBB\xBF"}, {encoding_utf16le, "\xFF\xFE"}, {encoding_utf16be, "\xFE\xFF"},
    {encoding_utf16, "\xFE\xFF"},    {encoding_latin1, ""},          {encoding_ascii, ""},
    {encoding_win1252, ""},          {encoding_raw, ""},
  };
  // Encodings without a mark must leave the sink empty. Plain utf16 expects FE FF, in line with
  // its big-endian output.
  for (const auto& [encoding, bytes] : cases) {
    OutputStream stream(std::make_unique<StringSink>(), encoding, newline_lf);
    stream.put_bom();
    EXPECT_EQ(static_cast<StringSink&>(stream.sink()).bytes(), bytes) << encoding_option_name(encoding);
  }
}

// What the decoder makes of a byte the encoder writes back unchanged.
TEST(OutputStream, SingleByteCodePagesRoundTrip) {
  // The number is the first byte tried. Latin-0 and Latin-1 start at A0, above the C1 range 80 to
  // 9F; the other three have printable characters from 80 on.
  const std::pair<Encoding, int> cases[] = {
    {encoding_latin0, 0xA0}, {encoding_latin1, 0xA0}, {encoding_win1252, 0x80},
    {encoding_mac, 0x80},    {encoding_ibm858, 0x80},
  };
  for (const auto& [encoding, first] : cases) {
    std::string bytes;
    // The filter applies to all five code pages, not just to Windows-1252: a byte for which
    // windows_1252_to_unicode returns 0 is left out of the text everywhere.
    for (int b = first; b <= 0xFF; ++b)
      if (windows_1252_to_unicode(static_cast<std::uint32_t>(b)) != 0) bytes.push_back(static_cast<char>(b));
    Document doc;
    EXPECT_EQ(encode(decode(doc, bytes, encoding, feed_whole), encoding), bytes) << encoding_option_name(encoding);
  }
}

TEST(OutputStream, MultiByteEncodingsRoundTrip) {
  // The UTF-8 row ends in the three-byte form of U+D800 and the UTF-16LE row in a lone DC00 unit,
  // so unpaired surrogates must survive these two trips. The Big5 literal is split because a hex
  // escape takes in every hex digit that follows, and "a" is one.
  const std::pair<Encoding, std::string_view> cases[] = {
    {encoding_utf8,     "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xED\xA0\x80"},
    {encoding_utf16le,  "a\0\xE9\0\x3D\xD8\x00\xDE\x00\xDC"sv},
    {encoding_utf16be,  "\0a\x20\xAC\xD8\x3D\xDE\x00"sv},
    {encoding_shiftjis, "\x82\xA0\xB1"},
    {encoding_big5,     "\xA4\x40" "a\xF9\xFE"},
    {encoding_iso2022,  "\x1B$B\x30\x21\x46\x7E\x1B(Bx"},
  };
  for (const auto& [encoding, bytes] : cases) {
    Document doc;
    // With one byte per read no character longer than a byte arrives whole; the pair D83D DE00
    // takes four reads. The decoder has to carry its state across them.
    EXPECT_EQ(encode(decode(doc, bytes, encoding, feed_trickle), encoding), bytes) << encoding_option_name(encoding);
  }
}

// The stream keeps its bytes until a newline, a full buffer, flush() or its
// end; none may be lost or reordered on the way.
TEST(OutputStream, DeliversEveryByteToAFile) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  std::string expected;
  {
    // The inner scope ends the stream before the file is read, so its destructor must write what
    // is left. The file is used and closed by the test afterwards, which relies on FileSink
    // leaving it open.
    OutputStream stream(std::make_unique<FileSink>(file), encoding_utf8, newline_lf);
    for (int i = 0; i < 10000; ++i) {
      // None of these characters is a newline, so no line end can trigger a write. The loop yields
      // 3334 two-byte and 6666 one-byte characters; with the three bytes of the euro sign the file
      // must hold 13337 bytes.
      const std::uint32_t c = i % 3 ? 'a' + i % 26 : 0xE9;
      stream.put_char(c);
      utf8_encode(c, expected);
    }
    stream.put_char(0x20AC);  // no newline at the end
    utf8_encode(0x20AC, expected);
  }
  // One byte more than expected is asked for, so that surplus output makes the strings differ
  // instead of being cut off unseen.
  std::string written(expected.size() + 1, '\0');
  // A C stream that was just written to must be repositioned or flushed before it is read; rewind
  // does both.
  std::rewind(file);
  written.resize(std::fread(written.data(), 1, written.size(), file));
  std::fclose(file);
  EXPECT_EQ(written, expected);
}

TEST(OutputStream, EachLineReachesTheFileBeforeWhatOthersPrintThere) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  {
    OutputStream stream(std::make_unique<FileSink>(file), encoding_ascii, newline_crlf);
    for (char c : "first\n"sv) stream.put_char(static_cast<unsigned char>(c));
    // This bypasses the stream, hence the CR LF written by hand. If the stream still held "first"
    // at this point, "printed" would come ahead of it in the file.
    std::fputs("printed\r\n", file);
    for (char c : "second\n"sv) stream.put_char(static_cast<unsigned char>(c));
  }
  char text[64] = {};
  std::rewind(file);
  text[std::fread(text, 1, sizeof text - 1, file)] = '\0';
  std::fclose(file);
  EXPECT_STREQ(text, "first\r\nprinted\r\nsecond\r\n");
}

TEST(OutputStream, FlushesAtNewlinesOnRequestAndWhenMoved) {
  auto owned = std::make_unique<StringSink>();
  // Moving the unique_ptr into the stream hands over ownership but leaves the sink where it is, so
  // this reference stays valid as long as some stream owns it. It shows only what has really been
  // written.
  const StringSink& sink = *owned;
  std::optional<OutputStream> stream(std::in_place, std::move(owned), encoding_ascii, newline_lf);
  stream->put_char('a');
  EXPECT_EQ(sink.bytes(), "");
  stream->put_char('\n');
  EXPECT_EQ(sink.bytes(), "a\n");
  stream->put_char('b');
  stream->flush();
  EXPECT_EQ(sink.bytes(), "a\nb");
  stream->put_char('c');
  OutputStream moved(std::move(*stream));
  // Destroying the moved-from stream here, while the new one lives, shows that the pending 'c' now
  // belongs to the new stream alone. Were it still in the old buffer too, it would be written
  // twice.
  stream.reset();
  EXPECT_EQ(sink.bytes(), "a\nb") << "the moved-from stream has nothing left to write";
  moved.put_char('d');
  // Both 'c' and 'd' are expected though no newline or flush() followed them: sink() has to
  // deliver pending bytes before it returns. The encode helper depends on the same behaviour.
  EXPECT_EQ(static_cast<StringSink&>(moved.sink()).bytes(), "a\nbcd");
}

TEST(OutputStream, StandardErrorIsAsciiWithThePlatformNewline) {
  OutputStream& stream = standard_error_stream();
  EXPECT_EQ(&stream, &standard_error_stream());
  EXPECT_EQ(stream.encoding(), encoding_ascii);
  EXPECT_EQ(stream.newline_style(), platform_newline);
  EXPECT_EQ(static_cast<FileSink&>(stream.sink()).file(), stderr);
}

}  // namespace
}  // namespace ordane

namespace ordane {
namespace {

// The printer asks before it writes a character as itself; the answer must
// be what the stream then does.
TEST(OutputStream, WhatCanBeRepresentedIsWhatGetsWritten) {
  for (Encoding encoding : {encoding_latin0, encoding_mac, encoding_win1252, encoding_ibm858, encoding_ascii,
                            encoding_latin1}) {
    for (std::uint32_t c = 0; c < 0x2700; ++c) {
      // A newline goes out in the stream's newline style and not as an ordinary character, so it
      // says nothing about the encoding's table.
      if (c == '\n') continue;
      const bool written = !testing_io::encode({c}, encoding).empty();
      // ASCII and Latin-1 write the low byte of whatever they get, so output alone proves nothing:
      // U+0100 in Latin-1 yields a zero byte yet cannot be represented. For these two the range
      // decides, for the others whether a byte came out.
      const bool exact = encoding == encoding_ascii ? c < 0x80 : encoding == encoding_latin1 ? c < 0x100 : written;
      ASSERT_EQ(encoding_can_represent(encoding, c), exact) << encoding_option_name(encoding) << " U+" << std::hex << c;
    }
    // U+F8FF lies beyond the loop's range and is in the Mac table only.
    EXPECT_EQ(encoding_can_represent(encoding, 0xF8FF), encoding == encoding_mac);
  }
}

}  // namespace
}  // namespace ordane

namespace ordane {
namespace {

// Any character the Unicode encodings can carry comes back as it went out,
// read whole or a byte at a time.
TEST(OutputStream, RandomCharactersRoundTripThroughTheUnicodeEncodings) {
  std::uint32_t seed = 7;
  // The fixed seed makes each run repeat the same characters. The unsigned product wraps as
  // intended, and the shift drops the low bits, which repeat after short periods in such a
  // generator.
  const auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 8; };
  testing_io::Chars chars;
  while (chars.size() < 5000) {
    // About a quarter of the draws span all of Unicode; the rest stay below U+0800, where UTF-8
    // needs one or two bytes, so short and long sequences are mixed.
    const std::uint32_t c = next() % 4 == 0 ? next() % 0x110000 : next() % 0x800;
    const bool unpaired = c >= 0xD800 && c <= 0xDFFF;  // UTF-16 cannot carry these alone
    // Left out are characters that may not come back as themselves. The mask finds the last two
    // code points of every plane: 0x1FFFF & 0xFFFE is 0xFFFE, just as for 0xFFFF.
    if (c < 32 || (c >= 0x80 && c <= 0x9F) || (c & 0xFFFE) == 0xFFFE || unpaired) continue;
    chars.push_back(c);
  }
  for (Encoding encoding : {encoding_utf8, encoding_utf16le, encoding_utf16be, encoding_utf16}) {
    const std::string bytes = testing_io::encode(chars, encoding);
    for (testing_io::Feed feed : testing_io::both_feeds) {
      Document doc;
      EXPECT_EQ(testing_io::decode(doc, bytes, encoding, feed), chars) << encoding_option_name(encoding);
    }
  }
}

}  // namespace
}  // namespace ordane

namespace ordane {
namespace {

// Keeps each write apart, so a test sees where the stream flushed.
class WriteLog final : public OutputSink {
 public:
  explicit WriteLog(std::vector<std::string>& writes) : writes_(writes) {}
  void write(const unsigned char* bytes, std::size_t size) override {
    writes_.emplace_back(reinterpret_cast<const char*>(bytes), size);
  }

 private:
  // Owned by the test and not by the sink, because the sink dies with its stream and the log is
  // compared after that.
  std::vector<std::string>& writes_;
};

// Lines of ASCII runs of every length, with characters of every UTF-8
// length and a line end now and then, and a last line longer than the
// stream's buffer, so that sequences fall across its end.
testing_io::Chars mixed_lines() {
  std::uint32_t seed = 11;
  const auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 8; };
  testing_io::Chars chars;
  while (chars.size() < 40000) {
    const std::uint32_t run = next() % 8 == 0 ? next() % 6000 : next() % 40;
    // 0x5F values from 0x20 up give 0x20 to 0x7E, so a run never contains a line end or another
    // control character.
    for (std::uint32_t i = 0; i < run; ++i) chars.push_back(0x20 + next() % 0x5F);
    const std::uint32_t last[] = {'\n', 0xE9, 0x20AC, 0x1F600, 0xD800, 0x7F};
    chars.push_back(last[next() % std::size(last)]);
  }
  const std::uint32_t long_line[] = {'a', 0xE9, 0x4E00, 0x1F600, ' ', 0xFEFF};
  // No newline occurs in these 70000 characters, so only a full buffer can cause a write before
  // the end of the line.
  for (int i = 0; i < 70000; ++i) chars.push_back(long_line[next() % std::size(long_line)]);
  return chars;
}

// UTF-8 text, stretches of ASCII and the blanks entry point write the
// bytes put_char writes for each character, and hand them to the sink in
// the same pieces: every line as it ends, a long line as the buffer fills.
TEST(OutputStream, Utf8TextAsciiAndBlanksWriteWhatPutCharWrites) {
  const testing_io::Chars chars = mixed_lines();
  // The text cut between characters, in pieces of many sizes.
  std::vector<std::span<const std::uint32_t>> spans;
  std::vector<std::string> pieces;
  // The sizes go 1, 4, 13, 40, 121 and so on, wrapping below 5004. The added 1 keeps them above
  // zero, so the loop always advances; min() trims the last piece.
  for (std::size_t at = 0, size = 1; at < chars.size(); size = size * 3 % 5003 + 1) {
    spans.push_back(std::span(chars).subspan(at, std::min(size, chars.size() - at)));
    pieces.emplace_back();
    // Whole characters are encoded, so put_utf8 never sees half a sequence. U+D800 is among them:
    // put_utf8 must write it as put_char does and not replace it as malformed.
    for (const std::uint32_t c : spans.back()) utf8_encode(c, pieces.back());
    at += spans.back().size();
  }
  for (int encoding = 0; encoding < encoding_count; ++encoding) {
    for (int newline_style : {newline_lf, newline_crlf}) {
      // One entry for each write to the sink. Comparing the lists therefore checks where the
      // stream flushed as well as what it wrote: "ab" then "c" is not equal to "abc".
      std::vector<std::string> one_by_one, as_utf8, ascii_apart;
      {
        OutputStream stream(std::make_unique<WriteLog>(one_by_one), static_cast<Encoding>(encoding), newline_style);
        for (std::uint32_t c : chars) stream.put_char(c);
        for (int i = 0; i < 5000; ++i) stream.put_char(' ');
        stream.put_char('\n');
        // These blanks follow the last newline, so they reach the log only when the stream ends
        // with its block. The comparisons have to stay outside the blocks.
        for (int i = 0; i < 3; ++i) stream.put_char(' ');
      }
      {
        OutputStream stream(std::make_unique<WriteLog>(as_utf8), static_cast<Encoding>(encoding), newline_style);
        for (const std::string& piece : pieces) stream.put_utf8(piece);
        stream.put_blanks(5000);
        stream.put_utf8("");
        stream.put_char('\n');
        stream.put_blanks(3);
      }
      {
        // Each piece's stretches of ASCII (line ends too) through
        // put_ascii, what lies between them as UTF-8.
        OutputStream stream(std::make_unique<WriteLog>(ascii_apart), static_cast<Encoding>(encoding), newline_style);
        // Plain char may be signed, and C3 would then be negative and pass as less than 0x80;
        // hence the cast.
        const auto is_ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
        for (std::string_view rest : pieces) {
          while (!rest.empty()) {
            const bool ascii = is_ascii(rest.front());
            const auto end = std::find_if(rest.begin(), rest.end(), [&](char c) { return is_ascii(c) != ascii; });
            // The first byte always belongs to its own kind, so a stretch holds at least one byte
            // and the loop ends. "ab", C3 A9, "c" in one piece becomes three calls: ASCII, UTF-8,
            // ASCII.
            const std::string_view stretch = rest.substr(0, static_cast<std::size_t>(end - rest.begin()));
            if (ascii) {
              stream.put_ascii(stretch);
            } else {
              stream.put_utf8(stretch);
            }
            rest.remove_prefix(stretch.size());
          }
        }
        stream.put_blanks(5000);
        stream.put_ascii("");
        stream.put_char('\n');
        stream.put_blanks(3);
      }
      EXPECT_EQ(as_utf8, one_by_one) << encoding_option_name(encoding) << " newline style " << newline_style;
      EXPECT_EQ(ascii_apart, one_by_one) << encoding_option_name(encoding) << " newline style " << newline_style;
    }
  }
}

// What is not UTF-8, or names no character the stream writes, comes out as
// U+FFFD in the encoding's form of it: a stray or cut-off byte, an overlong
// form, U+FFFE, a value past U+10FFFF.
TEST(OutputStream, Utf8TextThatIsNotUtf8WritesTheReplacementCharacter) {
  // U+FFFD is EF BF BD in UTF-8, FD FF in UTF-16LE, and its low byte FD in Latin-1.
  const std::pair<Encoding, std::string_view> cases[] = {
    {encoding_utf8, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD" "d\xEF\xBF\xBD" "e\xEF\xBF\xBD" "f\xEF\xBF\xBD"},
    {encoding_utf16le, "a\0\xFD\xFF" "b\0\xFD\xFF" "c\0\xFD\xFF" "d\0\xFD\xFF" "e\0\xFD\xFF" "f\0\xFD\xFF"sv},
    {encoding_latin1, "a\xFD" "b\xFD" "c\xFD" "d\xFD" "e\xFD" "f\xFD"},
  };
  for (const auto& [encoding, bytes] : cases) {
    OutputStream stream(std::make_unique<StringSink>(), encoding, newline_lf);
    // Each malformed sequence yields a single replacement however long it is: the four bytes F4 90
    // 80 80 give one, and so does the unfinished E2 82 at the end.
    stream.put_utf8("a\xFF" "b\x80" "c\xC0\x80" "d\xEF\xBF\xBE" "e\xF4\x90\x80\x80" "f\xE2\x82");
    EXPECT_EQ(static_cast<StringSink&>(stream.sink()).bytes(), bytes) << encoding_option_name(encoding);
  }
}

}  // namespace
}  // namespace ordane
