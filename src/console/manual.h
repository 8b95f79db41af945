#pragma once
// The manual page and the bash completion script. Both are built from the
// command-line help table, the option table and the option documentation,
// so they name exactly the words and options the program has; a tool run at
// build time writes them to files (tools/make_docs.cpp).

#include <string>

namespace ordane {

// The manual page in roff (man macros), with the option defaults of a
// fresh document.
std::string manual_page_text();

// A bash completion script: command words after "-", option names after
// "--", and the words an option accepts when it takes one from a list.
std::string bash_completion_text();

}  // namespace ordane
