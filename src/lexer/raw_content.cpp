// The raw content of script, style and the other elements whose content is
// not markup: everything up to the container's own end tag is one text
// token.
//
// Tags inside are only looked at to find that end tag: a start tag of the
// container's own name counts one level of nesting, and any other end tag
// is reported (in scripts it is escaped with a backslash, as "<\/b>", so a
// browser does not take it for the end of the script).
//
// Scripts that write scripts ("document.write('<script src=x></scr' +
// 'ipt>')") open a level they never close, and the count then passes over
// the real end tag and runs on to the end of the input. So from the first
// start tag that opens a level the input keeps what it delivers; should the
// input end before the content does, the content ends at the first end tag
// of its name (written without a backslash) that the count passed over, and
// everything from there is read again. The reports of end tags met after
// that one wait until the content ends, since they may belong to markup
// that is read again.
//
// Raw content of the same name that starts in the text read again would
// mostly run to the end of the input the same way, and reading to the end
// for each would make a page of such scripts quadratic. So the tags seen on
// the way to the end are kept (a RawForecast), and raw content starting in
// that text asks them whether its count would reach the end: if so it ends
// at its first end tag at once, which is where it would have ended after
// reading to the end.
#include "diagnostics/diagnostics.h"
#include "lexer/lexer.h"
#include "lexer/store_char.h"
#include "io/io.h"
#include "vocabulary/vocabulary.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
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
  // The first matching end tag that nesting passed over: where it starts
  // in what the input kept and in the buffer.
  std::optional<std::size_t> passed_kept{};
  std::size_t passed_buffer = 0;
  std::vector<std::pair<int, int>> waiting_reports{};  // line and column of each
  // The tags of the container's name met while the input kept: where each
  // less-than sign lies in what was kept, and +1 (start) or -1 (end).
  std::vector<std::pair<std::size_t, int>> nesting_tags{};
  bool ends_at_first_end_tag = false;  // a forecast says the count would reach the end
  bool keeping = false;                // the input keeps what it delivers
};

}  // namespace

// Raw text runs to the next less-than sign, over line ends and characters
// outside ASCII alike.
constexpr RunStops raw_text_run_stops = RunStops::where([](int c) { return c == '<'; }, RunStops::outside_ascii);

static bool is_script_element(const Node& node) { return node.tag && node.tag->id == tag_script; }

static bool value_mentions_javascript(const Attribute* attribute) {
  return attribute && attribute->value() && find_nocase(*attribute->value(), "javascript") != std::string_view::npos;
}

