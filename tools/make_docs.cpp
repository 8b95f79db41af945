// Writes the manual page and the bash completion script at build time:
// ordane_make_docs FOLDER makes FOLDER/ordane.1 and FOLDER/ordane.bash.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/manual.h"

namespace {

bool write_text(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "ordane_make_docs: cannot write %s\n", path.string().c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ordane_make_docs FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const bool written = write_text(folder / "ordane.1", ordane::manual_page_text()) &&
                       write_text(folder / "ordane.bash", ordane::bash_completion_text());
  return written ? 0 : 1;
}
