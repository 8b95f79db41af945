/*
 * Asks the file system about names at the moment of each call and keeps no state; a failed lookup
 * comes back as null or false.
 */
#include "document/input_file.h"

#include <filesystem>
#include <system_error>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ordane {

namespace fs = std::filesystem;

std::FILE* open_input_file(const std::string& name, const char* mode) {
  std::error_code error;
  // The error is left unread: a missing name gives false here, and fopen then returns the null.
  if (fs::is_directory(name, error)) return nullptr;
  return std::fopen(name.c_str(), mode);
}

bool is_same_file(std::string_view first, std::string_view second) {
  const fs::path a{std::string(first)};
  const fs::path b{std::string(second)};
  std::error_code error;
  if (!fs::is_regular_file(a, error) || !fs::is_regular_file(b, error)) return false;
  const bool same = fs::equivalent(a, b, error);
  return !error && same;
}

bool is_standard_input(std::string_view name) {
#if defined(_WIN32)
  (void)name;
  return false;
#else
  struct stat input;
  struct stat named;
  if (::fstat(STDIN_FILENO, &input) != 0 || ::stat(std::string(name).c_str(), &named) != 0) return false;
  if (!S_ISREG(input.st_mode)) return false;
  // Inode numbers are unique only within one device, so both must match.
  return input.st_dev == named.st_dev && input.st_ino == named.st_ino;
#endif
}

}  // namespace ordane
