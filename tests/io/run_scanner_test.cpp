// The run scanner against reading one character at a time: whatever the
// encoding and wherever a 32 KiB block ends, a run must append exactly the
// characters next_char would deliver, as UTF-8, leave the same line and
// column after every run, hear the same problems at the same places, and
// let the run's last character be pushed back and read again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io_test_support.h"

namespace ordane {
namespace {

using namespace testing_io;
using namespace std::literals;

constexpr std::size_t block = 32 * 1024;

struct Delivered {
  std::uint32_t c;
  int line, column;
};

struct Heard {
  InputProblemKind kind;
  std::uint32_t value;
  int line, column;
  bool operator==(const Heard&) const = default;
};

struct Reading {
  std::vector<Delivered> chars;
  std::vector<Heard> problems;
};

InputProblemHandler recorder(std::vector<Heard>& problems) {
  return [&problems](const InputProblem& p) { problems.push_back({p.kind, p.value, p.line, p.column}); };
}

Reading read_one_by_one(std::string_view bytes, Encoding encoding, Feed feed) {
  Reading reading;
  InputStream stream(make_source(bytes, feed), encoding, 4, recorder(reading.problems));
  for (int c; (c = stream.next_char()) >= 0;)
    reading.chars.push_back({static_cast<std::uint32_t>(c), stream.line(), stream.column()});
  return reading;
}

// The characters of what a run appended; a line end a run stores as a
// space is told apart by the caller.
std::vector<std::uint32_t> code_points(std::string_view utf8) {
  std::vector<std::uint32_t> chars;
  while (!utf8.empty()) {
    const Utf8Result r = utf8_decode_in_memory(utf8);
    chars.push_back(r.value);
    utf8.remove_prefix(static_cast<std::size_t>(r.length));
  }
  return chars;
}

// A stream over the bytes and the one-by-one reading of the same bytes it
// is checked against, with the problems the stream hears.
struct Checked {
  Checked(std::string_view bytes, Encoding encoding, Feed feed)
      : expected(read_one_by_one(bytes, encoding, feed)),
        stream(make_source(bytes, feed), encoding, 4, recorder(problems)) {}
  const Reading expected;
  std::vector<Heard> problems;
  InputStream stream;
};

// Reads with runs where they can be taken and next_char elsewhere, checking
// every run against the one-by-one reading as it goes.
void expect_runs_match(std::string_view bytes, Encoding encoding, Feed feed, const RunStops& stops, RunGaps gaps,
                       const std::string& where) {
  Checked check(bytes, encoding, feed);
  const Reading& expected = check.expected;
  const std::vector<Heard>& problems = check.problems;
  InputStream& stream = check.stream;
  std::size_t i = 0;
  int runs = 0;
  while (i < expected.chars.size()) {
    std::string run;
    stream.append_run(stops, run, gaps);
    if (run.empty()) {
      const int c = stream.next_char();
      ASSERT_EQ(c, static_cast<int>(expected.chars[i].c)) << where << " at " << i;
      ASSERT_EQ(stream.line(), expected.chars[i].line) << where << " at " << i;
      ASSERT_EQ(stream.column(), expected.chars[i].column) << where << " at " << i;
      ++i;
      continue;
    }
    ++runs;
    const std::vector<std::uint32_t> chars = code_points(run);
    for (std::uint32_t c : chars) {
      ASSERT_LT(i, expected.chars.size()) << where;
      const std::uint32_t want = expected.chars[i].c;
      ASSERT_TRUE(c == want || (c == ' ' && want == '\n' && gaps == RunGaps::words_and_lines_as_space))
          << where << " at " << i << ": " << c << " for " << want;
      ++i;
    }
    ASSERT_EQ(stream.line(), expected.chars[i - 1].line) << where << " after run " << run;
    ASSERT_EQ(stream.column(), expected.chars[i - 1].column) << where << " after run " << run;
    // The run's last character goes back to where it was read from.
    const std::uint32_t last = expected.chars[i - 1].c;
    stream.push_back(static_cast<int>(last));
    if (i >= 2) {
      EXPECT_EQ(stream.line(), expected.chars[i - 2].line) << where << " pushed back after " << run;
      EXPECT_EQ(stream.column(), expected.chars[i - 2].column) << where << " pushed back after " << run;
    }
    ASSERT_EQ(stream.next_char(), static_cast<int>(last)) << where;
    ASSERT_EQ(stream.column(), expected.chars[i - 1].column) << where;
  }
  EXPECT_EQ(stream.next_char(), -1) << where;
  EXPECT_EQ(problems, expected.problems) << where;
  if (feed == feed_whole && encoding_keeps_ascii(encoding)) {
    EXPECT_GT(runs, 0) << where;
  }
}

// Stops that keep what runs take apart: markup, references and hyphens
// stop every table; the text tables stop at white space too, which their
// gaps take back in part.
constexpr bool markup_stop(int c) { return c == '<' || c == '&' || c == '-'; }
constexpr bool text_stop(int c) { return markup_stop(c) || c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
constexpr RunStops names = RunStops::where(text_stop);
constexpr RunStops text = RunStops::where(text_stop, RunStops::outside_ascii);
constexpr RunStops preformatted = RunStops::where(text_stop, RunStops::outside_ascii_but_no_break_space);
constexpr RunStops raw = RunStops::where(markup_stop, RunStops::outside_ascii);

struct Table {
  const char* name;
  const RunStops& stops;
  RunGaps gaps;
};
const Table tables[] = {
  { "ASCII names",                 names,        RunGaps::none                     },
  { "values",                      text,         RunGaps::none                     },
  { "text, line ends as spaces",   text,         RunGaps::words_and_lines_as_space },
  { "preformatted text",           preformatted, RunGaps::words_and_lines          },
  { "raw content",                 raw,          RunGaps::lines                    },
};

// What the run scanner must take or leave, in the bytes of each encoding:
// words and single and double spaces, every line end, a tab, markup,
// characters outside ASCII that are their own (and the no-break space),
// C1 bytes that are reported or mapped, and for UTF-8 each sequence length
// beside the ones the decoder reports or that are left to next_char.
struct Sample {
  Encoding encoding;
  std::string_view bytes;
};
const std::string_view latin_text =
    "ab cd  e\nf\r\ng\rh\r\ri \n j\tk<l&m-n \xE9o\xA0p\xE9 \xFF\n\xE9\x93q\x81r\x80 s\r\xE9\x01t\x7F";
const std::string_view utf8_text =
    "ab cd  e\nf\r\ng\rh\r\ri \n j\tk<l&m-n \xC3\xA9o\xC2\xA0p\xE2\x82\xAC \xF0\x9F\x98\x80\n\xD0\xB6 \xE6\x97\xA5"
    "\xC2\x93q\xEF\xBB\xBFr\xED\xA0\x80s\xEF\xBF\xBEt\xEF\xB7\x90u\xF0\x9F\xBF\xBEv\xE0\x80\x80w\xC0\xAFx"
    "\xC3(y\xE2\x82\n\xF4\x90\x80\x80z\r\xC3\xA9\x80\xC3\xA9\r\x80z\n\xC3";
const std::string_view big5_text = "ab cd\n\xA4\x40 e\xA4\x40\r\nf<g";
const std::string_view shiftjis_text = "ab cd\n\xB1 e\x82\xA0\r\nf<g";
const std::string_view iso2022_text = "ab cd\n\x1B$B\x30\x21\x1B(B e\r\nf<g";
const std::string_view utf16le_text = "a\0b\0 \0c\0\n\0\xE9\0<\0\x3D\xD8\x00\xDE\r\0\n\0d\0"sv;
const std::string_view utf16be_text = "\0a\0b\0 \0c\0\n\0\xE9\0<\xD8\x3D\xDE\x00\0\r\0\n\0d"sv;

const Sample samples[] = {
  { encoding_raw,      latin_text    },
  { encoding_ascii,    latin_text    },
  { encoding_latin0,   latin_text    },
  { encoding_latin1,   latin_text    },
  { encoding_mac,      latin_text    },
  { encoding_win1252,  latin_text    },
  { encoding_ibm858,   latin_text    },
  { encoding_utf8,     utf8_text     },
  { encoding_big5,     big5_text     },
  { encoding_shiftjis, shiftjis_text },
  { encoding_iso2022,  iso2022_text  },
  { encoding_utf16le,  utf16le_text  },
  { encoding_utf16be,  utf16be_text  },
  { encoding_utf16,    utf16be_text  },
};
static_assert(std::size(samples) == encoding_count, "one sample per encoding");

// The sample placed so that the first block ends at each of its bytes in
// turn (and just before and after it): runs, multi-byte characters and
// CR LF pairs are all cut by the end of a block somewhere. The padding is
// a line of letters in the sample's code units.
std::string placed(const Sample& sample, std::size_t cut) {
  const bool wide = sample.encoding == encoding_utf16le || sample.encoding == encoding_utf16be ||
                    sample.encoding == encoding_utf16;
  const std::string_view unit = !wide ? "x"sv : sample.encoding == encoding_utf16le ? "x\0"sv : "\0x"sv;
  std::string bytes;
  while (bytes.size() + unit.size() <= block - cut) bytes += unit;
  bytes += sample.bytes;
  bytes += sample.bytes;  // a second copy, read from the middle of a block
  return bytes;
}

TEST(RunScanner, ReadsLikeSingleCharactersAcrossBlockEnds) {
  for (const Sample& sample : samples) {
    for (std::size_t cut = 0; cut <= sample.bytes.size() + 1; ++cut) {
      const std::string bytes = placed(sample, cut);
      for (const Table& table : tables) {
        const std::string where = std::string(encoding_option_name(sample.encoding)) + ", " + table.name +
                                  ", block ends " + std::to_string(cut) + " bytes into the sample";
        expect_runs_match(bytes, sample.encoding, feed_whole, table.stops, table.gaps, where);
      }
    }
    // One byte per read: every byte ends a block.
    for (const Table& table : tables) {
      expect_runs_match(sample.bytes, sample.encoding, feed_trickle, table.stops, table.gaps,
                        std::string(encoding_option_name(sample.encoding)) + ", " + table.name + ", one byte per read");
    }
  }
}

// What a run takes and where it stops, for the cases that decide whether
// bytes are copied or left to the decoder.
TEST(RunScanner, TakesOnlyWhatTheDecoderPassesUnchanged) {
  struct Case {
    const char* name;
    Encoding encoding;
    const RunStops& stops;
    RunGaps gaps;
    std::string_view bytes;
    std::string_view run;  // what one run from the start appends
  };
  const Case cases[] = {
    { "latin1 high bytes are left to next_char", encoding_latin1,  text,         RunGaps::none,   "a\xE9\xFF" "b<",       "a"                          },
    { "latin1 C1 byte is left for its message",  encoding_latin1,  text,         RunGaps::none,   "a\x93" "b",            "a"                          },
    { "latin0 high bytes need its table",        encoding_latin0,  text,         RunGaps::none,   "a\xA4",                "a"                          },
    { "no-break space stops preformatted text",  encoding_utf8,    preformatted, RunGaps::none,   "a\xC2\xA0" "b",        "a"                          },
    { "no-break space in other text",            encoding_utf8,    text,         RunGaps::none,   "a\xC2\xA0" "b<",       "a\xC2\xA0" "b"              },
    { "ASCII-only table stops at UTF-8",         encoding_utf8,    names,        RunGaps::none,   "a\xC3\xA9",            "a"                          },
    { "utf8 sequences are copied",               encoding_utf8,    text,         RunGaps::none,   "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80<", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80" },
    { "utf8 C1 control",                         encoding_utf8,    text,         RunGaps::none,   "a\xC2\x85",            "a"                          },
    { "utf8 byte-order mark inside the text",    encoding_utf8,    text,         RunGaps::none,   "a\xEF\xBB\xBF",        "a"                          },
    { "utf8 surrogate",                          encoding_utf8,    text,         RunGaps::none,   "a\xED\xB0\x80",        "a"                          },
    { "utf8 noncharacter U+FDD0",                encoding_utf8,    text,         RunGaps::none,   "a\xEF\xB7\x90",        "a"                          },
    { "utf8 noncharacter U+1FFFF",               encoding_utf8,    text,         RunGaps::none,   "a\xF0\x9F\xBF\xBF",    "a"                          },
    { "utf8 overlong",                           encoding_utf8,    text,         RunGaps::none,   "a\xE0\x9F\xBF",        "a"                          },
    { "utf8 above U+10FFFF",                     encoding_utf8,    text,         RunGaps::none,   "a\xF4\x90\x80\x80",    "a"                          },
    { "utf8 cut by the end of the input",        encoding_utf8,    text,         RunGaps::none,   "a\xE2\x82",            "a"                          },
    { "big5 lead bytes are left to the decoder", encoding_big5,    text,         RunGaps::none,   "a\xA4\x40",            "a"                          },
    { "single spaces between words",             encoding_utf8,    text,         RunGaps::spaced_words, "a b\xC3\xA9 \xC3\xA9 c  d", "a b\xC3\xA9 \xC3\xA9 c" },
    { "a space before markup is left",           encoding_latin1,  text,         RunGaps::spaced_words, "a <",            "a"                          },
    { "line ends between words as spaces",       encoding_latin1,  text,         RunGaps::words_and_lines_as_space, "a\nb\r\nc\rd\n\ne", "a b c d" },
    { "line ends between words kept",            encoding_utf8,    text,         RunGaps::words_and_lines, "a\n\xC3\xA9\r\nc\n ", "a\n\xC3\xA9\nc" },
    { "a line end before a tab is left",         encoding_latin1,  text,         RunGaps::words_and_lines, "a\n\tb",       "a"                          },
    { "raw content keeps every line end",        encoding_latin1,  raw,          RunGaps::lines,  "a \n\n\r\nb\r\n<",     "a \n\n\nb\n"                },
    { "a lone CR before a C1 byte is left",      encoding_latin1,  raw,          RunGaps::lines,  "a\r\x93",              "a"                          },
  };
  for (const Case& test : cases) {
    // The first character read loads the block; the run starts after it.
    const std::string bytes = "." + std::string(test.bytes);
    InputStream stream(std::make_unique<MemorySource>(bytes), test.encoding, 4);
    ASSERT_EQ(stream.next_char(), '.');
    std::string run;
    stream.append_run(test.stops, run, test.gaps);
    EXPECT_EQ(run, test.run) << test.name;
  }
}

// Reading names in place: after each character, take_run_after either
// reads nothing or returns that character and what follows it exactly as
// next_char would deliver them, with the same line and column, up to a
// character that ends the name (never one next_char drops or maps, which
// would join what follows to the name). Lower-case words run; a capital
// stops the run but does not end a name, so it leaves the name unread.
constexpr RunStops lower_words = RunStops::where([](int c) { return c < 'a' || c > 'z'; });
constexpr RunStops word_ends = RunStops::where([](int c) { return (c < 'a' || c > 'z') && (c < 'A' || c > 'Z'); });

void expect_names_match(std::string_view bytes, Encoding encoding, Feed feed, const std::string& where) {
  Checked check(bytes, encoding, feed);
  const Reading& expected = check.expected;
  InputStream& stream = check.stream;
  std::size_t i = 0;
  int views = 0;
  while (i < expected.chars.size()) {
    const int c = stream.next_char();
    ASSERT_EQ(c, static_cast<int>(expected.chars[i].c)) << where << " at " << i;
    ++i;
    const std::string_view name = stream.take_run_after(c, lower_words, word_ends);
    if (name.empty()) {
      ASSERT_EQ(stream.column(), expected.chars[i - 1].column) << where << " at " << i;
      continue;
    }
    ++views;
    ASSERT_EQ(static_cast<unsigned char>(name.front()), c) << where;
    for (std::size_t k = 1; k < name.size(); ++k, ++i) {
      ASSERT_LT(i, expected.chars.size()) << where;
      ASSERT_EQ(static_cast<unsigned char>(name[k]), expected.chars[i].c) << where << " in " << name;
    }
    ASSERT_EQ(stream.line(), expected.chars[i - 1].line) << where << " after " << name;
    ASSERT_EQ(stream.column(), expected.chars[i - 1].column) << where << " after " << name;
    ASSERT_LT(i, expected.chars.size()) << where << ": a name read in place ends before the input does";
    const std::uint32_t after = expected.chars[i].c;
    EXPECT_FALSE((after >= 'a' && after <= 'z') || (after >= 'A' && after <= 'Z')) << where << ": " << name << " cut short";
  }
  EXPECT_EQ(stream.next_char(), -1) << where;
  EXPECT_EQ(check.problems, expected.problems) << where;
  if (feed == feed_whole && encoding_keeps_ascii(encoding)) {
    EXPECT_GT(views, 0) << where;
  }
}

// As placed, with the padding broken into words of eight letters but for
// its last sixteen units, which run on into the sample as before. Names are
// looked for after every letter, and each look at one unbroken line of
// letters would read it to the block's end: the whole test then grows with
// the square of the block.
std::string placed_in_words(const Sample& sample, std::size_t cut) {
  std::string bytes = placed(sample, cut);
  const bool wide = sample.encoding == encoding_utf16le || sample.encoding == encoding_utf16be ||
                    sample.encoding == encoding_utf16;
  const std::size_t unit = wide ? 2 : 1;
  const std::size_t letter = sample.encoding == encoding_utf16le ? 0 : unit - 1;  // the byte of 'x' in a unit
  const std::size_t padding = bytes.size() - 2 * sample.bytes.size();
  for (std::size_t at = 8 * unit; at + 16 * unit <= padding; at += 8 * unit) bytes[at + letter] = ' ';
  return bytes;
}

TEST(RunScanner, NamesReadInPlaceAcrossBlockEnds) {
  // Names broken by bytes next_char drops (a control, an undefined C1 byte)
  // or maps, by capitals, tabs and line ends, and by the end of the input.
  const std::string_view names_text = "ab cd\x01" "ef gh\x81ij kL mn\t op\r\nqr\x7Fst\x9Auv<wx\fyz";
  for (const Sample& sample : samples) {
    const bool single_byte = sample.encoding != encoding_utf8 && encoding_keeps_ascii(sample.encoding) &&
                             sample.encoding != encoding_big5 && sample.encoding != encoding_shiftjis &&
                             sample.encoding != encoding_iso2022;
    const Sample both = {sample.encoding, sample.bytes};
    for (std::size_t cut = 0; cut <= sample.bytes.size() + 1; ++cut) {
      const std::string where = std::string(encoding_option_name(sample.encoding)) + ", block ends " +
                                std::to_string(cut) + " bytes into the sample";
      expect_names_match(placed_in_words(both, cut), sample.encoding, feed_whole, where);
      if (single_byte || sample.encoding == encoding_utf8)
        expect_names_match(placed_in_words({sample.encoding, names_text}, cut), sample.encoding, feed_whole,
                           where + " (names)");
    }
    expect_names_match(sample.bytes, sample.encoding, feed_trickle,
                       std::string(encoding_option_name(sample.encoding)) + ", one byte per read");
  }
}

// Skipping white space: what skip_spaces_and_line_feeds passes over is
// spaces and line feeds that next_char would deliver, and it leaves the
// same line and column; what it leaves is read on as before.
TEST(RunScanner, SkippedWhiteSpaceMatchesSingleCharacters) {
  for (const Sample& sample : samples) {
    for (std::size_t cut = 0; cut <= sample.bytes.size() + 1; ++cut) {
      const std::string where = std::string(encoding_option_name(sample.encoding)) + ", block ends " +
                                std::to_string(cut) + " bytes into the sample";
      const std::string bytes = placed(sample, cut) + " \n  \n\n x";
      Checked check(bytes, sample.encoding, feed_whole);
      const Reading& expected = check.expected;
      InputStream& stream = check.stream;
      std::size_t i = 0;
      std::size_t skipped_in_all = 0;
      while (i < expected.chars.size()) {
        ASSERT_EQ(stream.next_char(), static_cast<int>(expected.chars[i].c)) << where << " at " << i;
        ++i;
        const std::size_t skipped = stream.skip_spaces_and_line_feeds();
        for (std::size_t k = 0; k < skipped; ++k, ++i) {
          ASSERT_LT(i, expected.chars.size()) << where;
          ASSERT_TRUE(expected.chars[i].c == ' ' || expected.chars[i].c == '\n') << where << " at " << i;
        }
        skipped_in_all += skipped;
        ASSERT_EQ(stream.line(), expected.chars[i - 1].line) << where << " at " << i;
        ASSERT_EQ(stream.column(), expected.chars[i - 1].column) << where << " at " << i;
      }
      EXPECT_EQ(stream.next_char(), -1) << where;
      EXPECT_EQ(check.problems, expected.problems) << where;
      if (encoding_keeps_ascii(sample.encoding)) {
        EXPECT_GT(skipped_in_all, 0u) << where;
      }
    }
  }
}

}  // namespace
}  // namespace ordane

namespace ordane {
namespace {

// Giving back the character just read and reading it again, alone or with
// a made-up character on top (as the tokenizer gives back a tag end), must
// deliver what reading straight on delivers, with the same places, whether
// the character comes back from the block or from the stream's own stack.
TEST(RunScanner, GivenBackCharactersReadAgainInOrder) {
  const std::string_view texts[] = {
    "<a b=c>d e\r\nf\rg\n\th&amp;\xC3\xA9<",
    "x\n\n>\r\n\r\n<<",
  };
  for (std::string_view sample : texts) {
    for (std::size_t cut = 0; cut <= sample.size(); ++cut) {
      std::string bytes(block - cut, 'x');
      bytes += sample;
      for (Feed feed : both_feeds) {
        if (feed == feed_trickle && cut > 0) continue;
        const std::string_view input = feed == feed_whole ? std::string_view(bytes) : sample;
        const Reading expected = read_one_by_one(input, encoding_utf8, feed);
        InputStream stream(make_source(input, feed), encoding_utf8, 4);
        for (std::size_t i = 0; i < expected.chars.size(); ++i) {
          const Delivered& want = expected.chars[i];
          const int c = stream.next_char();
          ASSERT_EQ(c, static_cast<int>(want.c)) << i;
          if (i % 3 == 0) continue;
          stream.push_back(c);
          if (i % 3 == 2) {
            // Made up, read first, then c; the stream restores the column of
            // one character only, and the reader moves it back by the other.
            stream.push_back('>');
            stream.set_column(stream.column() - 1);
            EXPECT_EQ(stream.next_char(), '>') << i;
          }
          ASSERT_EQ(stream.next_char(), c) << i << " cut " << cut << ", " << feed_name(feed);
          EXPECT_EQ(stream.line(), want.line) << i << " cut " << cut;
          EXPECT_EQ(stream.column(), want.column) << i << " cut " << cut;
        }
        EXPECT_EQ(stream.next_char(), -1);
      }
    }
  }
}

}  // namespace
}  // namespace ordane
