// The record pools behind nodes and attributes: records are distinct and
// whole across many pages, an index leads back to its record from any
// record of the pool (also after the page table has moved), a released
// record is handed out again first, and clearing gives the first record's
// place back for the next use.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "base/record_pool.h"

namespace ordane {
namespace {

struct Small {
  std::uint32_t a, b, c, d, e, f;  // 24 bytes: the header's size
};
struct Large {
  unsigned char bytes[56];
};
struct Exact {
  unsigned char bytes[64];  // a page holds a whole number of these
};

#if defined(ORDANE_POOL_POISON)
constexpr bool reuses_released = false;
#else
constexpr bool reuses_released = true;
#endif

template <class Record>
void check_many_records() {
  int owner = 0;
  RecordPool<Record> pool(&owner);
  // Enough for many pages, so the table grows and moves several times.
  constexpr int count = 200000;
  std::vector<Record*> records;
  std::vector<std::uint32_t> indices;
  for (int i = 0; i < count; ++i) {
    Record* record = pool.make();
    std::memset(static_cast<void*>(record), i & 0xFF, sizeof(Record));
    records.push_back(record);
    indices.push_back(RecordPool<Record>::index_of(record));
  }
  EXPECT_EQ(pool.live_count(), static_cast<std::size_t>(count));
  EXPECT_EQ(std::set<std::uint32_t>(indices.begin(), indices.end()).size(), indices.size());
  for (int i = 0; i < count; ++i) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(records[i]);
    for (std::size_t b = 0; b < sizeof(Record); ++b) ASSERT_EQ(bytes[b], i & 0xFF) << "record " << i;
    ASSERT_NE(indices[i], 0u);
    // From the pool, and from the first and the last record of it alike.
    ASSERT_EQ(pool.at(indices[i]), records[i]);
    ASSERT_EQ(RecordPool<Record>::at(records.front(), indices[i]), records[i]);
    ASSERT_EQ(RecordPool<Record>::at(records.back(), indices[i]), records[i]);
    ASSERT_EQ(RecordPool<Record>::owner_of(records[i]), &owner);
  }
  EXPECT_EQ(RecordPool<Record>::at(records.front(), 0), nullptr);
  EXPECT_EQ(RecordPool<Record>::index_of(nullptr), 0u);
  for (Record* record : records) pool.release(record);
  EXPECT_EQ(pool.live_count(), 0u);
}

TEST(RecordPool, RecordsAreDistinctWholeAndFoundByIndexOverManyPages) {
  check_many_records<Small>();
  check_many_records<Large>();
  check_many_records<Exact>();
}

TEST(RecordPool, AReleasedRecordIsReusedFirst) {
  if (!reuses_released) GTEST_SKIP() << "with AddressSanitizer a released record is never handed out again";
  RecordPool<Large> pool(nullptr);
  Large* first = pool.make();
  Large* second = pool.make();
  pool.release(first);
  pool.release(second);
  EXPECT_EQ(pool.make(), second);
  EXPECT_EQ(pool.make(), first);
  pool.release(nullptr);  // ignored
  EXPECT_NE(pool.make(), first);
}

TEST(RecordPool, ClearingEmptiesThePoolAndStartsAgainAtTheFirstPlace) {
  RecordPool<Small> pool(nullptr);
  Small* first = pool.make();
  for (int i = 0; i < 50000; ++i) pool.make();
  pool.clear();
  EXPECT_EQ(pool.live_count(), 0u);
  Small* again = pool.make();
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->a, 0u);  // made afresh
  for (int i = 0; i < 50000; ++i) ASSERT_NE(pool.make(), nullptr);
}

}  // namespace
}  // namespace ordane
