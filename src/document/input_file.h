#pragma once
// Opening a file to read a document or a configuration from, and telling
// whether two names reach the same file.

#include <cstdio>
#include <string>
#include <string_view>

namespace ordane {

// Opens name for reading with the stdio mode ("rb" or "r"); null when it
// cannot be opened or names a folder. Some systems open a folder for
// reading and then deliver no bytes, which would pass for an empty file.
std::FILE* open_input_file(const std::string& name, const char* mode);

// True when both names reach one regular file, through links or not.
// Devices do not count: writing to a terminal loses nothing that was read.
bool is_same_file(std::string_view first, std::string_view second);
// True when standard input reads the regular file the name reaches.
bool is_standard_input(std::string_view name);

}  // namespace ordane
