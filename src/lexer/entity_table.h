#pragma once
// The entity table's indexes, shared by the lookups and their tests.

#include <cstddef>
#include <cstdint>
#include <span>

#include "lexer/lexer.h"

namespace ordane {

inline constexpr std::size_t entity_count = 253;

// Row numbers of entity_specs() sorted by name / by code (ties in table order).
std::span<const std::uint8_t> entity_name_index();
std::span<const std::uint8_t> entity_code_index();

}  // namespace ordane
