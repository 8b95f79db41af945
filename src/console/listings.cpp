// The help texts and option listings. Every listing is built as one string
// and written to standard output at the end; the text layouts are fixed-width
// columns that a long cell wraps inside, word by word.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/listings.h"
#include "document/document.h"
#include "base/platform.h"
#include "io/io.h"

namespace ordane {

namespace {

// One column of a row layout: the text written before it and its width.
// A cell is cut to the width and padded with spaces to it.
struct Column {
  std::string_view before;
  std::size_t width;
};

// A full row takes 1 + 19 + 1 + 58 = 79 characters here and 27 + 1 + 9 + 2 + 40 = 79 in
// config_columns. In marked_value_columns the space and the mark replace the two spaces, so values
// start at offset 39 in both option layouts, and append_current_row can mix them in one listing.
constexpr Column usage_columns[] = {{" ", 19}, {" ", 58}};
constexpr Column config_columns[] = {{"", 27}, {" ", 9}, {"  ", 40}};
// The current-value row of a named option has a one-character mark column
// (an asterisk for internal options) in front of the value.
constexpr Column marked_value_columns[] = {{"", 27}, {" ", 9}, {" ", 1}, {"", 39}};

// Must be at least as long as the widest column it underlines, 40 characters; append_row cuts it
// to each column's width.
constexpr std::string_view rule_text = "=========================================================================";

// The caller must pass at least as many cells as columns, since the count is not checked. The last
// column is padded too, so a row ends in spaces when its last cell is short.
void append_row(std::string& out, std::span<const Column> columns, std::span<const std::string_view> cells) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    out += columns[i].before;
    // Cutting first keeps the subtraction below from wrapping around, as both sizes are unsigned.
    const std::string_view cell = cells[i].substr(0, columns[i].width);
    out += cell;
    out.append(columns[i].width - cell.size(), ' ');
  }
  out += '\n';
}

// Prints rows until every cell is used up; each column wraps inside its own
// width, so one long cell makes several rows.
template <std::size_t N>
void append_columns(std::string& out, const Column (&columns)[N], std::array<std::string_view, N> texts) {
  // The body runs before the test, so a row whose texts are all empty still gives one blank line.
  // The array is the function's own copy and is consumed piece by piece; the characters it views
  // must outlive the call.
  do {
    std::array<std::string_view, N> pieces;
    // A column that is used up yields an empty piece, which append_row pads, so the longer columns
    // stay in place on later rows.
    for (std::size_t i = 0; i < N; ++i) pieces[i] = split_column_text(texts[i], columns[i].width);
    append_row(out, columns, pieces);
  } while (std::any_of(texts.begin(), texts.end(), [](std::string_view text) { return !text.empty(); }));
}

std::string joined_names(std::span<const std::string_view> names) {
  std::string text;
  for (std::string_view name : names) {
    if (name.empty()) continue;
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// Double quotes and angle brackets become references; an ampersand is left
// alone, since the help texts use none.
std::string escape_for_xml_help(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '"': escaped += "&quot;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += c; break;
    }
  }
  return escaped;
}

// A value the user set may hold any character; the XML listing must stay
// well-formed, so its markup characters become references.
std::string escape_xml_value(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '"': escaped += "&quot;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      default: escaped += c; break;
    }
  }
  return escaped;
}

// The text is copied as it stands, so a caller must first escape whatever could contain markup
// characters.
void append_element(std::string& out, std::string_view name, std::string_view text) {
  out += "  <";
  out += name;
  out += '>';
  out += text;
  out += "</";
  out += name;
  out += ">\n";
}

// describe_option sets no current value for these options; current_config_text lists their tags
// itself, one to a row.
bool is_tag_list(OptionId id) {
  return id == option_new_inline_tags || id == option_new_blocklevel_tags || id == option_new_empty_tags ||
         id == option_new_pre_tags;
}

