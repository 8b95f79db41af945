// The manual page and the bash completion script as the build wrote them:
// both must be the text of the current tables, the page must show every
// word and option with its type, default and description, and the script
// must be valid bash that completes what the program reads.
#include "console/manual.h"

#include <gtest/gtest.h>

#if defined(ORDANE_DOCS_FOLDER) && !defined(_WIN32)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "config/config.h"
#include "console/listings.h"
#include "document/document.h"

namespace ordane {
namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path manual_file = fs::path(ORDANE_DOCS_FOLDER) / "ordane.1";
const fs::path completion_file = fs::path(ORDANE_DOCS_FOLDER) / "ordane.bash";

struct CommandResult {
  std::string out;
  int status = -1;
};

CommandResult run_shell(const std::string& command) {
  CommandResult result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, got);
  const int raw_status = pclose(pipe);
  result.status = WIFEXITED(raw_status) ? WEXITSTATUS(raw_status) : -1;
  return result;
}

std::string shell_quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string collapse_white(std::string_view text) {
  std::string collapsed;
  for (char c : text) {
    const bool white = c == ' ' || c == '\n' || c == '\t';
    if (white && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += white ? ' ' : c;
  }
  return collapsed;
}

// What a reader sees of the page, near enough for finding texts in it: the
// request lines dropped, the font changes removed, the escaped minus signs
// and backslashes written plainly, white space collapsed.
std::string visible_text(std::string_view roff) {
  std::string text;
  std::istringstream lines{std::string(roff)};
  std::string line;
  while (std::getline(lines, line)) {
    if (line.starts_with('.')) continue;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] != '\\' || i + 1 == line.size()) {
        text += line[i];
        continue;
      }
      const char next = line[++i];
      if (next == 'f' && i + 1 < line.size()) ++i;  // \fB, \fI, \fR
      else if (next == '-') text += '-';
      else if (next == 'e') text += '\\';
      // \& is a zero-width marker.
    }
    text += ' ';
  }
  return collapse_white(text);
}

std::string plain_description(std::string_view text) {
  std::string plain(text);
  for (const auto& [reference, character] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}}) {
    for (std::size_t at = plain.find(reference); at != std::string::npos; at = plain.find(reference, at + 1))
      plain.replace(at, std::string_view(reference).size(), character);
  }
  return collapse_white(plain);
}

TEST(ManualPage, BuildWroteTheTextOfTheCurrentTables) {
  EXPECT_EQ(read_file(manual_file), manual_page_text());
  EXPECT_EQ(read_file(completion_file), bash_completion_text());
}

TEST(ManualPage, HasTheUsualSections) {
  const std::string page = read_file(manual_file);
  for (const char* section : {".SH NAME\n", ".SH SYNOPSIS\n", ".SH DESCRIPTION\n", ".SH OPTIONS\n",
                              ".SH ENVIRONMENT\n", ".SH EXIT STATUS\n", ".SH FILES\n"})
    EXPECT_NE(page.find(section), std::string::npos) << section;
  const std::string environment = page.substr(page.find(".SH ENVIRONMENT"));
  EXPECT_NE(environment.find("HTML_ORDANE"), std::string::npos);
  EXPECT_NE(environment.find("HOME"), std::string::npos);
}

TEST(ManualPage, ShowsEveryWordOfTheHelpTable) {
  const std::string text = visible_text(read_file(manual_file));
  for (const CommandLineHelpEntry& entry : command_line_help_table()) {
    std::string description = collapse_white(entry.description);  // "<file>" reads "file"
    std::erase(description, '<');
    std::erase(description, '>');
    EXPECT_NE(text.find(description), std::string::npos) << entry.names[0];
    for (std::string_view name : entry.names) {
      if (name.empty()) continue;
      std::string shown(name);  // "-o <file>" reads "-o file"
      std::erase(shown, '<');
      std::erase(shown, '>');
      EXPECT_NE(text.find(shown), std::string::npos) << name;
    }
  }
  for (const char* word : {"--help", "--version"}) EXPECT_NE(text.find(word), std::string::npos) << word;
}

