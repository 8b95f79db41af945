// Turning a character reference read from the input into the character it
// stands for.
//
// parse_char_ref is entered with the ampersand already in the text buffer.
// It stores the rest of the reference after it, decides, and then either
// cuts the buffer back to the ampersand and appends the character, or leaves
// the stored text as it is, so the reference stays literal.
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "lexer/lexer.h"
#include "io/io.h"
#include "vocabulary/vocabulary.h"

#include <algorithm>
#include <string>

namespace ordane {

// What parse_char_ref found after the ampersand.
struct ScannedReference {
  bool stopped = false;     // a number sign that may not start a reference
  bool semicolon = false;   // the reference ended with a semicolon (consumed)
};

// HTML5 reads numeric references in every encoding.
static bool numeric_references_allowed(LexerDocument& doc) {
  if (!option_get_bool(doc, option_ncr)) return false;
  if (html5_vocabulary(doc)) return true;
  const std::int32_t encoding = option_get_int(doc, option_input_encoding);
  return encoding != encoding_big5 && encoding != encoding_shiftjis;
}

// A numeric reference is the number sign, an optional hex marker and the
// digits of its base; the first other character ends it, so that what
// follows the number ("&#65a;", "&#ZOO") is read again as text instead of
// vanishing into the reference.
static bool is_digit_of(int c, bool hex) {
  if (is_digit(c)) return true;
  return hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'));
}

static bool is_hex_marker(LexerDocument& doc, int c) {
  return c == 'x' || (c == 'X' && !option_get_bool(doc, option_input_xml));
}

// Stores the digits after "&#"; the character that ends them (other than a
// semicolon) goes back to the input.
static ScannedReference scan_number(LexerDocument& doc, TextBuffer& buffer, InputStream& input) {
  ScannedReference scanned;
  bool hex = false;
  for (bool first = true;; first = false) {
    const int c = input.next_char();
    if (c == ';') {
      scanned.semicolon = true;
      return scanned;
    }
    if (first && is_hex_marker(doc, c)) {
      hex = true;
    } else if (!is_digit_of(c, hex)) {
      input.push_back(c);
      return scanned;
    }
    add_char(buffer, static_cast<std::uint32_t>(c));
  }
}

// Stores the name or number after the ampersand; the character that ends it
// (other than a semicolon) goes back to the input.
static ScannedReference scan_reference(LexerDocument& doc, TextBuffer& buffer, InputStream& input) {
  ScannedReference scanned;
  for (bool first = true;; first = false) {
    const int c = input.next_char();
    if (c == ';') {
      scanned.semicolon = true;
      return scanned;
    }
    if (first && c == '#') {
      if (!numeric_references_allowed(doc)) {
        input.push_back(c);
        scanned.stopped = true;
        return scanned;
      }
      add_char(buffer, '#');
      return scan_number(doc, buffer, input);
    }
    if (!is_name_char(c)) {
      input.push_back(c);
      return scanned;
    }
    add_char(buffer, static_cast<std::uint32_t>(c));
  }
}

// "&#", or "&#x" with no digit after it, is no reference at all.
static bool lacks_digits(std::string_view stored) {
  if (!stored.starts_with("&#")) return false;
  stored.remove_prefix(2);
  if (!stored.empty() && (stored[0] == 'x' || stored[0] == 'X')) stored.remove_prefix(1);
  return stored.empty() || !is_digit_of(static_cast<unsigned char>(stored[0]), true);
}

// Characters 128 to 159 are control codes in Unicode; a numeric reference to
// one is taken as meant for the Windows-1252 character of that byte.
static bool is_windows_1252_range(std::uint32_t code) { return code >= 128 && code <= 159; }

static bool accepts_reference(const ResolvedEntity& resolved, bool semicolon) {
  if (!resolved.found) return false;
  if (resolved.code < 128) return true;
  if (resolved.code >= 160 && resolved.code <= 255) return true;
  return resolved.code >= 256 && semicolon;
}

static void place_token_at(TextBuffer& buffer, const InputStream& input, int column) {
  buffer.token_line = input.line();
  buffer.token_column = column;
}

// Appends the character a reference stands for.
static void add_referenced_char(LexerDocument& doc, TextBuffer& buffer, std::uint32_t code, LexMode mode) {
  if (code == 160 && mode == mode_preformatted) code = ' ';
  add_char(buffer, code);
  // Without quote-ampersand the printer writes the ampersand as it stands,
  // so the buffer keeps a whole "&amp;".
  if (code == '&' && !option_get_bool(doc, option_quote_ampersand))
    for (char c : std::string_view("amp;")) add_byte(buffer, static_cast<unsigned char>(c));
}

static void store_reference(LexerDocument& doc, TextBuffer& buffer, std::uint32_t amp, const ResolvedEntity& resolved,
                            LexMode mode) {
  buffer.text.resize(amp);
  add_referenced_char(doc, buffer, resolved.code, mode);
  constrain_versions_by_value(doc, resolved.versions);
}

// The characters a document may hold: XML allows neither NUL nor the
// other C0 controls but tab, line feed and carriage return, nor surrogates
// (which only ever come in pairs, in UTF-16), nor U+FFFE and U+FFFF, nor
// anything beyond Unicode; HTML's character set leaves them out as well.
static bool is_document_character(std::uint32_t code) {
  if (code < 0x20) return code == '\t' || code == '\n' || code == '\r';
  if (code >= 0xD800 && code <= 0xDFFF) return false;
  return code < 0xFFFE || (code > 0xFFFF && code <= 0x10FFFF);
}

// A reference to a character no document may hold. A control character
// means nothing and goes, as the same character read raw does; NUL, a
// surrogate or a number beyond Unicode becomes U+FFFD, the replacement
// character, which shows where the broken reference stood.
static void replace_non_character(LexerDocument& doc, TextBuffer& buffer, std::uint32_t amp, const ResolvedEntity& resolved) {
  const bool discard = resolved.code > 0 && resolved.code < 0x20;
  report_encoding_error(doc, msg_invalid_numeric_reference, resolved.code, discard);
  buffer.text.resize(amp);
  if (!discard) add_char(buffer, 0xFFFD);
  constrain_versions(doc, resolved.versions);
}

static void reject_reference(LexerDocument& doc, TextBuffer& buffer, std::uint32_t amp, const std::string& stored,
                             const ResolvedEntity& resolved, bool semicolon) {
  if (stored.size() == 1 || !is_windows_1252_range(resolved.code)) {
    report_entity_error(doc, stored.size() == 1 ? msg_unescaped_ampersand : msg_unknown_entity, stored);
    // The consumed semicolon goes back, so the source text stays whole.
    if (semicolon) add_byte(buffer, ';');
    return;
  }
  const std::uint32_t mapped = windows_1252_to_unicode(resolved.code);
  if (!semicolon) report_entity_error(doc, msg_reference_missing_semicolon, stored);
  report_encoding_error(doc, msg_invalid_numeric_reference, resolved.code, mapped == 0);
  buffer.text.resize(amp);
  if (mapped) add_char(buffer, mapped);
}

// ---- HTML5's named references ----------------------------------------------------

static bool is_ascii_alphanumeric(int c) { return is_digit(c) || (c < 128 && is_letter(c)); }

// A name of HTML5's list, matched by its rules. The run of letters and
// digits after the ampersand is stored, and its semicolon when one follows;
// the character after the run stays in the input, though the attribute rule
// looks at it.
static void parse_html5_named_reference(LexerDocument& doc, TextBuffer& buffer, InputStream& input, std::uint32_t amp,
                                        int amp_column, LexMode mode, ReferencePlace place) {
  int c = input.next_char();
  while (c >= 0 && is_ascii_alphanumeric(c)) {
    add_byte(buffer, static_cast<unsigned char>(c));
    c = input.next_char();
  }
  const bool semicolon = c == ';';
  if (semicolon)
    add_byte(buffer, ';');
  else
    input.push_back(c);
  // The run and its semicolon, then the character after the run when the
  // rule needs to see it: one copy, as the buffer is cut back below.
  std::string probe = buffer.text.substr(amp + 1);
  const std::size_t stored_size = probe.size();
  if (!semicolon && c >= 0 && c < 128) probe.push_back(static_cast<char>(c));
  const std::string_view stored = std::string_view(probe).substr(0, stored_size);

  const Html5Reference match = match_html5_reference(probe, place);
  if (match.kept_in_attribute) return;  // "&copy=2" in a URL is text, and no fault
  if (!match.entity) {
    place_token_at(buffer, input, amp_column);
    const std::string run(semicolon ? stored.substr(0, stored.size() - 1) : stored);
    if (run.empty() || !semicolon)
      report_entity_error(doc, msg_unescaped_ampersand, "&" + run);
    else
      report_entity_error(doc, msg_unknown_entity, "&" + run);
    return;
  }
  if (!match.semicolon) {
    place_token_at(buffer, input, amp_column);
    report_entity_error(doc, msg_entity_missing_semicolon, std::string(1, '&').append(match.entity->name));
  }
  // What follows a name matched without its semicolon ("it;" of "&notit;")
  // is text.
  const std::string_view rest = stored.substr(std::min(match.length, stored.size()));
  buffer.text.resize(amp);
  add_referenced_char(doc, buffer, match.entity->code, mode);
  if (match.entity->second_code) add_char(buffer, match.entity->second_code);
  add_string(buffer, rest);
}

void parse_char_ref(LexerDocument& doc, LexMode mode, ReferencePlace place) {
  if (!doc.lexer || !doc.buffer || !doc.current_input || doc.buffer->text.empty()) return;
  TextBuffer& buffer = *doc.buffer;
  InputStream& input = *doc.current_input;
  const auto amp = static_cast<std::uint32_t>(buffer.text.size() - 1);
  const int amp_column = input.column() - 1;
  const bool html5 = html5_vocabulary(doc);

  if (html5) {
    const int c = input.next_char();
    input.push_back(c);
    if (c != '#') {
      parse_html5_named_reference(doc, buffer, input, amp, amp_column, mode, place);
      return;
    }
  }

  const ScannedReference scanned = scan_reference(doc, buffer, input);
  if (scanned.stopped) return;
  const std::string stored = buffer.text.substr(amp);

  if (stored == "&apos" && !option_get_bool(doc, option_output_xml) && !doc.versions.xhtml_input &&
      !option_get_bool(doc, option_output_xhtml))
    report_entity_error(doc, msg_apos_outside_xml, stored);

  ResolvedEntity resolved = resolve_entity(stored, option_get_bool(doc, option_input_xml));
  if (lacks_digits(stored)) resolved.found = false;
  // HTML5 reads a numeric reference without its semicolon whatever its
  // character (and reports the semicolon missing).
  if (accepts_reference(resolved, scanned.semicolon || html5)) {
    if (!scanned.semicolon) {
      place_token_at(buffer, input, amp_column);
      report_entity_error(doc, msg_entity_missing_semicolon, stored);
    }
    if (!is_document_character(resolved.code)) {
      place_token_at(buffer, input, amp_column);
      replace_non_character(doc, buffer, amp, resolved);
      return;
    }
    store_reference(doc, buffer, amp, resolved, mode);
    return;
  }
  place_token_at(buffer, input, amp_column);
  reject_reference(doc, buffer, amp, stored, resolved, scanned.semicolon);
}

}  // namespace ordane
