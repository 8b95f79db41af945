#pragma once
// A lookup by name beside a table that keeps its designed (id) order. The
// index is an open-addressing hash table of row positions, built at compile
// time, so no global needs a constructor and a lookup costs one hash of the
// name and, almost always, one string compare.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ordane {

// FNV-1a over the bytes of the name: cheap for the short names of the tables
// and the same at compile time and at run time.
constexpr std::uint32_t name_hash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

inline constexpr std::uint16_t no_row = 0xFFFF;

// At least four slots per row keep the probe runs short.
template <std::size_t N>
inline constexpr std::size_t name_slots = std::bit_ceil(N * 4);

template <typename Row, std::size_t N>
consteval std::array<std::uint16_t, name_slots<N>> make_name_index(const Row (&rows)[N]) {
  static_assert(N < no_row, "a name index holds at most 65534 rows");
  constexpr std::size_t mask = name_slots<N> - 1;
  std::array<std::uint16_t, name_slots<N>> slots{};
  slots.fill(no_row);
  for (std::size_t i = 0; i < N; ++i) {
    std::size_t slot = name_hash(rows[i].name) & mask;
    while (slots[slot] != no_row) slot = (slot + 1) & mask;
    slots[slot] = static_cast<std::uint16_t>(i);
  }
  return slots;
}

template <typename Row, std::size_t N>
consteval bool names_are_unique(const Row (&rows)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (rows[i].name == rows[j].name) return false;
  return true;
}

// Whether no row of `added` has a name that a row of `rows` has.
template <typename Row, std::size_t N, std::size_t M>
consteval bool names_are_disjoint(const Row (&added)[N], const Row (&rows)[M]) {
  for (const Row& a : added)
    for (const Row& r : rows)
      if (a.name == r.name) return false;
  return true;
}

// The row named exactly `name`, or null. The table always has empty slots,
// so the probe ends.
template <typename Row, std::size_t Slots>
const Row* find_by_name(std::span<const Row> rows, const std::array<std::uint16_t, Slots>& slots,
                        std::string_view name) {
  constexpr std::size_t mask = Slots - 1;
  for (std::size_t slot = name_hash(name) & mask;; slot = (slot + 1) & mask) {
    const std::uint16_t row = slots[slot];
    if (row == no_row) return nullptr;
    if (rows[row].name == name) return &rows[row];
  }
}

// Every row holds the id of its position plus the first id (by default 1:
// id 0 is no row).
template <typename Row>
consteval bool rows_follow_ids(std::span<const Row> rows, std::size_t first_id = 1) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (static_cast<std::size_t>(rows[i].id) != i + first_id) return false;
  return true;
}

}  // namespace ordane
