#pragma once
// The data behind the help texts and option listings, and the text builders
// the print_* functions of console.h write to standard output. Each builder
// returns the whole listing, so tests compare it without a process.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/config.h"

namespace ordane {

struct Document;

// ---- The command-line help table --------------------------------------------

enum HelpSection : std::uint8_t {
  section_file_manipulation,
  section_processing_directives,
  section_character_encodings,
  section_miscellaneous,
};
inline constexpr int help_section_count = 4;

struct HelpSectionSpec {
  HelpSection section;
  std::string_view title;      // heading of the usage text
  std::string_view xml_class;  // class attribute of the XML listing
};

struct CommandLineHelpEntry {
  std::array<std::string_view, 3> names;  // the main name, then up to two others; empty when absent
  std::string_view description;
  std::string_view config_equivalent;     // empty when the word has none
  HelpSection section;
};

std::span<const HelpSectionSpec> help_sections();
std::span<const CommandLineHelpEntry> command_line_help_table();

// ---- The option documentation table -------------------------------------------

// Descriptions are written with XML entity references where they mention
// markup, because the XML listing copies them unescaped; each ends with a space.
struct OptionDoc {
  OptionId id;
  std::string_view description;
  std::span<const OptionId> see_also;
};

std::span<const OptionDoc> option_doc_table();
// The documentation of an option; null when it has none.
const OptionDoc* option_doc(OptionId id);

// ---- How one option is described ------------------------------------------------

struct OptionHelpRow {
  std::string_view name;
  std::string_view category;
  std::string_view type;
  std::optional<std::string> allowable;  // absent: the pick list joined by ", "
  std::optional<std::string> current;
  bool shows_allowable = true;
};

OptionHelpRow describe_option(const Document& doc, const OptionSpec& option);
std::string_view category_name(int category);
// What the listings show as the allowable values: the row's text, else the
// pick list joined by ", ".
std::string allowable_values(const OptionHelpRow& row, const OptionSpec& option);
// The options the listings show (ids 1 and up), ordered by name.
std::vector<const OptionSpec*> options_by_name();

// Cuts the next piece of at most width characters from the front of text,
// breaking at the last space that fits; text keeps what remains.
std::string_view split_column_text(std::string_view& text, std::size_t width);

// ---- Whole listings ------------------------------------------------------------------

std::string usage_text(std::string_view program);
std::string command_line_xml_text();
std::string config_help_text(const Document& doc);
// The names of options without documentation are added to undocumented.
std::string config_xml_text(const Document& doc, std::vector<std::string_view>* undocumented = nullptr);
std::string current_config_text(const Document& doc);
std::string alt_text_help_text();
std::string version_text();

}  // namespace ordane