// A container whose content a browser runs as JavaScript.
static bool is_javascript_container(const Node& node) {
  // HTML5 reads xmp as raw text too; it holds text to show, not a script.
  if (node.tag && node.tag->id == tag_xmp) return false;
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

static void report_end_tag_in_content(RawScan& scan, int line, int column) {
  // The message points into the tag; the content keeps its own position.
  TextBuffer& buffer = scan.buffer;
  const int token_line = buffer.token_line;
  const int token_column = buffer.token_column;
  buffer.token_line = line;
  buffer.token_column = column;
  report_tag_warning(scan.doc, nullptr, nullptr, msg_end_tag_start_in_cdata);
  buffer.token_line = token_line;
  buffer.token_column = token_column;
}

static std::size_t name_letters(const RawScan& scan) {
  const std::string_view name = std::string_view(scan.buffer.text).substr(scan.name_start);
  std::size_t letters = 0;
  while (letters < name.size() && is_letter(static_cast<unsigned char>(name[letters]))) ++letters;
  return letters;
}

// Where in what the input kept the less-than sign of the tag being
// finished lies: before it come the backslash of an escaped end tag, the
// slash of an end tag, the letters of the name and the character after.
static std::size_t kept_tag_start(const RawScan& scan, bool end_tag) {
  const std::size_t length = 1 + (end_tag ? 1 : 0) + (scan.escaped && end_tag ? 1 : 0) + name_letters(scan) + 1;
  const std::size_t kept = scan.input.kept().size();
  return kept >= length ? kept - length : 0;
}

static void note_nesting_tag(RawScan& scan, bool end_tag) {
  if (scan.keeping) scan.nesting_tags.emplace_back(kept_tag_start(scan, end_tag), end_tag ? -1 : 1);
}

// true when the content ends here.
static bool finish_end_tag(RawScan& scan, int c) {
  TextBuffer& buffer = scan.buffer;
  const bool matches = names_container(scan);
  if (scan.all_white && !matches) {
    give_back_end_tag(scan, c, true);
    return true;
  }
  if (matches && (scan.nesting == 0 || (scan.ends_at_first_end_tag && !scan.escaped))) {
    give_back_end_tag(scan, c, false);
    buffer.text.resize(end_tag_begin(scan));
    return true;
  }
  if (matches) {
    note_nesting_tag(scan, true);
    --scan.nesting;
    if (!scan.passed_kept && !scan.escaped) {
      scan.passed_kept = kept_tag_start(scan, true);
      scan.passed_buffer = end_tag_begin(scan);
    }
  }
  if (!scan.escaped) {
    const int line = scan.input.line();
    const int column = scan.input.column() - 3;
    if (scan.passed_kept)
      scan.waiting_reports.emplace_back(line, column);
    else
      report_end_tag_in_content(scan, line, column);
    if (is_javascript_container(scan.container)) buffer.text.insert(scan.name_start - 1, 1, '\\');
  }
  scan.part = raw_text;
  return false;
}

// A start tag of the container's name opens a level of nesting; the input
// keeps what follows the first (the forecast's count starts at 1 there).
static void open_nested_level(RawScan& scan) {
  if (scan.ends_at_first_end_tag) return;
  note_nesting_tag(scan, false);
  ++scan.nesting;
  if (!scan.keeping) scan.input.start_keeping();
  scan.keeping = true;
}

static RawForecast* forecast_for(Lexer& lexer, const Node& container) {
  for (RawForecast& forecast : lexer.raw_forecasts)
    if (forecast.container == container.element) return &forecast;
  return nullptr;
}

// Whether raw content whose first character lies distance characters from
// the end of the input would be run to the end by its count: whether every
// end tag from there on meets a count above the one it starts with.
static bool count_reaches_end(const RawForecast& forecast, std::size_t distance) {
  const auto first = std::lower_bound(forecast.distances.begin(), forecast.distances.end(), distance,
                                      [](std::size_t tag, std::size_t from) { return tag > from; });
  const auto index = static_cast<std::size_t>(first - forecast.distances.begin());
  if (index == forecast.distances.size()) return true;
  return forecast.lowest_end_depth[index] > forecast.depth_before[index];
}

// The forecast of the text read again after the passed end tag.
static void make_forecast(RawScan& scan) {
  const std::size_t kept = scan.input.kept().size();
  RawForecast forecast;
  forecast.container = scan.container.element;
  int depth = 1;
  for (const auto& [start, change] : scan.nesting_tags) {
    forecast.distances.push_back(kept - start);
    forecast.depth_before.push_back(depth);
    depth += change;
  }
  forecast.depth_after = depth;
  forecast.lowest_end_depth.assign(forecast.distances.size(), std::numeric_limits<int>::max());
  int lowest = std::numeric_limits<int>::max();
  for (std::size_t i = forecast.distances.size(); i-- > 0;) {
    if (scan.nesting_tags[i].second < 0) lowest = std::min(lowest, forecast.depth_before[i]);
    forecast.lowest_end_depth[i] = lowest;
  }
  if (RawForecast* old = forecast_for(scan.lexer, scan.container))
    *old = std::move(forecast);
  else
    scan.lexer.raw_forecasts.push_back(std::move(forecast));
}

// The input ended inside the content after nesting passed over a matching
// end tag: the content ends there instead, and what follows is read again.
static void end_at_passed_end_tag(RawScan& scan) {
  make_forecast(scan);
  scan.buffer.text.resize(scan.passed_buffer);
  scan.waiting_reports.clear();
  scan.input.give_back_kept(*scan.passed_kept);
}

// Raw content that starts in text read again after a forecast of its name.
static bool forecast_says_end_is_reached(Lexer& lexer, const InputStream& input, const Node& container) {
  const RawForecast* forecast = forecast_for(lexer, container);
  const std::optional<std::size_t> left = input.characters_left();
  return forecast && left && count_reaches_end(*forecast, *left);
}

Node* read_cdata_content(LexerDocument& doc, Node& container) {
  if (!doc.lexer || !doc.current_input) return nullptr;
  Lexer& lexer = *doc.lexer;
  TextBuffer& buffer = *doc.buffer;
  InputStream& input = *doc.current_input;
  buffer.token_line = input.line();
  buffer.token_column = input.column();
  lexer.last_was_white = false;
  buffer.token_start = buffer.token_end = text_length(buffer);
  RawScan scan{doc, lexer, buffer, input, container};
  scan.ends_at_first_end_tag = forecast_says_end_is_reached(lexer, input, container);
  const bool has_src = find_attribute(container, attribute_src) != nullptr;
  bool ended = false;
  for (int c = input.next_char(); c >= 0; c = input.next_char()) {
    store(buffer, c);
    buffer.token_end = text_length(buffer);
    if (scan.part == raw_start_tag) {
      if (is_letter(c)) continue;
      if (names_container(scan)) open_nested_level(scan);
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
        input.stop_keeping();
        input.push_back('<');
        input.set_column(input.column() - 1);
        return nullptr;
      }
      look_at_less_than(scan);
      continue;
    }
    if (!is_white(c)) scan.all_white = false;
    // Up to the next less-than sign nothing needs a look of its own.
    const std::size_t run_start = buffer.text.size();
    input.append_run(raw_text_run_stops, buffer.text, RunGaps::lines);
    if (buffer.text.size() > run_start) {
      buffer.token_end = text_length(buffer);
      if (scan.all_white) scan.all_white = std::all_of(buffer.text.begin() + static_cast<std::ptrdiff_t>(run_start),
                                                       buffer.text.end(), [](char b) { return is_white(static_cast<unsigned char>(b)); });
    }
  }
  if (!ended && scan.passed_kept) {
    end_at_passed_end_tag(scan);
    ended = true;
  }
  for (const auto& [line, column] : scan.waiting_reports) report_end_tag_in_content(scan, line, column);
  input.stop_keeping();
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