bool is_encoding(OptionId id) {
  return id == option_char_encoding || id == option_input_encoding || id == option_output_encoding;
}

// Tells the integer options that also take yes and no from the plain numbers; describe_option
// relies on it for the AutoBool type.
bool has_yes_name(const OptionSpec& option) {
  return std::find(option.pick_list.begin(), option.pick_list.end(), "yes") != option.pick_list.end();
}

// Returns an owned copy, so an OptionHelpRow does not depend on the text staying in place; an
// absent name stays absent rather than becoming an empty string.
std::optional<std::string> pick_text(const Document& doc, OptionId id) {
  if (const auto text = option_pick_text(doc, id)) return std::string(*text);
  return std::nullopt;
}

std::optional<std::string> text_value(const Document& doc, OptionId id) {
  if (const auto text = option_get_text(doc, id)) return std::string(*text);
  return std::nullopt;
}

// The names of the tags declared through a tag-list option, in the order
// of the declared-tag list.
std::vector<std::string_view> declared_tag_names(const Document& doc, OptionId id) {
  // option_new_inline_tags has no test below and keeps this starting value, as would an id that is
  // not a tag list, so call this only when is_tag_list holds.
  DeclaredKind kind = declared_inline;
  if (id == option_new_blocklevel_tags) kind = declared_block;
  if (id == option_new_empty_tags) kind = declared_empty;
  if (id == option_new_pre_tags) kind = declared_pre;
  std::vector<std::string_view> names;
  // The same cursor goes into each call and carries the position from one tag to the next; the
  // loop ends at the first call that returns nothing.
  std::size_t cursor = 0;
  while (const auto name = next_declared_tag(doc, kind, cursor)) names.push_back(*name);
  return names;
}

void append_current_row(std::string& out, std::string_view name, std::string_view type, std::string_view mark,
                        std::string_view value) {
  // An empty name marks a continuation row: type and mark are ignored, and the unmarked layout
  // puts the value under the one above it.
  if (name.empty()) {
    const std::string_view cells[] = {"", "", value};
    append_row(out, config_columns, cells);
    return;
  }
  const std::string_view cells[] = {name, type, mark, value};
  append_row(out, marked_value_columns, cells);
}

void write_out(const std::string& text) {
  // Flushing first puts earlier messages ahead of the listing when both streams go to the same
  // terminal.
  flush_standard_error();
  std::fwrite(text.data(), 1, text.size(), stdout);
}

}  // namespace

std::string allowable_values(const OptionHelpRow& row, const OptionSpec& option) {
  if (row.allowable) return *row.allowable;
  return joined_names(option.pick_list);
}

std::vector<const OptionSpec*> options_by_name() {
  std::vector<const OptionSpec*> options;
  // Skips the entry at index 0, so the table must not be empty. The pointers refer to the table's
  // own entries, not to copies.
  for (const OptionSpec& option : option_specs().subspan(1)) options.push_back(&option);
  std::sort(options.begin(), options.end(),
            [](const OptionSpec* a, const OptionSpec* b) { return a->name < b->name; });
  return options;
}

// A new category needs a case here, or the first listing that describes one of its options aborts
// the program.
std::string_view category_name(int category) {
  switch (category) {
    case category_markup: return "markup";
    case category_diagnostics: return "diagnostics";
    case category_print: return "print";
    case category_encoding: return "encoding";
    case category_misc: return "misc";
  }
  // The option table is constant; a category outside it means the table
  // itself is broken, and no listing could be trusted.
  flush_standard_error();
  std::fprintf(stderr, "Fatal error: impossible value for id='%d'.\n", category);
  std::abort();
}

