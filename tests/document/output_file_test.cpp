#include "document/output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ordane {
namespace {

namespace fs = std::filesystem;

class OutputFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ordane-output-file-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::size_t file_count() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  fs::path folder_;
};

TEST_F(OutputFileTest, ExistingTargetIsReplacedOnlyAtCommit) {
  const fs::path target = folder_ / "page.html";
  write(target, "old");
  OutputFile output;
  ASSERT_TRUE(output.open(target.string()));
  std::fputs("new content", output.file());
  std::fflush(output.file());
  EXPECT_EQ(read(target), "old") << "the target must not be touched before commit";
  ASSERT_TRUE(output.commit());
  EXPECT_EQ(read(target), "new content");
  EXPECT_EQ(file_count(), 1u) << "no temporary file may be left behind";
}

TEST_F(OutputFileTest, UncommittedFileLeavesTargetAndNoTemporary) {
  const fs::path target = folder_ / "page.html";
  write(target, "old");
  {
    OutputFile output;
    ASSERT_TRUE(output.open(target.string()));
    std::fputs("half", output.file());
  }
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(file_count(), 1u);
}

TEST_F(OutputFileTest, PermissionBitsOfTheTargetAreKept) {
  const fs::path target = folder_ / "script.html";
  write(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::owner_exec);
  OutputFile output;
  ASSERT_TRUE(output.open(target.string()));
  std::fputs("new", output.file());
  ASSERT_TRUE(output.commit());
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::owner_exec);
}

// The new content of a private file must not be readable by others while
// it is being written, so the temporary file has the bits from the start.
TEST_F(OutputFileTest, TemporaryFileIsAsPrivateAsTheTarget) {
  const fs::path target = folder_ / "private.html";
  write(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  OutputFile output;
  ASSERT_TRUE(output.open(target.string()));
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
  ASSERT_TRUE(output.commit());
}

// Replacing the file by renaming must not get round its write protection:
// a file that could not be opened for writing is not written.
TEST_F(OutputFileTest, WriteProtectedTargetIsNotReplaced) {
  if (::geteuid() == 0) GTEST_SKIP() << "write protection does not hold for root";
  const fs::path target = folder_ / "locked.html";
  write(target, "old");
  fs::permissions(target, fs::perms::owner_read);
  OutputFile output;
  EXPECT_FALSE(output.open(target.string()));
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(file_count(), 1u);
}

TEST_F(OutputFileTest, SymbolicLinkStaysALinkAndItsTargetIsWritten) {
  const fs::path real = folder_ / "real.html";
  const fs::path link = folder_ / "link.html";
  write(real, "old");
  fs::create_symlink(real, link);
  OutputFile output;
  ASSERT_TRUE(output.open(link.string()));
  std::fputs("new", output.file());
  ASSERT_TRUE(output.commit());
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read(real), "new");
}

TEST_F(OutputFileTest, NewFileIsCreatedDirectly) {
  const fs::path target = folder_ / "fresh.html";
  OutputFile output;
  ASSERT_TRUE(output.open(target.string()));
  std::fputs("text", output.file());
  ASSERT_TRUE(output.commit());
  EXPECT_EQ(read(target), "text");
}

TEST_F(OutputFileTest, UnwritableFolderFailsToOpen) {
  OutputFile output;
  EXPECT_FALSE(output.open((folder_ / "no-such-folder" / "x.html").string()));
}

}  // namespace
}  // namespace ordane
