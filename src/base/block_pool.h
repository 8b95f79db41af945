#pragma once
// Pools of equal-sized blocks for the many small records of a tree.

#include <cstddef>
#include <memory>
#include <vector>

namespace ordane {

// Equal-sized blocks carved from large chunks, for the many small records
// of a document tree (nodes, attributes). A released block goes on a free
// list and is handed out again before the chunk is cut further, so a parse
// that frees its end tags as it goes keeps reusing the same few blocks, and
// the records of one tree lie close together for the passes that walk it.
// Chunks are given back only when the pool itself goes (at the end of the
// process, for the pools behind Node and Attribute).
//
// Built with AddressSanitizer, every block is an allocation of its own, so
// the sanitizer still sees each leak and each use after release.
class BlockPool {
 public:
  // Blocks of block_size bytes, each aligned to alignment (a power of two
  // no greater than that of std::max_align_t).
  constexpr BlockPool(std::size_t block_size, std::size_t alignment) noexcept
      : block_size_((block_size + alignment - 1) / alignment * alignment) {}
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  void* allocate();
  void release(void* block) noexcept;

 private:
  static constexpr std::size_t chunk_size = 64 * 1024;
  struct FreeBlock {
    FreeBlock* next;
  };

  void* cut_new_chunk();

  // Unused when each block is an allocation of its own.
  std::size_t block_size_;
  [[maybe_unused]] FreeBlock* free_ = nullptr;    // links into chunks_, never owners
  [[maybe_unused]] std::byte* cursor_ = nullptr;  // the uncut rest of the newest chunk
  [[maybe_unused]] std::byte* limit_ = nullptr;
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

}  // namespace ordane
