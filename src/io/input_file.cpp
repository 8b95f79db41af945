#include "io/io.h"

#include <filesystem>
#include <system_error>

namespace ordane {

std::FILE* open_input_file(const std::string& name, const char* mode) {
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) return nullptr;
  return std::fopen(name.c_str(), mode);
}

}  // namespace ordane
