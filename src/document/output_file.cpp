#include "document/output_file.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#include <process.h>
#define ordane_getpid _getpid
static bool may_write(const char* name) { return _access(name, 2) == 0; }
#else
#include <unistd.h>
#define ordane_getpid getpid
static bool may_write(const char* name) { return access(name, W_OK) == 0; }
#endif

namespace ordane {

namespace fs = std::filesystem;

OutputFile::~OutputFile() { discard(); }

// A name in the target's folder that no other writer uses: the process id
// and a counter, created exclusively.
static std::FILE* create_temporary_beside(const fs::path& target, std::string& temporary) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = target;
    candidate += ".ordane-" + std::to_string(ordane_getpid()) + "-" + std::to_string(counter++);
    temporary = candidate.string();
    if (std::FILE* file = std::fopen(temporary.c_str(), "wbx")) return file;
    std::error_code error;
    if (!fs::exists(candidate, error)) break;  // not a clash: the folder refuses files
  }
  temporary.clear();
  return nullptr;
}

bool OutputFile::open(std::string_view name) {
  discard();
  std::error_code error;
  fs::path target{std::string(name)};
  // Write through a symbolic link to the file it names, keeping the link.
  if (fs::is_symlink(target, error)) {
    const fs::path resolved = fs::weakly_canonical(target, error);
    if (!error) target = resolved;
  }
  target_ = target.string();
  if (fs::is_regular_file(target, error)) {
    // The rename would replace a file we may not write to; refuse it as
    // opening it for writing would.
    if (!may_write(target_.c_str())) return false;
    file_ = create_temporary_beside(target, temporary_);
    if (file_) {
      // The bits are the target's from the start, so the new content of a
      // private file is never readable by others while it is written.
      const auto permissions = fs::status(target, error).permissions();
      if (!error) fs::permissions(temporary_, permissions, error);
      return true;
    }
  }
  temporary_.clear();
  file_ = std::fopen(target_.c_str(), "wb");
  return file_ != nullptr;
}

bool OutputFile::commit() {
  if (!file_) return false;
  const bool written = std::fflush(file_) == 0 && !std::ferror(file_);
  const bool closed = std::fclose(file_) == 0;
  file_ = nullptr;
  if (temporary_.empty()) return written && closed;
  if (!written || !closed) {
    discard();
    return false;
  }
  std::error_code error;
  fs::rename(temporary_, target_, error);
  if (error) {
    discard();
    return false;
  }
  temporary_.clear();
  return true;
}

void OutputFile::discard() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) {
    std::error_code error;
    fs::remove(temporary_, error);
    temporary_.clear();
  }
}

}  // namespace ordane
