// The block pool behind nodes and attributes: blocks are distinct, aligned
// and whole across chunk boundaries, and a released block is handed out
// again before any new one.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "base/block_pool.h"

namespace ordane {
namespace {

TEST(BlockPool, BlocksAreDistinctAlignedAndWholeOverManyChunks) {
  // 24-byte blocks aligned to 8, and 40-byte ones aligned to 16 (rounded up
  // to 48), enough of each to fill several chunks.
  for (const auto& [size, alignment] : {std::pair<std::size_t, std::size_t>{24, 8}, {40, 16}}) {
    BlockPool pool(size, alignment);
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 20000; ++i) {
      auto* block = static_cast<unsigned char*>(pool.allocate());
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignment, 0u) << size;
      std::memset(block, i & 0xFF, size);
      blocks.push_back(block);
    }
    // Every block still holds what was written into it: none overlaps another.
    for (std::size_t i = 0; i < blocks.size(); ++i)
      for (std::size_t b = 0; b < size; ++b) ASSERT_EQ(blocks[i][b], i & 0xFF) << size << " block " << i;
    EXPECT_EQ(std::set<unsigned char*>(blocks.begin(), blocks.end()).size(), blocks.size());
    for (unsigned char* block : blocks) pool.release(block);
  }
}

TEST(BlockPool, AReleasedBlockIsReusedFirst) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "with AddressSanitizer every block is an allocation of its own";
#endif
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "with AddressSanitizer every block is an allocation of its own";
#endif
#endif
  BlockPool pool(64, 8);
  void* first = pool.allocate();
  void* second = pool.allocate();
  pool.release(first);
  pool.release(second);
  EXPECT_EQ(pool.allocate(), second);
  EXPECT_EQ(pool.allocate(), first);
  pool.release(nullptr);  // ignored
  EXPECT_NE(pool.allocate(), first);
}

}  // namespace
}  // namespace ordane
