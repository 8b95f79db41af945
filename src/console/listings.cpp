// The help texts and option listings.
#include <cstdio>
#include <string>

#include "console/console.h"
#include "document/platform.h"

namespace ordane {

void print_version() {
  std::printf("HTML Ordane for %.*s released on %.*s\n", static_cast<int>(platform_name.size()), platform_name.data(),
              static_cast<int>(release_text.size()), release_text.data());
}

void print_usage(Document&, std::string_view program) {
  std::printf("%.*s [option...] [file...] [option...] [file...]\n", static_cast<int>(program.size()), program.data());
  std::printf("Utility to clean up and pretty print HTML/XHTML/XML\n");
}

void print_xml_help(Document&) {}
void print_config_help(Document&) {}
void print_xml_config(Document&) {}
void print_current_config(Document&) {}
void print_alt_text_help(Document&) {}

}  // namespace ordane
