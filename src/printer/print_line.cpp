// The line buffer: appending, wrap points, breaking and flushing lines.
//
// A line is written as its indentation blanks, the buffered characters, an
// optional backslash (a script string literal continues on the next line)
// and a newline, which the output stream turns into the configured line end.
// The buffer holds UTF-8; positions are character indexes into it, turned
// into byte offsets (byte_offset) only where the line is written or cut. A
// marker (value_start, literal_start) of -1 is unset.
#include <algorithm>
#include <limits>
#include <optional>

#include "config/config.h"
#include "printer/printer.h"

namespace ordane {

void print_state_init(PrintState& state) {
  std::fill(state.line_chars.begin(), state.line_chars.end(), '\0');
  state.line_length = 0;
  state.line_size = 0;
  state.line_started = false;
  state.wrap_point = 0;
  state.slot = 0;
  state.indent = {};
  state.in_added_cdata = false;
  state.line_may_hold_newline = false;
}

void print_state_free(PrintState& state) {
  state.line_chars = {};
  state.frames = {};
  print_state_init(state);
}

// XML output may name the HTML entities only when its document type is one
// of the XHTML types, whose DTDs declare them; without one an XML reader
// knows none but its own five.
static bool html_entities_declared(PrinterDocument& doc) {
  const Node* doctype = find_doctype(doc);
  const Attribute* public_id = doctype ? find_attribute_by_name(*doctype, "PUBLIC") : nullptr;
  return public_id && public_id->value() && (version_from_fpi(*public_id->value()) & version_xhtml);
}

static bool xml_entity_names_only(PrinterDocument& doc, const PrintOptions& o) {
  return o.input_xml || ((o.output_xml || o.output_xhtml) && !html_entities_declared(doc));
}

// The versions whose entity names may be written: XML knows only its five,
// otherwise the version the document type was written for, or failing that
// the versions its content still fits.
// A document read as HTML5 is written with HTML5's names, which give lang
// and rang other characters than HTML 4 does.
static std::uint32_t entity_versions_of(const PrinterDocument& doc, bool xml_names_only) {
  if (xml_names_only) return version_xml;
  if (!doc.lexer) return version_initial;
  if (html5_vocabulary(doc)) return version_html5;
  if (doc.versions.chosen_version) return doc.versions.chosen_version;
  return doc.versions.versions_seen ? doc.versions.versions_seen : version_initial;
}

void load_print_options(PrinterDocument& doc) {
  PrintOptions& o = doc.printer.options;
  const std::int32_t wrap = option_get_int(doc, option_wrap);
  o.wrap = wrap <= 0 ? std::numeric_limits<std::uint32_t>::max() : static_cast<std::uint32_t>(wrap);
  o.indent = option_get_int(doc, option_indent);
  o.indent_spaces = std::clamp(option_get_int(doc, option_indent_spaces), 0, largest_indent_spaces);
  o.output_encoding = static_cast<Encoding>(option_get_int(doc, option_output_encoding));
  o.indent_attributes = option_get_bool(doc, option_indent_attributes);
  o.quote_marks = option_get_bool(doc, option_quote_marks);
  o.quote_ampersand = option_get_bool(doc, option_quote_ampersand);
  o.quote_nbsp = option_get_bool(doc, option_quote_nbsp);
  o.numeric_entities = option_get_bool(doc, option_numeric_entities);
  o.input_xml = option_get_bool(doc, option_input_xml);
  o.punctuation_wrap = option_get_bool(doc, option_punctuation_wrap);
  o.wrap_attributes = option_get_bool(doc, option_wrap_attributes);
  o.wrap_script_literals = option_get_bool(doc, option_wrap_script_literals);
  o.wrap_asp = option_get_bool(doc, option_wrap_asp);
  o.wrap_jste = option_get_bool(doc, option_wrap_jste);
  o.wrap_php = option_get_bool(doc, option_wrap_php);
  o.wrap_sections = option_get_bool(doc, option_wrap_sections);
  o.indent_cdata = option_get_bool(doc, option_indent_cdata);
  o.uppercase_tags = option_get_bool(doc, option_uppercase_tags);
  o.uppercase_attributes = option_get_bool(doc, option_uppercase_attributes);
  o.output_xml = option_get_bool(doc, option_output_xml);
  o.output_xhtml = option_get_bool(doc, option_output_xhtml);
  o.add_xml_space = option_get_bool(doc, option_add_xml_space);
  o.hide_endtags = option_get_bool(doc, option_hide_endtags);
  o.vertical_space = option_get_bool(doc, option_vertical_space);
  o.break_before_br = option_get_bool(doc, option_break_before_br);
  o.clean = option_get_bool(doc, option_clean);
  o.xml_entity_names_only = xml_entity_names_only(doc, o);
  o.entity_versions = entity_versions_of(doc, o.xml_entity_names_only);
}

// ---- Appending -----------------------------------------------------------------

static std::uint64_t spaces_or_zero(int spaces) { return spaces > 0 ? static_cast<std::uint64_t>(spaces) : 0; }

// True when the line with this much indentation has reached the margin.
static bool reaches_margin(const PrintState& state, std::uint64_t indent) {
  return state.line_length + indent >= state.options.wrap;
}

static int line_indentation(const PrintState& state);

static bool is_utf8_lead(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The byte offset of the character at index in the line, or the line's end
// for an index past it (a wrap point kept from before a line was ended, see
// print_markup_node_in_line). A line of ASCII needs no count.
static std::uint32_t byte_offset(const PrintState& state, std::uint32_t index) {
  if (index >= state.line_length) return state.line_size;
  if (state.line_size == state.line_length) return index;
  std::uint32_t at = 0;
  for (std::uint32_t seen = 0;; ++at) {
    if (is_utf8_lead(state.line_chars[at]) && seen++ == index) return at;
  }
}

// Writes the first count bytes of the line. A line of as many bytes as
// characters holds ASCII alone, which the stream need not decode.
static void write_line_bytes(const PrintState& state, OutputStream& out, std::uint32_t count) {
  const std::string_view bytes(state.line_chars.data(), count);
  if (state.line_size == state.line_length && !state.line_may_hold_newline) {
    out.put_ascii_line(bytes);
  } else if (state.line_size == state.line_length) {
    out.put_ascii(bytes);
  } else {
    out.put_utf8(bytes);
  }
}

// A line of no more bytes than this stays whole in the buffer.
constexpr std::uint32_t spill_length = 64 * 1024;
// A margin this far out is no margin: wrap 0 was given.
constexpr std::uint32_t unlimited_wrap = 0x7FFFFFFF;

// How many of the line's last characters must stay in the buffer so that
// everything still to be decided about the line comes out as if all of it
// were there; none when its start may not be written yet.
static bool has_no_margin(const PrintState& state) {
  return state.options.wrap >= unlimited_wrap && state.options.wrap != std::numeric_limits<std::uint32_t>::max();
}

static std::optional<std::uint32_t> characters_to_keep(const PrintState& state) {
  if (state.line_size < spill_length) return std::nullopt;
  // Markers are positions in the buffer and decide how the line is
  // indented and ended; while none is set, nothing written now can change.
  for (const IndentSlot& slot : state.indent)
    if (slot.value_start >= 0 || slot.literal_start >= 0) return std::nullopt;
  if (!state.line_started && state.indent[0].spaces < 0) return std::nullopt;
  // Without a margin (wrap 0 given, not wrapping merely suspended) a line
  // never breaks and its length is never compared with the margin; one
  // character keeps the line from looking empty.
  if (has_no_margin(state)) return 1;
  // Past the margin with no wrap point, a break can only come after what is
  // in the buffer now, and every comparison of the length with the margin
  // comes out the same as long as wrap characters remain.
  const std::uint32_t wrap = state.options.wrap;
  if (state.wrap_point == 0 && wrap < state.line_length &&
      reaches_margin(state, spaces_or_zero(state.indent[0].spaces)))
    return wrap;
  return std::nullopt;
}

// Writes the start of a long line that cannot break before its end, so
// that no line, however long, makes the buffer grow with it.
static std::uint32_t spill_line_start(PrintState& state) {
  OutputStream* out = state.document ? state.document->current_output : nullptr;
  if (!out) return 0;
  const auto keep = characters_to_keep(state);
  if (!keep) return 0;
  const std::uint32_t count = byte_offset(state, state.line_length - *keep);
  if (!state.line_started) out->put_blanks(static_cast<std::size_t>(line_indentation(state)));
  state.line_started = true;
  write_line_bytes(state, *out, count);
  std::copy(state.line_chars.begin() + count, state.line_chars.begin() + state.line_size, state.line_chars.begin());
  state.line_size -= count;
  state.line_length = *keep;
  // Without a margin a wrap point only serves to place markers set later,
  // all of which lie after it.
  state.wrap_point = 0;
  return count;
}

void grow_line(PrintState& state, std::size_t index) {
  index -= spill_line_start(state);
  if (index < state.line_chars.size()) return;
  std::size_t capacity = state.line_chars.empty() ? 256 : state.line_chars.size();
  while (capacity <= index) capacity *= 2;
  state.line_chars.resize(capacity, '\0');
}

// Characters outside ASCII take two to four bytes. The printer's values
// never exceed U+10FFFF (it decodes them from its own UTF-8); anything
// larger would be U+FFFD.
void line_put_wide(PrintState& state, std::uint32_t c) {
  if (c > 0x10FFFF) c = 0xFFFD;
  state.line_size += static_cast<std::uint32_t>(utf8_write(c, line_reserve(state, 4)));
  ++state.line_length;
}

void line_put(PrinterDocument& doc, std::uint32_t c) {
  if (c == '\n') doc.printer.line_may_hold_newline = true;
  line_put(doc.printer, c);
}

void line_put_string(PrinterDocument& doc, std::string_view text) { line_put_string(doc.printer, text); }

void line_put_text_from(PrinterDocument& doc, std::string_view text, bool upper) {
  PrintState& state = doc.printer;
  while (!text.empty()) {
    // Names are short: the ASCII run is copied as it is found.
    char* const bytes = line_reserve(state, text.size());
    std::size_t run = 0;
    for (; run < text.size(); ++run) {
      const auto byte = static_cast<unsigned char>(text[run]);
      if (byte >= 0x80) break;
      if (byte == '\n') state.line_may_hold_newline = true;
      bytes[run] = static_cast<char>(upper ? to_upper(byte) : byte);
    }
    state.line_size += static_cast<std::uint32_t>(run);
    state.line_length += static_cast<std::uint32_t>(run);
    text.remove_prefix(run);
    if (text.empty()) return;
    // A sequence that is not UTF-8 goes in as U+FFFD.
    const Utf8Result decoded = utf8_decode_in_memory(text);
    line_put_wide(state, decoded.value);
    text.remove_prefix(static_cast<std::size_t>(decoded.length));
  }
}

// ---- Wrap points ---------------------------------------------------------------

// A marker at 0 always counts as before the wrap point; an unset one never.
static bool lies_before_wrap_point(const PrintState& state, int marker) {
  return marker == 0 || (marker > 0 && static_cast<std::uint32_t>(marker) < state.wrap_point);
}

bool mark_wrap_point(PrinterDocument& doc, int indent) {
  PrintState& state = doc.printer;
  if (indent < 0 || !reaches_margin(state, static_cast<std::uint64_t>(indent))) {
    if (state.indent[0].spaces < 0) state.indent[0].spaces = indent;
    state.wrap_point = state.line_length;
    return true;
  }
  if (state.slot == 0) {
    state.indent[1].spaces = indent;
    state.slot = 1;
  }
  return false;
}

// Moves a marker that lies after the wrap point into the continuation slot,
// measured from the start of the continuation line.
static void move_marker(const PrintState& state, int& from, int& to) {
  if (from >= 0 && state.wrap_point < static_cast<std::uint32_t>(from)) {
    to = from - static_cast<int>(state.wrap_point);
    from = -1;
  }
}

bool mark_attribute_wrap_point(PrinterDocument& doc, int indent, int value_start, int literal_start) {
  PrintState& state = doc.printer;
  bool fits = true;
  if (indent < 0 || !reaches_margin(state, static_cast<std::uint64_t>(indent))) {
    if (state.indent[0].spaces < 0) state.indent[0].spaces = indent;
    state.wrap_point = state.line_length;
  } else {
    fits = false;
    if (state.slot == 0) {
      state.indent[1].spaces = indent;
      move_marker(state, state.indent[0].literal_start, state.indent[1].literal_start);
      move_marker(state, state.indent[0].value_start, state.indent[1].value_start);
      state.slot = 1;
    }
  }
  state.indent[state.slot].value_start = value_start;
  state.indent[state.slot].literal_start = literal_start;
  return fits;
}

int toggle_literal_start(PrinterDocument& doc) {
  PrintState& state = doc.printer;
  int& literal = state.indent[state.slot].literal_start;
  literal = literal < 0 ? static_cast<int>(state.line_length) : -1;
  return literal;
}

// ---- Writing lines -------------------------------------------------------------

// A continuation line is indented only when it does not continue an
// attribute value (unless indent-attributes asks for it) or a string literal.
static int line_indentation(const PrintState& state) {
  const IndentSlot& slot = state.indent[0];
  if (slot.spaces <= 0) return 0;
  if (lies_before_wrap_point(state, slot.value_start) && !state.options.indent_attributes) return 0;
  if (lies_before_wrap_point(state, slot.literal_start)) return 0;
  return slot.spaces;
}

// After a line is written the continuation slot becomes the current one and
// the markers are measured from the start of the new line.
static void reset_slots(PrintState& state) {
  if (state.slot == 1) {
    state.indent[0] = state.indent[1];
    state.indent[1] = {};
  }
  IndentSlot& slot = state.indent[0];
  const int wrap_point = static_cast<int>(state.wrap_point);
  for (int* marker : {&slot.value_start, &slot.literal_start}) {
    if (wrap_point != 0) {
      if (*marker > wrap_point) *marker -= wrap_point;
    } else if (*marker > 0) {
      *marker = 0;
    }
  }
  state.slot = 0;
  state.wrap_point = 0;
}

// Moves the characters after the wrap point to the front; a break in text
// swallows the blanks it replaces, one inside an attribute value keeps them.
static void carry_rest_over(PrintState& state) {
  if (state.wrap_point < state.line_length) {
    std::uint32_t from = state.wrap_point;
    std::uint32_t from_byte = byte_offset(state, from);
    if (!lies_before_wrap_point(state, state.indent[0].value_start)) {
      while (from < state.line_length && state.line_chars[from_byte] == ' ') {
        ++from;
        ++from_byte;
      }
    }
    std::copy(state.line_chars.begin() + from_byte, state.line_chars.begin() + state.line_size, state.line_chars.begin());
    state.line_length -= from;
    state.line_size -= from_byte;
  } else {
    state.line_length = 0;
    state.line_size = 0;
    state.line_may_hold_newline = false;
  }
  reset_slots(state);
}

static void write_broken_line(PrinterDocument& doc, bool in_attribute) {
  PrintState& state = doc.printer;
  if (OutputStream* out = doc.current_output) {
    if (!state.line_started) out->put_blanks(static_cast<std::size_t>(line_indentation(state)));
    write_line_bytes(state, *out, byte_offset(state, state.wrap_point));
    if (lies_before_wrap_point(state, state.indent[0].literal_start))
      out->put_char('\\');
    else if (in_attribute)
      out->put_char(' ');
    out->put_char('\n');
  }
  state.line_started = false;
  carry_rest_over(state);
}

void break_at_wrap_point(PrinterDocument& doc) {
  if (doc.printer.wrap_point == 0) return;
  write_broken_line(doc, false);
}

void break_attribute_at_wrap_point(PrinterDocument& doc) { write_broken_line(doc, true); }

bool wrap_if_too_long(PrinterDocument& doc, int indent) {
  PrintState& state = doc.printer;
  if (!reaches_margin(state, spaces_or_zero(state.indent[0].spaces))) return false;
  break_at_wrap_point(doc);
  if (state.indent[0].spaces < 0) state.indent[0].spaces = indent;
  return true;
}

void flush_line(PrinterDocument& doc, int indent) {
  PrintState& state = doc.printer;
  if (state.line_length != 0) {
    bool broken = false;
    if (reaches_margin(state, spaces_or_zero(state.indent[0].spaces))) {
      broken = state.wrap_point != 0;
      break_at_wrap_point(doc);
    }
    // A break that took the whole line has ended it already; writing it
    // again would leave an empty line (of bare indentation) behind it.
    if (broken && state.line_length == 0) {
      state.indent[0].spaces = indent;
      return;
    }
    if (OutputStream* out = doc.current_output) {
      if (!state.line_started) out->put_blanks(static_cast<std::size_t>(line_indentation(state)));
      write_line_bytes(state, *out, state.line_size);
      const int literal = state.indent[0].literal_start;
      if (literal >= 0 && static_cast<std::uint32_t>(literal) < state.line_length) out->put_char('\\');
    }
    reset_slots(state);
    state.line_length = 0;
    state.line_size = 0;
    state.line_may_hold_newline = false;
  }
  if (OutputStream* out = doc.current_output) out->put_char('\n');
  state.line_started = false;
  state.indent[0].spaces = indent;
}

void flush_pending_line(PrinterDocument& doc, int indent) {
  if (doc.printer.line_length == 0 && !doc.printer.line_started) {
    // Nothing to write, but the next line still starts where the caller
    // says: a CDATA section that ended its own line must not hand its
    // indentation on to the end tag after it.
    doc.printer.indent[0].spaces = indent;
    return;
  }
  flush_line(doc, indent);
}

}  // namespace ordane
