// Appending bytes, code points and strings to the text buffer.
#include <gtest/gtest.h>

#include "tree/tree.h"

namespace ordane {
namespace {

TEST(TextBuffer, FirstByteReservesTheStartingBlock) {
  TextBuffer buffer;
  // One byte is enough to make the empty buffer reserve its whole starting block, so later short
  // appends need not grow it step by step. Only a lower bound is checked, since the string may
  // round its capacity up.
  add_byte(buffer, 'a');
  EXPECT_GE(buffer.text.capacity(), text_initial_size);
  // Counting starts at 1 because 'a' is already stored. The total is therefore one byte more than
  // the starting block.
  for (std::size_t i = 1; i < text_initial_size + 1; ++i) add_byte(buffer, 'b');
  EXPECT_EQ(buffer.text.size(), text_initial_size + 1);
  EXPECT_EQ(buffer.text.c_str()[buffer.text.size()], '\0');  // still terminated after growth
  EXPECT_EQ(text_length(buffer), text_initial_size + 1);
}

// Text of the buffer's own, appended again while the buffer is still
// below its starting block (text stored as it is read never reserves it)
// or at the end of its room: the buffer moves as it grows, and the copy
// must come from where the text lies then.
TEST(TextBuffer, OwnTextIsAppendedWhereverTheBufferMoves) {
  // With 5, the text is just "value" and lies below the starting block. With text_initial_size,
  // x's fill the front and "value" ends exactly at the block's size, so the next append needs more
  // room.
  for (const std::size_t filled : {std::size_t{5}, text_initial_size}) {
    TextBuffer buffer;
    buffer.text.assign(filled - 5, 'x');
    buffer.text += "value";
    buffer.text.shrink_to_fit();
    // This view points into the buffer that is about to grow, so it may dangle once add_text
    // returns. Later checks build new views from the offset start, which stays right wherever the
    // text moves.
    const std::string_view own = std::string_view(buffer.text).substr(filled - 5);
    const std::uint32_t start = add_text(buffer, own);
    EXPECT_EQ(std::string_view(buffer.text).substr(start), "value") << filled;
    // The first three bytes of the new copy go through add_string, the path that inspects UTF-8,
    // so "value" becomes "valueval".
    add_string(buffer, std::string_view(buffer.text).substr(start, 3));
    EXPECT_EQ(std::string_view(buffer.text).substr(start), "valueval") << filled;
  }
}

TEST(TextBuffer, AddByteStoresAnyByteAsItIs) {
  TextBuffer buffer;
  add_byte(buffer, 0);
  add_byte(buffer, 0xFF);
  // The explicit length 2 is needed because the first byte is zero and would end a plain C string.
  // 0xFF stays one byte here, whereas add_char would encode that value as two.
  EXPECT_EQ(buffer.text, std::string("\0\xFF", 2));
}

struct AddCharCase {
  const char* name;
  std::uint32_t code;
  // Read as a zero-terminated string, so code 0 can't be a row and is checked on its own after the
  // loop.
  const char* bytes;
};

// Each encoded length has a row. For example 0xE9 is 11 101001 in bits, split as 00011 and 101001,
// which gives C3 A9. Surrogates are encoded like other three-byte values, while U+FFFE, U+FFFF and
// values above U+10FFFF become EF BF BD.
const AddCharCase add_char_cases[] = {
    {"ASCII", 0x41, "A"},
    {"two bytes", 0xE9, "\xC3\xA9"},
    {"three bytes", 0x20AC, "\xE2\x82\xAC"},
    {"four bytes", 0x1F600, "\xF0\x9F\x98\x80"},
    {"last code point", 0x10FFFF, "\xF4\x8F\xBF\xBF"},
    {"U+FFFD itself", 0xFFFD, "\xEF\xBF\xBD"},
    {"U+FFFE is replaced", 0xFFFE, "\xEF\xBF\xBD"},
    {"U+FFFF is replaced", 0xFFFF, "\xEF\xBF\xBD"},
    {"above U+10FFFF is replaced", 0x110000, "\xEF\xBF\xBD"},
    {"largest value is replaced", 0xFFFFFFFF, "\xEF\xBF\xBD"},
    {"lone high surrogate in three-byte form", 0xD800, "\xED\xA0\x80"},
    {"lone low surrogate in three-byte form", 0xDFFF, "\xED\xBF\xBF"},
};

TEST(TextBuffer, AddCharEncodesUtf8) {
  for (const auto& c : add_char_cases) {
    TextBuffer buffer;
    // The leading "<" shows that the character is appended and that earlier text is left alone.
    buffer.text = "<";
    add_char(buffer, c.code);
    EXPECT_EQ(buffer.text, std::string("<") + c.bytes) << c.name;
  }
  TextBuffer buffer;
  add_char(buffer, 0);
  EXPECT_EQ(buffer.text, std::string(1, '\0'));
}

// A byte that isn't part of an accepted sequence is stored as the character of the same number: in
// the truncated case E2 becomes C3 A2 and 82 becomes C2 82. The literals with A0 are split before
// "b", which would otherwise be read as another hex digit.
TEST(TextBuffer, AddStringKeepsUtf8AndReadsStrayBytesAsLatin1) {
  const struct {
    const char* name;
    std::string_view input;
    const char* stored;
  } cases[] = {
      {"ASCII", "plain", "plain"},
      {"UTF-8 kept", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9 \xE2\x82\xAC"},
      {"Latin-1 byte", "a\xA0" "b", "a\xC2\xA0" "b"},
      {"truncated sequence", "\xE2\x82", "\xC3\xA2\xC2\x82"},
      {"encoded U+FFFE is not UTF-8 here", "\xEF\xBF\xBE", "\xC3\xAF\xC2\xBF\xC2\xBE"},
      {"empty", "", ""},
  };
  for (const auto& c : cases) {
    TextBuffer buffer;
    add_string(buffer, c.input);
    EXPECT_EQ(buffer.text, c.stored) << c.name;
  }
}

// A range is cut to the six bytes held, so 4..9 gives "ef". A start at or past the end, or an end
// before the start as in 5..2, gives empty text.
TEST(TextBuffer, NodeTextIsWhatOfItsRangeTheBufferHolds) {
  TextBuffer buffer;
  buffer.text = "abcdef";
  const struct {
    std::uint32_t start, end;
    const char* text;
  } cases[] = {
      {1, 4, "bcd"}, {4, 9, "ef"}, {6, 6, ""}, {7, 9, ""}, {100, 200, ""}, {5, 2, ""},
  };
  for (const auto& c : cases) {
    Node node;
    node.start = c.start;
    node.end = c.end;
    EXPECT_EQ(text_of(buffer, node), c.text) << c.start << ".." << c.end;
  }
}

}  // namespace
}  // namespace ordane
