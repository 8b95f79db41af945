/*
 * Passes the arguments after the program name to run_command_line and returns its result.
 */
#include <string_view>
#include <vector>

#include "console/console.h"

int main(int argc, char** argv) {
  std::vector<std::string_view> words(argv + (argc > 0 ? 1 : 0), argv + argc);
  return ordane::run_command_line(argc > 0 ? argv[0] : "ordane", words);
}
