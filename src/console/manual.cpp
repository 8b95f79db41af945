// The manual page and the bash completion script, built from the tables
// behind the help texts. Every text taken from a table passes through one
// of the roff_ helpers, so a backslash or a leading dot in a description
// can never turn into a roff request; words a user types are written with
// \- so that the page shows, and a copy from it gives, ASCII minus signs.
#include "console/manual.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "config/config.h"
#include "console/console.h"
#include "console/listings.h"
#include "document/document.h"
#include "base/platform.h"

namespace ordane {

namespace {

// One word of the command line as the help table names it: "-output"
// with the argument "file" for "-output <file>".
struct HelpWord {
  std::string word;
  std::string argument;  // empty for a word that takes no value
};

// The words of a help row, each followed by its double-dash spelling when
// the driver takes that as well (--file, --wrap, --version, --help).
std::vector<HelpWord> row_words(const CommandLineHelpEntry& entry) {
  std::vector<HelpWord> words;
  for (std::string_view name : entry.names) {
    if (name.empty()) continue;
    const std::size_t space = name.find(' ');
    HelpWord word{std::string(name.substr(0, space)), {}};
    if (space != std::string_view::npos) {
      std::string_view argument = name.substr(space + 1);
      if (argument.starts_with('<') && argument.ends_with('>')) argument = argument.substr(1, argument.size() - 2);
      word.argument = argument;
    }
    const std::string doubled = "-" + word.word;
    const bool has_double_dash = !word.word.starts_with("--") && is_command_word(doubled);
    words.push_back(word);
    if (has_double_dash) words.push_back({doubled, word.argument});
  }
  return words;
}

// A help word of one letter that has no driver row is one of the letters
// that may be combined in a word (-m, -i, -u ...).
bool is_letter_word(std::string_view word) { return word.size() == 2 && word[0] == '-' && !is_command_word(word); }

// Whether the driver reads the word as the help table writes it.
bool driver_reads(std::string_view word) { return is_command_word(word) || is_letter_word(word); }

// The option a help row stands for, from its configuration equivalent
// ("wrap: <column>"); null when it has none.
const OptionSpec* row_option(const CommandLineHelpEntry& entry) {
  const std::size_t colon = entry.config_equivalent.find(':');
  if (colon == std::string_view::npos) return nullptr;
  return option_by_name(entry.config_equivalent.substr(0, colon));
}

// The descriptions are written for the XML listing, with the markup
// characters as references; the page shows the characters.
std::string decode_references(std::string_view text) {
  struct Reference {
    std::string_view name;
    char character;
  };
  static constexpr Reference references[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&amp;", '&'}};
  std::string decoded;
  while (!text.empty()) {
    const auto match = std::find_if(std::begin(references), std::end(references),
                                    [&](const Reference& reference) { return text.starts_with(reference.name); });
    if (match == std::end(references)) {
      decoded += text.front();
      text.remove_prefix(1);
      continue;
    }
    decoded += match->character;
    text.remove_prefix(match->name.size());
  }
  return decoded;
}

void append_roff_text(std::string& out, std::string_view text) {
  for (char c : text) {
    if (c == '\\')
      out += "\\e";
    else
      out += c;
  }
}

void append_roff_word(std::string& out, std::string_view word) {
  for (char c : word) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
}

void append_bold_word(std::string& out, std::string_view word) {
  out += "\\fB";
  append_roff_word(out, word);
  out += "\\fR";
}

void append_italic(std::string& out, std::string_view text) {
  out += "\\fI";
  append_roff_text(out, text);
  out += "\\fR";
}

// A help text with its placeholders (<file>, <column>) in italics.
std::string roff_help_text(std::string_view text) {
  std::string out;
  for (;;) {
    const std::size_t open = text.find('<');
    const std::size_t close = open == std::string_view::npos ? open : text.find('>', open);
    if (close == std::string_view::npos) break;
    append_roff_text(out, text.substr(0, open));
    append_italic(out, text.substr(open + 1, close - open - 1));
    text.remove_prefix(close + 1);
  }
  append_roff_text(out, text);
  return out;
}

// Adds one text line; a line that began with a dot or an apostrophe would
// be read as a request, and \& in front keeps it text.
void append_line(std::string& out, std::string_view line) {
  if (line.starts_with('.') || line.starts_with('\'')) out += "\\&";
  out += line;
  out += '\n';
}

std::string_view trim_end(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string help_row_tag(const CommandLineHelpEntry& entry) {
  std::string tag;
  for (const HelpWord& word : row_words(entry)) {
    if (!tag.empty()) tag += ", ";
    append_bold_word(tag, word.word);
    if (word.argument.empty()) continue;
    tag += ' ';
    append_italic(tag, word.argument);
  }
  return tag;
}

// "write-back: yes" as a configuration file line, "<file>" in italics.
std::string config_equivalent_line(std::string_view equivalent) {
  const std::size_t colon = equivalent.find(':');
  std::string_view value = equivalent.substr(colon + 1);
  while (value.starts_with(' ')) value.remove_prefix(1);
  std::string line = "In a configuration file: ";
  append_bold_word(line, equivalent.substr(0, colon + 1));
  line += ' ';
  if (value.starts_with('<') && value.ends_with('>'))
    append_italic(line, value.substr(1, value.size() - 2));
  else
    append_bold_word(line, value);
  return line;
}

void append_help_rows(std::string& out) {
  for (const HelpSectionSpec& section : help_sections()) {
    out += ".SS \"";
    out += section.title;
    out += "\"\n";
    for (const CommandLineHelpEntry& entry : command_line_help_table()) {
      if (entry.section != section.section) continue;
      out += ".TP\n";
      append_line(out, help_row_tag(entry));
      append_line(out, roff_help_text(entry.description));
      if (!entry.config_equivalent.empty()) {
        out += ".br\n";
        append_line(out, config_equivalent_line(entry.config_equivalent));
      }
      // A documented word without a driver row of its own (-alt-text) is
      // read as combined letters; the option it names takes two dashes.
      const HelpWord main = row_words(entry).front();
      const OptionSpec* option = option_by_name(std::string_view(main.word).substr(1));
      if (!driver_reads(main.word) && option && !option_is_internal(option)) {
        std::string line = "Written with one dash this word is read as combined letters; write it as ";
        append_bold_word(line, "-" + main.word);
        line += ' ';
        append_italic(line, main.argument);
        line += '.';
        out += ".br\n";
        append_line(out, line);
      }
    }
  }
}

// Which letters combine, as the help table shows them.
void append_letters_paragraph(std::string& out) {
  std::vector<std::string> letters;
  for (const CommandLineHelpEntry& entry : command_line_help_table())
    for (const HelpWord& word : row_words(entry))
      if (is_letter_word(word.word)) letters.push_back(word.word);
  if (letters.empty()) return;
  std::string line = "The letters ";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) line += i + 1 == letters.size() ? " and " : ", ";
    append_bold_word(line, letters[i]);
  }
  line += " may be combined in one word, as in \\fBordane \\-f errs.txt \\-imu foo.html\\fR.";
  append_line(out, line);
}

// The head line of one configuration option: name, type and default.
std::string option_tag(const Document& doc, const OptionSpec& option, const OptionHelpRow& row) {
  std::optional<std::string> current = row.current;
  // The listings describe newline as platform dependent; the page is built
  // for one platform and names the default of the program it comes with.
  if (option.id == option_newline) current = std::string(option_pick_text(doc, option_newline).value_or(""));
  std::string tag;
  append_bold_word(tag, option.name);
  tag += " (";
  append_italic(tag, row.type);
  if (!current) {
    tag += ", not set by default)";
    return tag;
  }
  if (current->empty()) {
    tag += ", empty by default)";
    return tag;
  }
  tag += ", default ";
  append_bold_word(tag, *current);
  tag += ')';
  return tag;
}

void append_option_rows(std::string& out, const Document& doc) {
  out += ".SS \"Configuration options\"\n";
  out += "Each option is set in a configuration file by a line \\fIname\\fB:\\fR \\fIvalue\\fR, ";
  out += "and on the command line by the two words \\fB\\-\\-\\fIname\\fR \\fIvalue\\fR.\n";
  for (const OptionSpec* option : options_by_name()) {
    if (option_is_internal(option)) continue;
    const OptionHelpRow row = describe_option(doc, *option);
    out += ".TP\n";
    append_line(out, option_tag(doc, *option, row));
    const OptionDoc* documentation = option_doc(option->id);
    if (documentation) {
      std::string description;
      append_roff_text(description, decode_references(trim_end(documentation->description)));
      append_line(out, description);
    }
    if (row.shows_allowable) {
      std::string line = "Values: ";
      append_roff_word(line, allowable_values(row, *option));
      out += ".br\n";
      append_line(out, line);
    }
    if (documentation && !documentation->see_also.empty()) {
      std::string line = "See also: ";
      for (std::size_t i = 0; i < documentation->see_also.size(); ++i) {
        if (i > 0) line += ", ";
        append_bold_word(line, option_by_id(documentation->see_also[i])->name);
      }
      line += '.';
      out += ".br\n";
      append_line(out, line);
    }
  }
}

constexpr std::string_view manual_head =
    ".SH NAME\n"
    "ordane \\- clean up and pretty print HTML, XHTML and XML\n"
    ".SH SYNOPSIS\n"
    ".B ordane\n"
    "[\\fIoption\\fR ...] [\\fIfile\\fR ...] [\\fIoption\\fR ...] [\\fIfile\\fR ...]\n"
    ".SH DESCRIPTION\n"
    "\\fBordane\\fR reads HTML, XHTML or XML, repairs its markup, reports every problem it finds with its line\n"
    "and column, and writes the document back pretty-printed: indented, wrapped and escaped, in any of 14\n"
    "character encodings, as HTML, XHTML or XML.\n"
    ".PP\n"
    "The words of the command line are taken from left to right. An option takes effect for the files\n"
    "named after it and stays in force for the rest of the run. Each file is read, repaired, checked and\n"
    "written out before the next word is looked at: to standard output, to the file named by \\fB\\-o\\fR,\n"
    "or back over the file itself with \\fB\\-m\\fR. A document with errors is not written unless\n"
    "\\fBforce\\-output\\fR is set. Messages go to standard error, or to the file named by \\fB\\-f\\fR.\n"
    ".PP\n"
    "When there are no words, or the last word is an option or its value, standard input is read as one\n"
    "more document. At a terminal the program says so first; the input ends with Ctrl\\-D (Ctrl\\-Z then\n"
    "Enter on Windows).\n"
    ".PP\n"
    "Every configuration option can be given on the command line as \\fB\\-\\-\\fIname\\fR \\fIvalue\\fR.\n"
    "Long words may be written in any letter case; single letters may not.\n";

constexpr std::string_view manual_config_files =
    ".PP\n"
    "A configuration file holds one option a line, as \\fIname\\fB:\\fR \\fIvalue\\fR with the name in the\n"
    "first column. Lines that begin with \\fB#\\fR or \\fB/\\fR are comments; a line that begins with white\n"
    "space continues the value of a tag list and is otherwise ignored.\n"
    ".SH OPTIONS\n";

constexpr std::string_view manual_tail =
    ".SH ENVIRONMENT\n"
    ".TP\n"
    ".B HTML_ORDANE\n"
    "names a configuration file that is read before the command-line words. If it cannot be read, the\n"
    "program says so and goes on with the options as they are.\n"
    ".TP\n"
    ".B HOME\n"
    "a configuration file name that begins with \\fB~/\\fR is taken from this folder.\n"
    ".SH EXIT STATUS\n"
    ".TP\n"
    ".B 0\n"
    "no document had warnings or errors, or a listing (help, version, configuration) was printed.\n"
    ".TP\n"
    ".B 1\n"
    "some document had warnings, none had errors.\n"
    ".TP\n"
    ".B 2\n"
    "some document had errors, or a file could not be read.\n"
    ".SH FILES\n"
    ".TP\n"
    ".I $HTML_ORDANE\n"
    "the configuration file read at start-up. No other configuration file is read unless the command\n"
    "line names it with \\fB\\-config\\fR.\n"
    ".SH EXAMPLES\n"
    "Indent a page and write it back over itself:\n"
    ".PP\n"
    ".RS\n"
    ".B ordane \\-i \\-m page.html\n"
    ".RE\n"
    ".PP\n"
    "Only list the problems of a page:\n"
    ".PP\n"
    ".RS\n"
    ".B ordane \\-e page.html\n"
    ".RE\n"
    ".PP\n"
    "Convert a page to indented XHTML in UTF\\-8:\n"
    ".PP\n"
    ".RS\n"
    ".B ordane \\-asxhtml \\-utf8 \\-i \\-o page.xhtml page.html\n"
    ".RE\n"
    ".PP\n"
    "Clean up every page of a folder in place, one run per processor:\n"
    ".PP\n"
    ".RS\n"
    ".nf\n"
    "\\fBfind site \\-name '*.html' \\-print0 | xargs \\-0 \\-r \\-P \"$(nproc)\" \\-n 32 ordane \\-q \\-m\\fR\n"
    ".fi\n"
    ".RE\n";

}  // namespace

std::string manual_page_text() {
  const auto doc = document_create();
  std::string out = ".\\\" Built from the program's help and option tables; change those, not this page.\n";
  out += ".TH ORDANE 1 \"";
  append_roff_text(out, release_text);
  out += "\" \"HTML Ordane\" \"User Commands\"\n";
  out += manual_head;
  append_letters_paragraph(out);
  out += manual_config_files;
  append_help_rows(out);
  append_option_rows(out, *doc);
  out += manual_tail;
  out += ".SH BUGS\n";
  append_line(out, "Please send bug reports to " + std::string(bug_report_address) + ".");
  out += ".SH SEE ALSO\n";
  out += "The listings \\fB\\-help\\-config\\fR, \\fB\\-show\\-config\\fR and \\fB\\-xml\\-config\\fR, and ";
  append_roff_text(out, home_page_address);
  out += "\n";
  return out;
}

namespace {

// What is completed after a word that takes a value: the words of a list,
// or nothing at all for a number (an empty list).
struct ValueWord {
  std::string word;
  std::vector<std::string> values;
};

// The words of an option's pick list that its own parser accepts, each cut
// at its first space ("0 (Ordane Classic)" is typed as 0). A name that is
// not typed itself (doctype's user, which is a quoted identifier) is left
// out. The scratch document takes the tries and keeps their messages.
std::vector<std::string> typed_values(Document& scratch, const OptionSpec& option) {
  std::vector<std::string> values;
  for (std::string_view name : option.pick_list) {
    std::string word(name.substr(0, name.find(' ')));
    if (document_set_option_text(scratch, option.id, word)) values.push_back(std::move(word));
  }
  return values;
}

// Text and file names are left to bash's own completion.
bool completes_value(const OptionSpec& option) { return !option.pick_list.empty() || option.type == type_integer; }

void add_value_word(std::vector<ValueWord>& rows, std::string word, std::vector<std::string> values) {
  const bool known = std::any_of(rows.begin(), rows.end(), [&](const ValueWord& row) { return row.word == word; });
  if (!known) rows.push_back({std::move(word), std::move(values)});
}

std::vector<ValueWord> value_words(Document& scratch) {
  std::vector<ValueWord> rows;
  for (const CommandLineHelpEntry& entry : command_line_help_table()) {
    const OptionSpec* option = row_option(entry);
    if (!option || option_is_internal(option) || !completes_value(*option)) continue;
    for (const HelpWord& word : row_words(entry))
      if (!word.argument.empty() && is_command_word(word.word)) add_value_word(rows, word.word, typed_values(scratch, *option));
  }
  for (const OptionSpec& option : listed_options()) {
    if (option_is_internal(&option) || !completes_value(option)) continue;
    add_value_word(rows, "--" + std::string(option.name), typed_values(scratch, option));
  }
  return rows;
}

std::string joined_words(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// A shell variable holding words, a few to a line.
std::string word_list_variable(std::string_view name, const std::vector<std::string>& words) {
  constexpr std::string_view indent = "        ";
  std::string text = "    local ";
  text += name;
  text += "='";
  std::size_t width = 80;
  for (const std::string& word : words) {
    if (width + 1 + word.size() > 80) {
      text += '\n';
      text += indent;
      width = indent.size();
    } else {
      text += ' ';
      ++width;
    }
    text += word;
    width += word.size();
  }
  text += "'\n";
  return text;
}

std::vector<std::string> command_words_of_table() {
  std::vector<std::string> words;
  for (const CommandLineHelpEntry& entry : command_line_help_table())
    for (const HelpWord& word : row_words(entry))
      if (driver_reads(word.word) && std::find(words.begin(), words.end(), word.word) == words.end())
        words.push_back(word.word);
  return words;
}

}  // namespace

std::string bash_completion_text() {
  const auto scratch = document_create();
  scratch->message_filter = [](DiagnosticsDocument&, MessageLevel, int, int, std::string_view) { return false; };

  std::vector<std::string> short_words;
  std::vector<std::string> long_words;
  for (std::string& word : command_words_of_table()) (word.starts_with("--") ? long_words : short_words).push_back(word);
  for (const OptionSpec& option : listed_options()) {
    if (option_is_internal(&option)) continue;
    std::string word = "--" + std::string(option.name);
    if (std::find(long_words.begin(), long_words.end(), word) == long_words.end()) long_words.push_back(word);
  }
  std::sort(long_words.begin(), long_words.end());

  std::string out =
      "# bash completion for ordane                                  -*- shell-script -*-\n"
      "# Built from the program's help and option tables; change those, not this file.\n"
      "\n"
      "_ordane()\n"
      "{\n"
      "    local cur=${COMP_WORDS[COMP_CWORD]} prev= values= number=\n"
      "    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}\n";
  out += word_list_variable("short_words", short_words);
  out += word_list_variable("long_words", long_words);
  out +=
      "    # The words that take a value; the program matches them in any letter case.\n"
      "    case ${prev,,} in\n";
  for (const ValueWord& row : value_words(*scratch)) {
    out += "        ";
    out += row.word;
    if (row.values.empty()) {
      out += ") number=1 ;;\n";
      continue;
    }
    out += ") values='";
    out += joined_words(row.values);
    out += "' ;;\n";
  }
  out +=
      "    esac\n"
      "    if [[ -n $number ]]; then\n"
      "        # Nothing to offer for a number, not even file names.\n"
      "        COMPREPLY=()\n"
      "        compopt +o default 2>/dev/null\n"
      "        return\n"
      "    fi\n"
      "    if [[ -n $values ]]; then\n"
      "        COMPREPLY=($(compgen -W \"$values\" -- \"$cur\"))\n"
      "        return\n"
      "    fi\n"
      "    case $cur in\n"
      "        --*) COMPREPLY=($(compgen -W \"$long_words\" -- \"$cur\")) ;;\n"
      "        -*) COMPREPLY=($(compgen -W \"$short_words\" -- \"$cur\")) ;;\n"
      "    esac\n"
      "}\n"
      "complete -o default -F _ordane ordane\n";
  return out;
}

}  // namespace ordane
