#pragma once
// A lookup by name beside a table that keeps its designed (id) order: the
// index holds the row positions sorted by name and is built at compile time,
// so no global needs a constructor.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace ordane {

template <typename Row, std::size_t N>
consteval std::array<std::uint16_t, N> make_name_index(const Row (&rows)[N]) {
  std::array<std::uint16_t, N> index{};
  for (std::size_t i = 0; i < N; ++i) index[i] = static_cast<std::uint16_t>(i);
  std::sort(index.begin(), index.end(),
            [&rows](std::uint16_t a, std::uint16_t b) { return rows[a].name < rows[b].name; });
  return index;
}

template <typename Row, std::size_t N>
consteval bool names_are_unique(const Row (&rows)[N], const std::array<std::uint16_t, N>& index) {
  for (std::size_t i = 1; i < N; ++i)
    if (rows[index[i - 1]].name == rows[index[i]].name) return false;
  return true;
}

// The row named exactly `name`, or null.
template <typename Row, std::size_t N>
const Row* find_by_name(std::span<const Row> rows, const std::array<std::uint16_t, N>& index,
                        std::string_view name) {
  const auto found = std::lower_bound(index.begin(), index.end(), name,
                                      [rows](std::uint16_t row, std::string_view key) { return rows[row].name < key; });
  if (found == index.end() || rows[*found].name != name) return nullptr;
  return &rows[*found];
}

// Every row holds the id of its position plus one (id 0 is no row).
template <typename Row>
consteval bool rows_follow_ids(std::span<const Row> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (static_cast<std::size_t>(rows[i].id) != i + 1) return false;
  return true;
}

}  // namespace ordane
