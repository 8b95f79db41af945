// End-to-end runs that the case files cannot describe: generated inputs too
// large to write out, a file-size limit on the process, hard links, owners
// and standard input read from a named file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "case_file.h"

namespace {

using namespace ordane_cli;

struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
};

class LimitsTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ordane-limits-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs the binary in the folder with its standard input read from
  // stdin_name (in the folder; /dev/null when empty), under a file-size
  // limit when one is given.
  RunResult run(const std::vector<std::string>& words, const std::string& stdin_name = "",
          std::optional<rlim_t> file_size_limit = std::nullopt) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir(folder_.c_str()) != 0) ::_exit(120);
      const int in = ::open(stdin_name.empty() ? "/dev/null" : stdin_name.c_str(), O_RDONLY);
      const int out = ::open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int err = ::open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || out < 0 || err < 0) ::_exit(121);
      ::dup2(in, 0);
      ::dup2(out, 1);
      ::dup2(err, 2);
      if (file_size_limit) {
        const struct rlimit limit{*file_size_limit, *file_size_limit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
      }
      ::unsetenv("HTML_ORDANE");
      std::vector<char*> argv{const_cast<char*>(ORDANE_BINARY)};
      for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
      argv.push_back(nullptr);
      ::execv(ORDANE_BINARY, argv.data());
      ::_exit(122);
    }
    int raw = 0;
    ::waitpid(child, &raw, 0);
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    result.out = read_file(folder_ / ".stdout");
    result.err = read_file(folder_ / ".stderr");
    fs::remove(folder_ / ".stdout");
    fs::remove(folder_ / ".stderr");
    return result;
  }

  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static ino_t inode_of(const fs::path& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
  }

  // The widest run of blanks that starts a line.
  static std::size_t widest_indentation(const std::string& text) {
    std::size_t widest = 0;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      const std::size_t blanks = std::min(text.find_first_not_of(' ', at), end) - at;
      widest = std::max(widest, blanks);
      at = end + 1;
    }
    return widest;
  }

  fs::path folder_;
};

// Deep nesting, in XML and HTML, indents no line past 100 levels, so the
// output grows with the input and not with the square of its depth.
TEST_F(LimitsTest, DeepNestingGivesOutputBoundedByTheInput) {
  struct DeepCase {
    const char* name;
    std::vector<std::string> words;
    std::string input;
  };
  std::string xml;
  for (int i = 0; i < 20000; ++i) xml += "<a>";
  std::string html;
  for (int i = 0; i < 5000; ++i) html += "<div>";
  const DeepCase cases[] = {
    { "xml",  {"-q", "-xml", "-i", "deep.xml"},  xml  },
    { "html", {"-q", "-i", "deep.html"}, html + "x" },
  };
  for (const DeepCase& c : cases) {
    write_file(folder_ / c.words.back(), c.input);
    const RunResult result = run(c.words);
    EXPECT_LE(result.status, 1) << c.name;
    EXPECT_LE(widest_indentation(result.out), 200u) << c.name;
    EXPECT_LT(result.out.size(), 150 * c.input.size()) << c.name;
    EXPECT_GT(result.out.size(), c.input.size()) << c.name;
  }
}

// A file-size limit below the new output: the write-back fails, is
// reported with status 2, and the file keeps every byte of its old content.
TEST_F(LimitsTest, WriteBackUnderAFileSizeLimitKeepsTheOriginal) {
  std::string page = "<title>t</title><p>";
  while (page.size() < 30017) page += "word ";
  page.resize(30017);
  write_file(folder_ / "page.html", page);
  const RunResult result = run({"-q", "-m", "page.html"}, "", 16384);
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("Error: Can't write \"page.html\"\n"), std::string::npos) << result.err;
  EXPECT_EQ(read_file(folder_ / "page.html"), page);
  EXPECT_EQ(listing(), std::vector<std::string>{"page.html"});
}

// Written back, a file with two names keeps both (it is written in place,
// not replaced), and as root a file keeps its owner and group.
TEST_F(LimitsTest, WriteBackKeepsHardLinksAndOwner) {
  write_file(folder_ / "page.html", "<title>t</title><p>text");
  fs::create_hard_link(folder_ / "page.html", folder_ / "other.html");
  const ino_t inode = inode_of(folder_ / "page.html");
  EXPECT_EQ(run({"-q", "-m", "page.html"}).status, 1);
  EXPECT_EQ(inode_of(folder_ / "page.html"), inode);
  EXPECT_NE(read_file(folder_ / "other.html").find("<p>text</p>"), std::string::npos);
  EXPECT_EQ(listing(), (std::vector<std::string>{"other.html", "page.html"}));

  if (::geteuid() != 0) GTEST_SKIP() << "giving a file another owner needs root";
  write_file(folder_ / "owned.html", "<title>t</title><p>text");
  ASSERT_EQ(::chown((folder_ / "owned.html").c_str(), 4242, 4343), 0);
  EXPECT_EQ(run({"-q", "-m", "owned.html"}).status, 1);
  struct stat status;
  ASSERT_EQ(::stat((folder_ / "owned.html").c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 4242u);
  EXPECT_EQ(status.st_gid, 4343u);
  EXPECT_NE(read_file(folder_ / "owned.html").find("<p>text</p>"), std::string::npos);
}

// The error file is refused when it is the input by another name (a
// symbolic or hard link) or the file standard input reads.
TEST_F(LimitsTest, ErrorFileThatIsAnInputByAnyNameIsRefused) {
  const std::string page = "<p>text";
  write_file(folder_ / "page.html", page);
  fs::create_symlink("page.html", folder_ / "link.html");
  fs::create_hard_link(folder_ / "page.html", folder_ / "hard.html");
  struct RefusalCase {
    std::vector<std::string> words;
    std::string stdin_name;
    std::string refused;
  };
  const RefusalCase cases[] = {
    { {"-q", "-f", "link.html", "page.html"},                 "",          "link.html" },
    { {"-q", "--error-file", "hard.html", "page.html"},       "",          "hard.html" },
    { {"-q", "page.html", "-f", "page.html"},                 "",          "page.html" },
    { {"-q", "-f", "page.html"},                              "page.html", "page.html" },
  };
  for (const RefusalCase& c : cases) {
    const RunResult result = run(c.words, c.stdin_name);
    EXPECT_EQ(result.status, 2) << c.refused;
    EXPECT_NE(result.err.find("Error: Can't use \"" + c.refused + "\" as error file: it is an input file\n"),
              std::string::npos)
        << result.err;
    EXPECT_EQ(read_file(folder_ / "page.html"), page) << c.refused;
  }
  // A value an option takes is no input: the error file may share its name.
  const RunResult result = run({"-q", "--alt-text", "page.html", "-f", "page.html", "-"});
  EXPECT_EQ(result.err, "");
}

}  // namespace
