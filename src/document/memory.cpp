#include "document/memory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "io/io.h"

namespace ordane {

void fatal_error(std::string_view text) {
  flush_standard_error();
  std::fputs("Fatal error: ", stderr);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  // No destructors run on the way out (memory may be exhausted), but what
  // stdio still buffers for the error file or the output is kept.
  std::fflush(nullptr);
  std::_Exit(2);
}

static void on_allocation_failure() { fatal_error(out_of_memory_text); }

void install_memory_policy() { std::set_new_handler(on_allocation_failure); }

MemoryPolicyScope::MemoryPolicyScope() : previous_(std::set_new_handler(on_allocation_failure)) {}

MemoryPolicyScope::~MemoryPolicyScope() { std::set_new_handler(previous_); }

}  // namespace ordane
