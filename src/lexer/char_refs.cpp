// Turning a character reference read from the input into the character it
// stands for.
//
// parse_char_ref is entered with the ampersand already in the text buffer.
// It stores the rest of the reference after it, decides, and then either
// cuts the buffer back to the ampersand and appends the character, or leaves
// the stored text as it is, so the reference stays literal.
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "io/io.h"
#include "lexer/lexer.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// What parse_char_ref found after the ampersand.
struct ScannedReference {
  bool stopped = false;     // a number sign that may not start a reference
  bool semicolon = false;   // the reference ended with a semicolon (consumed)
};

static bool numeric_references_allowed(Document& doc) {
  if (!option_get_bool(doc, option_ncr)) return false;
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

static bool is_hex_marker(Document& doc, int c) {
  return c == 'x' || (c == 'X' && !option_get_bool(doc, option_input_xml));
}

// Stores the digits after "&#"; the character that ends them (other than a
// semicolon) goes back to the input.
static ScannedReference scan_number(Document& doc, Lexer& lexer, InputStream& input) {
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
    add_char(lexer, static_cast<std::uint32_t>(c));
  }
}

// Stores the name or number after the ampersand; the character that ends it
// (other than a semicolon) goes back to the input.
static ScannedReference scan_reference(Document& doc, Lexer& lexer, InputStream& input) {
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
      add_char(lexer, '#');
      return scan_number(doc, lexer, input);
    }
    if (!is_name_char(c)) {
      input.push_back(c);
      return scanned;
    }
    add_char(lexer, static_cast<std::uint32_t>(c));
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

static void place_token_at(Lexer& lexer, const InputStream& input, int column) {
  lexer.token_line = input.line();
  lexer.token_column = column;
}

static void store_reference(Document& doc, Lexer& lexer, std::uint32_t amp, const ResolvedEntity& resolved,
                            LexMode mode) {
  lexer.text.resize(amp);
  const std::uint32_t code = resolved.code == 160 && mode == mode_preformatted ? ' ' : resolved.code;
  add_char(lexer, code);
  // Without quote-ampersand the printer writes the ampersand as it stands,
  // so the buffer keeps a whole "&amp;".
  if (code == '&' && !option_get_bool(doc, option_quote_ampersand))
    for (char c : std::string_view("amp;")) add_byte(lexer, static_cast<unsigned char>(c));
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
static void replace_non_character(Document& doc, Lexer& lexer, std::uint32_t amp, const ResolvedEntity& resolved) {
  const bool discard = resolved.code > 0 && resolved.code < 0x20;
  report_encoding_error(doc, msg_invalid_numeric_reference, resolved.code, discard);
  lexer.text.resize(amp);
  if (!discard) add_char(lexer, 0xFFFD);
  constrain_versions(doc, resolved.versions);
}

static void reject_reference(Document& doc, Lexer& lexer, std::uint32_t amp, const std::string& stored,
                             const ResolvedEntity& resolved, bool semicolon) {
  if (stored.size() == 1 || !is_windows_1252_range(resolved.code)) {
    report_entity_error(doc, stored.size() == 1 ? msg_unescaped_ampersand : msg_unknown_entity, stored);
    // The consumed semicolon goes back, so the source text stays whole.
    if (semicolon) add_byte(lexer, ';');
    return;
  }
  const std::uint32_t mapped = windows_1252_to_unicode(resolved.code);
  if (!semicolon) report_entity_error(doc, msg_reference_missing_semicolon, stored);
  report_encoding_error(doc, msg_invalid_numeric_reference, resolved.code, mapped == 0);
  lexer.text.resize(amp);
  if (mapped) add_char(lexer, mapped);
}

void parse_char_ref(Document& doc, LexMode mode) {
  if (!doc.lexer || !doc.current_input || doc.lexer->text.empty()) return;
  Lexer& lexer = *doc.lexer;
  InputStream& input = *doc.current_input;
  const auto amp = static_cast<std::uint32_t>(lexer.text.size() - 1);
  const int amp_column = input.column() - 1;

  const ScannedReference scanned = scan_reference(doc, lexer, input);
  if (scanned.stopped) return;
  const std::string stored = lexer.text.substr(amp);

  if (stored == "&apos" && !option_get_bool(doc, option_output_xml) && !lexer.xhtml_input &&
      !option_get_bool(doc, option_output_xhtml))
    report_entity_error(doc, msg_apos_outside_xml, stored);

  ResolvedEntity resolved = resolve_entity(stored, option_get_bool(doc, option_input_xml));
  if (lacks_digits(stored)) resolved.found = false;
  if (accepts_reference(resolved, scanned.semicolon)) {
    if (!scanned.semicolon) {
      place_token_at(lexer, input, amp_column);
      report_entity_error(doc, msg_entity_missing_semicolon, stored);
    }
    if (!is_document_character(resolved.code)) {
      place_token_at(lexer, input, amp_column);
      replace_non_character(doc, lexer, amp, resolved);
      return;
    }
    store_reference(doc, lexer, amp, resolved, mode);
    return;
  }
  place_token_at(lexer, input, amp_column);
  reject_reference(doc, lexer, amp, stored, resolved, scanned.semicolon);
}

}  // namespace ordane
