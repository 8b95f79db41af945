#pragma once
// Pools of equal-sized records addressed by 32-bit indices: the nodes and
// attributes of one document's tree.
//
// A pool's memory is a table of pages, each pool_page_size bytes and aligned
// to that size, so the page a record lies in is its address with the low
// bits cleared. Slot 0 of every page holds a PoolPageHeader; the other slots
// hold records. An index names a page by its place in the table (high bits)
// and a slot in it (low bits); index 0, slot 0 of page 0, is a header and
// so means "none". From any record, its page header leads to the pool's
// table, so a link held as an index becomes a pointer without being handed
// the pool, and to the pool's owner (the document's tree store).
//
// Released records go on a free list and are handed out again first. The
// pool is given back whole: clear() drops every record at once (keeping the
// first pages for the next use) and the destructor frees the pages, so
// records are never freed one by one at the end. Records dropped that way
// must be trivially destructible.
//
// Built with AddressSanitizer, released and unused slots are poisoned and a
// released slot is never handed out again, so a use after release or a
// write past a record is still caught.

#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <vector>

namespace ordane {

inline constexpr std::size_t pool_page_size = std::size_t{64} * 1024;

struct PoolPageHeader {
  std::byte* const* pages;   // the pool's page table; rewritten whenever the table moves
  void* owner;               // what the pool belongs to
  // The index of the page's slot 0: its place in the table, shifted past
  // the slot bits. Wider than an index on purpose: the compiler then knows
  // that storing a 32-bit index (a link) does not change it, and need not
  // read it again for every link set in a row.
  std::uint64_t first_index;
};

// The header of the page holding address.
inline PoolPageHeader& pool_page_of(const void* address) noexcept {
  const std::uintptr_t page = reinterpret_cast<std::uintptr_t>(address) & ~std::uintptr_t{pool_page_size - 1};
  return *std::launder(reinterpret_cast<PoolPageHeader*>(page));
}

#if defined(__SANITIZE_ADDRESS__)
#define ORDANE_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORDANE_POOL_POISON 1
#endif
#endif
#if defined(ORDANE_POOL_POISON)
#include <sanitizer/asan_interface.h>
#endif

// Marks memory no record may be read or written through (a released or
// uncut slot) and gives it back; nothing without AddressSanitizer.
inline void pool_poison([[maybe_unused]] void* address, [[maybe_unused]] std::size_t size) noexcept {
#if defined(ORDANE_POOL_POISON)
  ASAN_POISON_MEMORY_REGION(address, size);
#endif
}
inline void pool_unpoison([[maybe_unused]] void* address, [[maybe_unused]] std::size_t size) noexcept {
#if defined(ORDANE_POOL_POISON)
  ASAN_UNPOISON_MEMORY_REGION(address, size);
#endif
}

// The part of a pool that does not depend on the record type: the pages,
// the table, the uncut rest of the newest page and the free list.
class PoolPages {
 public:
  PoolPages(std::size_t record_size, void* owner) noexcept : record_size_(record_size), owner_(owner) {}
  ~PoolPages();
  PoolPages(const PoolPages&) = delete;
  PoolPages& operator=(const PoolPages&) = delete;

  // Storage for one record.
  std::byte* allocate() {
#if !defined(ORDANE_POOL_POISON)
    if (FreeSlot* slot = free_) {
      free_ = slot->next;
      ++live_;
      return reinterpret_cast<std::byte*>(slot);
    }
#endif
    if (cursor_ == limit_) return allocate_from_next_page();
    std::byte* record = cursor_;
    cursor_ += record_size_;
    ++live_;
    pool_unpoison(record, record_size_);
    return record;
  }
  void release(std::byte* record) noexcept {
    --live_;
#if defined(ORDANE_POOL_POISON)
    pool_poison(record, record_size_);
#else
    free_ = new (record) FreeSlot{free_};
#endif
  }
  void clear() noexcept;
  std::byte* page(std::size_t number) const noexcept { return pages_[number]; }
  // Records handed out and not released.
  std::size_t live_count() const noexcept { return live_; }

 private:
  struct FreeSlot {
    FreeSlot* next;
  };
  struct Group {
    std::byte* memory;
    std::size_t pages;
  };
  std::byte* allocate_from_next_page();
  void add_group();
  void add_page(std::byte* page);
  void start_page(std::size_t number);

