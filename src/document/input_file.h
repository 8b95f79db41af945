#pragma once
// Opening a file to read a document or a configuration from.

#include <cstdio>
#include <string>

namespace ordane {

// Opens name for reading with the stdio mode ("rb" or "r"); null when it
// cannot be opened or names a folder. Some systems open a folder for
// reading and then deliver no bytes, which would pass for an empty file.
std::FILE* open_input_file(const std::string& name, const char* mode);

}  // namespace ordane
