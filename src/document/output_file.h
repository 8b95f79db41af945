#pragma once
// Writing a file so that a crash or a full disk never leaves a half-written
// target: a file that already exists is written as a temporary file in the
// same folder and renamed over it at the end, keeping its permission bits.

#include <cstdio>
#include <string>
#include <string_view>

namespace ordane {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();  // an uncommitted file is discarded

  // Opens name for binary writing; false when it cannot be created.
  bool open(std::string_view name);
  std::FILE* file() const { return file_; }
  // Flushes and closes, then moves the temporary file into place; false
  // (the target untouched) when anything failed.
  bool commit();

 private:
  void discard();

  std::FILE* file_ = nullptr;
  std::string target_;
  std::string temporary_;  // empty when writing the target directly
};

}  // namespace ordane
