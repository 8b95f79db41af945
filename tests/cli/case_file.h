// Reading the end-to-end case files of tests/cli/cases (the format is
// described at the top of cli_cases.cpp) and the small file and shell helpers
// that the runners share.
#pragma once

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace ordane_cli {

namespace fs = std::filesystem;

// A scratch folder of its own for one case run. Runs of the same case in
// other checkouts or test processes go on at the same time, so the process
// number, not the case name alone, keeps their folders apart.
inline fs::path case_folder(const std::string& runner, const fs::path& case_file) {
  return fs::temp_directory_path() /
         ("ordane-" + runner + "-" + case_file.stem().string() + "-" + std::to_string(::getpid()));
}

struct Section {
  std::string kind;
  std::string name;
  std::string body;
  bool xml = false;  // flag "xml": the body must also be well-formed XML
};

inline std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string from_hex(const std::string& text) {
  std::string bytes;
  int pending = -1;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else continue;
    if (pending < 0) {
      pending = digit;
    } else {
      bytes.push_back(static_cast<char>(pending * 16 + digit));
      pending = -1;
    }
  }
  return bytes;
}

inline std::vector<Section> parse_case(const std::string& text) {
  std::vector<Section> sections;
  std::vector<std::string> flags;
  const auto close = [&]() {
    if (sections.empty()) return;
    Section& last = sections.back();
    bool noeol = false, hex = false;
    for (const auto& flag : flags) {
      if (flag == "noeol") noeol = true;
      if (flag == "hex") hex = true;
      if (flag == "xml") last.xml = true;
    }
    if (hex) last.body = from_hex(last.body);
    else if (noeol && !last.body.empty() && last.body.back() == '\n') last.body.pop_back();
  };
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("=== ", 0) == 0) {
      close();
      std::istringstream words(line.substr(4));
      Section section;
      words >> section.kind;
      flags.clear();
      std::string word;
      while (words >> word) {
        if (word == "noeol" || word == "hex" || word == "xml") flags.push_back(word);
        else section.name = word;
      }
      sections.push_back(section);
      continue;
    }
    if (!sections.empty()) sections.back().body += line + "\n";
  }
  close();
  return sections;
}

inline std::string shell_quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) {
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

inline std::vector<std::string> lines_of(const std::string& body) {
  std::vector<std::string> lines;
  std::istringstream in(body);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// A test name from a case file's stem: letters and digits kept, anything
// else an underscore.
inline std::string case_test_name(const fs::path& path) {
  std::string name = path.stem().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

}  // namespace ordane_cli
