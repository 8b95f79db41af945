// Named character references: exact lookups of every HTML5 name (beside the
// older table's lookup of its own names, for scale) and matching references
// of each kind after an ampersand. Reports lookups per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string_view>

#include "lexer/lexer.h"
#include "vocabulary/html5_entities.h"

namespace ordane {
namespace {

void BM_Html5LookupEveryName(benchmark::State& state) {
  const auto rows = html5_entity_specs();
  for (auto _ : state)
    for (const Html5EntitySpec& row : rows) benchmark::DoNotOptimize(lookup_html5_entity(row.name));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows.size()));
}
BENCHMARK(BM_Html5LookupEveryName);

void BM_OlderTableLookupEveryName(benchmark::State& state) {
  const auto rows = entity_specs();
  for (auto _ : state)
    for (const EntitySpec& row : rows) benchmark::DoNotOptimize(lookup_entity(row.name));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rows.size()));
}
BENCHMARK(BM_OlderTableLookupEveryName);

// With its semicolon, legacy without it, a legacy prefix, in an attribute,
// and no reference at all.
void BM_Html5MatchAfterAmpersand(benchmark::State& state) {
  static constexpr struct {
    std::string_view text;
    ReferencePlace place;
  } cases[] = {
      {"nbsp; ", ReferencePlace::text},   {"NotEqualTilde;x", ReferencePlace::text},
      {"amp ", ReferencePlace::text},     {"notit; ", ReferencePlace::text},
      {"copy=2\"", ReferencePlace::attribute}, {"mdash;", ReferencePlace::text},
      {"bogus; ", ReferencePlace::text},  {"frac34x", ReferencePlace::text},
  };
  for (auto _ : state)
    for (const auto& c : cases) benchmark::DoNotOptimize(match_html5_reference(c.text, c.place));
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * std::size(cases)));
}
BENCHMARK(BM_Html5MatchAfterAmpersand);

}  // namespace
}  // namespace ordane
