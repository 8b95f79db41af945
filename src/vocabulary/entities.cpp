// Looking entities up by name and by character, and resolving the text of a
// reference.
#include <algorithm>

#include "vocabulary/entity_table.h"
#include "base/ascii.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// A numeric reference is valid in every standard version; an unknown name
// belongs to XML, or to vendor markup.
static constexpr std::uint32_t versions_of_numeric_reference = version_all;
static constexpr std::uint32_t versions_unknown_in_xml = version_xml;
static constexpr std::uint32_t versions_unknown = version_proprietary;

const EntitySpec* lookup_entity(std::string_view name) {
  if (name.empty()) return nullptr;
  const auto rows = entity_specs();
  const auto index = entity_name_index();
  const auto found = std::lower_bound(index.begin(), index.end(), name,
                                      [&](std::uint8_t row, std::string_view key) { return rows[row].name < key; });
  if (found == index.end() || rows[*found].name != name) return nullptr;
  return &rows[*found];
}

std::string_view entity_name_for(std::uint32_t code, std::uint32_t versions) {
  const auto rows = entity_specs();
  if (code < 256) {
    const std::uint8_t row = entity_row_below_256(static_cast<std::uint8_t>(code));
    if (row == no_entity_row || !(rows[row].versions & versions)) return {};
    return rows[row].name;
  }
  const auto index = entity_code_index();
  const auto found = std::lower_bound(index.begin(), index.end(), code,
                                      [&](std::uint8_t row, std::uint32_t key) { return rows[row].code < key; });
  if (found == index.end() || rows[*found].code != code) return {};
  if (!(rows[*found].versions & versions)) return {};
  return rows[*found].name;
}

// The value of the leading digits of the base, as an unsigned conversion
// reads it: it stops at the first other character, and a number too large
// for 32 bits wraps.
static std::uint32_t read_number(std::string_view digits, std::uint32_t base) {
  std::uint32_t value = 0;
  for (char c : digits) {
    std::uint32_t digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<std::uint32_t>(c - '0');
    else if (base == 16 && to_lower(static_cast<unsigned char>(c)) >= 'a' && to_lower(static_cast<unsigned char>(c)) <= 'f')
      digit = static_cast<std::uint32_t>(to_lower(static_cast<unsigned char>(c)) - 'a' + 10);
    else
      break;
    value = value * base + digit;
  }
  return value;
}

ResolvedEntity resolve_entity(std::string_view text, bool xml_input) {
  if (text.size() >= 2 && text[1] == '#') {
    std::string_view digits = text.substr(2);
    const bool hex = !digits.empty() && (digits[0] == 'x' || (digits[0] == 'X' && !xml_input));
    if (hex) digits.remove_prefix(1);
    return {true, read_number(digits, hex ? 16 : 10), versions_of_numeric_reference};
  }
  const EntitySpec* entity = text.empty() ? nullptr : lookup_entity(text.substr(1));
  if (entity) return {true, entity->code, entity->versions};
  return {false, 0, xml_input ? versions_unknown_in_xml : versions_unknown};
}

}  // namespace ordane
