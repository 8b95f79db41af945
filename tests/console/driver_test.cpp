// The command-line conventions of the driver that the end-to-end cases
// cannot show: the program name in the usage text of --help, and the line
// that tells a person at a terminal what the program waits for. The binary
// is started directly, with a chosen argv[0] and standard input.
#include <gtest/gtest.h>

#if !defined(_WIN32)

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/listings.h"

extern char** environ;

namespace ordane {
namespace {

constexpr std::string_view terminal_hint =
    "HTML Ordane: reading standard input; end it with Ctrl-D, or run with -h for help\n";

struct ProgramRun {
  std::string out;
  std::string err;
  int status = -1;
};

// Runs the program with the given words (argv[0] first) and standard input,
// HTML_ORDANE removed from the environment; typed is written to the
// terminal's master side, when there is one, once the program runs. A run
// that does not end within a minute is killed, so a program that waits for
// input it never gets fails the test instead of hanging it.
ProgramRun run_program(const std::vector<std::string>& words, int stdin_fd, int terminal = -1,
                       std::string_view typed = {}) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (char** variable = environ; *variable; ++variable)
    if (std::strncmp(*variable, "HTML_ORDANE=", 12) != 0) envp.push_back(*variable);
  envp.push_back(nullptr);

  int out_pipe[2], err_pipe[2];
  if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, stdin_fd, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  for (int fd : {out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1], terminal, stdin_fd == 0 ? -1 : stdin_fd})
    if (fd >= 0) posix_spawn_file_actions_addclose(&actions, fd);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, ORDANE_BINARY, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out_pipe[1]);
  close(err_pipe[1]);
  ProgramRun run;
  if (spawned != 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    return run;
  }
  if (terminal >= 0 && write(terminal, typed.data(), typed.size()) < 0) ADD_FAILURE() << "cannot type";

  pollfd fds[] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* texts[] = {&run.out, &run.err};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  int open_pipes = 2;
  while (open_pipes > 0 && std::chrono::steady_clock::now() < deadline) {
    if (poll(fds, 2, 1000) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buffer[4096];
      const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
        continue;
      }
      close(fds[i].fd);
      fds[i].fd = -1;
      --open_pipes;
    }
  }
  if (open_pipes > 0) {
    ADD_FAILURE() << "the program did not end; killed";
    kill(child, SIGKILL);
    for (const pollfd& fd : fds)
      if (fd.fd >= 0) close(fd.fd);
  }
  int raw_status = 0;
  waitpid(child, &raw_status, 0);
  run.status = WIFEXITED(raw_status) ? WEXITSTATUS(raw_status) : -1;
  return run;
}

int open_null() { return open("/dev/null", O_RDONLY); }

TEST(CommandWords, DriverRowsAreKnownByTheirSpelling) {
  struct WordCase {
    const char* word;
    bool is_row;
  };
  const WordCase cases[] = {
    {"--help", true},       {"--HELP", true},       {"--version", true},  {"-h", true},
    {"-?anything", true},   {"--file", true},       {"-access", true},    {"--access", false},
    {"--indent", false},    {"-imu", false},        {"-alt-text", false}, {"-m", false},
    {"help", false},        {"-", false},
  };
  for (const WordCase& c : cases) EXPECT_EQ(is_command_word(c.word), c.is_row) << c.word;
}

TEST(CommandWords, DoubleDashHelpAndVersionPrintAndEndTheRun) {
  struct ListingCase {
    std::vector<std::string> words;
    std::string out;
  };
  const ListingCase cases[] = {
    {{"ordane", "--help"}, usage_text("ordane")},
    {{"clean-up", "-i", "--Help", "missing.html"}, usage_text("clean-up")},
    {{"ordane", "--version", "missing.html"}, version_text()},
  };
  for (const ListingCase& c : cases) {
    const int null_fd = open_null();
    const ProgramRun run = run_program(c.words, null_fd);
    close(null_fd);
    EXPECT_EQ(run.out, c.out) << c.words[1];
    EXPECT_EQ(run.err, "") << c.words[1];
    EXPECT_EQ(run.status, 0) << c.words[1];
  }
}

