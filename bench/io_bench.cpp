// Decoding and encoding throughput of the character streams over a few
// megabytes of generated text: mostly ASCII markup with accented letters,
// typographic punctuation and, for the Unicode encodings, some characters
// outside the Basic Multilingual Plane.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "document/document.h"
#include "io/io.h"

namespace ordane {
namespace {

constexpr std::size_t text_characters = 4 * 1024 * 1024;

// The characters of the text; latin1 gets only characters it can hold, and
// ascii only ASCII, as the printer leaves it after escaping the rest.
std::vector<std::uint32_t> make_characters(Encoding encoding) {
  static constexpr std::string_view words[] = {"<p class=\"note\">", "the ", "quick ", "brown ", "fox ",
                                               "jumps ", "over ", "</p>\n", "\t", "lazy ", "dog. "};
  const bool wide = encoding != encoding_latin1;
  const bool accented = encoding != encoding_ascii;
  std::vector<std::uint32_t> chars;
  chars.reserve(text_characters);
  std::uint32_t seed = 12345;
  while (chars.size() < text_characters) {
    seed = seed * 1103515245 + 12345;
    const std::uint32_t pick = seed >> 16;
    if (accented && pick % 17 == 0) chars.push_back(0xE9);                // é
    else if (accented && wide && pick % 29 == 0) chars.push_back(0x201C);  // “
    else if (accented && wide && pick % 211 == 0) chars.push_back(0x1F600);  // outside the BMP
    else for (char c : words[pick % std::size(words)]) chars.push_back(static_cast<unsigned char>(c));
  }
  return chars;
}

std::string encode_all(const std::vector<std::uint32_t>& chars, Encoding encoding) {
  OutputStream stream(std::make_unique<StringSink>(), encoding, 0);
  for (std::uint32_t c : chars) stream.put_char(c);
  return static_cast<StringSink&>(stream.sink()).bytes();
}

// Counts the bytes and forgets them, so the encoder alone is measured.
class CountingSink final : public OutputSink {
 public:
  void write(const unsigned char* bytes, std::size_t size) override {
    benchmark::DoNotOptimize(bytes);
    count += size;
  }
  std::size_t count = 0;
};

void decode_benchmark(benchmark::State& state, Encoding encoding) {
  const std::string bytes = encode_all(make_characters(encoding), encoding);
  Document doc;
  for (auto _ : state) {
    InputStream stream(std::make_unique<MemorySource>(bytes), encoding, option_get_int(doc, option_tab_size), input_problem_handler(doc));
    std::uint32_t sum = 0;
    for (int c = stream.next_char(); c >= 0; c = stream.next_char()) sum += static_cast<std::uint32_t>(c);
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void encode_benchmark(benchmark::State& state, Encoding encoding) {
  const std::vector<std::uint32_t> chars = make_characters(encoding);
  std::size_t written = 0;
  for (auto _ : state) {
    auto owned = std::make_unique<CountingSink>();
    CountingSink& sink = *owned;
    {
      OutputStream stream(std::move(owned), encoding, 0);
      for (std::uint32_t c : chars) stream.put_char(c);
      stream.flush();
      written = sink.count;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written));
}

// The same text handed over as the printer does it: each line as one run
// of UTF-8, then its newline. The lines are found beforehand.
void encode_lines_benchmark(benchmark::State& state, Encoding encoding) {
  const std::vector<std::uint32_t> chars = make_characters(encoding);
  std::vector<std::string> lines(1);
  for (const std::uint32_t c : chars) {
    if (c == '\n') {
      lines.emplace_back();
    } else {
      utf8_encode(c, lines.back());
    }
  }
  std::size_t written = 0;
  for (auto _ : state) {
    auto owned = std::make_unique<CountingSink>();
    CountingSink& sink = *owned;
    {
      OutputStream stream(std::move(owned), encoding, 0);
      for (const std::string& line : lines) {
        stream.put_utf8(line);
        stream.put_char('\n');
      }
      stream.flush();
      written = sink.count;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * written));
}

BENCHMARK_CAPTURE(decode_benchmark, utf8, encoding_utf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_benchmark, latin1, encoding_latin1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode_benchmark, utf16le, encoding_utf16le)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_benchmark, utf8, encoding_utf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_benchmark, latin1, encoding_latin1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_benchmark, utf16le, encoding_utf16le)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_lines_benchmark, utf8, encoding_utf8)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_lines_benchmark, latin1, encoding_latin1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_benchmark, ascii, encoding_ascii)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(encode_lines_benchmark, ascii, encoding_ascii)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ordane
