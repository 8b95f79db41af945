// Checking attributes: narrowing the document's versions by each attribute,
// the value checker of each attribute row, and the report for attributes no
// standard version allows on their element.
//
// Conventions: a checker reports through report_attribute_error before it
// changes the value, so the message shows the value as written; a checker
// never removes its attribute, only check_attribute may.
#include "diagnostics/diagnostics.h"
#include "checks/checks.h"
#include "vocabulary/vocabulary.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>

namespace ordane {

namespace {

constexpr bool is_hex_digit(int c) { return is_digit(c) || (to_lower(c) >= 'a' && to_lower(c) <= 'f'); }

// Bytes a URI may not hold as they stand: controls, space, DEL, angle
// brackets and every byte of a non-ASCII character.
constexpr bool is_bad_uri_byte(unsigned char c) { return c <= ' ' || c >= 127 || c == '<' || c == '>'; }

bool has_upper(std::string_view text) {
  for (const char c : text)
    if (is_ascii_upper(static_cast<unsigned char>(c))) return true;
  return false;
}

bool is_one_of(std::string_view value, std::span<const std::string_view> list) {
  for (const std::string_view entry : list)
    if (equals_nocase(value, entry)) return true;
  return false;
}

bool is_one_of(std::string_view value, std::initializer_list<std::string_view> list) {
  return is_one_of(value, std::span<const std::string_view>(list.begin(), list.size()));
}

bool is_six_hex_digits(std::string_view text) {
  if (text.size() != 6) return false;
  for (const char c : text)
    if (!is_hex_digit(static_cast<unsigned char>(c))) return false;
  return true;
}

bool is_digits(std::string_view text) {
  for (const char c : text)
    if (!is_digit(static_cast<unsigned char>(c))) return false;
  return true;
}

TagId tag_id_of(const Node& node) { return node.tag ? node.tag->id : tag_unknown; }

bool node_has_model(const Node& node, std::uint32_t bits) { return node.tag && (node.tag->model & bits); }

const AttributeSpec* spec_of(const Attribute& attribute) {
  return attribute.spec ? attribute.spec : find_attribute_spec_of(attribute.name);
}

AttributeId attribute_id_of(const Attribute& attribute) {
  const AttributeSpec* spec = spec_of(attribute);
  return spec ? spec->id : attribute_unknown;
}

bool is_xhtml_input(const DiagnosticsDocument& doc) { return doc.buffer && doc.versions.xhtml_input; }

void report(DiagnosticsDocument& doc, const Node& node, const Attribute& attribute, MessageCode code) {
  report_attribute_error(doc, node, &attribute, code);
}

// Code written where an attribute would stand (<% %> or <? ?> inside a tag)
// is the author's, not an attribute: it has no name to check or report.
bool is_server_code(const Attribute& attribute) { return attribute.asp() || attribute.php(); }

void lower_value(DiagnosticsDocument& doc, Attribute& attribute) {
  std::string lowered(attribute.value().value_or(std::string_view()));
  lower_in_place(lowered);
  set_attribute_value(doc, attribute, lowered);
}

// XHTML wants enumerated values in lower case; HTML only with lower-literals.
void check_lower_case(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value() || !has_upper(*attribute.value())) return;
  if (is_xhtml_input(doc)) {
    report(doc, node, attribute, msg_value_not_lower_case);
    lower_value(doc, attribute);
    return;
  }
  if (option_get_bool(doc, option_lower_literals)) lower_value(doc, attribute);
}

void check_enum(DiagnosticsDocument& doc, Node& node, Attribute& attribute, std::initializer_list<std::string_view> list) {
  if (!attribute.value()) {
    report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  check_lower_case(doc, node, attribute);
  if (!is_one_of(*attribute.value(), list)) report(doc, node, attribute, msg_invalid_attribute_value);
}

// A name used by another element is reported; the first element keeps it.
void check_anchor(DiagnosticsDocument& doc, Node& node, const Attribute& attribute) {
  const Node* owner = find_anchor(doc, *attribute.value());
  if (owner && owner != &node) {
    report(doc, node, attribute, msg_anchor_already_defined);
    return;
  }
  if (!owner) add_anchor(doc, *attribute.value(), node);
}

std::string escape_uri(std::string_view value) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string escaped;
  escaped.reserve(value.size() * 3);
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (!is_bad_uri_byte(byte)) {
      escaped += c;
      continue;
    }
    escaped += '%';
    escaped += hex[byte >> 4];
    escaped += hex[byte & 0xF];
  }
  return escaped;
}

