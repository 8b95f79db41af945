// Tokenizer throughput over real pages: every page of the corpus's
// realworld folder, concatenated, read token by token in mixed-content mode
// (and, for comparison, in preformatted mode). When the folder is missing,
// a generated document with a similar mix of tags, attributes, entities and
// text stands in. Reports tokens per second and bytes per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "io/io.h"
#include "lexer/lexer.h"

namespace ordane {
namespace {

std::string generated_document() {
  static constexpr std::string_view pieces[] = {
      "<div class=\"section\" id=\"s1\">",  "<p>",        "The quick brown fox jumps over the lazy dog. ",
      "<a href=\"http://example.com/a/b?x=1&amp;y=2\" title='Link'>", "a link</a>", " &copy; 2024 &mdash; ",
      "<img src=\"img/pic.png\" alt=\"A picture\" width=100 height=80>", "</p>\n", "<!-- a comment -->\n",
      "<table border=1><tr><td align=left>cell</td><td>&nbsp;</td></tr></table>\n", "<br>\n",
      "caf\xC3\xA9 na\xC3\xAFve ",   "</div>\n",   "<ul>\n<li>one\n<li>two\n</ul>\n",
  };
  std::string text = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html><head><title>T</title></head><body>\n";
  std::uint32_t seed = 2024;
  while (text.size() < 4 * 1024 * 1024) {
    seed = seed * 1103515245 + 12345;
    text += pieces[(seed >> 16) % std::size(pieces)];
  }
  return text + "</body></html>\n";
}

// The realworld pages in name order, or the generated stand-in.
const std::string& corpus_text() {
  static const std::string text = [] {
    std::string all;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(ORDANE_CORPUS) / "realworld";
    std::vector<std::filesystem::path> pages;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
      if (entry.is_regular_file()) pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    for (const auto& page : pages) {
      std::ifstream in(page, std::ios::binary);
      all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all.empty() ? generated_document() : all;
  }();
  return text;
}

void tokenize(benchmark::State& state, LexMode mode) {
  const std::string& text = corpus_text();
  Document doc;
  doc.message_filter = [](DiagnosticsDocument&, MessageLevel, int, int, std::string_view) { return false; };
  option_set_int(doc, option_show_warnings, 0);
  std::size_t tokens = 0;
  for (auto _ : state) {
    document_begin_parse(doc);
    InputStream input(std::make_unique<MemorySource>(text), encoding_utf8, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    doc.current_input = &input;
    for (Node* token = read_token(doc, mode); token; token = read_token(doc, mode)) {
      ++tokens;
      free_node(doc, token);
    }
    doc.current_input = nullptr;
    free_lexer(doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  state.counters["tokens"] = benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}

void BM_TokenizeMixedContent(benchmark::State& state) { tokenize(state, mode_mixed_content); }
void BM_TokenizePreformatted(benchmark::State& state) { tokenize(state, mode_preformatted); }

BENCHMARK(BM_TokenizeMixedContent)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizePreformatted)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ordane
