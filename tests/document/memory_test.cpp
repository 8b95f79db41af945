// Running out of memory ends the run with the fatal message and status 2.
// The test limits the address space of a child process running the program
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

TEST(MemoryExhaustion, EndsTheRunWithTheFatalMessage) {
#if defined(ORDANE_UNDER_ASAN)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
  const fs::path folder = fs::temp_directory_path() / ("ordane-memory-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  {
    // Five million paragraphs: ten million nodes, well over a gigabyte.
    std::ofstream page(folder / "huge.html", std::ios::binary);
    std::string block;
    for (int i = 0; i < 100000; ++i) block += "<p>x";
    for (int i = 0; i < 50; ++i) page << block;
  }
  const std::string command = "cd '" + folder.string() + "' && ulimit -v 200000 && '" + ORDANE_BINARY +
                              "' -q huge.html >/dev/null 2>err.txt";
  const int raw_status = std::system(command.c_str());
  std::ifstream in(folder / "err.txt", std::ios::binary);
  std::ostringstream err;
  err << in.rdbuf();
  fs::remove_all(folder);
  ASSERT_TRUE(WIFEXITED(raw_status));
  EXPECT_EQ(WEXITSTATUS(raw_status), 2);
  const std::string tail = "Fatal error: Out of memory!\n";
  ASSERT_GE(err.str().size(), tail.size());
  EXPECT_EQ(err.str().substr(err.str().size() - tail.size()), tail);
}

}  // namespace
