#pragma once
// The process-wide memory policy: allocation never reports failure to its
// caller. Running out of memory ends the process with a fatal message, so no
// code below checks an allocation result.

#include <cstddef>
#include <new>
#include <string_view>

namespace ordane {

// Writes "Fatal error: <text>" to standard error and ends the process with
// status 2.
[[noreturn]] void fatal_error(std::string_view text);

// Makes every failed operator new end the process through fatal_error with
// "Out of memory!". Installed by document_create; safe to call repeatedly.
void install_memory_policy();

// The policy for as long as it lives, and afterwards whatever new-handler
// was installed before: a program that embeds the library keeps its own
// between the library's calls.
class MemoryPolicyScope {
 public:
  MemoryPolicyScope();
  ~MemoryPolicyScope();
  MemoryPolicyScope(const MemoryPolicyScope&) = delete;
  MemoryPolicyScope& operator=(const MemoryPolicyScope&) = delete;

 private:
  std::new_handler previous_;
};

inline constexpr std::string_view out_of_memory_text = "Out of memory!";
inline constexpr std::string_view lost_integrity_text = "\nPanic - tree has lost its integrity\n";

}  // namespace ordane
