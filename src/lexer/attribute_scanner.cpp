// Reading the attributes of a start tag (and of the XML declaration), with
// the repairs malformed tags need, and merging repeated attributes.
//
// Names and values are stored in the text buffer while they are read, so
// character references resolve in place. A name is interned for its
// attribute and cut back; a value stays where it was read, and the
// attribute refers to it there, as server-side code written among the
// attributes does. Every message names the tag being read, the lexer's
// token.
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "lexer/lexer.h"
#include "lexer/store_char.h"
#include "io/io.h"
#include "vocabulary/vocabulary.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace ordane {

static StoredValue stored_from(const TextBuffer& buffer, std::size_t start) {
  return {static_cast<std::uint32_t>(start), text_length(buffer)};
}

static void report_for_tag(LexerDocument& doc, const Attribute* attribute, MessageCode code) {
  if (doc.lexer && doc.lexer->token) {
    report_attribute_error(doc, *doc.lexer->token, attribute, code);
    return;
  }
  const Node no_tag;
  report_attribute_error(doc, no_tag, attribute, code);
}

bool is_valid_attribute_name(LexerDocument& doc, std::string_view name) {
  if (option_get_bool(doc, option_input_xml) && is_xml_name(name)) return true;
  if (name.empty() || !is_letter(static_cast<unsigned char>(name.front()))) return false;
  for (const char c : name)
    if (!is_name_char(static_cast<unsigned char>(c))) return false;
  return true;
}

// ---- Server-side code inside a tag -------------------------------------------

// After "<%" or "<?": the code up to "%>" or "?>" (or the end of the input)
// becomes a node over its text, which stays in the buffer.
static Node* read_server_block(LexerDocument& doc, char closer, NodeType type) {
  TextBuffer& buffer = *doc.buffer;
  InputStream& input = *doc.current_input;
  const std::size_t start = buffer.text.size();
  for (int c = input.next_char(); c >= 0; c = input.next_char()) {
    store(buffer, c);
    if (c == '>' && buffer.text.size() - start >= 2 && buffer.text[buffer.text.size() - 2] == closer) {
      buffer.text.resize(buffer.text.size() - 2);
      break;
    }
  }
  if (buffer.text.size() == start) return nullptr;
  Node* node = new_node(doc);
  node->type = type;
  node->start = static_cast<std::uint32_t>(start);
  node->end = text_length(buffer);
  return node;
}

// A value written as server-side code ("<%= x %>", "<?php ... ?>") or that
// merely starts with a less-than sign; its less-than sign is stored. Returns
// the delimiter the value is to be written with.
static int parse_server_value(LexerDocument& doc) {
  TextBuffer& buffer = *doc.buffer;
  InputStream& input = *doc.current_input;
  int delimiter = '"';
  int c = input.next_char();
  if (c >= 0) store(buffer, c);
  const bool is_code = c == '%' || c == '?' || c == '@';
  for (;;) {
    c = input.next_char();
    if (c < 0) return delimiter;
    if (c == '>') {
      if (is_code)
        store(buffer, c);
      else
        input.push_back(c);
      return delimiter;
    }
    if (!is_code && is_white(c)) return delimiter;
    store(buffer, c);
    if (c != '"' && c != '\'') continue;
    // A quoted run inside the code is kept whole.
    const int quote = c;
    do {
      c = input.next_char();
      if (c < 0) {
        report_for_tag(doc, nullptr, msg_end_of_file_in_attributes);
        return 0;
      }
      if (c == '>') {
        input.push_back(c);
        report_for_tag(doc, nullptr, msg_missing_tag_end);
        return 0;
      }
      store(buffer, c);
    } while (c != quote);
    if (quote == '"') delimiter = '\'';
  }
}

// ---- Names -------------------------------------------------------------------

// Gives back a less-than sign and the character after it; the stream only
// restores the column of its last read, so the rest is done here.
static void give_back_pair(InputStream& input, int second) {
  input.push_back(second);
  input.push_back('<');
  input.set_column(input.column() - 1);
}

