#include "document/memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ordane {
namespace {

// A fatal error ends the process at once, but what was already written to
// an open file (an error file, the output) must not be lost with it.
TEST(FatalErrorTest, EndsWithStatusTwoAndKeepsBufferedText) {
  const auto path = std::filesystem::temp_directory_path() / ("ordane-fatal-" + std::to_string(::getpid()) + ".txt");
  EXPECT_EXIT(
      {
        std::FILE* file = std::fopen(path.string().c_str(), "wb");
        std::fputs("Warning: written before the end\n", file);
        fatal_error(out_of_memory_text);
      },
      testing::ExitedWithCode(2), "^Fatal error: Out of memory!\n$");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "Warning: written before the end\n");
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace ordane
