// The accessibility checks against the parse they follow: pages that are
// wide where a check looks at siblings or at the whole document (a table of
// 100,000 rows, 100,000 links beside a client-side map, 100,000 images each
// followed by a d-link, 50,000 headings) are parsed, and then parsed and
// checked at level 3. The checks should add no more than a parse's time;
// a check that scanned again for every element would add far more.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "access/access.h"
#include "config/config.h"
#include "document/document.h"
#include "io/io.h"

namespace ordane {
namespace {

constexpr int width = 100000;

std::string wrap(const std::string& body) {
  return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html lang=\"en\"><head><title>Wide</title>"
         "</head><body>\n" + body + "</body></html>\n";
}

std::string table_page() {
  std::string body = "<table summary=\"Numbers\"><caption>Numbers</caption>\n";
  for (int row = 0; row < width; ++row)
    body += "<tr><th>Row " + std::to_string(row) + "</th><td>" + std::to_string(row * 7) + "</td></tr>\n";
  return wrap(body + "</table>\n");
}

std::string links_page() {
  std::string body = "<map name=\"m\">";
  for (int area = 0; area < width / 10; ++area)
    body += "<area href=\"#a" + std::to_string(area * 10) + "\" alt=\"Area\">";
  body += "</map>\n<p>";
  for (int link = 0; link < width; ++link)
    body += "<a href=\"#a" + std::to_string(link) + "\">Link number " + std::to_string(link) + "</a>\n";
  return wrap(body + "</p>\n");
}

std::string images_page() {
  std::string body = "<p>";
  for (int image = 0; image < width; ++image)
    body += "<img src=\"i" + std::to_string(image) + ".png\" alt=\"Picture\" longdesc=\"i.html\"> <a href=\"i.html\">d</a>\n";
  return wrap(body + "</p>\n");
}

std::string headings_page() {
  std::string body;
  for (int heading = 0; heading < width / 2; ++heading) body += "<h3>Part</h3><p>Text</p><h4>Detail</h4>\n";
  return wrap(body);
}

void parse(Document& doc, const std::string& text) {
  InputStream stream(doc, std::make_unique<MemorySource>(text), encoding_utf8);
  document_parse_stream(doc, stream, text.size());
}

void check_page(benchmark::State& state, const std::string& text, bool with_checks) {
  Document doc;
  doc.message_filter = [](Document&, MessageLevel, int, int, std::string_view) { return false; };
  option_set_int(doc, option_quiet, value_yes);
  option_set_int(doc, option_accessibility_check, 3);
  for (auto _ : state) {
    parse(doc, text);
    if (with_checks) run_access_checks(doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseWideTable(benchmark::State& state) { check_page(state, table_page(), false); }
void BM_CheckWideTable(benchmark::State& state) { check_page(state, table_page(), true); }
void BM_ParseManyLinks(benchmark::State& state) { check_page(state, links_page(), false); }
void BM_CheckManyLinks(benchmark::State& state) { check_page(state, links_page(), true); }
void BM_ParseManyImages(benchmark::State& state) { check_page(state, images_page(), false); }
void BM_CheckManyImages(benchmark::State& state) { check_page(state, images_page(), true); }
void BM_ParseManyHeadings(benchmark::State& state) { check_page(state, headings_page(), false); }
void BM_CheckManyHeadings(benchmark::State& state) { check_page(state, headings_page(), true); }

BENCHMARK(BM_ParseWideTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckWideTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseManyLinks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckManyLinks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseManyImages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckManyImages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseManyHeadings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckManyHeadings)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ordane