// The characters that end a run of an attribute name: those its loop tests.
constexpr RunStops attribute_name_run_stops = RunStops::where(
    [](int c) { return c == '=' || c == '>' || c == '<' || c == '"' || c == '\'' || is_white(c); });

// A name already in lower case, or in XML, one that keeps its case, ends at
// one of these when it is read in place.
constexpr RunStops lower_attribute_name_run_stops = RunStops::where([](int c) {
  return c == '=' || c == '>' || c == '<' || c == '"' || c == '\'' || is_white(c) || is_upper(c);
});
constexpr RunStops attribute_name_end_stops =
    RunStops::where([](int c) { return c == '=' || c == '>' || c == '<' || is_white(c); });

Attribute* parse_attribute_name(LexerDocument& doc, Node*& asp, bool& is_empty, Node*& php) {
  asp = php = nullptr;
  if (!doc.lexer || !doc.buffer || !doc.current_input) return nullptr;
  TextBuffer& buffer = *doc.buffer;
  InputStream& input = *doc.current_input;
  int c;
  for (;;) {
    c = input.next_char();
    if (c == '/') {
      const int d = input.next_char();
      if (d == '>') {
        is_empty = true;
        return nullptr;
      }
      input.push_back(d);
      break;
    }
    if (c == '>') return nullptr;
    if (c == '<') {
      const int d = input.next_char();
      if (d == '%') {
        asp = read_server_block(doc, '%', node_asp);
        return nullptr;
      }
      if (d == '?') {
        php = read_server_block(doc, '?', node_php);
        return nullptr;
      }
      give_back_pair(input, d);
      report_for_tag(doc, nullptr, msg_missing_tag_end);
      return nullptr;
    }
    if (c == '=') {
      report_for_tag(doc, nullptr, msg_unexpected_equals);
      continue;
    }
    if (c == '"' || c == '\'') {
      report_for_tag(doc, nullptr, msg_unexpected_quote);
      continue;
    }
    if (c < 0) {
      report_for_tag(doc, nullptr, msg_end_of_file_in_attributes);
      return nullptr;
    }
    if (is_white(c)) continue;
    break;
  }

  // XML input and the attributes inside svg and math keep their case.
  const bool xml = option_get_bool(doc, option_input_xml) || doc.lexer->foreign != namespace_html;
  // The bulk of names: read in place and interned from the input's block.
  const std::string_view in_place = input.take_run_after(
      c, xml ? attribute_name_run_stops : lower_attribute_name_run_stops,
      attribute_name_end_stops);
  if (!in_place.empty()) return make_attribute(doc, in_place, std::nullopt, '"');
  const std::size_t start = buffer.text.size();
  int last = 0;
  for (;;) {
    if (c == '=' || c == '>' || c == '<' || c < 0) {
      input.push_back(c);
      break;
    }
    // name-"value": the hyphen was meant as the equals sign's neighbour.
    if (last == '-' && (c == '"' || c == '\'')) {
      buffer.text.pop_back();
      input.push_back(c);
      break;
    }
    if (is_white(c)) break;
    if (!xml) c = to_lower(c);
    store(buffer, c);
    last = c;
    // What follows up to the next character the tests above look at is
    // stored as it comes (lower-cased outside XML), so it is taken as a run.
    const std::size_t run = buffer.text.size();
    input.append_run(attribute_name_run_stops, buffer.text);
    if (buffer.text.size() > run) {
      if (!xml)
        for (std::size_t i = run; i < buffer.text.size(); ++i)
          buffer.text[i] = static_cast<char>(to_lower(static_cast<unsigned char>(buffer.text[i])));
      last = static_cast<unsigned char>(buffer.text.back());
    }
    c = input.next_char();
  }
  if (buffer.text.size() == start) return nullptr;
  Attribute* attribute = make_attribute(doc, std::string_view(buffer.text).substr(start), std::nullopt, '"');
  buffer.text.resize(start);
  return attribute;
}

