// The tokenizer: decoded characters in, one token (a Node) out per call.
//
// Conventions. read_token sets up the token, then hands control to the
// function of the lexer's state; each state function reads what it needs
// and returns a Step: go on (the state has changed and the next state
// function takes over), done (the token to return, null at the end of the
// input), or restart (what was read is dropped and a new token begins).
// The state outlives the call: when text comes before a tag, the text is
// returned first and the next call starts inside the tag.
//
// The buffer is the lexer's text; every construct stores its characters
// there and cuts them back when they do not become part of a node. Where two
// characters are given back to the input, the input column is moved back by
// hand, because the stream only restores the column of its last read.
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "lexer/lexer.h"
#include "lexer/store_char.h"
#include "checks/checks.h"
#include "io/io.h"
#include "vocabulary/vocabulary.h"

#include <algorithm>

namespace ordane {

namespace {

enum StepKind : std::uint8_t { step_continue, step_done, step_restart };

struct Step {
  StepKind kind = step_continue;
  Node* token = nullptr;
};

constexpr Step keep_going{};
constexpr Step start_again{step_restart, nullptr};
Step finish(Node* token) { return {step_done, token}; }

// What one call works with; the mode is the caller's and may relax from
// mode_ignore_whitespace to mode_mixed_content once text has begun.
struct Reader {
  LexerDocument& doc;
  Lexer& lexer;
  TextBuffer& buffer;
  InputStream& input;
  LexMode mode;
};

// Characters that stop a run of ordinary text: white space, the start of
// markup and the start of a character reference.
constexpr std::array<bool, 128> make_text_stops() {
  std::array<bool, 128> table{};
  for (int c = 0; c < 128; ++c) table[static_cast<std::size_t>(c)] = is_white(c) || c == '<' || c == '&';
  return table;
}
constexpr std::array<bool, 128> text_stops = make_text_stops();
// A comment's text runs to the next hyphen; in preformatted content a
// no-break space is read as a space there too.
constexpr RunStops comment_run_stops = RunStops::where([](int c) { return c == '-'; }, RunStops::outside_ascii);
constexpr RunStops preformatted_comment_run_stops =
    RunStops::where([](int c) { return c == '-'; }, RunStops::outside_ascii_but_no_break_space);
constexpr RunStops name_run_stops = RunStops::where([](int c) { return !is_name_char(c); });
// A name already in lower case: read in place, it needs no copy.
constexpr RunStops lower_name_run_stops = RunStops::where([](int c) { return !is_name_char(c) || is_upper(c); });
constexpr bool stops_text(int c) { return text_stops[static_cast<std::size_t>(c & 0x7F)]; }
constexpr RunStops text_run_stops = RunStops::where(stops_text, RunStops::outside_ascii);
// In preformatted text a no-break space is read as a space, so it stops a run.
constexpr RunStops preformatted_run_stops = RunStops::where(stops_text, RunStops::outside_ascii_but_no_break_space);

}  // namespace

// ---- Helpers ---------------------------------------------------------------

static std::uint32_t buffer_size(const TextBuffer& buffer) { return text_length(buffer); }

static void cut_buffer(TextBuffer& buffer, std::size_t size) {
  if (size < buffer.text.size()) buffer.text.resize(size);
}

static void move_token_to_input(Reader& r) {
  r.buffer.token_line = r.input.line();
  r.buffer.token_column = r.input.column();
}

static void begin_token(Reader& r) {
  move_token_to_input(r);
  r.lexer.last_was_white = false;
  r.buffer.token_start = r.buffer.token_end = buffer_size(r.buffer);
}

static std::string_view stored_since(const TextBuffer& buffer, std::size_t start) {
  return std::string_view(buffer.text).substr(start);
}

// Text read before a construct is returned on its own; the construct, whose
// state is already set, is read by the next call. Without such text the
// construct's own characters start here.
static Step text_before_markup(Reader& r) {
  TextBuffer& buffer = r.buffer;
  if (buffer_size(buffer) > buffer.token_start) {
    buffer.token_end = buffer_size(buffer);
    return finish(new_text_node(r.doc));
  }
  buffer.token_start = buffer.token_end = buffer_size(buffer);
  return keep_going;
}

// Markup a construct ends: the state goes back to content.
static Step finish_markup(Reader& r, Node* node) {
  r.lexer.state = lex_content;
  r.lexer.last_was_white = false;
  return finish(node);
}

static Node* markup_node(Reader& r, NodeType type) {
  r.buffer.token_end = buffer_size(r.buffer);
  return new_markup_node(r.doc, type);
}

// The next character of a construct in its own right (a comment, an
// instruction, a section): in preformatted content a no-break space is read
// as a plain space there too, as it is in the text around it.
static int next_markup_char(Reader& r) {
  const int c = r.input.next_char();
  return c == 0xA0 && r.mode == mode_preformatted ? ' ' : c;
}

// ---- Markup the input ends inside ------------------------------------------
//
// An end tag, an unknown declaration, a document type or an XML declaration
// that the input ends inside would take everything after its start with it.
// While such markup is read the input keeps what it delivers, and at the end
// of the input the markup gives that back. When a greater-than sign is
// among it and the markup may end there (a document type or an XML
// declaration with a quote left open), the markup is taken to end at the
// first one and what follows is read again as it stands. Otherwise nothing
// after the markup's opening can be markup (all markup ends in a
// greater-than sign): an end tag ends at its name, and a declaration is no
// declaration at all; what follows, and the declaration itself, is read
// again as text. Text that is read again once is read as text if the input
// ends inside markup a second time, so nothing is read more than three
// times.

// The first greater-than sign of what was kept; npos when there is none.
static std::size_t first_greater_than(const std::vector<int>& kept) {
  const auto found = std::find(kept.begin(), kept.end(), '>');
  return found == kept.end() ? std::string_view::npos : static_cast<std::size_t>(found - kept.begin());
}

static bool holds_only_white(const std::vector<int>& kept, std::size_t from) {
  return std::all_of(kept.begin() + static_cast<std::ptrdiff_t>(std::min(from, kept.size())), kept.end(),
                     [](int c) { return is_white(c); });
}

// Gives back what the markup swallowed: from after its first greater-than
// sign when may_end_at_greater_than and there is one, else all of it, as
// text and after the opening the markup was kept without (which is then
// text too). false, and nothing given back, when that would be only white
// space, which the end of the input takes with it as before.
static bool give_back_swallowed(Reader& r, bool may_end_at_greater_than, std::string_view opening = {}) {
  InputStream& input = r.input;
  Lexer& lexer = r.lexer;
  const std::vector<int>& kept = input.kept();
  const std::size_t greater_than = may_end_at_greater_than ? first_greater_than(kept) : std::string_view::npos;
  const bool as_text = greater_than == std::string_view::npos;
  const std::size_t from = as_text ? 0 : greater_than + 1;
  if (holds_only_white(kept, from)) {
    input.stop_keeping();
    return false;
  }
  if (as_text || lexer.gave_back_swallowed) lexer.rest_is_text = true;
  lexer.gave_back_swallowed = true;
  input.give_back_kept(from, as_text ? opening : std::string_view());
  return true;
}

// Reported as the markup it is, named by the opening written.
static void report_unclosed_declaration(LexerDocument& doc, std::string_view opening, int line, int column) {
  // A named node lies in the pool, where its name resolves.
  Node& described = *new_node(doc);
  described.type = node_section;
  described.element = stored_name(doc.store, std::string(1, '\'').append(opening) += '\'');
  described.line = line;
  described.column = column;
  report_tag_warning(doc, nullptr, &described, msg_unclosed_at_end_of_file);
  delete_detached(&described);
}

// Skips an unknown declaration up to and including its greater-than sign;
// first is the character read after its opening, which starts at line and
// column.
static void skip_declaration(Reader& r, int first, std::string_view opening, int line, int column) {
  InputStream& input = r.input;
  input.push_back(first);
  input.start_keeping();
  int c = input.next_char();
  while (c >= 0 && c != '>') c = input.next_char();
  if (c >= 0) {
    input.stop_keeping();
    return;
  }
  if (give_back_swallowed(r, false, opening)) report_unclosed_declaration(r.doc, opening, line, column);
}

// ---- Content ---------------------------------------------------------------

// The end of the input in text: whatever text was read is the last token.
static Step end_of_content(Reader& r) {
  Lexer& lexer = r.lexer;
  TextBuffer& buffer = r.buffer;
  lexer.state = lex_content;
  if (buffer_size(buffer) <= buffer.token_start) return finish(nullptr);
  if (buffer.text.back() == ' ') buffer.text.pop_back();
  buffer.token_end = buffer_size(buffer);
  return finish(new_text_node(r.doc));
}

static void store_white(Reader& r, int c) {
  Lexer& lexer = r.lexer;
  TextBuffer& buffer = r.buffer;
  const bool keeps_white = r.mode == mode_preformatted || r.mode == mode_ignore_markup;
  if (r.mode == mode_ignore_whitespace && buffer_size(buffer) == buffer.token_start) {
    lexer.last_was_white = false;
    move_token_to_input(r);
    return;
  }
  if (lexer.last_was_white) {
    if (keeps_white) {
      store(buffer, c);
      return;
    }
    move_token_to_input(r);
    return;
  }
  lexer.last_was_white = true;
  store(buffer, keeps_white ? c : ' ');
}

static bool is_ordinary_text(int c, bool preformatted) {
  if (c < 0x80) return !text_stops[static_cast<std::size_t>(c)];
  return c != 0xA0 || !preformatted;
}

static Step lex_in_content(Reader& r) {
  Lexer& lexer = r.lexer;
  TextBuffer& buffer = r.buffer;
  InputStream& input = r.input;
  const bool preformatted = r.mode == mode_preformatted;
  const RunStops& run_stops = preformatted ? preformatted_run_stops : text_run_stops;
  // A single line end between two plain characters is stored as store_white
  // would store it.
  const bool keeps_white = preformatted || r.mode == mode_ignore_markup;
  const RunGaps gaps = keeps_white ? RunGaps::words_and_lines : RunGaps::words_and_lines_as_space;
  int c = input.next_char();
  if (c >= 0 && lexer.pending_space) {
    buffer.text.push_back(' ');
    lexer.last_was_white = true;
    lexer.pending_space = false;
  }
  for (;; c = input.next_char()) {
    if (c < 0) return end_of_content(r);
    if (is_ordinary_text(c, preformatted)) {
      // The bulk of a document: a run of plain characters goes straight
      // into the buffer.
      // A single space between two such characters is stored as it is in
      // every mode, so it joins the run too.
      do {
        store(buffer, c);
        input.append_run(run_stops, buffer.text, gaps);
        c = input.next_char();
      } while (c >= 0 && is_ordinary_text(c, preformatted));
      if (r.mode == mode_ignore_whitespace) r.mode = mode_mixed_content;
      lexer.last_was_white = false;
      if (c < 0) return end_of_content(r);
    }
    if (c == 0xA0) c = ' ';  // only reached in preformatted text
    if (is_white(c)) {
      store_white(r, c);
      // White space after this, while the text holds nothing but it is
      // dropped, or once a space stands for it, only moves the token's
      // place: what the block holds of it is skipped at once.
      const bool dropped = r.mode == mode_ignore_whitespace && buffer_size(buffer) == buffer.token_start;
      if ((dropped || (lexer.last_was_white && !keeps_white)) && input.skip_spaces_and_line_feeds() > 0)
        move_token_to_input(r);
      continue;
    }
    if (c == '<') {
      buffer.text.push_back('<');
      if (lexer.rest_is_text) {
        lexer.last_was_white = false;
        continue;
      }
      lexer.state = lex_tag_open;
      return keep_going;
    }
    // An ampersand.
    buffer.text.push_back('&');
    if (r.mode != mode_ignore_markup) parse_char_ref(r.doc, r.mode);
    if (r.mode == mode_ignore_whitespace) r.mode = mode_mixed_content;
    lexer.last_was_white = false;
  }
}

// ---- After a less-than sign --------------------------------------------------

// The less-than sign and what followed stay text.
static Step tag_open_is_text(Reader& r) {
  r.lexer.state = lex_content;
  r.lexer.last_was_white = false;
  return keep_going;
}

static void drop_less_than(TextBuffer& buffer) { buffer.text.pop_back(); }

static Step enter_markup(Reader& r, LexState state) {
  drop_less_than(r.buffer);
  r.lexer.state = state;
  return text_before_markup(r);
}

static Step open_end_tag(Reader& r) {
  Lexer& lexer = r.lexer;
  TextBuffer& buffer = r.buffer;
  InputStream& input = r.input;
  const int d = input.next_char();
  // A document ending in "</" keeps it as text.
  if (d < 0) {
    buffer.text.push_back('/');
    return end_of_content(r);
  }
  if (!is_letter(d)) {
    buffer.text.push_back('/');
    store(buffer, d);
    return tag_open_is_text(r);
  }
  drop_less_than(buffer);
  input.push_back(d);
  input.set_column(input.column() - 2);
  lexer.state = lex_end_tag;
  return text_before_markup(r);
}

// "<!" followed by d: a comment, a document type, a marked section, or
// something that is dropped up to its greater-than sign.
static Step open_declaration(Reader& r) {
  Lexer& lexer = r.lexer;
  TextBuffer& buffer = r.buffer;
  InputStream& input = r.input;
  const int line = input.line();
  const int column = input.column() - 2;
  const int d = input.next_char();
  if (d == '-') {
    const int e = input.next_char();
    if (e == '-') return enter_markup(r, lex_comment);
    report_tag_warning(r.doc, nullptr, nullptr, msg_adjacent_hyphens);
    skip_declaration(r, e, "<!-", line, column);
    drop_less_than(buffer);
    lexer.state = lex_content;
    return keep_going;
  }
  if (d == 'd' || d == 'D') {
    // Past the keyword and the white space after it; the first character
    // of the declaration proper is read again by the doctype state. The
    // input keeps the declaration from its keyword on.
    input.push_back(d);
    input.start_keeping();
    input.next_char();  // d again
    int c = input.next_char();
    while (c >= 0 && c != '>' && !is_white(c)) c = input.next_char();
    while (is_white(c)) c = input.next_char();
    input.push_back(c);
    return enter_markup(r, lex_doctype);
  }
  if (d == '[') return enter_markup(r, lex_section);
  skip_declaration(r, d, "<!", line, column);
  drop_less_than(buffer);
  lexer.state = lex_content;
  return keep_going;
}

static Step lex_in_tag_open(Reader& r) {
  TextBuffer& buffer = r.buffer;
  InputStream& input = r.input;
  const int c = next_markup_char(r);
  // A document ending in a lone less-than sign keeps it, and the text
  // before it, as text.
  if (c < 0) return end_of_content(r);
  if (c == '/') return open_end_tag(r);
  if (r.mode == mode_ignore_markup) {
    store(buffer, c);
    return tag_open_is_text(r);
  }
  switch (c) {
    case '!': return open_declaration(r);
    case '?': return enter_markup(r, lex_proc_ins);
    case '%': return enter_markup(r, lex_asp);
    case '#': return enter_markup(r, lex_jste);
    default: break;
  }
  if (is_letter(c)) {
    input.push_back(c);
    input.push_back('<');
    input.set_column(input.column() - 1);
    return enter_markup(r, lex_start_tag);
  }
  // An ampersand is read again as the start of a reference.
  if (c == '&')
    input.push_back(c);
  else
    store(buffer, c);
  return tag_open_is_text(r);
}

// ---- Tags ------------------------------------------------------------------

int parse_tag_name(LexerDocument& doc) {
  if (!doc.lexer || !doc.buffer || !doc.current_input) return -1;
  TextBuffer& buffer = *doc.buffer;
  InputStream& input = *doc.current_input;
  std::string& text = buffer.text;
  // XML input and the names inside svg and math keep their case.
  if (option_get_bool(doc, option_input_xml) || doc.lexer->foreign != namespace_html) {
    int c = input.next_char();
    for (; c >= 0 && is_xml_name_char(static_cast<std::uint32_t>(c)); c = input.next_char()) store(buffer, c);
    buffer.token_end = text_length(buffer);
    return c;
  }
  if (buffer.token_start < text.size())
    text[buffer.token_start] = static_cast<char>(to_lower(static_cast<unsigned char>(text[buffer.token_start])));
  // Name characters are all ASCII, so the bulk of a name is taken as a run
  // and lower-cased where it landed.
  const std::size_t run = text.size();
  input.append_run(name_run_stops, text);
  for (std::size_t i = run; i < text.size(); ++i)
    text[i] = static_cast<char>(to_lower(static_cast<unsigned char>(text[i])));
  int c = input.next_char();
  for (; is_name_char(c); c = input.next_char()) text.push_back(static_cast<char>(to_lower(c)));
  buffer.token_end = text_length(buffer);
  return c;
}

// The name parse_tag_name stored; valid until the buffer changes.
static std::string_view tag_name_read(const TextBuffer& buffer) {
  return std::string_view(buffer.text).substr(buffer.token_start, buffer.token_end - buffer.token_start);
}

// The character that ends a tag name read in place is still to be read.
constexpr int name_end_unread = -2;

// Reads the name of a tag whose first letter was read last. An HTML name
// written in lower case that lies whole in the input's block is a view of
// the block, valid until the next read, and nothing is stored: after is
// then name_end_unread. Any other name is stored by parse_tag_name and read
// from the buffer, and after is the character that ended it.
static std::string_view read_tag_name(Reader& r, int letter, int& after) {
  TextBuffer& buffer = r.buffer;
  buffer.token_start = buffer_size(buffer);
  if (r.lexer.foreign == namespace_html && !option_get_bool(r.doc, option_input_xml)) {
    const std::string_view name =
        r.input.take_run_after(letter, lower_name_run_stops, name_run_stops);
    if (!name.empty()) {
      buffer.token_end = buffer.token_start;
      after = name_end_unread;
      return name;
    }
  }
  store(buffer, letter);
  after = parse_tag_name(r.doc);
  return tag_name_read(buffer);
}

// ---- Tags inside svg and math ------------------------------------------------

static std::string lower_copy(std::string_view name) {
  std::string lower(name);
  lower_in_place(lower);
  return lower;
}

// A tag inside svg or math: named as SVG or MathML spell the name, else as
// written, and bound to the foreign row.
static void bind_foreign_tag(Node& tag, ForeignNamespace space) {
  const std::string_view spelling = foreign_element_spelling(space, tag.element);
  if (!spelling.empty()) set_element_name(tag, spelling);
  tag.tag = &foreign_element_tag(space, tag.element);
}

// A tag that ends foreign content, read as HTML after all.
static void bind_as_html(LexerDocument& doc, Node& tag) {
  set_element_name(tag, lower_copy(tag.element));
  bind_tag(doc, tag);
}

// An end tag inside svg or math is foreign, but for </br> and </p>, which
// are HTML's. An end tag read as HTML that names the innermost element of
// svg or math whose content is being read as HTML is bound to its row, so
// it ends that content.
static void bind_end_tag_in_foreign(LexerDocument& doc, Lexer& lexer, Node& tag) {
  if (lexer.foreign != namespace_html) {
    if (equals_nocase(tag.element, "br") || equals_nocase(tag.element, "p"))
      bind_as_html(doc, tag);
    else
      bind_foreign_tag(tag, lexer.foreign);
    return;
  }
  if (lexer.html_points.empty() || !equals_nocase(tag.element, lexer.html_points.back().name)) return;
  tag.tag = lexer.html_points.back().tag;
}

// The attributes of a start tag inside svg or math (or of svg and math)
// take the spelling SVG and MathML give them.
static void respell_foreign_attributes(Node& tag, ForeignNamespace space) {
  for (Attribute* attribute = tag.attributes; attribute; attribute = attribute->next) {
    if (attribute->name.empty()) continue;
    const std::string_view spelling = foreign_attribute_spelling(space, attribute->name);
    if (!spelling.empty()) set_attribute_name(*attribute, spelling);
  }
}

// The namespace of a start tag: the one being read, but mglyph and
// malignmark among the HTML of a MathML token element stay MathML.
static ForeignNamespace tag_space(const Lexer& lexer, std::string_view name) {
  if (lexer.foreign != namespace_html || lexer.html_points.empty()) return lexer.foreign;
  const Lexer::HtmlPoint& point = lexer.html_points.back();
  if (point.space == namespace_mathml && is_foreign_inline_text(namespace_mathml, point.name) &&
      is_mathml_among_html(name))
    return namespace_mathml;
  return namespace_html;
}

// A font with a color, face or size attribute ends foreign content.
static bool is_font_breakout(const Node& tag) {
  if (!equals_nocase(tag.element, "font")) return false;
  for (const Attribute* attribute = tag.attributes; attribute; attribute = attribute->next)
    if (equals_nocase(attribute->name, "color") || equals_nocase(attribute->name, "face") ||
        equals_nocase(attribute->name, "size"))
      return true;
  return false;
}

// The namespace an svg or math element read as HTML opens.
static ForeignNamespace root_space_of(const Node& tag) {
  if (!tag.tag || tag.tag->content != content_foreign) return namespace_html;
  return tag.tag->id == tag_math ? namespace_mathml : namespace_svg;
}

static void lower_attribute_names(Node& tag) {
  for (Attribute* attribute = tag.attributes; attribute; attribute = attribute->next)
    if (!attribute->name.empty()) set_attribute_name(*attribute, lower_copy(attribute->name));
}

static Step lex_in_end_tag(Reader& r) {
  TextBuffer& buffer = r.buffer;
  InputStream& input = r.input;
  const int letter = input.next_char();
  if (letter < 0) return finish(nullptr);
  input.set_column(input.column() + 2);
  int c;
  Node* tag = new_tag_node(r.doc, node_end_tag, read_tag_name(r, letter, c));
  if (c == name_end_unread) c = input.next_char();
  bind_end_tag_in_foreign(r.doc, r.lexer, *tag);
  cut_buffer(buffer, buffer.token_start);
  buffer.token_end = buffer.token_start;
  if (c == '>') return finish_markup(r, tag);
  // Attributes on an end tag mean nothing; they go without a word. An end
  // tag the input ends inside ends at its name.
  input.push_back(c);
  input.start_keeping();
  do {
    c = input.next_char();
  } while (c >= 0 && c != '>');
  if (c >= 0) {
    input.stop_keeping();
    return finish_markup(r, tag);
  }
  if (!give_back_swallowed(r, false)) {
    free_node(r.doc, tag);
    return finish(nullptr);
  }
  report_attribute_error(r.doc, *tag, nullptr, msg_missing_tag_end);
  return finish_markup(r, tag);
}

static bool is_nonempty_start_tag(const Node& node) {
  return node.type == node_start_tag && (!node.tag || !(node.tag->model & model_empty));
}

static bool is_tag(const Node& node, TagId id) { return node.tag && node.tag->id == id; }

// A line break right after a start tag belongs to the markup, not to the
// content.
static void skip_newline_after_tag(Reader& r, Node& tag) {
  if ((r.mode != mode_preformatted && is_nonempty_start_tag(tag)) || is_tag(tag, tag_br) || is_tag(tag, tag_hr)) {
    const int c = r.input.next_char();
    if (c != '\n' && c != '\f') r.input.push_back(c);
    // In preformatted text that line break is content: the br remembers
    // it, so the printer writes it back.
    if (c == '\n' && r.mode == mode_preformatted && is_tag(tag, tag_br)) tag.linebreak = true;
    r.lexer.last_was_white = true;
    return;
  }
  r.lexer.last_was_white = false;
}

static void note_layout_tag(LexerDocument& doc, const Node& tag) {
  if (is_tag(tag, tag_layer)) doc.layout_flags |= layout_layer;
  if (is_tag(tag, tag_spacer)) doc.layout_flags |= layout_spacer;
  if (is_tag(tag, tag_nobr)) doc.layout_flags |= layout_nobr;
}

static void note_proprietary_tag(LexerDocument& doc, const Node& tag) {
  if (option_get_bool(doc, option_clean) && (is_tag(tag, tag_nobr) || is_tag(tag, tag_wbr))) return;
  report_tag_warning(doc, nullptr, &tag, msg_not_approved);
  note_layout_tag(doc, tag);
}

// ---- Start tags read with the HTML5 vocabulary ----------------------------------

// The rel keywords that let a link stand in the body.
static bool is_body_ok_rel(std::string_view rel) {
  static constexpr std::string_view body_ok[] = {"dns-prefetch", "modulepreload", "pingback", "preconnect",
                                                 "prefetch",     "preload",       "stylesheet"};
  bool any = false;
  for (std::size_t at = 0; at < rel.size();) {
    if (is_white(static_cast<unsigned char>(rel[at]))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < rel.size() && !is_white(static_cast<unsigned char>(rel[end]))) ++end;
    const std::string_view word = rel.substr(at, end - at);
    if (std::none_of(std::begin(body_ok), std::end(body_ok), [&](std::string_view ok) { return equals_nocase(word, ok); }))
      return false;
    any = true;
    at = end;
  }
  return any;
}

// A link whose every rel keyword is body-ok, or a link or meta with
// itemprop, may stand in the body as well as in the head.
static bool may_stand_in_body(const Node& tag) {
  if (!is_tag(tag, tag_link) && !is_tag(tag, tag_meta)) return false;
  if (find_attribute_by_name(tag, "itemprop")) return true;
  const Attribute* rel = find_attribute_by_name(tag, "rel");
  return is_tag(tag, tag_link) && rel && rel->value() && is_body_ok_rel(*rel->value());
}

// HTML5 reads an image start tag as img.
static void rename_image(LexerDocument& doc, Node& tag) {
  Node* img = new_inferred_node(doc, tag_img);
  report_tag_warning(doc, &tag, img, msg_replacing_obsolete);
  tag.tag = img->tag;
  tag.element = img->element;
  free_node(doc, img);
}

// What HTML5 made obsolete is reported; the vendor markup it never had gets
// the old report; what it has is fine, whatever HTML 4 said of it (embed,
// wbr). The obsolete elements that the parser replaces (dir, listing,
// plaintext, xmp) are reported when they are replaced.
static void note_html5_start_tag(LexerDocument& doc, Node& tag) {
  if (is_tag(tag, tag_image)) {
    rename_image(doc, tag);
    return;
  }
  if (may_stand_in_body(tag)) tag.tag = html5_flow_form_of(*tag.tag);
  const Html5ElementRule& rule = html5_element_rule(tag.tag->id);
  switch (rule.status) {
    case html5_conforming: return;
    case html5_not_in_html5: note_proprietary_tag(doc, tag); return;
    case html5_obsolete: break;
  }
  note_layout_tag(doc, tag);
  if (is_tag(tag, tag_dir) || is_tag(tag, tag_listing) || is_tag(tag, tag_plaintext) || is_tag(tag, tag_xmp)) return;
  if (rule.use_instead.empty())
    report_tag_warning(doc, nullptr, &tag, msg_obsolete_element);
  else
    report_node_and_name(doc, msg_obsolete_element_use_instead, tag, rule.use_instead);
}

// The values of the attributes and the server-side code written among them
// keep their text in the buffer; the tag is cut back no further than the
// end of the last of it.
static std::uint32_t attribute_text_end(const Node& tag) {
  std::uint32_t end = 0;
  for (const Attribute* attribute = tag.attributes; attribute; attribute = attribute->next) {
    if (const Node* code = attribute->code()) end = std::max(end, code->end);
    if (attribute->has_value) end = std::max(end, attribute->value_start + attribute->value_length);
  }
  return end;
}

static Step lex_in_start_tag(Reader& r) {
  LexerDocument& doc = r.doc;
  Lexer& lexer = r.lexer;
  TextBuffer& buffer = r.buffer;
  InputStream& input = r.input;
  const int less_than = input.next_char();
  const int letter = less_than < 0 ? -1 : input.next_char();
  if (letter < 0) return finish(nullptr);
  int c;
  std::string_view name = read_tag_name(r, letter, c);
  // Inside svg or math a breakout tag ends the foreign content: from its
  // name on it is read as HTML. (A name read in place is read as HTML
  // already.)
  if (lexer.foreign != namespace_html && is_foreign_breakout(name)) {
    lexer.foreign = namespace_html;
    for (std::size_t i = buffer.token_start; i < buffer.token_end; ++i)
      buffer.text[i] = static_cast<char>(to_lower(static_cast<unsigned char>(buffer.text[i])));
  }
  const ForeignNamespace space = tag_space(lexer, name);
  Node* tag = new_tag_node(doc, node_start_tag, name);
  if (c == name_end_unread) c = input.next_char();
  if (space != namespace_html) bind_foreign_tag(*tag, space);
  // The node holds its name now; the text of the attributes goes where the
  // name was read.
  cut_buffer(buffer, buffer.token_start);
  lexer.token = tag;  // attribute messages name the tag being read
  if (c != '>') {
    // The character that ended the name is used up, whatever it is (a
    // stray quote or equals sign goes silently), except a slash, which may
    // be the start of an empty-element ending.
    if (c == '/') input.push_back(c);
    // The attributes of svg and math are SVG's and MathML's already.
    const ForeignNamespace attribute_space = space != namespace_html ? space : root_space_of(*tag);
    const ForeignNamespace reading = lexer.foreign;
    lexer.foreign = attribute_space;
    bool is_empty = false;
    tag->attributes = parse_attributes(doc, is_empty);
    lexer.foreign = reading;
    if (is_empty) tag->type = node_start_end_tag;
    if (space == namespace_html && attribute_space != namespace_html) respell_foreign_attributes(*tag, attribute_space);
  }
  const std::uint32_t keep = std::max(buffer.token_start, attribute_text_end(*tag));
  cut_buffer(buffer, keep);
  buffer.token_start = buffer.token_end = std::min(buffer.token_start, keep);
  skip_newline_after_tag(r, *tag);
  lexer.state = lex_content;
  if (space != namespace_html) {
    if (!is_font_breakout(*tag)) {
      respell_foreign_attributes(*tag, space);
      dedupe_attributes(doc, *tag);
      return finish(tag);
    }
    lexer.foreign = namespace_html;
    lower_attribute_names(*tag);
    bind_as_html(doc, *tag);
  }
  if (!tag->tag) {
    report_tag_error(doc, nullptr, tag, msg_not_recognized);
    dedupe_attributes(doc, *tag);
    return finish(tag);
  }
  if (!option_get_bool(doc, option_input_xml)) {
    constrain_versions(doc, tag->tag->versions);
    if (html5_vocabulary(doc))
      note_html5_start_tag(doc, *tag);
    else if (tag->tag->versions & version_proprietary)
      note_proprietary_tag(doc, *tag);
  }
  dedupe_attributes(doc, *tag);
  return finish(tag);
}

// ---- Comments ----------------------------------------------------------------

static Step comment_at_end(Reader& r) {
  report_tag_warning(r.doc, nullptr, nullptr, msg_adjacent_hyphens);
  Node* comment = markup_node(r, node_comment);
  return finish_markup(r, comment);
}

// Two hyphens inside a comment are a fault; they are counted, reported once
// at the first, and defused with equals signs.
static Step lex_in_comment(Reader& r) {
  TextBuffer& buffer = r.buffer;
  InputStream& input = r.input;
  std::string& text = buffer.text;
  const bool fix_bad_comments = option_get_bool(r.doc, option_fix_bad_comments);
  const RunStops& run_stops = r.mode == mode_preformatted ? preformatted_comment_run_stops : comment_run_stops;
  int bad_pairs = 0;
  for (;;) {
    int c = next_markup_char(r);
    if (c < 0) return comment_at_end(r);
    store(buffer, c);
    if (c != '-') {
      input.append_run(run_stops, text, RunGaps::lines);
      continue;
    }
    c = input.next_char();
    if (c < 0) return comment_at_end(r);
    store(buffer, c);
    if (c != '-') continue;
    for (;;) {
      const int after = input.next_char();
      if (after < 0) return comment_at_end(r);
      if (after == '>') {
        if (bad_pairs) report_tag_warning(r.doc, nullptr, nullptr, msg_adjacent_hyphens);
        text.resize(text.size() - 2);
        Node* comment = markup_node(r, node_comment);
        const int next = input.next_char();
        if (next == '\n')
          comment->linebreak = true;
        else
          input.push_back(next);
        return finish_markup(r, comment);
      }
      if (bad_pairs++ == 0) {
        buffer.token_line = input.line();
        buffer.token_column = input.column() - 3;
      }
      if (fix_bad_comments) text[text.size() - 2] = '=';
      if (after == '-') {
        text.push_back('-');
        continue;
      }
      text[text.size() - 1] = '=';
      store(buffer, after);
      break;
    }
  }
}

// ---- Document type -------------------------------------------------------------

namespace {
enum DoctypePart : std::uint8_t { doctype_name, doctype_between, doctype_keyword, doctype_literal, doctype_subset };
}

static Node* discard_doctype(LexerDocument& doc, Node* node) {
  report_tag_warning(doc, nullptr, nullptr, msg_malformed_doctype);
  free_node(doc, node);
  return nullptr;
}

static void append_subset(LexerDocument& doc, Node& doctype, std::uint32_t start, std::uint32_t end) {
  Node* subset = new_node(doc);
  subset->start = start;
  subset->end = end;
  append_child(doctype, subset);
}

static Node* end_doctype(LexerDocument& doc, Node* node) {
  TextBuffer& buffer = *doc.buffer;
  buffer.text.pop_back();  // the greater-than sign
  node->end = text_length(buffer);
  if (Attribute* system = find_attribute_by_name(*node, "SYSTEM")) check_uri(doc, *node, *system);
  if (node->element.empty() || !is_xml_name(node->element)) return discard_doctype(doc, node);
  return node;
}

Node* parse_doctype(LexerDocument& doc, bool* cut_off) {
  if (!doc.lexer || !doc.buffer || !doc.current_input) return nullptr;
  TextBuffer& buffer = *doc.buffer;
  InputStream& input = *doc.current_input;
  std::string& text = buffer.text;
  Node* node = new_node(doc);
  node->type = node_doctype;
  node->start = buffer.token_start;
  node->end = buffer.token_end;
  DoctypePart part = doctype_name;
  std::size_t start = text.size();
  int delimiter = 0;
  bool public_next = true;
  bool was_white = false;
  for (int c = input.next_char(); c >= 0; c = input.next_char()) {
    if (part != doctype_subset) {
      if (c == '\n') c = ' ';
      const bool white = is_white(c);
      if (white && was_white) continue;  // a run of white space is stored once
      was_white = white;
    }
    store(buffer, c);
    const std::string_view item = std::string_view(text).substr(start, text.size() - start - 1);
    switch (part) {
      case doctype_name:
        if (!is_white(c) && c != '>' && c != '[') break;
        set_element_name(*node, item);
        if (c != '>' && c != '[') {
          part = doctype_between;
          break;
        }
        text.pop_back();
        input.push_back(c);
        part = doctype_between;
        break;
      case doctype_between:
        if (c == 'P' || c == 'p' || c == 'S' || c == 's') {
          start = text.size() - 1;
          part = doctype_keyword;
        } else if (c == '"' || c == '\'') {
          start = text.size();
          delimiter = c;
          part = doctype_literal;
        } else if (c == '[') {
          start = text.size();
          part = doctype_subset;
        } else if (c == '>') {
          return end_doctype(doc, node);
        }
        break;
      case doctype_keyword:
        if (!is_white(c) && c != '>') break;
        public_next = !equals_nocase(item, "SYSTEM");
        if (c == '>') {
          text.pop_back();
          input.push_back(c);
        }
        part = doctype_between;
        break;
      case doctype_literal:
        if (c != delimiter) break;
        // The literal's text stays where it was read, inside the
        // declaration's own; the attribute's value is that text.
        append_attribute(*node, make_attribute_over(doc, public_next ? "PUBLIC" : "SYSTEM", static_cast<std::uint32_t>(start),
                                                    static_cast<std::uint32_t>(start + item.size()), delimiter));
        public_next = false;
        part = doctype_between;
        break;
      case doctype_subset:
        if (c != ']') break;
        append_subset(doc, *node, static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(text.size() - 1));
        part = doctype_between;
        break;
    }
  }
  // The end of the input inside the declaration: the caller decides what
  // becomes of it, and says so.
  free_node(doc, node);
  if (cut_off) *cut_off = true;
  return nullptr;
}

// A malformed declaration is dropped. Before the html element the call
// then returns nothing, which ends the prologue as the end of the input
// would, and the html element that is inferred goes on reading after it.
// Inside the document (and in XML input) reading goes on at once, so the
// rest of the document is not taken for the end of the input.
static bool is_in_prologue(LexerDocument& doc) {
  return !option_get_bool(doc, option_input_xml) && !find_html(doc);
}

// A declaration the input ends inside is malformed. When a greater-than
// sign stood in it, it is dropped and the text after that sign is read
// again; without one it is no declaration, and all of it is read again as
// text.
static void give_back_from_doctype(Reader& r, bool cut_off) {
  if (!cut_off) {
    r.input.stop_keeping();
    return;
  }
  const bool may_end = first_greater_than(r.input.kept()) != std::string_view::npos;
  if (may_end) report_tag_warning(r.doc, nullptr, nullptr, msg_malformed_doctype);
  if (!give_back_swallowed(r, true, "<!")) return;
  Node described;
  described.type = node_doctype;
  described.line = r.buffer.token_line;
  described.column = r.buffer.token_column;
  report_tag_warning(r.doc, nullptr, &described, msg_unclosed_at_end_of_file);
}

static Step lex_in_doctype(Reader& r) {
  Lexer& lexer = r.lexer;
  TextBuffer& buffer = r.buffer;
  // Giving back the end of the input does nothing.
  r.input.push_back(r.input.next_char());
  bool cut_off = false;
  Node* doctype = parse_doctype(r.doc, &cut_off);
  buffer.token_end = buffer_size(buffer);
  lexer.state = lex_content;
  lexer.last_was_white = false;
  if (!doctype) give_back_from_doctype(r, cut_off);
  if (!doctype) return is_in_prologue(r.doc) ? finish(nullptr) : start_again;
  r.input.stop_keeping();
  if (r.doc.versions.doctype_version == 0 && !option_get_bool(r.doc, option_input_xml))
    r.doc.versions.doctype_version = apply_doctype_public(r.doc, *doctype);
  return finish(doctype);
}

// ---- Processing instructions and the XML declaration ---------------------------

// At the end of the input an instruction ends where it is, unclosed.
static Step end_proc_ins(Reader& r, bool at_end_of_input = false) {
  TextBuffer& buffer = r.buffer;
  std::string& text = buffer.text;
  if (!at_end_of_input) text.pop_back();  // the greater-than sign
  const bool closed = !at_end_of_input && text.size() > buffer.token_start && text.back() == '?';
  if (closed) text.pop_back();
  std::size_t target_end = buffer.token_start;
  while (target_end < text.size() && !is_white(static_cast<unsigned char>(text[target_end]))) ++target_end;
  const std::string target = text.substr(buffer.token_start, target_end - buffer.token_start);
  buffer.token_start = static_cast<std::uint32_t>(target_end);
  Node* node = markup_node(r, node_proc_ins);
  set_element_name(*node, target);
  node->closed = closed;
  // The instruction is not complete when the input ends, so the message
  // names no element; it stands at the instruction's position all the same.
  if (at_end_of_input) report_tag_warning(r.doc, nullptr, nullptr, msg_unexpected_end_of_file);
  return finish_markup(r, node);
}

static Step lex_in_proc_ins(Reader& r) {
  Lexer& lexer = r.lexer;
  TextBuffer& buffer = r.buffer;
  InputStream& input = r.input;
  const bool xml_style = option_get_bool(r.doc, option_assume_xml_procins) || r.doc.versions.xhtml_input;
  for (;;) {
    int c = next_markup_char(r);
    if (c < 0) return end_proc_ins(r, true);
    store(buffer, c);
    const std::string_view stored = stored_since(buffer, buffer.token_start);
    if (stored == "php") {
      lexer.state = lex_php;
      return keep_going;
    }
    if (stored.size() == 4 && stored.starts_with("xml") && is_white(c)) {
      lexer.state = lex_xml_decl;
      return keep_going;
    }
    if (xml_style) {
      if (c != '?') continue;
      // Only "?>" ends it; a run of question marks may come first.
      do {
        c = input.next_char();
        if (c < 0) return end_proc_ins(r, true);
        store(buffer, c);
      } while (c == '?');
    }
    if (c == '>') return end_proc_ins(r);
  }
}

// Frees the attributes of the list from the index-th on.
static void drop_attributes_from(LexerDocument& doc, Node& node, std::size_t index) {
  AttributeSlot link = &node.attributes;
  for (std::size_t i = 0; *link && i < index; ++i) link = &(*link)->next;
  Attribute* rest = *link;
  *link = nullptr;
  while (rest) {
    Attribute* next = rest->next;
    rest->next = nullptr;
    free_attribute(doc, rest);
    rest = next;
  }
}

// A declaration the input ends inside, because a quote was left open, ends
// at its first greater-than sign: the attributes read before that sign
// stay and the text after it is read again. attribute_starts holds where
// in what the input kept each attribute began.
static bool give_back_from_xml_decl(Reader& r, Node& decl, const std::vector<std::size_t>& attribute_starts) {
  InputStream& input = r.input;
  const std::size_t greater_than = first_greater_than(input.kept());
  if (!input.at_end() || greater_than == std::string_view::npos) return false;
  std::size_t keep = 0;
  while (keep + 1 < attribute_starts.size() && attribute_starts[keep + 1] <= greater_than) ++keep;
  if (attribute_starts.empty() || attribute_starts[0] > greater_than) keep = 0;
  if (!give_back_swallowed(r, true)) return false;
  drop_attributes_from(r.doc, decl, keep);
  report_tag_warning(r.doc, nullptr, &decl, msg_unclosed_at_end_of_file);
  return true;
}

static Step lex_in_xml_decl(Reader& r) {
  LexerDocument& doc = r.doc;
  Lexer& lexer = r.lexer;
  TextBuffer& buffer = r.buffer;
  InputStream& input = r.input;
  Node* decl = markup_node(r, node_xml_decl);
  lexer.token = decl;  // attribute messages name the declaration
  std::vector<std::size_t> attribute_starts;
  bool closed = false;
  bool cut_off = false;
  input.start_keeping();
  for (;;) {
    int c = next_markup_char(r);
    if (c < 0) {
      cut_off = true;
      break;
    }
    if (is_white(c)) continue;
    if (c != '?') {
      input.push_back(c);
      attribute_starts.push_back(input.kept().size());
      Node* asp = nullptr;
      Node* php = nullptr;
      bool is_empty = false;
      Attribute* attribute = parse_attribute_name(doc, asp, is_empty, php);
      free_node(doc, asp);
      free_node(doc, php);
      if (!attribute) {
        attribute_starts.pop_back();
        closed = !input.kept().empty() && input.kept().back() == '>';
        break;
      }
      int delimiter = '"';
      const std::optional<StoredValue> value = parse_attribute_value(doc, attribute->name, true, is_empty, delimiter);
      give_attribute_value(*attribute, value, delimiter);
      append_attribute(*decl, attribute);
    }
    c = input.next_char();
    if (c == '>') {
      closed = true;
      break;
    }
    if (c < 0) {
      cut_off = true;
      break;
    }
    input.push_back(c);
  }
  // Cut off by the end of the input: what was read stands, reported.
  if (!closed && !give_back_from_xml_decl(r, *decl, attribute_starts) && cut_off)
    report_tag_warning(doc, decl, nullptr, msg_unexpected_end_of_file);
  input.stop_keeping();
  decl->start = decl->end = buffer_size(buffer);
  return finish_markup(r, decl);
}

// ---- Sections and server-side blocks ---------------------------------------------

// A construct the input ends inside keeps what it holds, reported, rather
// than taking the rest of the document with it unseen.
static Step unfinished_markup(Reader& r, NodeType type) {
  Node* node = markup_node(r, type);
  report_tag_warning(r.doc, node, nullptr, msg_unexpected_end_of_file);
  return finish_markup(r, node);
}

static Step lex_in_section(Reader& r) {
  Lexer& lexer = r.lexer;
  TextBuffer& buffer = r.buffer;
  InputStream& input = r.input;
  for (;;) {
    const int c = next_markup_char(r);
    if (c < 0) return unfinished_markup(r, node_section);
    store(buffer, c);
    if (c == '[' && stored_since(buffer, buffer.token_start) == "CDATA[") {
      cut_buffer(buffer, buffer.token_start);
      lexer.state = lex_cdata;
      return keep_going;
    }
    if (c != ']') continue;
    const int after = input.next_char();
    if (after == '>') {
      buffer.text.pop_back();  // the closing bracket
      return finish_markup(r, markup_node(r, node_section));
    }
    input.push_back(after);
  }
}

// Reads up to a terminator of which the greater-than sign is the last
// character; the terminator is dropped.
static Step read_until_terminator(Reader& r, std::string_view terminator, NodeType type) {
  TextBuffer& buffer = r.buffer;
  for (;;) {
    const int c = next_markup_char(r);
    if (c < 0) return unfinished_markup(r, type);
    store(buffer, c);
    if (c != '>') continue;
    const std::string_view stored = stored_since(buffer, buffer.token_start);
    if (!stored.ends_with(terminator)) continue;
    cut_buffer(buffer, buffer.text.size() - terminator.size());
    return finish_markup(r, markup_node(r, type));
  }
}

// ---- read_token ------------------------------------------------------------------

static Step run_state(Reader& r) {
  switch (r.lexer.state) {
    case lex_content: return lex_in_content(r);
    case lex_tag_open: return lex_in_tag_open(r);
    case lex_end_tag: return lex_in_end_tag(r);
    case lex_start_tag: return lex_in_start_tag(r);
    case lex_comment: return lex_in_comment(r);
    case lex_doctype: return lex_in_doctype(r);
    case lex_proc_ins: return lex_in_proc_ins(r);
    case lex_cdata: return read_until_terminator(r, "]]>", node_cdata);
    case lex_section: return lex_in_section(r);
    case lex_asp: return read_until_terminator(r, "%>", node_asp);
    case lex_jste: return read_until_terminator(r, "#>", node_jste);
    case lex_php: return read_until_terminator(r, "?>", node_php);
    case lex_xml_decl: return lex_in_xml_decl(r);
  }
  return finish(nullptr);
}

Node* read_token(LexerDocument& doc, LexMode mode) {
  if (!doc.lexer || !doc.buffer || !doc.current_input) return nullptr;
  Lexer& lexer = *doc.lexer;
  if (lexer.pushed) {
    lexer.pushed = false;
    return lexer.token;
  }
  if (mode == mode_cdata) {
    if (lexer.cdata_parent) return lexer.token = read_cdata_content(doc, *lexer.cdata_parent);
    mode = mode_ignore_markup;
  }
  Reader r{doc, lexer, *doc.buffer, *doc.current_input, mode};
  begin_token(r);
  for (;;) {
    const Step step = run_state(r);
    if (step.kind == step_continue) continue;
    if (step.kind == step_restart) {
      begin_token(r);
      continue;
    }
    lexer.token = step.token;
    return step.token;
  }
}

void unget_token(LexerDocument& doc) {
  if (doc.lexer) doc.lexer->pushed = true;
}

// ---- Release ---------------------------------------------------------------------

// The token pushed back and not taken again, when it is in no tree.
static Node* take_pushed_token(Lexer& lexer) {
  Node* pushed = lexer.pushed && is_detached(lexer.token) ? lexer.token : nullptr;
  lexer.pushed = false;
  lexer.token = nullptr;
  return pushed;
}

Lexer::~Lexer() {
  if (Node* pushed_token = take_pushed_token(*this)) delete_detached(pushed_token);
}

void free_lexer(LexerDocument& doc) {
  if (!doc.lexer) return;
  free_node(doc, take_pushed_token(*doc.lexer));
  doc.lexer.reset();
}

}  // namespace ordane
