// End-to-end cases: each file in tests/cli/cases runs the ordane binary once
// in a fresh folder and compares what it wrote, byte for byte.
//
// A case file is a list of sections, each opened by a line "=== KIND [NAME]
// [FLAGS]" and holding the lines up to the next section:
//   === words           the command-line words, one per line
//   === env             NAME=VALUE lines added to the environment
//   === stdin           what standard input holds
//   === file NAME       a file created in the folder before the run
//   === stdout          what standard output must hold
//   === stdout-to       the file standard output goes to instead (such as
//                       /dev/full), on the section's one line
//   === stderr          what standard error must hold
//   === combined        what one file holds when standard output and
//                       standard error both go to it: the case runs a
//                       second time, in a fresh folder, that way
//   === status          the exit status
//   === expect NAME     what a file must hold after the run
//   === absent NAME     a file that must not exist after the run
//   === listing         the names of all files in the folder after the run,
//                       one per line in sorted order (the runner's own
//                       .stdin, .stdout and .stderr left out)
// FLAGS: "noeol" drops the final newline of the section; "hex" reads the
// section as hexadecimal byte pairs (white space ignored); "xml" on a stdout
// or expect section also has xmllint (where installed) read what was written
// as XML, which must be well-formed. Lines before the
// first section describe the case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "case_file.h"

namespace {

using namespace ordane_cli;

std::string folder_listing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name != ".stdin" && name != ".stdout" && name != ".stderr") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  std::string listing;
  for (const auto& name : names) listing += name + "\n";
  return listing;
}

class CliCase : public testing::TestWithParam<fs::path> {};

// Whether xmllint, with no DTD loaded and no network, reads the file as
// well-formed XML; its complaints are added to the failure.
void expect_well_formed(const fs::path& file) {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) return;
  const fs::path complaints = file.string() + ".xmllint";
  const std::string command =
      "xmllint --noout --nonet " + shell_quote(file.string()) + " 2>" + shell_quote(complaints.string());
  EXPECT_EQ(std::system(command.c_str()), 0) << file.filename() << " is not well-formed XML:\n"
                                             << read_file(complaints);
  fs::remove(complaints);
}

// Runs the case's command in a fresh folder holding the case's files, with
// standard output and standard error sent where redirections say; the exit
// status, or -1 when the program did not exit.
int run_case(const std::vector<Section>& sections, const fs::path& folder, const std::string& redirections) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::string command = "cd " + shell_quote(folder.string()) + " && env -u HTML_ORDANE";
  std::string words;
  std::string stdin_bytes;
  for (const Section& section : sections) {
    if (section.kind == "file") write_file(folder / section.name, section.body);
    if (section.kind == "stdin") stdin_bytes = section.body;
    if (section.kind == "env")
      for (const auto& line : lines_of(section.body)) command += " " + shell_quote(line);
    if (section.kind == "words")
      for (const auto& line : lines_of(section.body)) words += " " + shell_quote(line);
  }
  write_file(folder / ".stdin", stdin_bytes);
  command += " " + shell_quote(ORDANE_BINARY) + words + " <.stdin " + redirections;
  const int raw_status = std::system(command.c_str());
  return WIFEXITED(raw_status) ? WEXITSTATUS(raw_status) : -1;
}

TEST_P(CliCase, MatchesExpectedOutput) {
  const fs::path case_file = GetParam();
  const auto sections = parse_case(read_file(case_file));
  const fs::path folder = case_folder("cli", case_file);

  std::string stdout_to = ".stdout";
  for (const Section& section : sections)
    if (section.kind == "stdout-to") stdout_to = lines_of(section.body).at(0);
  const int status = run_case(sections, folder, ">" + shell_quote(stdout_to) + " 2>.stderr");

  for (const Section& section : sections) {
    if (section.kind == "stdout") {
      EXPECT_EQ(read_file(folder / ".stdout"), section.body) << "standard output";
      if (section.xml) expect_well_formed(folder / ".stdout");
    } else if (section.kind == "stderr") {
      EXPECT_EQ(read_file(folder / ".stderr"), section.body) << "standard error";
    } else if (section.kind == "status") {
      EXPECT_EQ(status, std::atoi(section.body.c_str())) << "exit status";
    } else if (section.kind == "expect") {
      EXPECT_EQ(read_file(folder / section.name), section.body) << section.name;
      if (section.xml) expect_well_formed(folder / section.name);
    } else if (section.kind == "absent") {
      EXPECT_FALSE(fs::exists(folder / section.name)) << section.name;
    } else if (section.kind == "listing") {
      EXPECT_EQ(folder_listing(folder), section.body) << "files in the folder";
    }
  }
  for (const Section& section : sections) {
    if (section.kind != "combined") continue;
    run_case(sections, folder, ">.stdout 2>&1");
    EXPECT_EQ(read_file(folder / ".stdout"), section.body) << "standard output and standard error in one file";
  }
  fs::remove_all(folder);
}

std::vector<fs::path> all_cases() {
  std::vector<fs::path> cases;
  for (const auto& entry : fs::directory_iterator(ORDANE_CLI_CASES))
    if (entry.path().extension() == ".case") cases.push_back(entry.path());
  std::sort(cases.begin(), cases.end());
  return cases;
}

std::string case_name(const testing::TestParamInfo<fs::path>& info) { return case_test_name(info.param); }

INSTANTIATE_TEST_SUITE_P(Cases, CliCase, testing::ValuesIn(all_cases()), case_name);

}  // namespace
