// The line buffer: wrapping text at blanks and punctuation, indentation,
// flushing, and the printing of text ranges.
#include <string>

#include "print_fixture.h"

namespace ordane {
namespace {

struct TextCase {
  const char* name;
  Encoding encoding;
  int wrap;
  bool punctuation_wrap;
  std::uint32_t mode;
  int indent;
  const char* text;    // one text node, UTF-8
  const char* output;  // in the output encoding
};

const TextCase text_cases[] = {
  {"breaks at the last blank that fits and drops it", encoding_ascii, 10, false, 0, 0,
   "aaaa bbbb cccc", "aaaa bbbb\ncccc\n"},
  {"breaks as often as needed", encoding_ascii, 6, false, 0, 0, "aa bb cc dd ee", "aa bb\ncc dd\nee\n"},
  {"a line without a wrap point stays whole", encoding_ascii, 5, false, 0, 0, "abcdefghij", "abcdefghij\n"},
  {"a long word moves to its own line", encoding_ascii, 8, false, 0, 0, "ab abcdefghij cd",
   "ab\nabcdefghij\ncd\n"},
  {"wrap 0 never breaks", encoding_ascii, 0, false, 0, 0,
   "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn oooo pppp",
   "aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm nnnn oooo pppp\n"},
  {"preformatted text never breaks at blanks", encoding_ascii, 6, false, mode_pre, 0, "aa bb cc dd",
   "aa bb cc dd\n"},
  {"verbatim text never breaks at blanks", encoding_ascii, 6, false, mode_verbatim, 0, "aa bb cc dd",
   "aa bb cc dd\n"},
  {"a newline ends the line and indents the next", encoding_ascii, 68, false, 0, 3, "ab\ncd", "   ab\n   cd\n"},
  {"wrapped lines keep the indentation", encoding_ascii, 10, false, 0, 2, "aaa bbb ccc ddd",
   "  aaa bbb\n  ccc ddd\n"},
  {"verbatim text drops blanks up to the indent after a newline", encoding_ascii, 68, false, mode_verbatim, 2,
   "ab\n    cd", "  ab\n    cd\n"},
  {"verbatim text drops trailing blanks after its last newline", encoding_ascii, 68, false, mode_embedded, 0,
   "ab\n   \t", "ab\n\n"},
  {"verbatim text skips leading blanks up to the indent", encoding_ascii, 68, false, mode_verbatim, 2,
   "    ab", "    ab\n"},
  {"breaks after an ideographic comma", encoding_utf8, 6, true, 0, 0, "一二、三四五六", "一二、\n三四五六\n"},
  {"breaks before an opening corner bracket", encoding_utf8, 6, true, 0, 0, "一二三「四五六", "一二三\n「四五六\n"},
  {"a blank before a break at an opening bracket stays at the end of the line", encoding_utf8, 6, true, 0, 0,
   "一二 「三四五", "一二 \n「三四五\n"},
  {"never breaks at the ideographic space", encoding_utf8, 6, true, 0, 0, "一二三\u3000四五六",
   "一二三\u3000四五六\n"},
  {"punctuation-wrap no ignores punctuation", encoding_utf8, 6, false, 0, 0, "一二、三四五六", "一二、三四五六\n"},
  {"preformatted text ignores punctuation", encoding_utf8, 6, true, mode_pre, 0, "一二、三四五六",
   "一二、三四五六\n"},
  {"an em dash is a break after it", encoding_utf8, 6, true, 0, 0, "abc\u2014defg", "abc\u2014\ndefg\n"},
  {"latin1 ignores punctuation", encoding_latin1, 6, true, 0, 0, "abc\u2014defg", "abc&mdash;defg\n"},
  {"the margin counts characters, not bytes", encoding_utf8, 6, false, 0, 0, "a\u00E9 b\u20AC c\U0001F600 d\u00E9",
   "a\u00E9 b\u20AC\nc\U0001F600 d\u00E9\n"},
  {"a break drops the blanks after multi-byte characters", encoding_utf8, 4, false, 0, 2, "\u00E9\u00E9\u00E9 \u4E00\u4E00 x",
   "  \u00E9\u00E9\u00E9\n  \u4E00\u4E00\n  x\n"},
};

class LineBufferTest : public PrintFixture {};

TEST_F(LineBufferTest, PrintsTextRanges) {
  for (const auto& c : text_cases) {
    SetUp();
    set(option_output_encoding, c.encoding);
    set(option_wrap, c.wrap);
    set(option_punctuation_wrap, c.punctuation_wrap);
    Node* node = text(c.text);
    append_child(doc_->root, node);
    load_print_options(*doc_);
    const std::string output = run([&] {
      doc_->printer.indent[0].spaces = c.indent;
      print_node_text(*doc_, *node, c.mode, c.indent);
    });
    EXPECT_EQ(output, c.output) << c.name;
  }
}

// Text ranges take a faster path than one character at a time; what they
// print must not differ from wrap_if_too_long and print_char called for each
// character, at any margin, in any mode, and from any line already begun.
TEST_F(LineBufferTest, TextRangesPrintAsCharacterByCharacter) {
  const std::string_view pieces[] = {"a", "word", "longerword", " ", "  ", "\n", "\t", "&", "<", "\"", "'",
                                     "\u00E9", "\u00A0", "\u2014", "\u3001", "\u300C", "\u4E00", "\U0001F600"};
  const std::uint32_t modes[] = {0, mode_pre, mode_verbatim, mode_attribute, mode_nbsp, mode_embedded,
                                 mode_pre | mode_nbsp};
  std::uint32_t seed = 5;
  const auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 8; };
  for (int round = 0; round < 6000; ++round) {
    std::string content;
    for (std::uint32_t n = next() % 40; n > 0; --n) content += pieces[next() % std::size(pieces)];
    const std::uint32_t mode = modes[next() % std::size(modes)];
    const int wrap = static_cast<int>(next() % 5 == 0 ? 0 : next() % 24 + 1);
    const int indent = static_cast<int>(next() % 4);
    const auto encoding = static_cast<Encoding>(next() % encoding_count);
    const bool punctuation_wrap = next() % 2;
    const bool quote_nbsp = next() % 2;
    const bool input_xml = next() % 4 == 0;
    const std::string begun(next() % 6, 'x');
    const bool wrap_point_first = next() % 2;
    const int spaces = static_cast<int>(next() % 3) - 1;
    const auto print = [&](bool by_character) {
      SetUp();
      set(option_output_encoding, encoding);
      set(option_wrap, wrap);
      set(option_punctuation_wrap, punctuation_wrap);
      set(option_quote_nbsp, quote_nbsp);
      set(option_input_xml, input_xml);
      // A comment, so that verbatim modes keep their blanks and line ends.
      Node* node = markup(node_comment, content);
      append_child(doc_->root, node);
      load_print_options(*doc_);
      return run([&] {
        doc_->printer.indent[0].spaces = spaces;
        line_put_string(*doc_, begun);
        if (wrap_point_first) mark_wrap_point(*doc_, indent);
        if (!by_character) {
          print_node_text(*doc_, *node, mode, indent);
          return;
        }
        for (std::string_view rest = content; !rest.empty();) {
          const Utf8Result decoded = utf8_decode_in_memory(rest);
          rest.remove_prefix(static_cast<std::size_t>(decoded.length));
          wrap_if_too_long(*doc_, indent);
          if (decoded.value == '\n') {
            flush_line(*doc_, indent);
          } else {
            print_char(*doc_, decoded.value, mode);
          }
        }
      });
    };
    ASSERT_EQ(print(false), print(true)) << "text \"" << content << "\" mode " << mode << " wrap " << wrap
                                         << " indent " << indent << " begun " << begun.size() << " encoding "
                                         << encoding_option_name(encoding) << " punctuation " << punctuation_wrap
                                         << " quote-nbsp " << quote_nbsp << " input-xml " << input_xml;
  }
}

TEST_F(LineBufferTest, Big5PunctuationRowGivesWrapPoints) {
  set(option_output_encoding, encoding_big5);
  set(option_wrap, 4);
  set(option_punctuation_wrap, value_yes);
  load_print_options(*doc_);
  // 0xA141 (an even position of the row) breaks after, 0xA15D (odd, from
  // 0x5D) before.
  const std::string output = run([&] {
    for (const std::uint32_t c : {std::uint32_t{'a'}, std::uint32_t{0xA141}, std::uint32_t{'b'},
                                  std::uint32_t{'c'}, std::uint32_t{'d'}, std::uint32_t{0xA15D},
                                  std::uint32_t{'e'}, std::uint32_t{'f'}, std::uint32_t{'g'}}) {
      wrap_if_too_long(*doc_, 0);
      print_char(*doc_, c, 0);
    }
  });
  EXPECT_EQ(output, "a\xA1\x41\nbcd\n\xA1\x5D" "efg\n");
}

TEST_F(LineBufferTest, FlushLineWritesAnEmptyLineFlushPendingNothing) {
  load_print_options(*doc_);
  EXPECT_EQ(run([&] {
    flush_pending_line(*doc_, 0);
    line_put_string(*doc_, "a");
    flush_line(*doc_, 0);
    flush_line(*doc_, 0);
    flush_pending_line(*doc_, 0);
  }), "a\n\n\n");
}

TEST_F(LineBufferTest, TheIndentOfAFlushGoesToTheNextLine) {
  load_print_options(*doc_);
  EXPECT_EQ(run([&] {
    line_put_string(*doc_, "a");
    flush_line(*doc_, 4);
    line_put_string(*doc_, "b");
    flush_line(*doc_, 0);
    line_put_string(*doc_, "c");
  }), "a\n    b\nc\n");
}

// A newline that reaches the line buffer (a name or identifier holding
// one, a character of verbatim text) is still written as the stream ends
// lines, also when the line is broken at a wrap point after it, and the
// lines after it are written as ever.
TEST_F(LineBufferTest, ANewlineInTheBufferIsWrittenAsTheStreamEndsLines) {
  set(option_wrap, 6);
  for (const Encoding encoding : {encoding_ascii, encoding_utf8, encoding_utf16le}) {
    load_print_options(*doc_);
    OutputStream stream(std::make_unique<StringSink>(), encoding, newline_crlf);
    doc_->current_output = &stream;
    line_put_text(*doc_, "a\nb");
    flush_line(*doc_, 0);
    line_put_text(*doc_, "c\nd", true);
    mark_wrap_point(*doc_, 0);
    line_put_string(*doc_, " efgh");
    wrap_if_too_long(*doc_, 0);
    flush_line(*doc_, 0);
    print_char(*doc_, '\n', mode_verbatim);
    flush_line(*doc_, 0);
    line_put_string(*doc_, "ij");
    flush_line(*doc_, 0);
    doc_->current_output = nullptr;
    std::string expected = "a\r\nb\r\nC\r\nD\r\nefgh\r\n\r\n\r\nij\r\n";
    if (encoding == encoding_utf16le) {
      std::string wide;
      for (const char c : expected) wide += {c, '\0'};
      expected = wide;
    }
    EXPECT_EQ(static_cast<StringSink&>(stream.sink()).bytes(), expected) << encoding_option_name(encoding);
  }
}

// A wrap point kept across the end of a line (an inline comment that ends
// its line restores the one before it) can lie past the end of the next
// line; a break there writes that line and nothing of the buffer after it.
TEST_F(LineBufferTest, AWrapPointPastTheLineBreaksAtItsEnd) {
  set(option_wrap, 2);
  load_print_options(*doc_);
  EXPECT_EQ(run([&] {
    line_put_string(*doc_, "abcdefgh");
    flush_line(*doc_, 0);
    line_put_string(*doc_, "xy");
    doc_->printer.wrap_point = 6;
    EXPECT_TRUE(wrap_if_too_long(*doc_, 0));
    line_put_string(*doc_, "z");
  }), "abcdefgh\nxy\nz\n");
}

TEST_F(LineBufferTest, ABreakThatTakesTheWholeLineLeavesNoEmptyLine) {
  // The wrap point lies at the very end of the line (as after a tag), so
  // breaking there writes everything; the flush must not add a bare line.
  set(option_wrap, 4);
  load_print_options(*doc_);
  EXPECT_EQ(run([&] {
    doc_->printer.indent[0].spaces = 2;
    line_put_string(*doc_, "abcd");
    doc_->printer.wrap_point = 4;
    flush_line(*doc_, 0);
    line_put_string(*doc_, "e");
  }), "  abcd\ne\n");
}

TEST_F(LineBufferTest, ContinuationTakesTheIndentRecordedWhenTheLineOverflowed) {
  set(option_wrap, 8);
  load_print_options(*doc_);
  EXPECT_EQ(run([&] {
    line_put_string(*doc_, "ab");
    EXPECT_TRUE(mark_wrap_point(*doc_, 0));
    line_put_string(*doc_, " cdefgh");
    EXPECT_FALSE(mark_wrap_point(*doc_, 3));  // no longer fits: continuation at 3
    line_put_string(*doc_, "ij");
    EXPECT_TRUE(wrap_if_too_long(*doc_, 0));
  }), "ab\n   cdefghij\n");
}

TEST_F(LineBufferTest, ScriptLiteralBreaksEndWithABackslash) {
  set(option_wrap, 10);
  load_print_options(*doc_);
  EXPECT_EQ(run([&] {
    line_put_string(*doc_, "x=");
    EXPECT_EQ(toggle_literal_start(*doc_), 2);
    line_put_string(*doc_, "'ab");
    mark_attribute_wrap_point(*doc_, 0, 3, 2);
    line_put_string(*doc_, " cdefgh'");
    break_attribute_at_wrap_point(*doc_);
    EXPECT_EQ(toggle_literal_start(*doc_), -1);
  }), "x='ab\\\n cdefgh'\n");
}

TEST_F(LineBufferTest, TheBufferGrowsForVeryLongLines) {
  set(option_wrap, 0);
  load_print_options(*doc_);
  const std::string long_word(100000, 'x');
  Node* node = text(long_word);
  append_child(doc_->root, node);
  EXPECT_EQ(run([&] { print_node_text(*doc_, *node, 0, 0); }), long_word + "\n");
  EXPECT_GE(doc_->printer.line_chars.size(), 100000u);
}

// A line that cannot break before its end goes out as it grows: the buffer
// stays small however long the line, and the line reads as it would whole.
// Past the margin without a wrap point, and with no margin at all.
TEST_F(LineBufferTest, ALongLineIsWrittenAsItGrows) {
  struct LongCase {
    const char* name;
    int wrap;
    std::string text;
    std::string line;  // the output line after its indentation
  };
  std::string words;
  for (int i = 0; i < 60000; ++i) words += i ? " ab&" : "ab&";
  std::string references;
  for (int i = 0; i < 300000; ++i) references += "&eacute;";
  const LongCase cases[] = {
    { "past the margin", 68, [] {
        std::string text;
        for (int i = 0; i < 300000; ++i) text += "\u00e9";
        return text;
      }(), references },
    { "no margin", 0x7FFFFFFF, std::string(words), [&] {
        std::string line;
        for (int i = 0; i < 60000; ++i) line += i ? " ab&amp;" : "ab&amp;";
        return line;
      }() },
  };
  for (const LongCase& c : cases) {
    SetUp();
    set(option_wrap, c.wrap);
    Node* node = text(c.text);
    append_child(doc_->root, node);
    load_print_options(*doc_);
    const std::string output = run([&] {
      doc_->printer.indent[0].spaces = 2;
      print_node_text(*doc_, *node, 0, 2);
    });
    EXPECT_TRUE(output == "  " + c.line + "\n") << c.name;
    EXPECT_LE(doc_->printer.line_chars.size(), std::size_t{1} << 17) << c.name;
  }
}

}  // namespace
}  // namespace ordane
