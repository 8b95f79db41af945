#pragma once
// Code-point range tables of the XML name characters, shared by the name
// predicates and their tests.

#include <cstdint>
#include <span>

namespace ordane {

struct CodeRange {
  std::uint32_t first;
  std::uint32_t last;
};

// Each row starts above the end of the one before it.
consteval bool ranges_are_sorted(std::span<const CodeRange> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].first > rows[i].last) return false;
    if (i > 0 && rows[i].first <= rows[i - 1].last) return false;
  }
  return true;
}

std::span<const CodeRange> xml_letter_ranges();
std::span<const CodeRange> xml_name_extra_ranges();

}  // namespace ordane
