// The value parsers: each reads one option's value from the configuration
// reader, starting with the first character after blanks, and stores it.

#include <algorithm>
#include <string>

#include "config/parsers.h"
#include "base/ascii.h"
#include "config/config.h"
#include "io/io.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

namespace {

// Longest words, in characters, each parser reads.
constexpr std::size_t name_word_limit = 1022;
constexpr std::size_t newline_word_limit = 15;
constexpr std::size_t encoding_word_limit = 62;
constexpr std::size_t repeated_word_limit = 63;
constexpr std::size_t doctype_word_limit = 31;
constexpr std::size_t css_prefix_word_limit = 254;
constexpr std::size_t tag_name_limit = 1022;

constexpr bool is_ascii_digit(int c) { return c >= '0' && c <= '9'; }

// The integer options whose values are cut to a largest one.
struct IntegerRange {
  OptionId id;
  std::int32_t largest;
};

constexpr IntegerRange integer_ranges[] = {
  { option_indent_spaces, largest_indent_spaces },
  { option_tab_size,      largest_tab_size      },
};

const IntegerRange* find_integer_range(OptionId id) {
  for (const IntegerRange& range : integer_ranges)
    if (range.id == id) return &range;
  return nullptr;
}

struct NamedValue {
  std::string_view name;
  int value;
};

// clang-format off
constexpr NamedValue newline_words[] = {
  { "lf",   newline_lf   },
  { "crlf", newline_crlf },
  { "cr",   newline_cr   },
};
// clang-format on

constexpr NamedValue repeated_words[] = {
  { "keep-first", 0 },
  { "keep-last",  1 },
};

// clang-format off
constexpr NamedValue doctype_words[] = {
  { "omit",         doctype_omit   },
  { "auto",         doctype_auto   },
  { "strict",       doctype_strict },
  { "loose",        doctype_loose  },
  { "transitional", doctype_loose  },
};
// clang-format on

struct TagListOption {
  OptionId id;
  DeclaredKind kind;
};

// clang-format off
constexpr TagListOption tag_list_options[] = {
  { option_new_inline_tags,     declared_inline },
  { option_new_blocklevel_tags, declared_block  },
  { option_new_empty_tags,      declared_empty  },
  { option_new_pre_tags,        declared_pre    },
};
// clang-format on

// -1 when the word names none of the values.
int find_value(std::span<const NamedValue> values, std::string_view word) {
  for (const NamedValue& value : values)
    if (equals_nocase(value.name, word)) return value.value;
  return -1;
}

}  // namespace

static bool reject(ConfigDocument& doc, const OptionSpec& option) {
  report_option_problem(doc, option_problem_bad_value, option.name);
  return false;
}

// After blanks: the characters up to the next white space or the end, at
// most limit of them.
static std::string read_word(ConfigDocument& doc, std::size_t limit) {
  std::string word;
  int c = config_skip_blanks(doc);
  for (std::size_t count = 0; count < limit && c != -1 && !is_config_white(c); ++count) {
    append_config_char(word, c);
    c = config_next(doc);
  }
  return word;
}

// Only the first character counts, so "yes", "y" and "Yellow" all mean yes.
// -1 for a character that is no truth value.
static int truth_value(int c, bool allow_auto) {
  switch (c) {
    case '0': case 'F': case 'N': case 'f': case 'n': return value_no;
    case '1': case 'T': case 'Y': case 't': case 'y': return value_yes;
    case 'A': case 'a': return allow_auto ? value_auto : -1;
    default: return -1;
  }
}

static bool parse_truth(ConfigDocument& doc, const OptionSpec& option, bool allow_auto) {
  const int value = truth_value(config_skip_blanks(doc), allow_auto);
  if (value < 0) return reject(doc, option);
  option_set_int(doc, option.id, value);
  return true;
}

bool option_parse_bool(ConfigDocument& doc, const OptionSpec& option) { return parse_truth(doc, option, false); }

bool option_parse_autobool(ConfigDocument& doc, const OptionSpec& option) { return parse_truth(doc, option, true); }

bool option_parse_int(ConfigDocument& doc, const OptionSpec& option) {
  int c = config_skip_blanks(doc);
  if (!is_ascii_digit(c)) return reject(doc, option);
  std::string digits;
  for (; is_ascii_digit(c); c = config_next(doc)) digits.push_back(static_cast<char>(c));
  if (const IntegerRange* range = find_integer_range(option.id)) {
    // Counted no further than one past the largest value, so no digit
    // string can wrap round to a small one.
    const auto beyond = static_cast<std::uint64_t>(range->largest) + 1;
    std::uint64_t value = 0;
    for (const char digit : digits) value = std::min(value * 10 + static_cast<std::uint64_t>(digit - '0'), beyond);
    if (value == beyond) {
      report_option_problem(doc, option_problem_value_cut, option.name, digits, std::to_string(range->largest));
      value = static_cast<std::uint64_t>(range->largest);
    }
    option_set_int(doc, option.id, static_cast<std::int32_t>(value));
    return true;
  }
  // The other options take any digit string: the value wraps modulo 2^32
  // like a plain 32-bit counter, in unsigned arithmetic so that a long digit
  // string is well defined.
  std::uint32_t value = 0;
  for (const char digit : digits) value = value * 10 + static_cast<std::uint32_t>(digit - '0');
  option_set_int(doc, option.id, static_cast<std::int32_t>(value));
  return true;
}