bool is_anchor_attribute(const Attribute& attribute) {
  const AttributeId id = attribute_id_of(attribute);
  return id == attribute_id || id == attribute_name;
}

// A dropped id or name must not leave its anchor behind: the element's
// anchors are rebuilt from the id and name it still has.
void drop_attribute(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  const bool anchored = is_anchor_attribute(attribute);
  remove_attribute(doc, node, &attribute);
  if (!anchored) return;
  remove_anchor(doc, node);
  for (const Attribute* other = node.attributes; other; other = other->next)
    if (is_anchor_attribute(*other) && other->value() && !find_anchor(doc, *other->value()))
      add_anchor(doc, *other->value(), node);
}

// The Office namespace on html is how the Word 2000 cleanup knows a page
// Word saved; with that cleanup on, the namespace waits for it, and the
// cleanup takes every attribute of html away itself.
bool is_left_for_word_cleanup(const DiagnosticsDocument& doc, const Node& node, const Attribute& attribute) {
  return node.tag->id == tag_html && attribute.name == "xmlns:o" && option_get_bool(doc, option_word_2000);
}

void report_proprietary(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  report(doc, node, attribute, msg_proprietary_attribute);
  if (option_get_bool(doc, option_drop_proprietary_attributes) && !is_left_for_word_cleanup(doc, node, attribute))
    drop_attribute(doc, node, attribute);
}

// The attribute may be deleted here; the caller must not touch it after.
void check_proprietary(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!node.tag || !(node.tag->versions & version_all)) return;
  if (attribute_versions(attribute, &node) & version_all) return;
  report_proprietary(doc, node, attribute);
}

// The same under the HTML5 vocabulary, judged by HTML5's lists: what it
// made obsolete is reported and kept, what it does not allow is proprietary.
void check_html5_use(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!node.tag) return;
  switch (html5_attribute_use(*node.tag, spec_of(attribute), attribute.name)) {
    case html5_attribute_allowed: return;
    case html5_attribute_obsolete: report(doc, node, attribute, msg_obsolete_attribute); return;
    case html5_attribute_not_allowed: report_proprietary(doc, node, attribute); return;
  }
}

// The check of the attribute's value: HTML5's where it has its own.
ValueCheck value_check_of(const DiagnosticsDocument& doc, const Node& node, const AttributeSpec& spec) {
  if (!html5_vocabulary(doc)) return spec.check;
  if (node.tag && !html5_value_known(*node.tag, spec)) return value_check_none;
  const Html5ValueRule* rule = html5_value_rule(spec.id, tag_id_of(node));
  return rule ? rule->check : spec.check;
}

std::span<const std::string_view> html5_keywords(const Node& node, const Attribute& attribute) {
  const Html5ValueRule* rule = html5_value_rule(attribute_id_of(attribute), tag_id_of(node));
  return rule ? rule->keywords : std::span<const std::string_view>();
}

}  // namespace

void check_attributes(DiagnosticsDocument& doc, Node& node) {
  for (Attribute* attribute = node.attributes; attribute;) {
    Attribute* next = attribute->next;  // the check may remove the attribute
    check_attribute(doc, node, *attribute);
    attribute = next;
  }
}

void check_attribute(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (is_server_code(attribute)) return;
  if (const AttributeSpec* spec = spec_of(attribute)) {
    // An XML-only attribute means the input is XHTML, and so is the output
    // unless HTML output was asked for.
    if (spec->versions & version_xml) {
      if (doc.buffer) doc.versions.xhtml_input = true;
      if (!option_get_bool(doc, option_output_html)) {
        option_set_int(doc, option_output_xhtml, 1);
        option_set_int(doc, option_output_xml, 1);
      }
    }
    // Once only the versions nothing narrows are left, no attribute can
    // narrow them further.
    if (doc.versions.versions_seen & ~versions_never_narrowed) constrain_versions(doc, attribute_versions(attribute, &node));
    if (const ValueChecker checker = value_checker(value_check_of(doc, node, *spec))) checker(doc, node, attribute);
  }
  if (html5_vocabulary(doc))
    check_html5_use(doc, node, attribute);
  else
    check_proprietary(doc, node, attribute);
}

bool is_valid_id(std::string_view value) {
  if (value.empty() || !is_letter(static_cast<unsigned char>(value[0]))) return false;
  for (const char c : value.substr(1))
    if (!is_name_char(static_cast<unsigned char>(c))) return false;
  return true;
}

