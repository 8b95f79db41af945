// Runs the library's command line once, with the words it is given, from a
// program that knows only the installed package. The public header is not
// there yet, so the one function called is declared here; the example
// program in examples/ takes this one's place when it is.
#include <span>
#include <string_view>
#include <vector>

namespace ordane {
int run_command_line(std::string_view program, std::span<const std::string_view> words);
}

int main(int argc, char** argv) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  return ordane::run_command_line("consumer", words);
}