  std::size_t record_size_;
  void* owner_;
  std::vector<std::byte*> pages_;   // links into groups_, in index order
  std::vector<Group> groups_;       // owned: aligned blocks of whole pages
  std::size_t current_page_ = 0;    // the page being cut; pages_.size() before the first
  std::byte* cursor_ = nullptr;     // the uncut rest of the current page
  std::byte* limit_ = nullptr;
  FreeSlot* free_ = nullptr;        // released slots, the last released first
  std::size_t live_ = 0;
};

template <class Record>
class RecordPool {
 public:
  static_assert(sizeof(Record) >= sizeof(PoolPageHeader), "RecordPool: slot 0 of a page must hold the header");
  static_assert(alignof(Record) <= alignof(PoolPageHeader), "RecordPool: slots are aligned like the header");
  static_assert(sizeof(Record) % alignof(Record) == 0);
  // Slots per page (the header's included) and the index bits that name one.
  static constexpr std::uint32_t slots_per_page = static_cast<std::uint32_t>(pool_page_size / sizeof(Record));
  static constexpr unsigned slot_bits = static_cast<unsigned>(std::bit_width(slots_per_page - 1));

  explicit RecordPool(void* owner) noexcept : pages_(sizeof(Record), owner) {}

  // The record of index in the pool that holds near (any address inside
  // one of its pages); null for index 0.
  static Record* at(const void* near, std::uint32_t index) noexcept {
    if (index == 0) return nullptr;
    const PoolPageHeader& page = pool_page_of(near);
    std::byte* record = page.pages[index >> slot_bits] + (index & ((std::uint32_t{1} << slot_bits) - 1)) * sizeof(Record);
    return std::launder(reinterpret_cast<Record*>(record));
  }
  // The index of a record of some pool; 0 for null.
  static std::uint32_t index_of(const Record* record) noexcept {
    if (!record) return 0;
    const PoolPageHeader& page = pool_page_of(record);
    const auto offset = reinterpret_cast<std::uintptr_t>(record) & (pool_page_size - 1);
    return static_cast<std::uint32_t>(page.first_index) | static_cast<std::uint32_t>(offset / sizeof(Record));
  }
  // The owner given to the pool that holds the record.
  static void* owner_of(const void* record) noexcept { return pool_page_of(record).owner; }

  Record* at(std::uint32_t index) const noexcept {
    if (index == 0) return nullptr;
    std::byte* record = pages_.page(index >> slot_bits) + (index & ((std::uint32_t{1} << slot_bits) - 1)) * sizeof(Record);
    return std::launder(reinterpret_cast<Record*>(record));
  }
  // A record made with Record{}.
  Record* make() { return new (pages_.allocate()) Record{}; }
  void release(Record* record) noexcept {
    if (!record) return;
    record->~Record();
    pages_.release(reinterpret_cast<std::byte*>(record));
  }
  void clear() noexcept {
    static_assert(std::is_trivially_destructible_v<Record>, "RecordPool: clear drops records without destruction");
    pages_.clear();
  }
  std::size_t live_count() const noexcept { return pages_.live_count(); }

 private:
  PoolPages pages_;
};

// A link from one record to another of the same pool, held as the other's
// index and resolved through the link's own address (the page it lies in
// leads to the pool). It reads as a Record* and is assigned from one, so
// code follows and sets it as a plain pointer. A link therefore works only
// inside a pooled record, and a copy made elsewhere would resolve against
// the wrong memory: a link cannot be copied, so `auto x = record->next`
// does not compile; take a Record* instead. A record made outside a pool
// (on the stack) may carry no links.
template <class Record>
class PoolLink {
 public:
  PoolLink() noexcept = default;
  PoolLink(const PoolLink&) = delete;

  // Both return the record now linked, so that `a = b = record` links both.
  Record* operator=(Record* record) noexcept {
    assert((!record || RecordPool<Record>::owner_of(record) == RecordPool<Record>::owner_of(this)) &&
           "PoolLink: a record links only to records of its own pool");
    index_ = RecordPool<Record>::index_of(record);
    return record;
  }
  // Links to the same record as other; both lie in records of one pool,
  // where an index means the same record.
  Record* operator=(const PoolLink& other) noexcept {
    index_ = other.index_;
    return *this;
  }
  operator Record*() const noexcept { return RecordPool<Record>::at(this, index_); }
  Record* operator->() const noexcept { return *this; }
  Record& operator*() const noexcept { return *static_cast<Record*>(*this); }
  // Tested without resolving the index.
  explicit operator bool() const noexcept { return index_ != 0; }
  // The linked record's index in the pool (0 for none): two links of one
  // pool link the same record when their indices are equal.
  std::uint32_t index() const noexcept { return index_; }

 private:
  std::uint32_t index_ = 0;
};

}  // namespace ordane