// ---- Value checkers ------------------------------------------------------------

namespace {

// The backslashes and the bytes a URI may not hold as they stand, found in
// one URI (and mended as the options ask).
struct UriFaults {
  std::size_t backslashes = 0;
  std::size_t bad_bytes = 0;
};

void count_uri_faults(UriFaults& faults, const char* at, const char* end) {
  for (; at < end; ++at) {
    const auto byte = static_cast<unsigned char>(*at);
    if (byte == '\\')
      ++faults.backslashes;
    else if (is_bad_uri_byte(byte))
      ++faults.bad_bytes;
  }
}

// Whether one of the eight bytes of word may be a backslash or a byte a
// URI may not hold: never false for a word that holds one. Per byte, below
// 0x21 is found as a borrow out of byte - 0x21 (for bytes below 0x80),
// 0x7F and above by the high bit after adding one to the low seven bits,
// and the three characters as a zero byte after an exclusive or; a borrow
// that runs on into the next byte only follows a byte that was found.
bool may_hold_uri_fault(std::uint64_t word) {
  constexpr std::uint64_t ones = 0x0101010101010101;
  constexpr std::uint64_t high_bits = 0x8080808080808080;
  const auto zero_byte = [](std::uint64_t x) { return (x - ones) & ~x; };
  const std::uint64_t below_bang = (word - 0x21 * ones) & ~word;
  const std::uint64_t from_del = ((word & ~high_bits) + ones) | word;
  const std::uint64_t named = zero_byte(word ^ ('<' * ones)) | zero_byte(word ^ ('>' * ones)) | zero_byte(word ^ ('\\' * ones));
  return ((below_bang | from_del | named) & high_bits) != 0;
}

UriFaults find_uri_faults(std::string_view uri) {
  // Most URIs hold nothing to count: they are passed eight bytes at a time.
  UriFaults faults;
  const char* at = uri.data();
  const char* const end = at + uri.size();
  for (; end - at >= 8; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if (may_hold_uri_fault(word)) count_uri_faults(faults, at, at + 8);
  }
  count_uri_faults(faults, at, end);
  return faults;
}

UriFaults mend_uri(std::string& uri, bool fix_backslash, bool fix_uri) {
  const UriFaults faults = find_uri_faults(uri);
  if (fix_backslash && faults.backslashes) std::replace(uri.begin(), uri.end(), '\\', '/');
  if (fix_uri && faults.bad_bytes) uri = escape_uri(uri);
  return faults;
}

void report_uri_faults(DiagnosticsDocument& doc, Node& node, Attribute& attribute, const UriFaults& faults) {
  if (faults.backslashes)
    report(doc, node, attribute, option_get_bool(doc, option_fix_backslash) ? msg_converting_backslash : msg_backslash_in_uri);
  if (faults.bad_bytes) {
    report(doc, node, attribute, option_get_bool(doc, option_fix_uri) ? msg_escaping_uri : msg_improperly_escaped_uri);
    doc.char_flags |= chars_invalid_uri;
  }
}

}  // namespace

void check_uri(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) {
    // In HTML5 an empty link (href="") is the document itself.
    if (html5_vocabulary(doc) && attribute_id_of(attribute) == attribute_href) return;
    report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  const std::string_view value = *attribute.value();
  const bool fix_backslash = option_get_bool(doc, option_fix_backslash);
  const bool fix_uri = option_get_bool(doc, option_fix_uri);
  const UriFaults faults = find_uri_faults(value);
  // Most values need no change, so the copy is made only for those that do.
  if ((fix_backslash && faults.backslashes) || (fix_uri && faults.bad_bytes)) {
    std::string mended(value);
    mend_uri(mended, fix_backslash, fix_uri);
    set_attribute_value(doc, attribute, mended);
  }
  report_uri_faults(doc, node, attribute, faults);
}

void check_action_uri(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (attribute.value()) check_uri(doc, node, attribute);
}

// Scripts are the author's business.
void check_script(DiagnosticsDocument&, Node&, Attribute&) {}

void check_bool(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (attribute.value()) check_lower_case(doc, node, attribute);
}

void check_name(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) {
    report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  if (!can_have_anchor(node)) return;
  if (option_get_bool(doc, option_output_xml) && !is_xml_nmtoken(*attribute.value()))
    report(doc, node, attribute, msg_invalid_attribute_value);
  check_anchor(doc, node, attribute);
}

bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// HTML5 takes any id that is not empty and holds no space ("next()", "8531").
bool is_html5_id(std::string_view value) {
  if (value.empty()) return false;
  for (const char c : value)
    if (is_html_space(c)) return false;
  return true;
}

void check_id(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) {
    report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  if (!(html5_vocabulary(doc) ? is_html5_id(*attribute.value()) : is_valid_id(*attribute.value()))) {
    const bool xml_name = is_xhtml_input(doc) && is_xml_name(*attribute.value());
    report(doc, node, attribute, xml_name ? msg_xml_id_syntax : msg_invalid_attribute_value);
  }
  check_anchor(doc, node, attribute);
}

void check_valign(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) {
    report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  check_lower_case(doc, node, attribute);
  const std::string_view value = *attribute.value();
  if (is_one_of(value, {"top", "middle", "bottom", "baseline"})) return;
  if (is_one_of(value, {"left", "right"})) {
    if (!node_has_model(node, model_img)) report(doc, node, attribute, msg_invalid_attribute_value);
    return;
  }
  if (is_one_of(value, {"texttop", "absmiddle", "absbottom", "textbottom"})) {
    constrain_versions_by_value(doc, version_proprietary);
    report(doc, node, attribute, msg_proprietary_attribute_value);
    return;
  }
  report(doc, node, attribute, msg_invalid_attribute_value);
}

void check_align(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  // On images align places the image against the text line.
  if (node_has_model(node, model_img)) {
    check_valign(doc, node, attribute);
    return;
  }
  if (!attribute.value()) {
    report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  check_lower_case(doc, node, attribute);
  if (tag_id_of(node) == tag_caption) return;  // the caption's own check judges it
  const std::string_view value = *attribute.value();
  if (is_one_of(value, {"left", "right", "center", "justify"})) return;
  if (equals_nocase(value, "char") && node_has_model(node, model_table | model_row)) return;
  report(doc, node, attribute, msg_invalid_attribute_value);
}

void check_length(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) {
    report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  // Column widths may be relative ("2*"), so they are not judged.
  const TagId tag = tag_id_of(node);
  if (attribute_id_of(attribute) == attribute_width && (tag == tag_col || tag == tag_colgroup)) return;
  const std::string_view value = *attribute.value();
  bool valid = !value.empty() && is_digit(static_cast<unsigned char>(value[0]));
  for (std::size_t i = 1; valid && i < value.size(); ++i)
    valid = is_digit(static_cast<unsigned char>(value[i])) || value[i] == '%';
  if (!valid) report(doc, node, attribute, msg_invalid_attribute_value);
}

void check_number(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) {
    report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  const TagId tag = tag_id_of(node);
  const AttributeId id = attribute_id_of(attribute);
  // A frameset's rows and cols are lists of lengths.
  if (tag == tag_frameset && (id == attribute_cols || id == attribute_rows)) return;
  std::string_view digits = *attribute.value();
  // A font size may be relative to the base size.
  if (tag == tag_font && !digits.empty() && (digits[0] == '+' || digits[0] == '-')) digits.remove_prefix(1);
  if (!is_digits(digits)) report(doc, node, attribute, msg_invalid_attribute_value);
}

void check_color(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) {
    report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  std::string value(*attribute.value());
  if (is_six_hex_digits(value)) {
    report(doc, node, attribute, msg_invalid_value_replaced);
    value = "#" + value;  // (insert(0, ...) trips a false -Wrestrict in GCC 12 at -O3)
  } else if (!(value.size() == 7 && value[0] == '#' && is_six_hex_digits(std::string_view(value).substr(1))) &&
             !color_hex_for_name(value)) {
    report(doc, node, attribute, msg_invalid_attribute_value);
    return;
  }
  if (value[0] != '#') {
    lower_in_place(value);
  } else if (const auto name = option_get_bool(doc, option_replace_color) ? color_name_for_hex(value) : std::nullopt) {
    value = std::string(*name);
  } else {
    upper_in_place(value);
  }
  if (value != *attribute.value()) set_attribute_value(doc, attribute, value);
}

void check_target(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) {
    report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  const std::string_view value = *attribute.value();
  if (!value.empty() && is_letter(static_cast<unsigned char>(value[0]))) return;  // a frame name
  if (!is_one_of(value, {"_blank", "_self", "_parent", "_top"})) report(doc, node, attribute, msg_invalid_attribute_value);
}

void check_method(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  check_enum(doc, node, attribute, {"get", "post"});
}

void check_clear(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) {
    report(doc, node, attribute, msg_attribute_lacks_value);
    set_attribute_value(doc, attribute, "none");
    return;
  }
  check_enum(doc, node, attribute, {"none", "left", "right", "all"});
}

