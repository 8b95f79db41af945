// Interim configuration reader; the full value parsers and configuration
// file syntax replace it.
#include "config/parsers.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"

namespace ordane {

bool option_parse_int(Document&, const OptionSpec&) { return false; }
bool option_parse_bool(Document&, const OptionSpec&) { return false; }
bool option_parse_autobool(Document&, const OptionSpec&) { return false; }
bool option_parse_encoding(Document&, const OptionSpec&) { return false; }
bool option_parse_newline(Document&, const OptionSpec&) { return false; }
bool option_parse_doctype(Document&, const OptionSpec&) { return false; }
bool option_parse_repeated_attributes(Document&, const OptionSpec&) { return false; }
bool option_parse_string(Document&, const OptionSpec&) { return false; }
bool option_parse_name(Document&, const OptionSpec&) { return false; }
bool option_parse_css_prefix(Document&, const OptionSpec&) { return false; }
bool option_parse_tag_list(Document&, const OptionSpec&) { return false; }

bool document_set_option_text(Document& doc, OptionId id, std::optional<std::string_view> text) {
  const OptionSpec* option = option_by_id(id);
  if (!option || !text) return false;
  if (option->type == type_string) return option_set_text(doc, id, *text);
  return false;
}

bool document_set_option_from_text(Document& doc, std::string_view name, std::optional<std::string_view> text) {
  const OptionSpec* option = option_by_name(name);
  if (!option) {
    report_unknown_option(doc, name);
    return false;
  }
  return document_set_option_text(doc, option->id, text);
}

int document_load_config(Document& doc, std::string_view name) {
  report_file_error(doc, name, level_config);
  return -1;
}

std::string expand_home(std::string_view name) { return std::string(name); }

}  // namespace ordane