bool option_parse_name(ConfigDocument& doc, const OptionSpec& option) {
  const std::string word = read_word(doc, name_word_limit);
  if (word.empty()) return reject(doc, option);
  option_set_text(doc, option.id, word);
  return true;
}

bool option_parse_string(ConfigDocument& doc, const OptionSpec& option) {
  option_set_text(doc, option.id, config_read_line_value(doc));
  return true;
}

bool option_parse_newline(ConfigDocument& doc, const OptionSpec& option) {
  const int value = find_value(newline_words, read_word(doc, newline_word_limit));
  if (value < 0) return reject(doc, option);
  option_set_int(doc, option.id, value);
  return true;
}

bool option_parse_encoding(ConfigDocument& doc, const OptionSpec& option) {
  std::string word = read_word(doc, encoding_word_limit);
  for (char& c : word) c = static_cast<char>(to_lower(static_cast<unsigned char>(c)));
  const auto encoding = encoding_by_name(word);
  if (!encoding) return reject(doc, option);
  if (option.id == option_char_encoding) {
    derive_encodings(doc, *encoding);
    return true;
  }
  option_set_int(doc, option.id, *encoding);
  if (option.id == option_input_encoding) doc.options.input_encoding_given = true;
  if (option.id == option_output_encoding) doc.options.output_encoding_given = true;
  return true;
}

bool option_parse_repeated_attributes(ConfigDocument& doc, const OptionSpec& option) {
  const int value = find_value(repeated_words, read_word(doc, repeated_word_limit));
  if (value < 0) return reject(doc, option);
  option_set_int(doc, option_repeated_attributes, value);
  return true;
}

// A quoted value is a public identifier to write as it stands; a word is
// one of the document type keywords.
bool option_parse_doctype(ConfigDocument& doc, const OptionSpec& option) {
  const int c = config_skip_blanks(doc);
  if (c == '"' || c == '\'') {
    if (!option_parse_string(doc, option)) return false;
    option_set_int(doc, option_doctype_mode, doctype_user);
    return true;
  }
  const int mode = find_value(doctype_words, read_word(doc, doctype_word_limit));
  if (mode < 0) return reject(doc, option);
  option_set_int(doc, option_doctype_mode, mode);
  return true;
}

bool is_valid_css_prefix(std::string_view word) {
  int escape = 0;  // 0: no escape open; else 1 + the digits read since the backslash
  for (std::size_t position = 0; position < word.size(); ++position) {
    const auto c = static_cast<unsigned char>(word[position]);
    if (c == '\\') {
      escape = 1;
      continue;
    }
    if (is_ascii_digit(c)) {
      if (escape > 0) {
        if (++escape >= 6) return false;
        continue;
      }
      if (position == 0) return false;
      continue;
    }
    const bool passes = escape > 0 || (c == '-' && position > 0) || is_ascii_upper(c) || is_ascii_lower(c) || c >= 0xA1;
    escape = 0;
    if (!passes) return false;
  }
  return true;
}

bool option_parse_css_prefix(ConfigDocument& doc, const OptionSpec& option) {
  std::string word = read_word(doc, css_prefix_word_limit);
  if (word.empty() || !is_valid_css_prefix(word)) return reject(doc, option);
  word.push_back('-');
  option_set_text(doc, option.id, word);
  return true;
}

static const TagListOption* find_tag_list_option(OptionId id) {
  for (const TagListOption& entry : tag_list_options)
    if (entry.id == id) return &entry;
  return nullptr;
}

// At a line end of a tag list: true when the next line continues the list
// (it is empty or starts with white space). Otherwise its first character
// and a newline go back to the stream, newline first, so the file reader
// finds itself at a line end and goes on with that line.
static bool list_continues(ConfigDocument& doc, int line_end) {
  int c = config_next(doc);
  if (line_end == '\r' && c == '\n') c = config_next(doc);
  if (is_config_white(c)) return true;
  if (InputStream* stream = doc.options.config_stream) {
    stream->push_back(c);
    stream->push_back('\n');
  }
  return false;
}

bool option_parse_tag_list(ConfigDocument& doc, const OptionSpec& option) {
  const TagListOption* list = find_tag_list_option(option.id);
  if (!list) {
    report_option_problem(doc, option_problem_unknown, option.name);
    return false;
  }
  const bool extends = declared_lists_extend(doc, list->kind);
  option_set_text(doc, option.id, std::nullopt);
  remove_declared_tags(doc, list->kind);

  std::string joined;
  int declared = 0;
  int c = config_skip_blanks(doc);
  while (c != -1) {
    if (c == '\r' || c == '\n') {
      if (!list_continues(doc, c)) break;
      c = doc.options.config_lookahead;
      continue;
    }
    if (c == ',' || is_config_white(c)) {
      c = config_next(doc);
      continue;
    }
    std::string name;
    for (std::size_t count = 0; count < tag_name_limit && c != -1 && c != ',' && !is_config_white(c); ++count) {
      append_config_char(name, c);
      c = config_next(doc);
    }
    declare_tag(doc, name, list->kind);
    if (declared++ > 0) joined += ", ";
    joined += name;
  }
  if (declared == 0) return reject(doc, option);
  option_set_text(doc, option.id, joined);
  note_declared_list(doc, list->kind, joined, extends);
  return true;
}

}  // namespace ordane
