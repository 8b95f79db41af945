// Running out of memory ends the run with the fatal message and status 2.
// The tests limit the address space of a child process running the program
// on a document far larger than the limit allows it to hold.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORDANE_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ORDANE_UNDER_ASAN 1
#endif

namespace {

namespace fs = std::filesystem;

struct ChildRun {
  int status;        // -1 when the program did not exit
  std::string text;  // what the redirections sent to out.txt
};

// Runs the program with its address space limited, over huge.html (five
// million paragraphs: ten million nodes, well over a gigabyte) and
// small.html (a page with two warnings) in a folder of their own.
ChildRun run_out_of_memory(const std::string& words_and_redirections) {
  const fs::path folder = fs::temp_directory_path() / ("ordane-memory-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  {
    std::ofstream page(folder / "huge.html", std::ios::binary);
    std::string block;
    for (int i = 0; i < 100000; ++i) block += "<p>x";
    for (int i = 0; i < 50; ++i) page << block;
    std::ofstream(folder / "small.html", std::ios::binary) << "<title>a</title><p>first\n<img src=x.png>\n";
  }
  const std::string command = "cd '" + folder.string() + "' && ulimit -v 200000 && '" + ORDANE_BINARY + "' " +
                              words_and_redirections;
  const int raw_status = std::system(command.c_str());
  std::ifstream in(folder / "out.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  fs::remove_all(folder);
  return {WIFEXITED(raw_status) ? WEXITSTATUS(raw_status) : -1, text.str()};
}

class MemoryExhaustion : public testing::Test {
 protected:
  void SetUp() override {
#if defined(ORDANE_UNDER_ASAN)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
  }
};

TEST_F(MemoryExhaustion, EndsTheRunWithTheFatalMessage) {
  const ChildRun run = run_out_of_memory("-q huge.html >/dev/null 2>out.txt");
  EXPECT_EQ(run.status, 2);
  const std::string tail = "Fatal error: Out of memory!\n";
  ASSERT_GE(run.text.size(), tail.size());
  EXPECT_EQ(run.text.substr(run.text.size() - tail.size()), tail);
}

// Everything written before the end reaches the file standard output and
// standard error share, in the order it was written: the first document's
// messages and the document, the second document's message, the fatal line.
TEST_F(MemoryExhaustion, KeepsTheOrderOfEverythingWrittenBefore) {
  const ChildRun run = run_out_of_memory("small.html huge.html >out.txt 2>&1");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.text,
            "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
            "line 2 column 1 - Warning: <img> lacks \"alt\" attribute\n"
            "Info: Document content looks like HTML 3.2\n"
            "2 warnings, 0 errors were found!\n"
            "\n"
            "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n"
            "<html>\n"
            "<head>\n"
            "<meta name=\"generator\" content=\n"
            "\"HTML Ordane for Linux (vers 14 February 2006 (ordanedev3)), see https://ordane.example/\">\n"
            "<title>a</title>\n"
            "</head>\n"
            "<body>\n"
            "<p>first <img src=\"x.png\"></p>\n"
            "</body>\n"
            "</html>\n"
            "line 1 column 1 - Warning: missing <!DOCTYPE> declaration\n"
            "Fatal error: Out of memory!\n");
}

}  // namespace
