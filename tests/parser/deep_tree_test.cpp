// Trees far deeper than any call stack: the link check and pruning walk
// them without recursion, and handing children to their content parsers
// stops nesting at a fixed depth.
#include <gtest/gtest.h>

#include <algorithm>

#include "config/config.h"
#include "parser/tree_passes.h"
#include "tree_fixture.h"

namespace ordane::tree_testing {
namespace {

constexpr int million = 1000000;

class DeepTreeTest : public TreeTest {
 protected:
  // A chain of nested spans under the root; returns the innermost.
  Node* nest_spans(int depth) {
    Node* parent = &doc.root;
    for (int level = 0; level < depth; ++level) {
      Node* span = new_inferred_node(doc, tag_span);
      append_child(*parent, span);
      parent = span;
    }
    return parent;
  }
  // Counts instead of keeping a million message texts.
  void count_messages() {
    doc.message_filter = [this](Document&, MessageLevel, int, int, std::string_view) {
      ++message_count;
      return false;
    };
  }
  int message_count = 0;
};

TEST_F(DeepTreeTest, LinkCheckWalksAMillionLevels) {
  Node* innermost = nest_spans(million);
  append_child(*innermost, text("x"));
  EXPECT_TRUE(check_tree_links(doc.root));
  Node* broken = innermost->parent;
  broken->last = nullptr;
  EXPECT_FALSE(check_tree_links(doc.root));
  broken->last = innermost;
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(DeepTreeTest, PruningAMillionEmptyLevelsLeavesNothing) {
  count_messages();
  nest_spans(million);
  prune_empty_nodes(doc, &doc.root);
  EXPECT_EQ(doc.root.content, nullptr);
  EXPECT_EQ(message_count, million);
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(DeepTreeTest, PruningKeepsAMillionLevelsAboveText) {
  count_messages();
  append_child(*nest_spans(million), text("x"));
  prune_empty_nodes(doc, &doc.root);
  EXPECT_EQ(message_count, 0);
  EXPECT_NE(doc.root.content, nullptr);
  EXPECT_TRUE(check_tree_links(doc.root));
}

// The spaces at the edges of the innermost text move out level by level,
// children before parents, and the other white-space walks and the
// judging of versions follow the same million levels.
TEST_F(DeepTreeTest, EdgeSpacesMoveOutThroughAMillionLevels) {
  Node* innermost_text = text(" x ");
  append_child(*nest_spans(million), innermost_text);
  trim_inline_element_edges(doc, true);
  ASSERT_TRUE(is_text(doc.root.content) && is_text(doc.root.last));
  EXPECT_EQ(text_of(*doc.lexer, *doc.root.content), " ");
  EXPECT_EQ(text_of(*doc.lexer, *doc.root.last), " ");
  EXPECT_EQ(text_of(*doc.lexer, *innermost_text), "x");
  EXPECT_TRUE(check_tree_links(doc.root));
  settle_white_space(doc, true);
  judge_versions_by_tree(doc);
  EXPECT_EQ(text_of(*doc.lexer, *innermost_text), "x");
  EXPECT_TRUE(check_tree_links(doc.root));
}

// A content parser standing in for the real ones: every start tag left in
// the pretend input opens an element inside the current one and is handed
// to its parser, as a run of unclosed elements would be.
int start_tags_left = 0;
unsigned deepest_level = 0;

void parse_nested(Document& doc, Node& element, LexMode mode) {
  deepest_level = std::max(deepest_level, doc.lexer->content_depth);
  while (start_tags_left > 0) {
    --start_tags_left;
    Node* child = new_tag_node(doc, node_start_tag, "nest");
    child->tag = element.tag;
    append_child(element, child);
    parse_element_content(doc, *child, mode);
  }
}

constexpr TagSpec test_row(std::string_view name, std::uint32_t model, ContentParser parser) {
  TagSpec row;
  row.name = name;
  row.model = model;
  row.parser = parser;
  return row;
}

constexpr TagSpec nesting_row = test_row("nest", model_block, parse_nested);

TEST_F(DeepTreeTest, ContentParsersStopNestingAtTheLimit) {
  for (int parse = 0; parse < 2; ++parse) {
    // Each parse has a lexer of its own, and each reports the limit once.
    free_children(doc, doc.root);
    doc.lexer = std::make_unique<Lexer>();
    messages.clear();
    start_tags_left = 3 * static_cast<int>(content_nesting_limit);
    deepest_level = 0;
    Node* top = new_tag_node(doc, node_start_tag, "nest");
    top->tag = &nesting_row;
    append_child(doc.root, top);
    parse_element_content(doc, *top, mode_ignore_whitespace);
    EXPECT_EQ(start_tags_left, 0);
    EXPECT_EQ(deepest_level, content_nesting_limit);
    EXPECT_EQ(doc.lexer->content_depth, 0u) << "the depth unwinds";
    EXPECT_EQ(reported(), "<nest> nested too deeply, its content is placed after it\n");
    EXPECT_TRUE(check_tree_links(doc.root));
  }
}

TEST_F(DeepTreeTest, NestingLevelsGuardParsersThatRecurseOnTheirOwn) {
  Node* element = new_tag_node(doc, node_start_tag, "x");
  {
    std::vector<std::unique_ptr<ContentNestingLevel>> levels;
    for (unsigned level = 0; level < content_nesting_limit; ++level) {
      levels.push_back(std::make_unique<ContentNestingLevel>(doc, *element));
      ASSERT_TRUE(levels.back()->allowed());
    }
    const ContentNestingLevel refused(doc, *element);
    EXPECT_FALSE(refused.allowed());
    const ContentNestingLevel refused_again(doc, *element);
    EXPECT_FALSE(refused_again.allowed());
    EXPECT_EQ(doc.lexer->content_depth, content_nesting_limit);
  }
  EXPECT_EQ(doc.lexer->content_depth, 0u);
  EXPECT_EQ(reported(), "<x> nested too deeply, its content is placed after it\n");
  free_node(doc, element);
}

TEST_F(DeepTreeTest, HandingOverFollowsTheContentModel) {
  constexpr TagSpec empty_row = test_row("e", model_empty, nullptr);
  constexpr TagSpec inline_row = test_row("i", model_inline, parse_nested);
  struct HandCase {
    const char* name;
    const TagSpec* row;
    NodeType type;
    bool pending_space_after, last_was_white_after, parsed;
  };
  const HandCase cases[] = {
    {"empty element without parser", &empty_row, node_start_tag, true, false, false},
    {"inline element keeps an owed space", &inline_row, node_start_tag, true, true, true},
    {"block element drops an owed space", &nesting_row, node_start_tag, false, true, true},
    {"element closed in its start tag", &nesting_row, node_start_end_tag, false, true, false},
  };
  for (const HandCase& c : cases) {
    start_tags_left = 0;
    deepest_level = 0;
    doc.lexer->last_was_white = true;
    doc.lexer->pending_space = true;
    Node* node = new_tag_node(doc, c.type, c.row->name);
    node->tag = c.row;
    parse_element_content(doc, *node, mode_mixed_content);
    EXPECT_EQ(doc.lexer->pending_space, c.pending_space_after) << c.name;
    EXPECT_EQ(doc.lexer->last_was_white, c.last_was_white_after) << c.name;
    EXPECT_EQ(deepest_level, c.parsed ? 1u : 0u) << c.name;
    free_node(doc, node);
  }
}

}  // namespace
}  // namespace ordane::tree_testing