void check_shape(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  check_enum(doc, node, attribute, {"rect", "default", "circle", "poly"});
}

void check_scope(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  check_enum(doc, node, attribute, {"row", "rowgroup", "col", "colgroup"});
}

void check_param_valuetype(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  check_enum(doc, node, attribute, {"data", "object", "ref"});
}

void check_scrolling(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  check_enum(doc, node, attribute, {"no", "auto", "yes"});
}

void check_dir(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  check_enum(doc, node, attribute, {"rtl", "ltr"});
}

// Any language code is accepted. An empty lang is left to the accessibility
// checks when they run, and xml:lang is never required to have a value.
void check_lang(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (attribute.value()) return;
  if (attribute_id_of(attribute) == attribute_xml_lang) return;
  if (option_get_int(doc, option_accessibility_check) > 0) return;
  report(doc, node, attribute, msg_attribute_lacks_value);
}

void check_type(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  switch (tag_id_of(node)) {
  case tag_input:
    check_enum(doc, node, attribute,
               {"text", "password", "checkbox", "radio", "submit", "reset", "file", "hidden", "image", "button"});
    return;
  case tag_button:
    check_enum(doc, node, attribute, {"button", "submit", "reset"});
    return;
  case tag_ul:
    check_enum(doc, node, attribute, {"disc", "square", "circle"});
    return;
  case tag_ol:
    // Numbering styles differ by case ("a" and "A"), so they keep it.
    if (!attribute.value()) {
      report(doc, node, attribute, msg_attribute_lacks_value);
      return;
    }
    if (!is_one_of(*attribute.value(), {"1", "a", "i"})) report(doc, node, attribute, msg_invalid_attribute_value);
    return;
  case tag_li:
    if (!attribute.value()) {
      report(doc, node, attribute, msg_attribute_lacks_value);
      return;
    }
    if (is_one_of(*attribute.value(), {"disc", "square", "circle"})) {
      check_lower_case(doc, node, attribute);
      return;
    }
    if (!is_one_of(*attribute.value(), {"1", "a", "i"})) report(doc, node, attribute, msg_invalid_attribute_value);
    return;
  default:
    return;
  }
}


// ---- HTML5's value types -----------------------------------------------------------

namespace {

std::size_t skip_digits(std::string_view text, std::size_t at) {
  while (at < text.size() && is_digit(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// An optional minus sign, then digits.
bool is_integer(std::string_view text) {
  const std::size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  return text.size() > start && skip_digits(text, start) == text.size();
}

// HTML's floating-point numbers: "-1", "0.5", ".5", "1e3", "2.5E-2"; not
// "1.", "+1" or "1e".
bool is_float(std::string_view text) {
  std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
  const std::size_t integer_end = skip_digits(text, at);
  bool digits = integer_end > at;
  at = integer_end;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fraction_end = skip_digits(text, at + 1);
    if (fraction_end == at + 1) return false;
    digits = true;
    at = fraction_end;
  }
  if (!digits) return false;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    const std::size_t exponent_end = skip_digits(text, at);
    if (exponent_end == at) return false;
    at = exponent_end;
  }
  return at == text.size();
}

// A width ("100w") or a pixel density ("1.5x") after an image candidate's
// URL; nothing at all stands for "1x".
bool is_image_descriptor(std::string_view descriptor) {
  if (descriptor.empty()) return true;
  const char unit = descriptor.back();
  const std::string_view number = descriptor.substr(0, descriptor.size() - 1);
  if (unit == 'w') return !number.empty() && skip_digits(number, 0) == number.size();
  if (unit == 'x') return is_float(number) && number[0] != '-';
  return false;
}

// The candidates of a srcset: a URL (which may hold commas, though not at
// its end), then at most one descriptor, up to the next comma.
bool is_srcset(std::string_view text) {
  std::size_t at = 0;
  bool any = false;
  for (;;) {
    while (at < text.size() && (is_html_space(text[at]) || text[at] == ',')) ++at;
    if (at == text.size()) return any;
    std::size_t url_end = at;
    while (url_end < text.size() && !is_html_space(text[url_end])) ++url_end;
    std::string_view url = text.substr(at, url_end - at);
    at = url_end;
    any = true;
    if (url.ends_with(',')) continue;  // the candidate ends with its URL
    while (at < text.size() && is_html_space(text[at])) ++at;
    std::size_t descriptor_end = at;
    while (descriptor_end < text.size() && text[descriptor_end] != ',') ++descriptor_end;
    std::string_view descriptor = text.substr(at, descriptor_end - at);
    while (!descriptor.empty() && is_html_space(descriptor.back())) descriptor.remove_suffix(1);
    if (!is_image_descriptor(descriptor)) return false;
    at = descriptor_end;
  }
}

bool has_value_or_report(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (attribute.value()) return true;
  report(doc, node, attribute, msg_attribute_lacks_value);
  return false;
}

}  // namespace

// Present means true: the value may only be empty or the attribute's own
// name ("true" and "false" are faults, not settings).
void check_boolean(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) return;
  check_lower_case(doc, node, attribute);
  const std::string_view value = *attribute.value();
  if (!value.empty() && !equals_nocase(value, attribute.name)) report(doc, node, attribute, msg_invalid_attribute_value);
}

