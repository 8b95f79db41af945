#pragma once
// The value parsers named by the option table. Each reads from the document's
// configuration reader (OptionStore::config_stream and config_lookahead),
// stores through option_set_int/option_set_text and reports a rejected value.

#include "config/config.h"

namespace ordane {

bool option_parse_int(Document& doc, const OptionSpec& option);
bool option_parse_bool(Document& doc, const OptionSpec& option);
bool option_parse_autobool(Document& doc, const OptionSpec& option);
bool option_parse_encoding(Document& doc, const OptionSpec& option);
bool option_parse_newline(Document& doc, const OptionSpec& option);
bool option_parse_doctype(Document& doc, const OptionSpec& option);
bool option_parse_repeated_attributes(Document& doc, const OptionSpec& option);
bool option_parse_string(Document& doc, const OptionSpec& option);
bool option_parse_name(Document& doc, const OptionSpec& option);
bool option_parse_css_prefix(Document& doc, const OptionSpec& option);
bool option_parse_tag_list(Document& doc, const OptionSpec& option);

}  // namespace ordane
