// The pages behind the record pools.
#include "base/record_pool.h"

#include <algorithm>

namespace ordane {

namespace {

// A document's first group is one page, so a small document costs 64 KiB
// of address space and a few touched memory pages; later groups double up
// to a megabyte, so a large one makes few allocations.
constexpr std::size_t largest_group = 16;

constexpr std::align_val_t page_alignment{pool_page_size};

}  // namespace

PoolPages::~PoolPages() {
  for (const Group& group : groups_) {
    pool_unpoison(group.memory, group.pages * pool_page_size);
    ::operator delete(group.memory, page_alignment);
  }
}

void PoolPages::add_page(std::byte* page) {
  const std::byte* const* table_before = pages_.data();
  const std::size_t slots = pool_page_size / record_size_;
  const auto slot_bits = static_cast<unsigned>(std::bit_width(slots - 1));
  // The index of a record in a later page would overflow 32 bits; that
  // takes billions of records, which no document comes near.
  if (pages_.size() >= (std::size_t{1} << (32 - slot_bits))) throw std::bad_alloc();
  pages_.push_back(page);
  new (page) PoolPageHeader{pages_.data(), owner_, std::uint64_t{pages_.size() - 1} << slot_bits};
  pool_poison(page + record_size_, (slots - 1) * record_size_);
  // Every header names the table; when it has moved, they all learn where.
  if (pages_.data() != table_before)
    for (std::byte* each : pages_) pool_page_of(each).pages = pages_.data();
}

void PoolPages::add_group() {
  const std::size_t count = std::min(largest_group, std::size_t{1} << std::min<std::size_t>(groups_.size(), 8));
  auto* memory = static_cast<std::byte*>(::operator new(count * pool_page_size, page_alignment));
  groups_.push_back({memory, count});
  for (std::size_t i = 0; i < count; ++i) add_page(memory + i * pool_page_size);
}

void PoolPages::start_page(std::size_t number) {
  current_page_ = number;
  // Slot 0 holds the header.
  cursor_ = pages_[number] + record_size_;
  limit_ = pages_[number] + pool_page_size / record_size_ * record_size_;
}

std::byte* PoolPages::allocate_from_next_page() {
  const std::size_t next = cursor_ ? current_page_ + 1 : 0;
  if (next >= pages_.size()) add_group();
  start_page(next);
  return allocate();
}

void PoolPages::clear() noexcept {
  live_ = 0;
  free_ = nullptr;
  cursor_ = limit_ = nullptr;
  current_page_ = 0;
  if (groups_.empty()) return;
  // The first group stays for the next use; its pages keep their places
  // at the head of the table, so their headers stay right.
  for (std::size_t i = 1; i < groups_.size(); ++i) {
    pool_unpoison(groups_[i].memory, groups_[i].pages * pool_page_size);
    ::operator delete(groups_[i].memory, page_alignment);
  }
  groups_.resize(1);
  pages_.resize(groups_[0].pages);
  const std::size_t slots = pool_page_size / record_size_;
  for (std::byte* page : pages_) pool_poison(page + record_size_, (slots - 1) * record_size_);
}

}  // namespace ordane
