#pragma once
// The named character references of HTML5 and the rules for matching one in
// the text after an ampersand.
//
// The rows come from html5_entity_table.cpp, which tools/make_html5_entities.py
// writes from the standard's list. There is one row per name, without the
// ampersand and the semicolon; every name is a reference with its semicolon,
// and a legacy row is also one without it (the Latin-1 names, amp, gt, lt,
// quot and AMP, COPY, GT, LT, QUOT, REG), so the 2,125 rows hold the list's
// 2,231 references.
//
// Nothing here allocates; the lookups go through a hash index of the rows
// that is built at compile time.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "vocabulary/name_index.h"

namespace ordane {

struct Html5EntitySpec {
  std::string_view name;      // "NotEqualTilde": no ampersand, no semicolon
  std::uint32_t code;         // the code point the reference stands for
  std::uint16_t second_code;  // a second one that follows it (all are below U+FFFF), or 0
  bool legacy;                // also a reference without its semicolon
};

inline constexpr std::size_t html5_entity_count = 2125;
inline constexpr std::size_t html5_legacy_entity_count = 106;
// The longest and shortest legacy names ("frac34", "lt"): a name without its
// semicolon is looked for among the prefixes of these lengths only.
inline constexpr std::size_t html5_legacy_name_longest = 6;
inline constexpr std::size_t html5_legacy_name_shortest = 2;

// The rows in the order of the standard's list (by name, ignoring case).
std::span<const Html5EntitySpec> html5_entity_specs();
// The hash index of the rows by name (see name_index.h).
const std::array<std::uint16_t, name_slots<html5_entity_count>>& html5_entity_name_index();

// The row named exactly `name` (case-sensitive, no semicolon), or null.
const Html5EntitySpec* lookup_html5_entity(std::string_view name);

// The legacy row whose name is the longest prefix of `text`, or null:
// "notit" gives "not", "copy2" gives "copy", "amp" gives "amp".
const Html5EntitySpec* longest_legacy_html5_entity(std::string_view text);

// In an attribute value, a legacy name matched without its semicolon stays
// text when the character after it is "=" or an ASCII letter or digit
// (href="?a=1&copy=2" keeps "&copy=2").
constexpr bool legacy_reference_stays_text_in_attribute(char next) {
  return next == '=' || (next >= '0' && next <= '9') || ((next | 0x20) >= 'a' && (next | 0x20) <= 'z');
}

enum class ReferencePlace { text, attribute };

struct Html5Reference {
  const Html5EntitySpec* entity = nullptr;  // the row, or null: no reference
  std::size_t length = 0;        // characters of the text it takes, semicolon included
  bool semicolon = false;        // it ended with its semicolon
  bool kept_in_attribute = false;  // a legacy name the attribute rule leaves as text
};

// Matches a named reference at the start of `text`, the characters after an
// ampersand. Either the whole run of ASCII letters and digits followed by a
// semicolon is a name ("notin;"), or the longest legacy name that starts the
// run is taken without a semicolon ("notit;" takes "not" and leaves "it;").
// For the attribute rule, `text` must reach past the run to the character
// after it when there is one: with "amp" alone the "=" of "&amp=" is unseen.
// A null entity with length 0 means no reference: the ampersand and the text
// stay as they are.
Html5Reference match_html5_reference(std::string_view text, ReferencePlace place);

// Checks for the generated table, run by its static_asserts.
consteval std::size_t count_legacy_html5_rows(std::span<const Html5EntitySpec> rows) {
  std::size_t count = 0;
  for (const Html5EntitySpec& row : rows) count += row.legacy ? 1 : 0;
  return count;
}

consteval bool legacy_html5_names_fit(std::span<const Html5EntitySpec> rows) {
  for (const Html5EntitySpec& row : rows)
    if (row.legacy && (row.name.size() < html5_legacy_name_shortest || row.name.size() > html5_legacy_name_longest))
      return false;
  return true;
}

}  // namespace ordane