void give_attribute_value(Attribute& attribute, std::optional<StoredValue> value, int delimiter) {
  attribute.delimiter = static_cast<std::uint8_t>(delimiter);
  if (!value) return;
  attribute.has_value = true;
  attribute.value_start = value->start;
  attribute.value_length = value->end - value->start;
}

// ---- Values ------------------------------------------------------------------

// Values whose white space at the edges matters to the reader.
static bool keeps_edge_white(std::string_view name) {
  return equals_nocase(name, "alt") || equals_nocase(name, "title") || equals_nocase(name, "value") ||
         equals_nocase(name, "prompt");
}

static void skip_white(InputStream& input, int& c) {
  do c = input.next_char();
  while (is_white(c));
}

// Many line breaks and angle brackets inside quotes, one of them a
// greater-than sign: the closing quote is most likely missing. Scripts and
// generated XML islands legitimately hold such characters.
static bool looks_like_missing_quote(std::string_view name, std::string_view value, bool is_uri) {
  if (is_event_handler_attribute(name)) return false;
  if (is_uri && value.starts_with("javascript:")) return false;
  return !value.starts_with("<xml ");
}

// A character of a quoted value that is stored as it is read.
static constexpr bool is_plain_quoted(int c, int quote) {
  return c > 0 && c != quote && c != '&' && c != '\\' && c != '<' && c != '>' && !is_white(c);
}

// The characters that end a run of those is_plain_quoted accepts, inside
// each kind of quotes, for the input's bulk read.
constexpr RunStops double_quoted_stops =
    RunStops::where([](int c) { return !is_plain_quoted(c, '"'); }, RunStops::outside_ascii);
constexpr RunStops single_quoted_stops =
    RunStops::where([](int c) { return !is_plain_quoted(c, '\''); }, RunStops::outside_ascii);

namespace {
struct ValueScan {
  int quote = 0;        // 0 for an unquoted value
  int suspicious = 0;   // line breaks and angle brackets inside quotes
  bool seen_greater_than = false;
};
}  // namespace

namespace {
// Whether the attribute's value is a URI, looked up only when it matters
// (a slash before a greater-than sign, a line break), not for every value.
class UriAttribute {
 public:
  explicit UriAttribute(std::string_view name) : name_(name) {}
  bool operator()() {
    if (!known_) {
      is_uri_ = is_uri_attribute(name_);
      known_ = true;
    }
    return is_uri_;
  }

 private:
  std::string_view name_;
  bool known_ = false;
  bool is_uri_ = false;
};
}  // namespace

// Reads one character of an unquoted value that may end it; false when
// the value ends (c then holds nothing to store).
static bool continue_unquoted(LexerDocument& doc, UriAttribute& is_uri, bool& is_empty, int& c) {
  TextBuffer& buffer = *doc.buffer;
  InputStream& input = *doc.current_input;
  if (c == '>') {
    input.push_back(c);
    return false;
  }
  if (c == '"' || c == '\'') {
    const int quote = c;
    report_for_tag(doc, nullptr, msg_unexpected_quote);
    c = input.next_char();
    if (c == '>') {
      store(buffer, quote);
      input.push_back(c);
      return false;
    }
    input.push_back(c);
    c = quote;
  }
  if (c == '<') {
    // The tag ends here and a new one begins with this less-than sign.
    input.push_back('<');
    input.push_back('>');
    input.set_column(input.column() - 1);
    report_for_tag(doc, nullptr, msg_missing_tag_end);
    return false;
  }
  if (c == '/') {
    const int d = input.next_char();
    // <br clear=all/> is an empty element; <a href=http://host/> keeps its slash.
    if (d == '>' && !is_uri()) {
      is_empty = true;
      input.push_back(d);
      return false;
    }
    input.push_back(d);
  }
  return true;
}

