#include "document/output_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace ordane {
namespace {

namespace fs = std::filesystem;

// The user the tests that need a second one act as (nobody).
constexpr uid_t other_user = 65534;
constexpr gid_t other_group = 65534;

class OutputFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("ordane-output-file-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override {
    set_output_file_faults({});
    fs::remove_all(folder_);
  }

  static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void put(OutputFile& output, std::string_view text) {
    output.write(reinterpret_cast<const unsigned char*>(text.data()), text.size());
  }
  static bool write_file(const fs::path& target, std::string_view text) {
    OutputFile output;
    if (!output.open(target.string())) return false;
    put(output, text);
    return output.commit();
  }
  std::size_t file_count() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }
  static ino_t inode_of(const fs::path& path) {
    struct stat status;
    return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
  }

  // Runs body in a child process; its result is the child's exit status,
  // or 128 plus the signal that ended it.
  static int in_child(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  fs::path folder_;
};

TEST_F(OutputFileTest, ExistingTargetIsReplacedOnlyAtCommit) {
  const fs::path target = folder_ / "page.html";
  write(target, "old");
  OutputFile output;
  ASSERT_TRUE(output.open(target.string()));
  put(output, "new content");
  EXPECT_EQ(read(target), "old") << "the target must not be touched before commit";
  ASSERT_TRUE(output.commit());
  EXPECT_EQ(read(target), "new content");
  EXPECT_EQ(file_count(), 1u) << "no temporary file may be left behind";
}

TEST_F(OutputFileTest, UncommittedFileLeavesTargetAndNoTemporary) {
  for (const bool named : {false, true}) {
    set_output_file_faults({.no_unnamed_temporary = named});
    const fs::path target = folder_ / "page.html";
    write(target, "old");
    {
      OutputFile output;
      ASSERT_TRUE(output.open(target.string()));
      put(output, "half");
    }
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(file_count(), 1u) << (named ? "named" : "unnamed") << " temporary";
  }
}

TEST_F(OutputFileTest, PermissionBitsOfTheTargetAreKept) {
  const fs::path target = folder_ / "script.html";
  write(target, "old");
  const auto bits = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::owner_exec;
  fs::permissions(target, bits);
  ASSERT_TRUE(write_file(target, "new"));
  EXPECT_EQ(fs::status(target).permissions(), bits);
}