TEST(ManualPage, ShowsEveryOptionWithTypeDefaultAndDescription) {
  const auto doc = document_create();
  const std::string text = visible_text(read_file(manual_file));
  int shown = 0;
  for (const OptionSpec& option : listed_options()) {
    if (option_is_internal(&option)) {
      EXPECT_EQ(text.find(" " + std::string(option.name) + " ("), std::string::npos) << option.name;
      continue;
    }
    const OptionHelpRow row = describe_option(*doc, option);
    std::string head = std::string(option.name) + " (" + std::string(row.type);
    if (option.id == option_newline)
      head += ", default LF)";  // the page is built for this platform
    else
      head += row.current ? ", default " + *row.current + ")" : ", not set by default)";
    const std::size_t at = text.find(head);
    ASSERT_NE(at, std::string::npos) << head;
    const std::string description = plain_description(option_doc(option.id)->description);
    EXPECT_EQ(text.compare(at + head.size() + 1, description.size(), description), 0) << option.name;
    ++shown;
  }
  EXPECT_EQ(shown, 84);
}

// groff reads the page as man does; with -ww every warning is shown, and a
// table text that turned into a roff request or a bad escape shows as one.
TEST(ManualPage, FormatsWithoutWarnings) {
  if (run_shell("command -v groff >/dev/null 2>&1").status != 0) GTEST_SKIP() << "groff is not installed";
  const CommandResult result =
      run_shell("groff -man -Tascii -P-cbou -ww -rLL=200n -rHY=0 " + shell_quote(manual_file.string()) + " 2>&1 >/dev/null");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.status, 0);
  const CommandResult page = run_shell("groff -man -Tascii -P-cbou -rLL=200n -rHY=0 " + shell_quote(manual_file.string()));
  EXPECT_NE(collapse_white(page.out).find("wrap (Integer, default 68) This option sets the right margin"),
            std::string::npos);
}

TEST(BashCompletion, IsValidBash) {
  const CommandResult result = run_shell("bash -n " + shell_quote(completion_file.string()) + " 2>&1");
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.status, 0);
}

// What bash offers for the last word of a command line.
std::string completions(const std::vector<std::string>& words) {
  std::string script = "source " + shell_quote(completion_file.string()) + "\nCOMP_WORDS=(ordane";
  for (const std::string& word : words) script += " " + shell_quote(word);
  script += ")\nCOMP_CWORD=" + std::to_string(words.size()) + "\n_ordane\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
  return run_shell("bash -c " + shell_quote(script) + " 2>&1").out;
}

TEST(BashCompletion, CompletesWordsOptionsAndTheirValues) {
  struct CompletionCase {
    std::vector<std::string> words;
    const char* offered;
  };
  const CompletionCase cases[] = {
    {{"--char-enc"}, "--char-encoding\n"},
    {{"--char-encoding", "utf1"}, "utf16le\nutf16be\nutf16\n"},
    {{"--NEWLINE", ""}, "LF\nCRLF\nCR\n"},
    {{"--doctype", ""}, "omit\nauto\nstrict\ntransitional\n"},  // user is a quoted identifier, not a word
    {{"-access", ""}, "0\n1\n2\n3\n"},
    {{"--indent", "a"}, "auto\n"},
    {{"--quiet", ""}, "no\nyes\n"},
    {{"-w", ""}, "\n"},
    {{"--tab-size", ""}, "\n"},
    {{"--hel"}, "--help\n"},
    {{"--vers"}, "--version\n"},
    {{"-show-"}, "-show-config\n-show-alt-text\n"},
    {{"-alt"}, "\n"},  // read as letters, not a word of its own
    {{"-i", "page.html", "-mo"}, "-modify\n"},
    {{"-o", "out"}, "\n"},  // a file name: left to bash
  };
  for (const CompletionCase& c : cases) EXPECT_EQ(completions(c.words), c.offered) << c.words.back();
}

TEST(BashCompletion, OffersEveryOptionAfterTwoDashes) {
  const std::string offered = "\n" + completions({"--"});
  for (const OptionSpec& option : listed_options()) {
    const bool is_offered = offered.find("\n--" + std::string(option.name) + "\n") != std::string::npos;
    EXPECT_EQ(is_offered, !option_is_internal(&option)) << option.name;
  }
}

}  // namespace
}  // namespace ordane

#endif