// Each call with a width above zero removes at least one character from a text that is not empty,
// and append_columns needs that for its loop to end. A width of zero would remove nothing.
std::string_view split_column_text(std::string_view& text, std::size_t width) {
  if (text.size() <= width) {
    const std::string_view piece = text;
    text = {};
    return piece;
  }
  // The search starts one past the last character that fits, because a space there means a
  // full-width piece ends on a word. With "alpha beta" and width 5, index 5 is the space, so the
  // piece is "alpha" and "beta" remains. Index 0 is not tried, since a break there would give an
  // empty piece.
  for (std::size_t at = width; at > 0; --at) {
    if (text[at] != ' ') continue;
    const std::string_view piece = text.substr(0, at);
    // Drops the space at the break as well, so the next piece does not start with it, and a text
    // whose only excess is one trailing space leaves no extra row.
    text.remove_prefix(at + 1);
    return piece;
  }
  // No space to break at, so the word itself is cut: "abcdefgh" with width 3 comes out as "abc",
  // "def" and "gh" over three calls.
  const std::string_view piece = text.substr(0, width);
  text.remove_prefix(width);
  return piece;
}

// The order of the tests matters: those by id come before those by type, so an option that
// satisfies both gets the description for its id. An absent current value means there is nothing
// to show, and an absent allowable text makes allowable_values fall back on the pick list.
OptionHelpRow describe_option(const Document& doc, const OptionSpec& option) {
  OptionHelpRow row;
  row.name = option.name;
  row.category = category_name(option.category);
  const OptionId id = option.id;
  if (is_encoding(id)) {
    // The encoding pick list spells the encodings by their option names.
    row.type = "Encoding";
    row.current = pick_text(doc, id).value_or("?");
  } else if (id == option_newline) {
    row.type = "enum";
    // A fixed text in place of the value in use; current_config_text overwrites it with the real
    // pick name.
    row.current = "<em>Platform dependent</em>";
  } else if (id == option_repeated_attributes || id == option_accessibility_check) {
    row.type = "enum";
    row.current = pick_text(doc, id);
  } else if (id == option_doctype) {
    row.type = "DocType";
    row.current = pick_text(doc, option_doctype_mode);
    // The mode's name is used unless it is missing or starts with an asterisk; then the text of
    // the doctype option itself is shown, which may be absent too.
    if (!row.current || row.current->starts_with('*')) row.current = text_value(doc, id);
  } else if (is_tag_list(id)) {
    row.type = "Tag names";
    row.allowable = "tagX, tagY, ...";
  } else if (option.type == type_string) {
    row.type = "String";
    // Makes config_help_text print a dash and config_xml_text an empty example element.
    row.shows_allowable = false;
    row.current = text_value(doc, id);
  } else if (option.type == type_integer && has_yes_name(option)) {
    row.type = "AutoBool";
    row.allowable = "auto, y/n, yes/no, t/f, true/false, 1/0";
    row.current = pick_text(doc, id);
  } else if (option.type == type_integer) {
    row.type = "Integer";
    row.allowable = id == option_wrap ? "0 (no wrapping), 1, 2, ..." : "0, 1, 2, ...";
    // The value is shown as unsigned 32-bit, so -1 would print as 4294967295.
    row.current = std::to_string(static_cast<std::uint32_t>(option_get_int(doc, id)));
  } else {
    row.type = "Boolean";
    row.allowable = "y/n, yes/no, t/f, true/false, 1/0";
    row.current = pick_text(doc, id);
  }
  return row;
}

std::string version_text() {
  return "HTML Ordane for " + std::string(platform_name) + " released on " + std::string(release_text) + "\n";
}