std::optional<StoredValue> parse_attribute_value(LexerDocument& doc, std::string_view name, bool fold_case,
                                                 bool& is_empty, int& delimiter) {
  delimiter = '"';
  if (!doc.lexer || !doc.buffer || !doc.current_input) return std::nullopt;
  Lexer& lexer = *doc.lexer;
  TextBuffer& buffer = *doc.buffer;
  InputStream& input = *doc.current_input;
  const bool munge = !option_get_bool(doc, option_literal_attributes);
  UriAttribute is_uri(name);

  int c;
  skip_white(input, c);
  if (c != '=' && c != '"' && c != '\'') {
    input.push_back(c);
    return std::nullopt;
  }
  skip_white(input, c);
  ValueScan scan;
  if (c == '"' || c == '\'') {
    scan.quote = c;
  } else if (c == '<') {
    const std::size_t start = buffer.text.size();
    store(buffer, c);
    delimiter = parse_server_value(doc);
    return stored_from(buffer, start);
  } else {
    input.push_back(c);
  }

  const std::size_t start = buffer.text.size();
  // Plain characters of a quoted value need none of the checks below.
  const bool plain_runs = scan.quote && !fold_case;
  const RunStops& stops = scan.quote == '"' ? double_quoted_stops : single_quoted_stops;
  for (;;) {
    // Most quoted values are one run and their closing quote.
    if (plain_runs) input.append_run(stops, buffer.text);
    c = input.next_char();
    if (plain_runs) {
      while (is_plain_quoted(c, scan.quote)) {
        store(buffer, c);
        input.append_run(stops, buffer.text);
        c = input.next_char();
      }
    }
    if (c < 0) {
      report_for_tag(doc, nullptr, msg_end_of_file_in_attributes);
      break;
    }
    if (!scan.quote) {
      if (!continue_unquoted(doc, is_uri, is_empty, c)) break;
    } else {
      if (c == scan.quote) break;
      if (c == '\n' || c == '<' || c == '>') ++scan.suspicious;
      if (c == '>') scan.seen_greater_than = true;
    }
    if (c == '&') {
      store(buffer, c);
      parse_char_ref(doc, mode_ignore_whitespace, ReferencePlace::attribute);
      if (munge && buffer.text.size() > start && buffer.text.back() == '\n') buffer.text.back() = ' ';
      continue;
    }
    // A backslash before a line break continues a script's string literal.
    if (c == '\\') {
      const int d = input.next_char();
      if (d == '\n')
        c = d;
      else
        input.push_back(d);
    }
    if (is_white(c)) {
      if (!scan.quote) break;
      if (munge) {
        if (c == '\n' && is_uri()) {
          report_for_tag(doc, nullptr, msg_newline_in_uri);
          continue;
        }
        c = ' ';
        // A space already stored (also one a reference gave) takes the
        // place of this one.
        if (buffer.text.size() > start && buffer.text.back() == ' ') continue;
      }
    } else if (fold_case) {
      c = to_lower(c);
    }
    store(buffer, c);
  }

  std::string& text = buffer.text;
  if (scan.suspicious > 10 && scan.seen_greater_than && munge &&
      looks_like_missing_quote(name, std::string_view(text).substr(start), is_uri()))
    report_tag_error(doc, nullptr, lexer.token, msg_missing_quote_for_value);
  delimiter = scan.quote ? scan.quote : '"';
  if (munge && !keeps_edge_white(name)) {
    std::size_t end = text.size();
    while (end > start && is_white(static_cast<unsigned char>(text[end - 1]))) --end;
    std::size_t begin = start;
    while (begin < end && is_white(static_cast<unsigned char>(text[begin]))) ++begin;
    text.resize(end);
    if (begin > start) text.erase(start, begin - start);
  }
  if (text.size() == start) return std::nullopt;
  return stored_from(buffer, start);
}

// ---- The attribute list --------------------------------------------------------

