// Round trip: the repaired output of a document, read again with the same
// options, prints unchanged. Every case in tests/cli/cases with standard input
// and plain option words (no files, no environment, nothing that writes
// elsewhere or stops before printing) runs twice through the binary: once on
// its input, once on the first output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "case_file.h"

namespace {

using namespace ordane_cli;

struct RoundTripCase {
  std::vector<std::string> words;
  std::string input;
  bool has_input = false;
  bool simple = true;  // no files, no environment
};

// Reads only what a round trip needs: the words and the standard input.
RoundTripCase read_case(const fs::path& path) {
  RoundTripCase result;
  for (const Section& section : parse_case(read_file(path))) {
    if (section.kind == "stdin") {
      result.input = section.body;
      result.has_input = true;
    } else if (section.kind == "words") {
      result.words = lines_of(section.body);
    } else if (section.kind == "file" || section.kind == "env" || section.kind == "stdout-to") {
      result.simple = false;
    }
  }
  return result;
}

// Options whose run prints no document, or prints it somewhere else, or
// reads more than standard input.
bool words_are_simple(const std::vector<std::string>& words) {
  static const std::set<std::string> unsuitable = {
      "-o", "-output", "-f", "-file", "-m", "-modify", "-config", "-e", "-errors",
      "-h", "-help", "-?", "-v", "-version", "-xml-help", "-xml-config", "-help-config",
      "-show-config", "-help-option", "-language", "-lang"};
  for (const auto& word : words) {
    if (word.empty() || unsuitable.count(word)) return false;
    if (word.find('.') != std::string::npos || word.find('/') != std::string::npos) return false;
    if (word.rfind("--", 0) == 0 &&
        (word.find("file") != std::string::npos || word.find("write-back") != std::string::npos ||
         word.find("output") == 2 || word.find("error") != std::string::npos))
      return false;
  }
  return true;
}

// Runs the binary on `input` with `words`; returns its standard output and
// sets `status`.
std::string run(const fs::path& folder, const std::vector<std::string>& words, const std::string& input,
                int& status) {
  write_file(folder / "in", input);
  std::string command = "cd " + shell_quote(folder.string()) + " && env -u HTML_ORDANE " + shell_quote(ORDANE_BINARY);
  for (const auto& word : words) command += " " + shell_quote(word);
  command += " <in >out 2>/dev/null";
  const int raw = std::system(command.c_str());
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return read_file(folder / "out");
}

std::vector<fs::path> round_trip_cases() {
  std::vector<fs::path> cases;
  for (const auto& entry : fs::directory_iterator(ORDANE_CLI_CASES)) {
    if (entry.path().extension() != ".case") continue;
    const RoundTripCase c = read_case(entry.path());
    if (c.has_input && c.simple && words_are_simple(c.words)) cases.push_back(entry.path());
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

// Cases whose output changes once, by design, and is stable from the second
// output on. Each names the construct that changes. They still run: the
// third pass must print what the second printed, so a change that keeps
// growing is caught; only then is the case reported as skipped, with its
// reason, so the list stays visible in every run.
const std::map<std::string, std::string>& known_unstable() {
  static const std::map<std::string, std::string> cases = {
      {"print-indent-cdata-no",
       "a CDATA section starts a new line; read again, the line break before it is a space at the end "
       "of the text \"text\", which no trimming removes (a CDATA section is neither an element nor "
       "text), and the line before the section is written with that space"},
      {"print-indent-cdata-yes", "as print-indent-cdata-no, with the section indented"},
      {"print-punctuation-wrap",
       "the break before the opening bracket U+300C becomes a space on the second pass; the blank marks "
       "a wrap point, the bracket then moves it past the blank, so the line breaks after the blank and "
       "keeps it (only blanks after a wrap point are dropped)"},
      {"print-punctuation-wrap-big5", "as print-punctuation-wrap, with the Big5 bracket A1 5D"},
  };
  return cases;
}

class RoundTrip : public testing::TestWithParam<fs::path> {};

TEST_P(RoundTrip, SecondPassPrintsTheSame) {
  const auto known = known_unstable().find(GetParam().stem().string());
  const RoundTripCase c = read_case(GetParam());
  const fs::path folder = case_folder("roundtrip", GetParam());
  fs::remove_all(folder);
  fs::create_directories(folder);
  int status = 0;
  const std::string first = run(folder, c.words, c.input, status);
  if (first.empty() || status < 0 || status > 2) {
    fs::remove_all(folder);
    GTEST_SKIP() << "the first pass printed no document";
  }
  const std::string second = run(folder, c.words, first, status);
  if (known == known_unstable().end()) {
    EXPECT_EQ(second, first) << "the second pass changed the output";
    fs::remove_all(folder);
    return;
  }
  const std::string third = run(folder, c.words, second, status);
  fs::remove_all(folder);
  EXPECT_NE(second, first) << "listed as changing on the second pass, but it no longer does: remove it from "
                              "known_unstable";
  ASSERT_EQ(third, second) << "the output keeps changing after the second pass";
  GTEST_SKIP() << "changes once on the second pass: " << known->second;
}

std::string case_name(const testing::TestParamInfo<fs::path>& info) { return case_test_name(info.param); }

INSTANTIATE_TEST_SUITE_P(Cases, RoundTrip, testing::ValuesIn(round_trip_cases()), case_name);

}  // namespace
