// Characters into the line buffer: escaping into references as the output
// encoding requires, wrap points at blanks and punctuation, and the printing
// of a node's text range with its line structure.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

#include "printer/printer.h"
#include "printer/punctuation_table.h"

namespace ordane {

static constexpr std::uint32_t no_escape_modes = mode_verbatim | mode_embedded;

// "&#233;"; text has room for the longest.
static std::size_t format_numeric_reference(std::uint32_t c, char (&text)[16]) {
  text[0] = '&';
  text[1] = '#';
  char* const digits_end = std::to_chars(text + 2, text + sizeof text - 1, c).ptr;
  *digits_end = ';';
  return static_cast<std::size_t>(digits_end + 1 - text);
}

static void put_numeric_reference(PrinterDocument& doc, std::uint32_t c) {
  char text[16];
  line_put_string(doc.printer, std::string_view(text, format_numeric_reference(c, text)));
}

// Finds the reference for a character not in the table of references
// made already, and enters it there.
static void put_new_reference(PrinterDocument& doc, std::uint32_t c, ReferenceEntry& entry) {
  PrintState& state = doc.printer;
  const PrintOptions& o = state.options;
  const std::string_view name = o.numeric_entities ? std::string_view() : entity_name_for(c, o.entity_versions);
  char text[16];
  std::size_t length = 0;
  if (name.empty()) {
    length = format_numeric_reference(c, text);
  } else if (name.size() + 2 <= sizeof text) {
    text[0] = '&';
    name.copy(text + 1, name.size());
    text[name.size() + 1] = ';';
    length = name.size() + 2;
  } else {
    line_put(state, '&');
    line_put_string(state, name);
    line_put(state, ';');
    return;
  }
  entry.code = c;
  entry.versions = o.entity_versions;
  entry.numeric = o.numeric_entities;
  entry.length = static_cast<std::uint8_t>(length);
  std::copy_n(text, length, entry.text.begin());
  line_put_string(state, std::string_view(text, length));
}

// "&eacute;" when the document's versions name the character and numeric
// references are not asked for, else "&#233;".
static void put_reference(PrinterDocument& doc, std::uint32_t c) {
  PrintState& state = doc.printer;
  const PrintOptions& o = state.options;
  ReferenceEntry& entry = state.references[c % state.references.size()];
  if (entry.code == c && entry.versions == o.entity_versions && entry.numeric == o.numeric_entities) {
    // The whole entry is copied, a fixed size; only its length counts.
    std::memcpy(line_reserve(state, entry.text.size()), entry.text.data(), entry.text.size());
    state.line_size += entry.length;
    state.line_length += entry.length;
    return;
  }
  put_new_reference(doc, c, entry);
}

// ---- Wrap points at punctuation ------------------------------------------------

enum WrapClass : std::uint8_t { wrap_none, wrap_before, wrap_after };

static WrapClass unicode_wrap_class(std::uint32_t c) {
  if (c < 0x2000) return wrap_none;
  const auto rows = punctuation_specs();
  const auto found = std::lower_bound(rows.begin(), rows.end(), c,
                                      [](const PunctuationSpec& row, std::uint32_t code) { return row.code < code; });
  if (found == rows.end() || found->code != c) return wrap_none;
  // Opening brackets and quotes may start the next line; the rest end one.
  if (found->category == punctuation_ps || found->category == punctuation_pi) return wrap_before;
  return wrap_after;
}

// Big5 codes are lead * 256 + trail; the row of lead byte 0xA1 is
// punctuation, its opening brackets and quotes at the odd trails 0x5D-0xAC.
static WrapClass big5_wrap_class(std::uint32_t c) {
  if ((c >> 8) != 0xA1) return wrap_none;
  const std::uint32_t trail = c & 0xFF;
  if ((trail & 1) && trail >= 0x5D && trail <= 0xAC) return wrap_before;
  return wrap_after;
}

static void put_with_punctuation_wrap(PrinterDocument& doc, std::uint32_t c, std::uint32_t mode, bool big5) {
  PrintState& state = doc.printer;
  if (!(mode & mode_pre) && state.options.punctuation_wrap) {
    const WrapClass wrap = big5 ? big5_wrap_class(c) : unicode_wrap_class(c);
    if (wrap == wrap_before) state.wrap_point = state.line_length;
    if (wrap == wrap_after) state.wrap_point = state.line_length + 1;
  }
  line_put(doc.printer, c);
}

// ---- Escaping by output encoding -------------------------------------------------

static void put_by_encoding(PrinterDocument& doc, std::uint32_t c, std::uint32_t mode) {
  const PrintOptions& o = doc.printer.options;
  switch (o.output_encoding) {
    case encoding_raw:
    case encoding_iso2022:
    case encoding_shiftjis:
      line_put(doc.printer, c);
      return;
    case encoding_utf8:
    case encoding_utf16le:
    case encoding_utf16be:
    case encoding_utf16:
      put_with_punctuation_wrap(doc, c, mode, false);
      return;
    case encoding_big5:
      put_with_punctuation_wrap(doc, c, mode, true);
      return;
    case encoding_latin1:
      if (c >= 256) {
        put_reference(doc, c);
      } else if (c >= 127 && c <= 159) {
        put_numeric_reference(doc, c);
      } else {
        line_put(doc.printer, c);
      }
      return;
    case encoding_ascii:
      if (o.input_xml) {
        if (c >= 128) {
          put_numeric_reference(doc, c);
        } else {
          line_put(doc.printer, c);
        }
      } else if (c == '\t' || (c >= 32 && c <= 126)) {
        line_put(doc.printer, c);
      } else {
        put_reference(doc, c);
      }
      return;
    case encoding_latin0:
    case encoding_mac:
    case encoding_win1252:
    case encoding_ibm858:
      // The stream converts what the code page holds; anything else would
      // reach it as a byte it cannot mean, so it becomes a reference.
      if (encoding_can_represent(o.output_encoding, c)) {
        line_put(doc.printer, c);
      } else {
        put_reference(doc, c);
      }
      return;
  }
  line_put(doc.printer, c);
}

constexpr std::array<bool, 128> make_plain_chars() {
  std::array<bool, 128> table{};
  for (std::uint32_t c = 0; c < 128; ++c) table[c] = is_plain_char(c);
  return table;
}
constexpr std::array<bool, 128> plain_chars = make_plain_chars();

void print_char(PrinterDocument& doc, std::uint32_t c, std::uint32_t mode) {
  if (c < 128 && plain_chars[c]) {
    line_put(doc.printer, c);
    return;
  }
  PrintState& state = doc.printer;
  const PrintOptions& o = state.options;
  if (c == '\n') state.line_may_hold_newline = true;
  if (c == ' ' && !(mode & (mode_pre | mode_verbatim | mode_attribute | mode_embedded))) {
    if (mode & mode_nbsp) {
      line_put_string(doc.printer, o.numeric_entities || o.xml_entity_names_only ? "&#160;" : "&nbsp;");
      return;
    }
    state.wrap_point = state.line_length;  // a break here replaces the blank
  }
  if (mode & no_escape_modes) {
    // No reference would be read as one here; a character the encoding
    // lacks still must not reach the stream as a wrong byte.
    if (encoding_can_represent(o.output_encoding, c)) {
      line_put(doc.printer, c);
    } else {
      put_numeric_reference(doc, c);
    }
    return;
  }
  switch (c) {
    case '<':
      line_put_string(doc.printer, "&lt;");
      return;
    case '>':
      line_put_string(doc.printer, "&gt;");
      return;
    case '&':
      if (o.quote_ampersand) {
        line_put_string(doc.printer, "&amp;");
        return;
      }
      break;
    case '"':
      if (o.quote_marks) {
        line_put_string(doc.printer, "&quot;");
        return;
      }
      break;
    case '\'':
      if (o.quote_marks) {
        line_put_string(doc.printer, "&#39;");
        return;
      }
      break;
    case 0xA0:
      if (o.output_encoding != encoding_raw && o.quote_nbsp) {
        line_put_string(doc.printer, o.numeric_entities || o.xml_entity_names_only ? "&#160;" : "&nbsp;");
        return;
      }
      break;
    default:
      break;
  }
  put_by_encoding(doc, c, mode);
}

// ---- Text ranges -------------------------------------------------------------------

static bool is_blank_tab_or_cr(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Skips at most limit blanks, tabs and carriage returns at the front.
static void skip_line_start(std::string_view& text, int limit) {
  std::size_t skipped = 0;
  while (skipped < text.size() && static_cast<int>(skipped) < limit && is_blank_tab_or_cr(text[skipped])) ++skipped;
  text.remove_prefix(skipped);
}

// Text that ends with a newline and only blanks after it loses those blanks
// (the newline stays).
static void trim_last_line(std::string_view& text) {
  std::size_t end = text.size();
  while (end > 0 && is_blank_tab_or_cr(text[end - 1])) --end;
  if (end > 0 && text[end - 1] == '\n') text = text.substr(0, end);
}

// How a byte of a text range takes the run path of print_node_text: bytes
// that print_char appends unchanged in the mode whatever the options and
// encoding are, and blanks that are wrap points in ordinary text. The order
// matters: a run takes the bytes of a class at or above its lowest.
enum RunClass : std::uint8_t { run_other, run_blank, run_plain };
using RunClasses = std::array<RunClass, 256>;

constexpr RunClasses make_run_classes(std::uint32_t mode) {
  RunClasses table{};
  for (std::uint32_t c = 0; c < 128; ++c) {
    if (c == '\n') continue;  // ends the output line
    if (mode & no_escape_modes) {
      table[c] = run_plain;    // every ASCII character stands as it is
    } else if (plain_chars[c]) {
      table[c] = run_plain;
    } else if (c == ' ' && (mode & (mode_pre | mode_attribute))) {
      table[c] = run_plain;    // a blank that is no wrap point
    } else if (c == ' ' && !(mode & mode_nbsp)) {
      table[c] = run_blank;
    }
  }
  return table;
}
constexpr RunClasses verbatim_runs = make_run_classes(mode_verbatim);
constexpr RunClasses kept_blank_runs = make_run_classes(mode_pre);
constexpr RunClasses nbsp_runs = make_run_classes(mode_nbsp);
constexpr RunClasses text_runs = make_run_classes(0);

static const RunClasses& run_classes_for(std::uint32_t mode) {
  if (mode & no_escape_modes) return verbatim_runs;
  if (mode & (mode_pre | mode_attribute)) return kept_blank_runs;
  if (mode & mode_nbsp) return nbsp_runs;
  return text_runs;
}

static void print_text(PrinterDocument& doc, std::string_view text, std::uint32_t mode, int indent, bool verbatim_text);

void print_node_text(PrinterDocument& doc, const Node& node, std::uint32_t mode, int indent) {
  if (!doc.buffer || node.end <= node.start) return;
  std::string_view text = text_of(*doc.buffer, node);
  const bool verbatim_text = (mode & no_escape_modes) && node.type == node_text;
  if (verbatim_text) {
    trim_last_line(text);
    skip_line_start(text, indent);
  }
  if (!doc.printer.in_added_cdata) {
    print_text(doc, text, mode, indent, verbatim_text);
    return;
  }
  // Inside the CDATA section the printer wraps script text in, a "]]>" of
  // the text would end the section: it is split across two sections.
  for (std::size_t end = text.find("]]>"); end != std::string_view::npos; end = text.find("]]>")) {
    print_text(doc, text.substr(0, end + 2), mode, indent, verbatim_text);
    line_put_string(doc.printer, "]]><![CDATA[");
    text.remove_prefix(end + 2);
  }
  print_text(doc, text, mode, indent, verbatim_text);
}

static void print_text(PrinterDocument& doc, std::string_view text, std::uint32_t mode, int indent, bool verbatim_text) {
  PrintState& state = doc.printer;
  const RunClasses& classes = run_classes_for(mode);
  // Where print_char would make every character outside ASCII but the
  // no-break space a reference (escaped text in ASCII output), the text
  // goes to the reference at once.
  const bool references_above_ascii = !(mode & no_escape_modes) &&
                                      state.options.output_encoding == encoding_ascii && !state.options.input_xml;
  while (!text.empty()) {
    // The run path: while the line stays short of the margin, the test
    // wrap_if_too_long makes before each character fails, and the
    // characters the mode appends unchanged go straight into the buffer
    // (a blank in text marks the wrap point first, as print_char does).
    // Once the margin is reached without a wrap point, breaking waits for
    // the next blank, so characters up to it can still take this path.
    const std::uint64_t spaces = state.indent[0].spaces > 0 ? static_cast<std::uint64_t>(state.indent[0].spaces) : 0;
    // The run is ASCII, one byte per character; it stops at the margin (in
    // characters) and where the buffer is full (in bytes).
    const std::uint64_t free_bytes = state.line_chars.size() - state.line_size;
    std::uint64_t room = 0;
    bool blank_stops = false;
    if (state.line_length + spaces < state.options.wrap) {
      room = std::min<std::uint64_t>(free_bytes, state.options.wrap - spaces - state.line_length);
    } else if (state.wrap_point == 0 && state.indent[0].spaces >= 0) {
      room = free_bytes;
      blank_stops = true;
    }
    if (room != 0) {
      room = std::min<std::uint64_t>(text.size(), room);
      const RunClass lowest = blank_stops ? run_plain : run_blank;
      std::size_t taken = 0;
      while (taken < room && classes[static_cast<unsigned char>(text[taken])] >= lowest) ++taken;
      text.copy(state.line_chars.data() + state.line_size, taken);
      // Of the blanks in the run, the last one is the wrap point.
      if (classes[' '] == run_blank && !blank_stops) {
        for (std::size_t i = taken; i > 0; --i) {
          if (text[i - 1] == ' ') {
            state.wrap_point = state.line_length + static_cast<std::uint32_t>(i - 1);
            break;
          }
        }
      }
      state.line_length += static_cast<std::uint32_t>(taken);
      state.line_size += static_cast<std::uint32_t>(taken);
      text.remove_prefix(taken);
      if (text.empty()) break;
    }

    std::uint32_t c = static_cast<unsigned char>(text.front());
    std::size_t size = 1;
    if (c >= 0x80) {
      const Utf8Result decoded = utf8_decode_in_memory(text);
      c = decoded.value;
      size = static_cast<std::size_t>(decoded.length);
    }
    text.remove_prefix(size);
    if (line_reaches_margin(state)) wrap_if_too_long(doc, indent);
    if (c >= 0x80 && c != 0xA0 && references_above_ascii) {
      put_reference(doc, c);
      continue;
    }
    if (c == '\n') {
      flush_line(doc, indent);
      if (verbatim_text) skip_line_start(text, indent);
      continue;
    }
    print_char(doc, c, mode);
  }
}

}  // namespace ordane