static void append_to(AttributeSlot& link, Attribute* attribute) {
  *link = attribute;
  link = &attribute->next;
}

static MessageCode dropped_name_message(const Attribute& dropped) {
  if (!dropped.name.empty() && dropped.name.back() == '"') return msg_missing_trailing_quote;
  if (!dropped.value()) return msg_attribute_lacks_value;
  return msg_invalid_attribute_name;
}

Attribute* parse_attributes(LexerDocument& doc, bool& is_empty) {
  if (!doc.lexer || !doc.buffer || !doc.current_input) return nullptr;
  InputStream& input = *doc.current_input;
  Attribute* first = nullptr;
  AttributeSlot link = &first;
  while (!input.at_end()) {
    Node* asp = nullptr;
    Node* php = nullptr;
    Attribute* attribute = parse_attribute_name(doc, asp, is_empty, php);
    if (!attribute) {
      if (!asp && !php) break;
      Attribute* code = new_attribute(doc);
      code->set_code(asp ? asp : php);
      append_to(link, code);
      continue;
    }
    int delimiter = '"';
    const std::optional<StoredValue> value = parse_attribute_value(doc, attribute->name, false, is_empty, delimiter);
    give_attribute_value(*attribute, value, delimiter);
    if (is_valid_attribute_name(doc, attribute->name)) {
      append_to(link, attribute);
      continue;
    }
    // The message names the attribute that goes, as an attribute reads.
    Attribute* dropped = attribute;
    dropped->spec = nullptr;
    report_for_tag(doc, dropped, dropped_name_message(*dropped));
    free_attribute(doc, dropped);
  }
  return first;
}

// ---- Repeated attributes --------------------------------------------------------

void join_class_values(TreeDocument& doc, Attribute& attribute, std::string_view text) {
  const std::optional<std::string_view> value = attribute.value();
  if (!value) {
    set_attribute_value(doc, attribute, text);
    return;
  }
  std::string joined;
  joined.reserve(value->size() + 1 + text.size());
  joined.append(*value).append(" ").append(text);
  set_attribute_value(doc, attribute, joined);
}

void join_style_values(TreeDocument& doc, std::string_view text, Attribute& attribute) {
  std::string value(attribute.value().value_or(std::string_view()));
  if (value.empty()) {
    value = text;
  } else if (value.back() == ';') {
    value.append(" ").append(text);
  } else if (value.back() == '}') {
    value.append(" { ").append(text).append(" }");
  } else {
    value.append("; ").append(text);
  }
  set_attribute_value(doc, attribute, value);
}

// Attributes repeat when their names are the same as the output writes
// them: exactly, or without ASCII case when uppercase-attributes writes
// every name in capitals. Names the attribute table knows and names it does
// not are alike here, since a second attribute of one name is never
// well-formed. Server-side code written among the attributes has no name.
static bool counts_as_repeat(const Attribute& attribute) {
  return !attribute.name.empty() && !attribute.asp() && !attribute.php();
}

static bool is_attribute(const Attribute& attribute, AttributeId id) {
  return attribute.spec && attribute.spec->id == id;
}

static bool same_name(const Attribute& a, const Attribute& b, bool fold_case) {
  return fold_case ? equals_nocase(a.name, b.name) : a.name == b.name;
}

// A few attributes are compared pair by pair; most tags have no repeat.
static bool may_have_repeats(const Node& node, bool fold_case) {
  constexpr int pairwise_limit = 8;
  int count = 0;
  for (const Attribute* a = node.attributes; a; a = a->next) {
    if (++count > pairwise_limit) return true;
    if (!counts_as_repeat(*a)) continue;
    for (const Attribute* b = a->next; b; b = b->next)
      if (counts_as_repeat(*b) && same_name(*a, *b, fold_case)) return true;
  }
  return false;
}

