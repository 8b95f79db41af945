// The block pools behind nodes and attributes.
#include "base/block_pool.h"

#include <new>

namespace ordane {

#if defined(__SANITIZE_ADDRESS__)
#define ORDANE_POOL_PER_BLOCK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORDANE_POOL_PER_BLOCK 1
#endif
#endif

#if defined(ORDANE_POOL_PER_BLOCK)

void* BlockPool::allocate() { return ::operator new(block_size_); }
void BlockPool::release(void* block) noexcept { ::operator delete(block); }
void* BlockPool::cut_new_chunk() { return nullptr; }

#else

void* BlockPool::allocate() {
  if (free_) {
    FreeBlock* block = free_;
    free_ = block->next;
    return block;
  }
  if (static_cast<std::size_t>(limit_ - cursor_) < block_size_) return cut_new_chunk();
  void* block = cursor_;
  cursor_ += block_size_;
  return block;
}

void BlockPool::release(void* block) noexcept {
  if (!block) return;
  FreeBlock* freed = static_cast<FreeBlock*>(block);
  freed->next = free_;
  free_ = freed;
}

void* BlockPool::cut_new_chunk() {
  // Operator new aligns the chunk for max_align_t, and the block size is a
  // multiple of the blocks' alignment, so every block is aligned.
  chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(chunk_size));
  cursor_ = chunks_.back().get();
  limit_ = cursor_ + chunk_size;
  void* block = cursor_;
  cursor_ += block_size_;
  return block;
}

#endif

}  // namespace ordane
