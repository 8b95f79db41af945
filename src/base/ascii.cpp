// Case-insensitive comparison and search, folding ASCII letters only.
#include "base/ascii.h"

namespace ordane {

// Folds single bytes for the comparisons and in-place changes here, while prefix and substring
// tests rest on equals_nocase from the header. The cast to unsigned char keeps bytes above 127
// from turning negative, so they sort after ASCII.
static int folded(char c) { return to_lower(static_cast<unsigned char>(c)); }

int compare_nocase(std::string_view a, std::string_view b) {
  const std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    // Folding to lower case decides where punctuation sorts: "_" (95) comes before "Z", which is
    // compared as "z" (122).
    const int difference = folded(a[i]) - folded(b[i]);
    if (difference) return difference < 0 ? -1 : 1;
  }
  // With the common part equal, the shorter text sorts first, so "ab" against "ABC" gives -1.
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equals_nocase(text.substr(0, prefix.size()), prefix);
}

std::size_t find_nocase(std::string_view haystack, std::string_view needle) {
  if (needle.size() > haystack.size()) return std::string_view::npos;
  for (std::size_t at = 0; at + needle.size() <= haystack.size(); ++at)
    if (equals_nocase(haystack.substr(at, needle.size()), needle)) return at;
  return std::string_view::npos;
}

void lower_in_place(std::string& text) {
  for (char& c : text) c = static_cast<char>(folded(c));
}

void upper_in_place(std::string& text) {
  for (char& c : text) c = static_cast<char>(to_upper(static_cast<unsigned char>(c)));
}

}  // namespace ordane