namespace {

// The attributes of one tag, each with the place of its name's group (the
// attributes of that name, in source order) and whether it is to go.
struct RepeatScan {
  std::vector<Attribute*> attributes;
  std::vector<std::size_t> group_of;     // npos for server-side code
  std::vector<std::size_t> place_in_group;
  std::vector<std::vector<std::size_t>> groups;
  std::vector<bool> removed;
};

}  // namespace

static RepeatScan group_repeats(Node& node, bool fold_case) {
  RepeatScan scan;
  std::unordered_map<std::string, std::size_t> group_by_name;
  for (Attribute* a = node.attributes; a; a = a->next) {
    const std::size_t index = scan.attributes.size();
    scan.attributes.push_back(a);
    scan.group_of.push_back(std::string::npos);
    scan.place_in_group.push_back(0);
    if (!counts_as_repeat(*a)) continue;
    std::string key(a->name);
    if (fold_case) lower_in_place(key);
    const auto [found, added] = group_by_name.try_emplace(std::move(key), scan.groups.size());
    if (added) scan.groups.emplace_back();
    scan.group_of[index] = found->second;
    scan.place_in_group[index] = scan.groups[found->second].size();
    scan.groups[found->second].push_back(index);
  }
  scan.removed.assign(scan.attributes.size(), false);
  return scan;
}

// Compares first with every later attribute of its name, as they come;
// with keep-last, first goes at the first repeat and the next of the name
// takes its place when the walk reaches it.
static void merge_repeats_of(LexerDocument& doc, Node& node, RepeatScan& scan, std::size_t first_index, bool keep_last) {
  const bool join_classes = option_get_bool(doc, option_join_classes);
  const bool join_styles = option_get_bool(doc, option_join_styles);
  Attribute* first = scan.attributes[first_index];
  const std::vector<std::size_t>& group = scan.groups[scan.group_of[first_index]];
  for (std::size_t place = scan.place_in_group[first_index] + 1; place < group.size(); ++place) {
    const std::size_t later_index = group[place];
    Attribute* later = scan.attributes[later_index];
    const bool both_valued = first->value() && later->value();
    if (is_attribute(*first, attribute_class) && join_classes && both_valued) {
      join_class_values(doc, *first, *later->value());
      report_attribute_error(doc, node, later, msg_joining_repeated_attribute);
    } else if (is_attribute(*first, attribute_style) && join_styles && both_valued) {
      join_style_values(doc, *later->value(), *first);
      report_attribute_error(doc, node, later, msg_joining_repeated_attribute);
    } else if (keep_last) {
      report_attribute_error(doc, node, first, msg_dropping_repeated_attribute);
      scan.removed[first_index] = true;
      return;
    } else {
      report_attribute_error(doc, node, later, msg_dropping_repeated_attribute);
    }
    scan.removed[later_index] = true;
  }
}

// Links the attributes that stay in their order and frees the others.
static void drop_removed(LexerDocument& doc, Node& node, const RepeatScan& scan) {
  AttributeSlot link = &node.attributes;
  for (std::size_t i = 0; i < scan.attributes.size(); ++i) {
    Attribute* attribute = scan.attributes[i];
    if (scan.removed[i]) {
      attribute->next = nullptr;
      free_attribute(doc, attribute);
      continue;
    }
    *link = attribute;
    link = &attribute->next;
  }
  *link = nullptr;
}

void dedupe_attributes(LexerDocument& doc, Node& node) {
  const bool fold_case = option_get_bool(doc, option_uppercase_attributes);
  if (!may_have_repeats(node, fold_case)) return;
  const bool keep_last = option_get_int(doc, option_repeated_attributes) == 1;
  RepeatScan scan = group_repeats(node, fold_case);
  for (std::size_t i = 0; i < scan.attributes.size(); ++i)
    if (!scan.removed[i] && scan.group_of[i] != std::string::npos) merge_repeats_of(doc, node, scan, i, keep_last);
  drop_removed(doc, node, scan);
}

}  // namespace ordane
