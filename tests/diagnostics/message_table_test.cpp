#include "diagnostics/message_table.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "lexer/lexer.h"

namespace ordane {
namespace {

TEST(MessageTable, IndexFindsTheSameRowAsTheSearch) {
  for (int code = -3; code <= 1200; ++code)
    EXPECT_EQ(find_message_spec(code), find_message_spec_by_search(code)) << code;
  EXPECT_EQ(find_message_spec(1 << 20), nullptr);
}

TEST(MessageTable, FormatTexts) {
  EXPECT_EQ(message_format(msg_missing_end_tag_before), "missing </%s> before %s");
  EXPECT_EQ(message_format(msg_end_tag_start_in_cdata), "'<' + '/' + letter not allowed here");
  EXPECT_EQ(message_format(checkpoint_skip_ascii_art), "[13.10.1.1]: skip over ascii art.");
  EXPECT_EQ(message_format(28), "");
  EXPECT_EQ(message_format(1006), "");
}

// Every accessibility row is an access message at its node, and nothing
// else is: the checks rely on both.
TEST(MessageTable, AccessibilityRowsAreTheCodesFrom1001) {
  int access_rows = 0;
  for (const MessageSpec& spec : message_specs()) {
    const bool is_access = spec.code >= 1001 && spec.code <= 1131;
    EXPECT_EQ(spec.family == family_access, is_access) << spec.code;
    if (!is_access) continue;
    ++access_rows;
    EXPECT_EQ(spec.level, level_access) << spec.code;
    EXPECT_EQ(spec.position, position_node) << spec.code;
    EXPECT_TRUE(spec.text.starts_with('[')) << spec.code;
  }
  EXPECT_EQ(access_rows, 120);
}

// The places of "%s" found when the table is built split each text exactly
// as reading the text does, and a row is marked ASCII only when none of its
// arguments comes from the document.
TEST(MessageTable, PlaceholdersSplitTheTextsAsTheFormatReaderDoes) {
  for (const MessageSpec& spec : message_specs()) {
    std::string from_format;
    expand_format(
        spec.text, [&](std::string_view run) { from_format += run; },
        [&](std::size_t index) { from_format += '{' + std::to_string(index) + '}'; });
    std::string from_places;
    std::size_t run = 0;
    for (std::size_t i = 0; i < spec.placeholder_count; ++i) {
      from_places += std::string(spec.text.substr(run, spec.placeholders[i] - run)) + '{' + std::to_string(i) + '}';
      run = spec.placeholders[i] + std::size_t{2};
    }
    from_places += spec.text.substr(run);
    EXPECT_EQ(from_places, from_format) << spec.code;
  }
  EXPECT_TRUE(find_message_spec(msg_invalid_character)->ascii);
  EXPECT_TRUE(find_message_spec(msg_encoding_mismatch)->ascii);
  EXPECT_TRUE(find_message_spec(msg_content_after_body)->ascii);
  EXPECT_FALSE(find_message_spec(msg_not_approved)->ascii);
  EXPECT_FALSE(find_message_spec(msg_unknown_entity)->ascii);
  EXPECT_FALSE(find_message_spec(msg_invalid_attribute_value)->ascii);
}

// Nodes live in a document's pool; these stay there for the whole run.
const Node& make_node(NodeType type, const std::string& element) {
  static TreeDocument doc;
  Node* node = new_node(doc);
  node->type = type;
  set_element_name(*node, element);
  return *node;
}

TEST(DescribeNode, ByType) {
  const struct {
    NodeType type;
    const char* element;
    const char* description;
  } cases[] = {
      {node_start_tag, "p", "<p>"},
      {node_start_end_tag, "br", "<br>"},
      {node_end_tag, "b", "</b>"},
      {node_doctype, "", "<!DOCTYPE>"},
      {node_text, "", "plain text"},
      {node_xml_decl, "xml", "XML declaration"},
      {node_comment, "", ""},
      {node_proc_ins, "php", "php"},
      {node_cdata, "", ""},
      {node_root, "", ""},
  };
  for (const auto& c : cases) {
    const Node& node = make_node(c.type, c.element);
    EXPECT_EQ(describe_node(&node, element_description_size), c.description) << c.type;
  }
  EXPECT_EQ(describe_node(nullptr, element_description_size), "");
}

TEST(DescribeNode, CutToItsBuffer) {
  const Node& long_tag = make_node(node_start_tag, std::string(300, 'x'));
  EXPECT_EQ(describe_node(&long_tag, attribute_description_size), '<' + std::string(62, 'x'));
  EXPECT_EQ(describe_node(&long_tag, element_description_size), '<' + std::string(254, 'x'));
  const Node& fits = make_node(node_end_tag, std::string(60, 'x'));
  EXPECT_EQ(describe_node(&fits, attribute_description_size), "</" + std::string(60, 'x') + '>');
  EXPECT_EQ(describe_node(&fits, 0), "");
}

TEST(DescribeNode, CutNeverSplitsACharacter) {
  // "<" + 60 letters + a three-byte character: 64 bytes, so the character
  // would straddle the 63-byte limit.
  const Node& node = make_node(node_start_tag, std::string(60, 'x') + "\xE4\xB8\xAD");
  EXPECT_EQ(describe_node(&node, attribute_description_size), '<' + std::string(60, 'x'));
}

TEST(CutToSize, StopsBeforeAnUnfinishedSequence) {
  EXPECT_EQ(cut_to_size("ab", 5), "ab");
  EXPECT_EQ(cut_to_size("a\xC3\xA9", 2), "a");
  EXPECT_EQ(cut_to_size("a\xC3\xA9" "b", 3), "a\xC3\xA9");
  EXPECT_EQ(cut_to_size("\xF0\x9F\x98\x80z", 3), "");
  // Not UTF-8: a long run of continuation bytes is cut where asked.
  EXPECT_EQ(cut_to_size("\x80\x80\x80\x80\x80\x80", 5), "\x80\x80\x80\x80\x80");
}

TEST(FormatMessage, FillsPlaceholdersInOrder) {
  EXPECT_EQ(format_message("%s and %s", {"a", "b"}), "a and b");
  EXPECT_EQ(format_message("%s %s", {"only"}), "only ");
  EXPECT_EQ(format_message("100% %s", {"%s"}), "100% %s");
  EXPECT_EQ(format_message("trailing %", {}), "trailing %");
}

TEST(FixedText, WritesNumbers) {
  const struct {
    std::uint32_t value;
    const char* decimal;
    const char* hex;
  } cases[] = {
      {0, "0", "0000"},           {7, "7", "0007"},         {10, "10", "000A"},
      {99, "99", "0063"},         {100, "100", "0064"},     {1009, "1009", "03F1"},
      {65535, "65535", "FFFF"},   {0x10FFFF, "1114111", "10FFFF"},
      {UINT32_MAX, "4294967295", "FFFFFFFF"},
  };
  for (const auto& c : cases) {
    FixedText<32> text;
    text.append_decimal(c.value);
    text.append(' ');
    text.append_hex(c.value, 4);
    EXPECT_EQ(text.view(), std::string(c.decimal) + ' ' + c.hex) << c.value;
  }
}

// Pieces of every length from 0 to 40 bytes, which take different copies,
// appended and prepended around a middle.
TEST(FixedText, CopiesPiecesOfEveryLength) {
  std::string source;
  for (int i = 0; i < 40; ++i) source += static_cast<char>('A' + i);
  for (std::size_t size = 0; size <= source.size(); ++size) {
    const std::string piece = source.substr(0, size);
    FixedText<100, 50> text;
    text.append("|");
    text.append(piece);
    text.append("|");
    text.prepend(piece);
    EXPECT_EQ(text.view(), piece + '|' + piece + '|') << size;
  }
}

// Numbers are written into the room in front; what does not fit there keeps
// its end, so the text nearest the body survives.
TEST(FixedText, PrependsIntoTheRoomInFront) {
  FixedText<8, 24> text;
  text.append("body");
  text.prepend(" - ");
  text.prepend_decimal(4294967295u);
  text.prepend(" column ");
  text.prepend_decimal(0);
  EXPECT_EQ(text.view(), "0 column 4294967295 - body");
  text.prepend("line ");
  EXPECT_EQ(text.view(), "e 0 column 4294967295 - body");
  text.prepend_decimal(12345);
  EXPECT_EQ(text.view(), "e 0 column 4294967295 - body");
  text.shorten(6);
  EXPECT_EQ(text.view(), "e 0 co");
  text.shorten(100);
  EXPECT_EQ(text.view(), "e 0 co");

  // Less room in front than the longest number: the digits are made aside
  // and their end is kept.
  FixedText<4, 12> numbers;
  numbers.prepend_decimal(7);
  numbers.prepend_decimal(99);
  numbers.prepend_decimal(123456789);
  EXPECT_EQ(numbers.view(), "123456789997");
  FixedText<4, 5> cut;
  cut.prepend_decimal(1234567);
  EXPECT_EQ(cut.view(), "34567");
}

TEST(FixedText, DropsWhatPassesItsCapacity) {
  FixedText<6> text;
  text.append("abcd");
  text.append_decimal(12345);
  text.append('z');
  text.append_hex(0xABCD, 4);
  EXPECT_EQ(text.view(), "abcd12");
}

}  // namespace
}  // namespace ordane
