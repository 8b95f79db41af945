#pragma once
// A stack kept in fixed blocks of records: it grows without moving what it
// holds, so a stack as deep as a million-level tree never has two copies
// of itself alive while it grows (as a vector has when it reallocates), an
// element stays where it is while others are pushed, and memory is touched
// only as far as the stack has ever reached.

#include <cstddef>
#include <memory>
#include <vector>

namespace ordane {

template <class Record, std::size_t block_records = 1024>
class BlockStack {
 public:
  static_assert(block_records > 0 && (block_records & (block_records - 1)) == 0,
                "BlockStack: a block holds a power of two of records");

  bool empty() const noexcept { return size_ == 0; }
  std::size_t size() const noexcept { return size_; }

  Record& back() noexcept { return at(size_ - 1); }
  const Record& back() const noexcept { return at(size_ - 1); }

  void push_back(const Record& record) {
    if (size_ == blocks_.size() * block_records) blocks_.push_back(std::make_unique<Record[]>(block_records));
    at(size_) = record;
    ++size_;
  }
  void pop_back() noexcept { --size_; }
  // Empties the stack and gives its blocks back.
  void release() noexcept {
    blocks_.clear();
    size_ = 0;
  }

 private:
  Record& at(std::size_t index) const noexcept { return blocks_[index / block_records][index % block_records]; }

  std::vector<std::unique_ptr<Record[]>> blocks_;   // owned: every block the stack has reached
  std::size_t size_ = 0;
};

}  // namespace ordane
