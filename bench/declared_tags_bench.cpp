// Declaring tags: new-blocklevel-tags naming n and 16n distinct tags, as a
// configuration file would. The time per tag must not grow with n (each
// declaration once looked through every tag declared before it).
#include <benchmark/benchmark.h>

#include <string>

#include "config/config.h"
#include "document/document.h"

namespace ordane {
namespace {

std::string tag_list(std::int64_t count) {
  std::string list;
  for (std::int64_t i = 0; i < count; ++i) list += (i ? ", tag" : "tag") + std::to_string(i);
  return list;
}

void BM_DeclareBlockTags(benchmark::State& state) {
  const std::string list = tag_list(state.range(0));
  auto doc = document_create();
  for (auto _ : state) {
    if (!document_set_option_text(*doc, option_new_blocklevel_tags, list)) state.SkipWithError("rejected");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_DeclareBlockTags)->Arg(2000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ordane
