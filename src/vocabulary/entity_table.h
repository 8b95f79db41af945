#pragma once
// The entity table's indexes, shared by the lookups and their tests.

#include <cstddef>
#include <cstdint>
#include <span>

#include "vocabulary/vocabulary.h"

namespace ordane {

inline constexpr std::size_t entity_count = 253;

// Row numbers of entity_specs() sorted by name / by code (ties in table order).
std::span<const std::uint8_t> entity_name_index();
std::span<const std::uint8_t> entity_code_index();
// The first row with a code below 256, or no_entity_row.
inline constexpr std::uint8_t no_entity_row = 0xFF;
static_assert(entity_count < no_entity_row, "entity rows: a row number must fit beside no_entity_row");
std::uint8_t entity_row_below_256(std::uint8_t code);

}  // namespace ordane
