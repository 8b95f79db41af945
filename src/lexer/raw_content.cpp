// The raw content of script, style and the other elements whose content is
// not markup: everything up to the container's own end tag is one text
// token.
//
// Tags inside are only looked at to find that end tag: a start tag of the
// container's own name counts one level of nesting, and any other end tag
// is reported (in scripts it is escaped with a backslash, as "<\/b>", so a
// browser does not take it for the end of the script).
#include "diagnostics/diagnostics.h"
#include "lexer/lexer.h"
#include "io/io.h"
#include "vocabulary/vocabulary.h"

#include <vector>

namespace ordane {

namespace {

enum RawPart : std::uint8_t { raw_text, raw_start_tag, raw_end_tag };

struct RawScan {
  LexerDocument& doc;
  Lexer& lexer;
  TextBuffer& buffer;
  InputStream& input;
  Node& container;
  RawPart part = raw_text;
  bool all_white = true;        // only white space, less-than signs and tag names so far
  int nesting = 0;              // start tags of the container's name still open
  std::size_t name_start = 0;   // where the candidate tag name begins
  bool escaped = false;         // the end tag was written "<\/name"
  int less_than_column = 0;     // column of the end tag's less-than sign
};

}  // namespace

static void store(TextBuffer& buffer, int c) {
  if (c < 0x80) {
    buffer.text.push_back(static_cast<char>(c));
    return;
  }
  add_char(buffer, static_cast<std::uint32_t>(c));
}

static bool is_script_element(const Node& node) { return node.tag && node.tag->id == tag_script; }

static bool value_mentions_javascript(const Attribute* attribute) {
  return attribute && attribute->value && find_nocase(*attribute->value, "javascript") != std::string_view::npos;
}

// A container whose content a browser runs as JavaScript.
static bool is_javascript_container(const Node& node) {
  if (!node.attributes) return true;
  return value_mentions_javascript(find_attribute(node, attribute_language)) ||
         value_mentions_javascript(find_attribute(node, attribute_type));
}

// The candidate name matches when the container's name is a prefix of it,
// letters compared without case; the byte after the name is stored too.
static bool names_container(const RawScan& scan) {
  const std::string_view container = scan.container.element;
  const std::string_view stored = std::string_view(scan.buffer.text).substr(scan.name_start);
  return stored.size() >= container.size() && equals_nocase(stored.substr(0, container.size()), container);
}

// Gives the end tag back to the input: c (the character after the name),
// the name, the slash, the backslash if it was written with one and is to
// be kept, and the less-than sign.
static void give_back_end_tag(RawScan& scan, int c, bool keep_backslash) {
  InputStream& input = scan.input;
  const std::string_view name =
      std::string_view(scan.buffer.text).substr(scan.name_start, scan.buffer.text.size() - scan.name_start);
  input.push_back(c);
  // The stored name is ASCII letters followed by the UTF-8 form of c.
  std::size_t letters = 0;
  while (letters < name.size() && is_letter(static_cast<unsigned char>(name[letters]))) ++letters;
  for (std::size_t i = letters; i-- > 0;) input.push_back(static_cast<unsigned char>(name[i]));
  input.push_back('/');
  if (scan.escaped && keep_backslash) input.push_back('\\');
  input.push_back('<');
  input.set_column(scan.less_than_column);
}

// Start of the end tag's less-than sign in the buffer.
static std::size_t end_tag_begin(const RawScan& scan) { return scan.name_start - (scan.escaped ? 3 : 2); }

static void look_at_less_than(RawScan& scan) {
  TextBuffer& buffer = scan.buffer;
  InputStream& input = scan.input;
  scan.less_than_column = input.column() - 1;
  const int d = input.next_char();
  if (is_letter(d)) {
    store(buffer, d);
    scan.name_start = buffer.text.size() - 1;
    scan.part = raw_start_tag;
    return;
  }
  if (d != '/' && d != '\\') {
    input.push_back(d);
    return;
  }
  store(buffer, d);
  scan.escaped = d == '\\';
  if (scan.escaped) {
    const int e = input.next_char();
    if (e != '/') {
      input.push_back(e);
      return;
    }
    store(buffer, e);
  }
  const int letter = input.next_char();
  input.push_back(letter);
  if (!is_letter(letter)) return;
  scan.name_start = buffer.text.size();
  scan.part = raw_end_tag;
}

// true when the content ends here.
static bool finish_end_tag(RawScan& scan, int c) {
  TextBuffer& buffer = scan.buffer;
  const bool matches = names_container(scan);
  if (scan.all_white && !matches) {
    give_back_end_tag(scan, c, true);
    return true;
  }
  if (matches && scan.nesting == 0) {
    give_back_end_tag(scan, c, false);
    buffer.text.resize(end_tag_begin(scan));
    return true;
  }
  if (matches) --scan.nesting;
  if (!scan.escaped) {
    // The message points into the tag; the content keeps its own position.
    const int line = buffer.token_line;
    const int column = buffer.token_column;
    buffer.token_line = scan.input.line();
    buffer.token_column = scan.input.column() - 3;
    report_tag_warning(scan.doc, nullptr, nullptr, msg_end_tag_start_in_cdata);
    buffer.token_line = line;
    buffer.token_column = column;
    if (is_javascript_container(scan.container)) buffer.text.insert(scan.name_start - 1, 1, '\\');
  }
  scan.part = raw_text;
  return false;
}

Node* read_cdata_content(LexerDocument& doc, Node& container) {
  if (!doc.lexer || !doc.buffer || !doc.current_input) return nullptr;
  Lexer& lexer = *doc.lexer;
  TextBuffer& buffer = *doc.buffer;
  InputStream& input = *doc.current_input;
  buffer.token_line = input.line();
  buffer.token_column = input.column();
  lexer.last_was_white = false;
  buffer.token_start = buffer.token_end = text_length(buffer);
  RawScan scan{doc, lexer, buffer, input, container};
  const bool has_src = find_attribute(container, attribute_src) != nullptr;
  bool ended = false;
  for (int c = input.next_char(); c >= 0; c = input.next_char()) {
    store(buffer, c);
    buffer.token_end = text_length(buffer);
    if (scan.part == raw_start_tag) {
      if (is_letter(c)) continue;
      if (names_container(scan)) ++scan.nesting;
      scan.part = raw_text;
      continue;
    }
    if (scan.part == raw_end_tag) {
      if (is_letter(c)) continue;
      if (finish_end_tag(scan, c)) {
        ended = true;
        break;
      }
      continue;
    }
    if (c == '<') {
      // A script that loads its code from src and holds only white space
      // has no content at all; the tag that follows belongs to the parser.
      const int d = input.next_char();
      input.push_back(d);
      if (is_letter(d) && scan.all_white && has_src && is_script_element(container)) {
        buffer.text.resize(buffer.token_start);
        input.push_back('<');
        input.set_column(input.column() - 1);
        return nullptr;
      }
      look_at_less_than(scan);
      continue;
    }
    if (!is_white(c)) scan.all_white = false;
  }
  if (scan.all_white) {
    buffer.token_end = buffer.token_start;
    buffer.text.resize(buffer.token_start);
  } else {
    buffer.token_end = text_length(buffer);
  }
  if (!ended) report_tag_warning(doc, &container, nullptr, msg_missing_end_tag);
  return new_text_node(doc);
}

}  // namespace ordane
