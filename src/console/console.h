#pragma once
// The command-line front end: the word loop, per-document processing, the
// exit status, and the help texts and option listings.

#include <span>
#include <string_view>

namespace ordane {

struct Document;

// Runs the whole command line (words after the program name); returns the
// exit status: 2 errors, 1 only warnings, 0 neither or a listing was shown.
int run_command_line(std::string_view program, std::span<const std::string_view> words);

// True when the driver gives the word (dashes included) a row of its own:
// -o and --version are command words; --indent (a configuration option) and
// -imu (combined letters) are not.
bool is_command_word(std::string_view word);

// The listings; each writes to standard output.
void print_usage(Document& doc, std::string_view program);
void print_xml_help(Document& doc);
void print_config_help(Document& doc);
void print_xml_config(Document& doc);
void print_current_config(Document& doc);
void print_alt_text_help(Document& doc);
void print_version();

}  // namespace ordane