// The new content of a private file must not be readable by others while
// it is being written, so a named temporary file is private from the start.
TEST_F(OutputFileTest, TemporaryFileIsAsPrivateAsTheTarget) {
  set_output_file_faults({.no_unnamed_temporary = true});
  const fs::path target = folder_ / "private.html";
  write(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  OutputFile output;
  ASSERT_TRUE(output.open(target.string()));
  EXPECT_EQ(file_count(), 2u) << "the named temporary";
  for (const auto& entry : fs::directory_iterator(folder_))
    EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry.path();
  ASSERT_TRUE(output.commit());
  EXPECT_EQ(file_count(), 1u);
}

// Replacing the file by renaming must not get round its write protection:
// a file that could not be opened for writing is not written.
// (Root, for whom write protection does not hold, checks it as another
// user in a folder of that user's.)
TEST_F(OutputFileTest, WriteProtectedTargetIsNotReplaced) {
  const bool as_other_user = ::geteuid() == 0;
  const fs::path folder = folder_ / "own";
  fs::create_directories(folder);
  const fs::path target = folder / "locked.html";
  write(target, "old");
  fs::permissions(target, fs::perms::owner_read);
  if (as_other_user) {
    ASSERT_EQ(::chown(folder.c_str(), other_user, other_group), 0);
    ASSERT_EQ(::chown(target.c_str(), other_user, other_group), 0);
  }
  const int status = in_child([&] {
    if (as_other_user && (::setgid(other_group) != 0 || ::setuid(other_user) != 0)) return 3;
    OutputFile output;
    return output.open(target.string()) ? 4 : 0;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(read(target), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(OutputFileTest, SymbolicLinkStaysALinkAndItsTargetIsWritten) {
  const fs::path real = folder_ / "real.html";
  const fs::path link = folder_ / "link.html";
  write(real, "old");
  fs::create_symlink(real, link);
  ASSERT_TRUE(write_file(link, "new"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(read(real), "new");
}

TEST_F(OutputFileTest, NewFileAppearsOnlyWhenComplete) {
  const fs::path target = folder_ / "fresh.html";
  OutputFile output;
  ASSERT_TRUE(output.open(target.string()));
  put(output, "text");
  EXPECT_FALSE(fs::exists(target));
  ASSERT_TRUE(output.commit());
  EXPECT_EQ(read(target), "text");
  EXPECT_EQ(file_count(), 1u);
}

TEST_F(OutputFileTest, MissingFolderOrEmptyNameFailsToOpen) {
  for (const std::string& name : {(folder_ / "no-such-folder" / "x.html").string(), std::string()}) {
    OutputFile output;
    EXPECT_FALSE(output.open(name)) << name;
    EXPECT_NE(output.error(), 0);
  }
  EXPECT_EQ(file_count(), 0u);
}

// Written in place, a file keeps its inode and so every name it has.
TEST_F(OutputFileTest, HardLinksKeepSharingTheFile) {
  const fs::path target = folder_ / "page.html";
  const fs::path other = folder_ / "other-name.html";
  write(target, "old content");
  fs::create_hard_link(target, other);
  const ino_t inode = inode_of(target);
  ASSERT_TRUE(write_file(target, "new"));
  EXPECT_EQ(read(target), "new");
  EXPECT_EQ(read(other), "new");
  EXPECT_EQ(inode_of(target), inode);
  EXPECT_EQ(fs::hard_link_count(target), 2u);
  EXPECT_EQ(file_count(), 2u);
}

// Where no temporary file can be made the target is written in place:
// longer or shorter than before, it ends with exactly the new bytes.
TEST_F(OutputFileTest, InPlaceWriteLeavesExactlyTheNewBytes) {
  set_output_file_faults({.no_temporary = true});
  const fs::path target = folder_ / "page.html";
  const std::string old(30017, 'o');
  for (const std::string& text : {std::string(100, 's'), std::string(200000, 'l'), std::string()}) {
    write(target, old);
    const ino_t inode = inode_of(target);
    ASSERT_TRUE(write_file(target, text)) << text.size();
    EXPECT_EQ(read(target), text);
    EXPECT_EQ(inode_of(target), inode);
    EXPECT_EQ(file_count(), 1u);
  }
}

// A write that fails part-way (a full disk) leaves the old content, by
// every way of writing, whatever the lengths: the in-place write puts the
// old bytes back over the new ones it had written.
TEST_F(OutputFileTest, FailedWriteLeavesTheOldContent) {
  struct Way {
    const char* name;
    OutputFileFaults faults;
  };
  const Way ways[] = {
    { "unnamed temporary", {} },
    { "named temporary",   {.no_unnamed_temporary = true} },
    { "in place",          {.no_temporary = true} },
  };
  const std::string old = std::string(30000, 'o') + "end";
  for (const Way& way : ways) {
    for (const std::size_t length : {std::size_t{100}, std::size_t{20000}, std::size_t{200000}}) {
      for (const std::uint64_t fail_after : {std::uint64_t{0}, std::uint64_t{16384}, std::uint64_t{70000}}) {
        if (fail_after >= length) continue;
        const fs::path target = folder_ / "page.html";
        write(target, old);
        OutputFileFaults faults = way.faults;
        faults.fail_after = fail_after;
        set_output_file_faults(faults);
        OutputFile output;
        ASSERT_TRUE(output.open(target.string()));
        put(output, std::string(length, 'n'));
        EXPECT_FALSE(output.commit());
        EXPECT_EQ(output.error(), ENOSPC);
        EXPECT_EQ(read(target), old) << way.name << ", " << length << " bytes, failing after " << fail_after;
        EXPECT_EQ(file_count(), 1u) << way.name;
      }
    }
  }
}

// A new file whose output fails is not left behind half-written.
TEST_F(OutputFileTest, FailedNewFileIsNotLeft) {
  set_output_file_faults({.fail_after = 10});
  const fs::path target = folder_ / "fresh.html";
  OutputFile output;
  ASSERT_TRUE(output.open(target.string()));
  put(output, std::string(1000, 'x'));
  EXPECT_FALSE(output.commit());
  EXPECT_EQ(file_count(), 0u);
}

// A file-size limit below the new length: the write fails (SIGXFSZ is
// ignored once the cleanup is installed) and the old content stays, by a
// temporary file and in place.
TEST_F(OutputFileTest, FileSizeLimitLeavesTheOldContent) {
  const fs::path target = folder_ / "page.html";
  const std::string old(30017, 'o');
  for (const bool in_place : {false, true}) {
    write(target, old);
    const int status = in_child([&] {
      install_output_cleanup();
      set_output_file_faults({.no_temporary = in_place});
      const struct rlimit limit{16384, 16384};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      OutputFile output;
      if (!output.open(target.string())) return 3;
      put(output, std::string(40000, 'n'));
      if (output.commit()) return 4;
      return output.error() == EFBIG ? 0 : 5;
    });
    EXPECT_EQ(status, 0) << (in_place ? "in place" : "temporary");
    EXPECT_EQ(read(target), old);
    EXPECT_EQ(file_count(), 1u);
  }
}

// A process ended by SIGTERM while it writes removes its named temporary
// file first; an unnamed one leaves nothing even after SIGKILL.
TEST_F(OutputFileTest, SignalsLeaveNoTemporaryFile) {
  const fs::path target = folder_ / "page.html";
  struct Ending {
    int signal_number;
    bool named;
  };
  for (const Ending ending : {Ending{SIGTERM, true}, Ending{SIGINT, true}, Ending{SIGKILL, false}}) {
    write(target, "old");
    const int status = in_child([&] {
      install_output_cleanup();
      set_output_file_faults({.no_unnamed_temporary = ending.named});
      OutputFile output;
      if (!output.open(target.string())) return 3;
      put(output, std::string(200000, 'n'));
      ::kill(::getpid(), ending.signal_number);
      return 4;
    });
    EXPECT_EQ(status, 128 + ending.signal_number);
    EXPECT_EQ(read(target), "old");
    EXPECT_EQ(file_count(), 1u) << "signal " << ending.signal_number;
  }
}

// ---- Owners, groups and other users (need root to set up) --------------------

TEST_F(OutputFileTest, OwnerAndGroupAreKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file another owner needs root";
  const fs::path target = folder_ / "page.html";
  write(target, "old");
  ASSERT_EQ(::chown(target.c_str(), 4242, 4343), 0);
  ASSERT_TRUE(write_file(target, "new"));
  struct stat status;
  ASSERT_EQ(::stat(target.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 4242u);
  EXPECT_EQ(status.st_gid, 4343u);
  EXPECT_EQ(read(target), "new");
}

// A user who may write a file but not the folder it is in, or may not
// rename over it (a sticky folder holding another user's file), still gets
// it written, in place, with its owner unchanged.
TEST_F(OutputFileTest, OtherUsersFileIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  struct Setting {
    const char* name;
    fs::perms folder_bits;
    uid_t file_owner;
  };
  const Setting settings[] = {
    { "read-only folder",              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec,             other_user },
    { "sticky folder, another's file", fs::perms::all | fs::perms::sticky_bit,                     0          },
  };
  for (const Setting& setting : settings) {
    const fs::path folder = folder_ / "shared";
    fs::create_directories(folder);
    fs::permissions(folder, setting.folder_bits);
    const fs::path target = folder / "page.html";
    write(target, std::string(30017, 'o'));
    ASSERT_EQ(::chown(target.c_str(), setting.file_owner, setting.file_owner), 0);
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    const int status = in_child([&] {
      if (::setgid(other_group) != 0 || ::setuid(other_user) != 0) return 3;
      return write_file(target, "new") ? 0 : 4;
    });
    EXPECT_EQ(status, 0) << setting.name;
    EXPECT_EQ(read(target), "new") << setting.name;
    struct stat file_status;
    ASSERT_EQ(::stat(target.c_str(), &file_status), 0);
    EXPECT_EQ(file_status.st_uid, setting.file_owner) << setting.name;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << setting.name;
    fs::remove_all(folder);
  }
}

}  // namespace
}  // namespace ordane
