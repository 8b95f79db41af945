#pragma once
// The pretty printer: the line buffer with indentation and wrapping, and the
// markup and XML tree printers. Everything is written to the document's
// current output stream (PrinterDocument::current_output) through the line
// buffer.
//
// The tree printers append characters to one line buffer, mark where the
// line may be broken, and end lines through flush_line and its relatives;
// the output stream only ever receives whole lines. The buffer holds the
// line as UTF-8; column arithmetic and positions in the line (the wrap
// point, the markers) count its characters, and are turned into byte
// offsets only where the line is cut. The indentation blanks in front of a
// line are not stored there.

#include <array>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "access/access.h"
#include "io/io.h"

namespace ordane {

// The character modes passed with every character and text range.
enum PrintMode : std::uint32_t {
  mode_pre = 1,         // preformatted: blanks and punctuation are never wrap points
  mode_verbatim = 2,    // comments and the like: no escaping, blanks do not wrap
  mode_attribute = 4,   // attribute value: escaped, blanks do not wrap here
  mode_nbsp = 8,        // a blank is written as a no-break-space reference
  mode_embedded = 16,   // script, style, server code: no escaping, blanks do not wrap
};

// The indentation of one line and the markers of an attribute value or a
// string literal inside it; -1 means unset.
struct IndentSlot {
  int spaces = -1;
  int value_start = -1;    // where the attribute value being printed begins
  int literal_start = -1;  // where a quoted string literal inside a script value begins
};

// The option values the printers read, taken once when printing starts.
// Suspending wrapping sets wrap here only, never in the option store.
struct PrintOptions {
  std::uint32_t wrap = 68;          // right margin; the largest value: no wrapping
  int indent = 0;                   // value_no, value_yes or value_auto
  int indent_spaces = 2;
  Encoding output_encoding = encoding_ascii;
  std::uint32_t entity_versions = 0x1FFF;  // versions whose entity names may be written
  // Only the five names XML itself defines may be written: the input is
  // XML, or the output is and no document type declares the HTML names.
  bool xml_entity_names_only = false;
  bool indent_attributes = false;
  bool quote_marks = false;
  bool quote_ampersand = true;
  bool quote_nbsp = true;
  bool numeric_entities = false;
  bool input_xml = false;
  bool punctuation_wrap = false;
  bool wrap_attributes = false;
  bool wrap_script_literals = false;
  bool wrap_asp = true;
  bool wrap_jste = true;
  bool wrap_php = true;
  bool wrap_sections = true;
  bool indent_cdata = false;
  bool uppercase_tags = false;
  bool uppercase_attributes = false;
  bool output_xml = false;
  bool output_xhtml = false;
  bool add_xml_space = false;
  bool hide_endtags = false;
  bool vertical_space = false;
  bool break_before_br = false;
  bool clean = false;
};

// One element whose children the tree printers are walking (they keep an
// explicit stack, so any depth of tree prints without deep recursion).
struct PrintFrame {
  Node* node = nullptr;
  Node* child = nullptr;            // the next child to print
  std::uint32_t mode = 0;           // the element's own mode
  std::uint32_t child_mode = 0;
  int indent = 0;
  int child_indent = 0;
  std::uint8_t kind = 0;
  bool indented = false;            // its content goes on indented lines
  bool cdata_found = false;         // script or style text already holds a CDATA section
  // What the children ask of their ancestors, found once per element so
  // that no child walks up the whole tree (see fill_frame_context).
  bool content_indented = false;    // content_indented() of the node
  std::int8_t space_before = 0;     // preceded_by_space of a child without previous sibling
  const Node* inner_block = nullptr;  // containing_block() of a child
};

// The reference a character was last escaped into ("&eacute;", "&#233;"):
// characters repeat, and finding the name searches the entity table.
struct ReferenceEntry {
  std::uint32_t code = 0xFFFFFFFF;  // no character: the entry is empty
  // The entity versions and numeric-entities the text was made for.
  std::uint32_t versions = 0;
  bool numeric = false;
  std::uint8_t length = 0;          // of text
  std::array<char, 16> text{};
};

// The printer's line buffer and indentation state; lives as long as the
// Document and is reused for every document printed, so printing allocates
// only when a line or the tree depth exceeds anything seen before.
struct PrinterDocument;

struct PrintState {
  // The line's characters as UTF-8 (the values the printer works with,
  // which in the legacy multi-byte encodings are codes, not Unicode);
  // size() is the capacity.
  std::vector<char> line_chars;
  std::uint32_t line_length = 0;           // characters in the buffer: the column the line has reached
  std::uint32_t line_size = 0;             // bytes in the buffer
  // The line's indentation and first characters are written already: a
  // long line that cannot break before its end goes out as it grows, so the
  // buffer holds only its last part (see grow_line).
  bool line_started = false;
  PrinterDocument* document = nullptr;            // the Document holding this state, whose output it writes
  std::uint32_t wrap_point = 0;            // the character the line may be broken before; 0 means none
  int slot = 0;                            // 1 once a continuation indentation is recorded
  std::array<IndentSlot, 2> indent{};      // the current line and its continuation
  PrintOptions options;
  // The tree walkers' stack. A deque, so that a deep tree's stack grows
  // without being copied to a block twice its size each time it fills.
  std::deque<PrintFrame> frames;
  std::array<ReferenceEntry, 256> references{};  // by the character's low bits
  bool in_added_cdata = false;             // printing script text inside the CDATA section added for XHTML
  // The buffer may hold a newline character (only print_char and the text
  // of names put one there); until it is emptied the stream looks for it.
  bool line_may_hold_newline = false;
};

// ---- The Document as the printer sees it --------------------------------------

struct PrinterDocument : AccessDocument {
  PrintState printer;
  OutputStream* current_output = nullptr;  // borrowed, only while a save runs
};

// Makes room in the buffer for the byte index: 256 bytes at first, then
// doubling. A line that has grown long and cannot be broken before its end
// is written out instead, all but its last characters (the index then
// moves down with them).
void grow_line(PrintState& state, std::size_t index);

// Empties the buffer and unsets both slots, keeping the allocation.
void print_state_init(PrintState& state);
// Releases the buffer and the stack as well.
void print_state_free(PrintState& state);
// Copies the option values the printers use into doc.printer.options. The
// tree printers call it when they start.
void load_print_options(PrinterDocument& doc);

// ---- Line buffer -----------------------------------------------------------

// Appends one character; inline for ASCII, since nearly every character
// passes here.
void line_put_wide(PrintState& state, std::uint32_t c);
inline void line_put(PrintState& state, std::uint32_t c) {
  if (c >= 0x80) {
    line_put_wide(state, c);
    return;
  }
  if (state.line_size >= state.line_chars.size()) grow_line(state, state.line_size);
  state.line_chars[state.line_size++] = static_cast<char>(c);
  ++state.line_length;
}
void line_put(PrinterDocument& doc, std::uint32_t c);
// Makes room for count more bytes and returns where they go; the caller
// adds what it writes there to line_size, and its characters to
// line_length.
inline char* line_reserve(PrintState& state, std::size_t count) {
  if (state.line_size + count > state.line_chars.size()) grow_line(state, state.line_size + count);
  return state.line_chars.data() + state.line_size;
}
// ASCII text, each byte one character, never a newline (fixed markup such
// as "<!--", references).
inline void line_put_string(PrintState& state, std::string_view text) {
  char* const bytes = line_reserve(state, text.size());
  text.copy(bytes, text.size());
  state.line_size += static_cast<std::uint32_t>(text.size());
  state.line_length += static_cast<std::uint32_t>(text.size());
}
void line_put_string(PrinterDocument& doc, std::string_view text);
// Each character of UTF-8 text as it stands (names, identifiers): no
// escaping, no wrap points; with upper, ASCII letters in upper case.
// Inline for a name of ASCII alone, which nearly every name is; the rest
// of any other goes through line_put_text_from.
void line_put_text_from(PrinterDocument& doc, std::string_view text, bool upper);
inline void line_put_text(PrinterDocument& doc, std::string_view text, bool upper = false) {
  PrintState& state = doc.printer;
  if (upper) {
    line_put_text_from(doc, text, upper);
    return;
  }
  char* const bytes = line_reserve(state, text.size());
  std::size_t run = 0;
  // ASCII from the blank up; a control character (a newline above all)
  // takes the other path too.
  for (; run < text.size() && static_cast<unsigned char>(text[run]) - 0x20u < 0x60u; ++run) bytes[run] = text[run];
  state.line_size += static_cast<std::uint32_t>(run);
  state.line_length += static_cast<std::uint32_t>(run);
  if (run != text.size()) line_put_text_from(doc, text.substr(run), upper);
}

// Printable ASCII other than blank and the markup characters: print_char
// appends these unchanged in every mode and encoding.
constexpr bool is_plain_char(std::uint32_t c) {
  return c > 0x20 && c < 0x7F && c != '<' && c != '>' && c != '&' && c != '"' && c != '\'';
}
// True when the line still fits with the indent; records the wrap point, or
// the continuation indentation once it no longer fits.
bool mark_wrap_point(PrinterDocument& doc, int indent);
// As mark_wrap_point, moving the value and literal markers to the
// continuation slot when it switches, then setting them in the current slot.
bool mark_attribute_wrap_point(PrinterDocument& doc, int indent, int value_start, int literal_start);
// Starts a string literal at the current position, or ends the open one;
// returns the new literal_start.
int toggle_literal_start(PrinterDocument& doc);
// Breaks the line at the wrap point once it has reached the margin.
bool wrap_if_too_long(PrinterDocument& doc, int indent);
// The test wrap_if_too_long starts with, for callers on a hot path: the line
// and its indentation have reached the margin.
inline bool line_reaches_margin(const PrintState& state) {
  const std::uint64_t spaces = state.indent[0].spaces > 0 ? static_cast<std::uint64_t>(state.indent[0].spaces) : 0;
  return state.line_length + spaces >= state.options.wrap;
}
// Writes the line up to the wrap point and keeps the rest.
void break_at_wrap_point(PrinterDocument& doc);
// The same inside an attribute value: the broken line ends with a blank, or
// a backslash inside a string literal.
void break_attribute_at_wrap_point(PrinterDocument& doc);
// Writes the pending line and a newline; the next line gets the indent.
void flush_line(PrinterDocument& doc, int indent);
// As flush_line, but nothing at all when the line is empty.
void flush_pending_line(PrinterDocument& doc, int indent);
// Appends one character with the escaping and wrap-point rules of the mode.
void print_char(PrinterDocument& doc, std::uint32_t c, std::uint32_t mode);
// Prints the node's text range (UTF-8 in the text buffer); a newline in
// it ends the output line.
void print_node_text(PrinterDocument& doc, const Node& node, std::uint32_t mode, int indent);

// ---- Tree printers ---------------------------------------------------------

// The markup printer (HTML and XHTML): a node and its subtree.
void print_tree(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node);
// The children of body only; nothing when the document has no body.
void print_body_only(PrinterDocument& doc);
// The XML printer.
void print_xml_tree(PrinterDocument& doc, std::uint32_t mode, int indent, Node& node);

}  // namespace ordane
