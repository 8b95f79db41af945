// The stack the printer walks with: a stack's order across blocks, elements
// that stay in place while others are pushed, and blocks reused once
// reached.
#include "base/block_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace ordane {
namespace {

TEST(BlockStack, KeepsOrderAndPlaceAcrossBlocks) {
  BlockStack<int, 4> stack;
  EXPECT_TRUE(stack.empty());
  std::vector<const int*> places;
  for (int i = 0; i < 11; ++i) {
    stack.push_back(i);
    places.push_back(&stack.back());
  }
  for (int i = 10; i >= 3; --i) {
    ASSERT_EQ(stack.size(), static_cast<std::size_t>(i + 1));
    EXPECT_EQ(stack.back(), i);
    EXPECT_EQ(&stack.back(), places[static_cast<std::size_t>(i)]);
    stack.pop_back();
  }
  // Pushed again over the blocks already reached: the same places, and
  // what lies below is untouched.
  for (int i = 3; i < 9; ++i) {
    stack.push_back(100 + i);
    EXPECT_EQ(&stack.back(), places[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(stack.size(), 9u);
  EXPECT_EQ(stack.back(), 108);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(*places[static_cast<std::size_t>(i)], i);
  stack.release();
  EXPECT_TRUE(stack.empty());
  stack.push_back(7);
  EXPECT_EQ(stack.back(), 7);
}

}  // namespace
}  // namespace ordane