std::string usage_text(std::string_view program) {
  std::string out;
  out += program;
  out += " [option...] [file...] [option...] [file...]\n";
  out += "Utility to clean up and pretty print HTML/XHTML/XML\n";
  out += "See " + std::string(home_page_address) + " for the latest release\n";
  out += "\n";
  out += "Options for HTML Ordane for " + std::string(platform_name) + " released on " + std::string(release_text) + ":\n";
  out += "\n";
  // The whole entry table is scanned once per section, so entries keep their table order inside a
  // section and need not be grouped there. An entry whose section is missing from help_sections
  // would not be printed.
  for (const HelpSectionSpec& section : help_sections()) {
    out += section.title;
    out += '\n';
    out.append(section.title.size(), '-');
    out += '\n';
    for (const CommandLineHelpEntry& entry : command_line_help_table()) {
      if (entry.section != section.section) continue;
      // Needs a variable of its own, because append_columns only receives a view of it.
      const std::string names = joined_names(entry.names);
      append_columns(out, usage_columns, {names, entry.description});
    }
    out += "\n";
  }
  out += "Use --blah blarg for any configuration option \"blah\" with argument \"blarg\"\n";
  out += "\n";
  out += "Input/Output default to stdin/stdout respectively\n";
  out += "Single letter options apart from -f may be combined\n";
  out += "as in:  ordane -f errs.txt -imu foo.html\n";
  out += "For further info on HTML see https://www.w3.org/MarkUp/\n";
  out += "\n";
  return out;
}

std::string command_line_xml_text() {
  std::string out = "<?xml version=\"1.0\"?>\n<cmdline version=\"" + std::string(release_text) + "\">\n";
  for (const CommandLineHelpEntry& entry : command_line_help_table()) {
    out += " <option class=\"";
    // Indexes by the enum value, so help_sections must list its rows in the order of HelpSection;
    // usage_text compares the section field instead.
    out += help_sections()[entry.section].xml_class;
    out += "\">\n";
    for (std::string_view name : entry.names)
      if (!name.empty()) append_element(out, "name", escape_for_xml_help(name));
    append_element(out, "description", escape_for_xml_help(entry.description));
    if (entry.config_equivalent.empty())
      out += "  <eqconfig />\n";
    else
      append_element(out, "eqconfig", escape_for_xml_help(entry.config_equivalent));
    out += " </option>\n";
  }
  out += "</cmdline>\n";
  return out;
}

std::string config_help_text(const Document& doc) {
  std::string out;
  out += "\nHTML Ordane Configuration Settings\n\n";
  out += "Within a file, use the form:\n\n";
  out += "wrap: 72\n";
  out += "indent: no\n\n";
  out += "When specified on the command line, use the form:\n\n";
  out += "--wrap 72 --indent no\n\n";
  const std::string_view header[] = {"Name", "Type", "Allowable values"};
  append_row(out, config_columns, header);
  const std::string_view rules[] = {rule_text, rule_text, rule_text};
  append_row(out, config_columns, rules);
  for (const OptionSpec* option : options_by_name()) {
    if (option_is_internal(option)) continue;
    const OptionHelpRow row = describe_option(doc, *option);
    // The dash stands for options without a fixed set of values. The string lives until the end of
    // the loop body, as append_columns only views it.
    const std::string values = row.shows_allowable ? allowable_values(row, *option) : "-";
    append_columns(out, config_columns, {row.name, row.type, values});
  }
  return out;
}

std::string config_xml_text(const Document& doc, std::vector<std::string_view>* undocumented) {
  std::string out = "<?xml version=\"1.0\"?>\n<config version=\"" + std::string(release_text) + "\">\n";
  // Goes in table order, unlike the text listings, which sort by name.
  for (const OptionSpec& option : option_specs().subspan(1)) {
    if (option_is_internal(&option)) continue;
    const OptionHelpRow row = describe_option(doc, option);
    out += " <option class=\"";
    out += row.category;
    out += "\">\n";
    append_element(out, "name", row.name);
    append_element(out, "type", row.type);
    // Only string options are escaped here; other current values are copied as they stand and must
    // already be valid XML content.
    if (!row.current)
      out += "  <default />\n";
    else if (option.type == type_string)
      append_element(out, "default", escape_xml_value(*row.current));
    else
      append_element(out, "default", *row.current);
    if (row.shows_allowable)
      append_element(out, "example", allowable_values(row, option));
    else
      out += "  <example />\n";
    const OptionDoc* doc_row = option_doc(option.id);
    if (doc_row) {
      append_element(out, "description", doc_row->description);
      // The result of option_by_id is used without a check, so each see_also id must name an
      // existing option.
      for (OptionId other : doc_row->see_also) append_element(out, "seealso", option_by_id(other)->name);
    } else {
      out += "  <description />\n";
      // Names are collected rather than reported here, which keeps the builder free of output; a
      // caller that passes null just gets the listing.
      if (undocumented) undocumented->push_back(option.name);
    }
    out += " </option>\n";
  }
  out += "</config>\n";
  return out;
}