// A value left out is the empty value, which some lists allow.
void check_keyword(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  const std::span<const std::string_view> keywords = html5_keywords(node, attribute);
  if (!attribute.value()) {
    if (!is_one_of("", keywords)) report(doc, node, attribute, msg_attribute_lacks_value);
    return;
  }
  check_lower_case(doc, node, attribute);
  if (!is_one_of(*attribute.value(), keywords)) report(doc, node, attribute, msg_invalid_attribute_value);
}

// Each word of the list must be one of the keywords; no word at all is
// allowed (sandbox without a value lifts nothing).
void check_keywords(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!attribute.value()) return;
  check_lower_case(doc, node, attribute);
  const std::span<const std::string_view> keywords = html5_keywords(node, attribute);
  const std::string_view value = *attribute.value();
  for (std::size_t at = 0; at < value.size();) {
    if (is_html_space(value[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < value.size() && !is_html_space(value[end])) ++end;
    if (!is_one_of(value.substr(at, end - at), keywords)) {
      report(doc, node, attribute, msg_invalid_attribute_value);
      return;
    }
    at = end;
  }
}

void check_integer(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (has_value_or_report(doc, node, attribute) && !is_integer(*attribute.value()))
    report(doc, node, attribute, msg_invalid_attribute_value);
}

void check_float(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (has_value_or_report(doc, node, attribute) && !is_float(*attribute.value()))
    report(doc, node, attribute, msg_invalid_attribute_value);
}

// Each URL of a space-separated list is mended as check_uri mends one; the
// spaces between them stay.
void check_urls(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!has_value_or_report(doc, node, attribute)) return;
  const bool fix_backslash = option_get_bool(doc, option_fix_backslash);
  const bool fix_uri = option_get_bool(doc, option_fix_uri);
  const std::string_view value = *attribute.value();
  std::string mended;
  UriFaults faults;
  for (std::size_t at = 0; at < value.size();) {
    if (is_html_space(value[at])) {
      mended += value[at++];
      continue;
    }
    std::size_t end = at;
    while (end < value.size() && !is_html_space(value[end])) ++end;
    std::string url(value.substr(at, end - at));
    const UriFaults found = mend_uri(url, fix_backslash, fix_uri);
    faults.backslashes += found.backslashes;
    faults.bad_bytes += found.bad_bytes;
    mended += url;
    at = end;
  }
  if (mended != value) set_attribute_value(doc, attribute, mended);
  report_uri_faults(doc, node, attribute, faults);
}

void check_srcset(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (has_value_or_report(doc, node, attribute) && !is_srcset(*attribute.value()))
    report(doc, node, attribute, msg_invalid_attribute_value);
}

void check_step(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!has_value_or_report(doc, node, attribute)) return;
  const std::string_view value = *attribute.value();
  if (!equals_nocase(value, "any") && !(is_float(value) && value[0] != '-'))
    report(doc, node, attribute, msg_invalid_attribute_value);
}

// A built-in command, or an author's own: two hyphens and a name.
void check_command(DiagnosticsDocument& doc, Node& node, Attribute& attribute) {
  if (!has_value_or_report(doc, node, attribute)) return;
  const std::string_view value = *attribute.value();
  if (value.size() > 2 && value.starts_with("--")) return;
  check_lower_case(doc, node, attribute);
  if (!is_one_of(*attribute.value(), html5_keywords(node, attribute))) report(doc, node, attribute, msg_invalid_attribute_value);
}

}  // namespace ordane