TEST(TerminalHint, ShownFirstWhenStandardInputIsATerminal) {
  int master = -1, slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) GTEST_SKIP() << "no pseudo-terminal here";
  // A line of markup, then Ctrl-D on an empty line: the end of the input.
  const ProgramRun run = run_program({"ordane", "-q"}, slave, master, "<p>typed\n\x04");
  close(slave);
  close(master);
  EXPECT_TRUE(run.err.starts_with(terminal_hint)) << run.err;
  EXPECT_NE(run.out.find("<p>typed</p>"), std::string::npos) << run.out;
  EXPECT_EQ(run.status, 1);  // the skeleton's warnings (no doctype, no title)
}

TEST(TerminalHint, NotShownWhenStandardInputIsNoTerminal) {
  const int null_fd = open_null();
  const ProgramRun run = run_program({"ordane"}, null_fd);
  close(null_fd);
  EXPECT_EQ(run.err.find("standard input"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("<html>"), std::string::npos);
}

// Messages wait in the standard error stream's buffer when standard error
// is a file; a handled signal still leaves every complete message there, as
// line-by-line writing would have. The program is stopped while it waits
// on standard input after the page: the page's messages are buffered.
TEST(StandardErrorBlocks, HandledSignalKeepsTheMessagesWritten) {
  const std::string base = "/tmp/ordane-driver-signal-" + std::to_string(getpid());
  const std::string page = base + ".html", messages = base + ".err";
  {
    const int fd = open(page.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string_view text = "<title>a</title><p>first\n<img src=x.png>\n";
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);
  }
  int in_pipe[2];
  ASSERT_EQ(pipe(in_pipe), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addclose(&actions, in_pipe[0]);
  posix_spawn_file_actions_addclose(&actions, in_pipe[1]);
  std::vector<std::string> words = {"ordane", "-e", page, "-e"};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  char* no_environment[] = {nullptr};
  pid_t child = -1;
  ASSERT_EQ(posix_spawn(&child, ORDANE_BINARY, &actions, nullptr, argv.data(), no_environment), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(in_pipe[0]);
  // Waits until the program sleeps in its read of standard input.
  bool waiting = false;
  const std::string wchan = "/proc/" + std::to_string(child) + "/wchan";
  for (int tries = 0; tries < 1000 && !waiting; ++tries) {
    char where[64] = {};
    const int fd = open(wchan.c_str(), O_RDONLY);
    if (fd >= 0 && read(fd, where, sizeof where - 1) > 0) waiting = std::strstr(where, "pipe_read") != nullptr;
    if (fd >= 0) close(fd);
    if (!waiting) usleep(10000);
  }
  kill(child, SIGTERM);
  close(in_pipe[1]);
  int raw_status = 0;
  waitpid(child, &raw_status, 0);
  const int fd = open(messages.c_str(), O_RDONLY);
  std::string err;
  char buffer[4096];
  for (ssize_t got; fd >= 0 && (got = read(fd, buffer, sizeof buffer)) > 0;) err.append(buffer, static_cast<std::size_t>(got));
  if (fd >= 0) close(fd);
  unlink(page.c_str());
  unlink(messages.c_str());
  if (!waiting) GTEST_SKIP() << "cannot see where the program waits";
  EXPECT_TRUE(WIFSIGNALED(raw_status) && WTERMSIG(raw_status) == SIGTERM);
  EXPECT_EQ(err,
            "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
            "line 2 column 1 - Warning: <img> lacks \"alt\" attribute\n"
            "Info: Document content looks like HTML 3.2\n"
            "2 warnings, 0 errors were found!\n"
            "\n");
}

}  // namespace
}  // namespace ordane

#endif