std::string current_config_text(const Document& doc) {
  std::string out = "\nConfiguration File Settings:\n\n";
  const std::string_view header[] = {"Name", "Type", "Current Value"};
  append_row(out, config_columns, header);
  const std::string_view rules[] = {rule_text, rule_text, rule_text};
  append_row(out, config_columns, rules);
  // Internal options are kept and marked, where the help listings skip them. Values go through
  // append_row directly, so a long one is cut to its column instead of wrapped.
  for (const OptionSpec* option : options_by_name()) {
    const std::string_view mark = option_is_internal(option) ? "*" : "";
    OptionHelpRow row = describe_option(doc, *option);
    if (option->id == option_newline) row.current = pick_text(doc, option_newline);
    if (!is_tag_list(option->id)) {
      append_current_row(out, row.name, row.type, mark, row.current.value_or(""));
      continue;
    }
    // One row per declared tag; only the first names the option.
    const auto tags = declared_tag_names(doc, option->id);
    // A tag list with nothing declared still gets its row, with an empty value.
    if (tags.empty()) append_current_row(out, row.name, row.type, mark, "");
    for (std::size_t i = 0; i < tags.size(); ++i) {
      if (i == 0)
        append_current_row(out, row.name, row.type, mark, tags[i]);
      else
        append_current_row(out, "", "", "", tags[i]);
    }
  }
  out += "\n\nValues marked with an *asterisk are calculated \ninternally by HTML Ordane\n\n";
  return out;
}

// The percent signs reach the output unchanged because write_out uses fwrite, not a printf format.
std::string alt_text_help_text() {
  return "Details of alt-text <text> option.\n"
         "This option ADDS an alt=\"...\" attribute to an img element, if none exists,\n"
         "with the following modifiers available in the <text> -\n"
         " %f add full path/file name of src.\n"
         " %n add file name only, no path.\n"
         " %p add just path name, if any.\n"
         " %s add file short title, no extension, or path.\n"
         " %x add file extension only.\n"
         "Following 2 only available if source image file found\n"
         "using a relative path. Will not function if URL used\n"
         "in 'src' attribute.\n"
         " %t add the date and time of file, if file found.\n"
         " %z add the size of file, if file found.\n"
         "Of course, if you want to add a '%' to the text, just add 2 ...\n";
}

void print_version() { write_out(version_text()); }

void print_usage(Document&, std::string_view program) { write_out(usage_text(program)); }

void print_xml_help(Document&) { write_out(command_line_xml_text()); }

void print_config_help(Document& doc) { write_out(config_help_text(doc)); }

void print_xml_config(Document& doc) {
  std::vector<std::string_view> undocumented;
  // The listing is handed over first and the warnings go to standard error, so redirected output
  // holds nothing but XML.
  write_out(config_xml_text(doc, &undocumented));
  flush_standard_error();
  // The precision argument bounds the read, since a string_view need not end in a null character;
  // printf expects it as an int, hence the cast.
  for (std::string_view name : undocumented)
    std::fprintf(stderr, "Warning: option `%.*s' is not documented.\n", static_cast<int>(name.size()), name.data());
}

void print_current_config(Document& doc) { write_out(current_config_text(doc)); }

void print_alt_text_help(Document&) { write_out(alt_text_help_text()); }

}  // namespace ordane
