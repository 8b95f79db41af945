/*
 * Opens input files and tells whether two names, or a name and standard input, lead to one file.
 * Sameness is decided by the file the system finds, not by spelling, so "a.html" and "./a.html"
 * match. Only regular files can match, and a failed lookup counts as no match.
 */
#include "io/io.h"

#include <filesystem>
#include <system_error>

#include "base/win32.h"

#if defined(_WIN32)
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ordane {

namespace fs = std::filesystem;

std::FILE* open_input_file(const std::string& name, const char* mode) {
  std::error_code error;
  // On Linux fopen can open a directory for reading and only the reads fail, so it is refused
  // here. If the check itself fails, fopen decides.
  if (fs::is_directory(name, error)) return nullptr;
  return std::fopen(name.c_str(), mode);
}

bool is_same_file(std::string_view first, std::string_view second) {
  const fs::path a{std::string(first)};
  const fs::path b{std::string(second)};
  std::error_code error;
  // A name that does not exist yet ends here with false instead of an exception.
  if (!fs::is_regular_file(a, error) || !fs::is_regular_file(b, error)) return false;
  const bool same = fs::equivalent(a, b, error);
  return !error && same;
}

#if defined(_WIN32)

std::wstring wide_file_name(std::string_view name) {
  const UINT code_page = AreFileApisANSI() ? CP_ACP : CP_OEMCP;
  const int size = static_cast<int>(name.size());
  // The first call only measures. With the size given, no terminator is counted.
  const int length = MultiByteToWideChar(code_page, 0, name.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(code_page, 0, name.data(), size, wide.data(), length);
  return wide;
}

// A file is known by its volume and its index on the volume.
static bool identify(HANDLE file, BY_HANDLE_FILE_INFORMATION& info) {
  return file != INVALID_HANDLE_VALUE && GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info);
}

bool is_standard_input(std::string_view name) {
  BY_HANDLE_FILE_INFORMATION input;
  if (!identify(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdin))), input)) return false;
  // Access 0 asks for attributes only, and the backup flag lets a directory open, to be rejected
  // below.
  const HANDLE named = CreateFileW(wide_file_name(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                   nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  BY_HANDLE_FILE_INFORMATION file;
  const bool known = identify(named, file);
  if (named != INVALID_HANDLE_VALUE) CloseHandle(named);
  return known && !(file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
         input.dwVolumeSerialNumber == file.dwVolumeSerialNumber && input.nFileIndexHigh == file.nFileIndexHigh &&
         input.nFileIndexLow == file.nFileIndexLow;
}

#else

bool is_standard_input(std::string_view name) {
  struct stat input;
  struct stat named;
  if (::fstat(STDIN_FILENO, &input) != 0 || ::stat(std::string(name).c_str(), &named) != 0) return false;
  // A pipe or terminal never matches, even when named by its device path.
  if (!S_ISREG(input.st_mode)) return false;
  // Inode numbers are unique only within one device.
  return input.st_dev == named.st_dev && input.st_ino == named.st_ino;
}

#endif

}  // namespace ordane
