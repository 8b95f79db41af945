// The checks of an element's attributes as a whole: attributes that must be
// present, attributes the program inserts, and values that narrow the
// document's versions. Every checker first runs the per-attribute checks.
//
// Presence is decided before check_attributes runs; values are read after
// it, since the per-attribute checks may repair them.
#include "config/config.h"
#include "diagnostics/diagnostics.h"
#include "checks/checks.h"
#include "io/io.h"
#include "vocabulary/vocabulary.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include <sys/stat.h>
#include <sys/types.h>

namespace ordane {

static bool has_attribute(const Node& element, AttributeId id) { return find_attribute(element, id) != nullptr; }

static std::string_view value_of(const Attribute* attribute) {
  return attribute && attribute->value() ? std::string_view(*attribute->value()) : std::string_view();
}

static bool checks_accessibility_later(DiagnosticsDocument& doc) { return option_get_int(doc, option_accessibility_check) != 0; }

// ---- alt-text substitutions --------------------------------------------------
// The template may describe the image file that src names. The only use of
// the file system is reading that file's status, next to the input file;
// nothing in the document is ever run or opened.

static int digit_value(char c) { return c - '0'; }

// "%20" is a space; a percent sign before anything but two decimal digits
// stays as written.
static std::string decode_percent_digits(std::string_view source) {
  std::string decoded;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '%' && i + 2 < source.size() && is_digit(static_cast<unsigned char>(source[i + 1])) &&
        is_digit(static_cast<unsigned char>(source[i + 2]))) {
      decoded.push_back(static_cast<char>(digit_value(source[i + 1]) * 16 + digit_value(source[i + 2])));
      i += 2;
      continue;
    }
    decoded.push_back(source[i]);
  }
  return decoded;
}

// Decoded bytes need not be UTF-8; a byte that starts no valid sequence is
// taken as the Latin-1 character of that value, and NUL bytes go.
static std::string as_valid_utf8(std::string_view bytes) {
  std::string text;
  while (!bytes.empty()) {
    const Utf8Result decoded = utf8_decode(bytes);
    if (decoded.valid && decoded.length > 0) {
      if (decoded.value != 0) text.append(bytes.substr(0, static_cast<std::size_t>(decoded.length)));
      bytes.remove_prefix(static_cast<std::size_t>(decoded.length));
      continue;
    }
    utf8_encode_in_memory(static_cast<unsigned char>(bytes.front()), text);
    bytes.remove_prefix(1);
  }
  return text;
}

namespace {
struct ImageFileStatus {
  std::time_t changed = 0;
  std::uintmax_t size = 0;
};
}  // namespace

static constexpr std::size_t image_path_limit = 255;

// The image file's path: the input file's folder and the source.
static std::optional<std::string> image_file_path(const DiagnosticsDocument& doc, std::string_view source) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(doc.input_file_name, error);
  std::string path = error ? doc.input_file_name : absolute.generic_string();
  for (char& c : path)
    if (c == '\\') c = '/';
  const std::size_t slash = path.rfind('/');
  path.resize(slash == std::string::npos ? 0 : slash + 1);
  path.append(source);
  if (path.size() > image_path_limit || path.find('\0') != std::string::npos) return std::nullopt;
  return path;
}

static std::optional<ImageFileStatus> read_image_status(const DiagnosticsDocument& doc, std::string_view source) {
  if (doc.input_file_name.empty()) return std::nullopt;
  const std::optional<std::string> path = image_file_path(doc, source);
  if (!path) return std::nullopt;
#if defined(_WIN32)
  struct _stat64 status;
  if (_stat64(path->c_str(), &status) != 0) return std::nullopt;
#else
  struct stat status;
  if (stat(path->c_str(), &status) != 0) return std::nullopt;
#endif
  return ImageFileStatus{static_cast<std::time_t>(status.st_ctime), static_cast<std::uintmax_t>(status.st_size)};
}

// The classic ctime layout without its newline: "Wed Jun  3 21:49:08 1993".
static std::string format_file_time(std::time_t time) {
  std::tm local{};
#if defined(_WIN32)
  if (localtime_s(&local, &time) != 0) return "time unknown";
#else
  if (!localtime_r(&time, &local)) return "time unknown";
#endif
  static constexpr const char* weekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (local.tm_wday < 0 || local.tm_wday > 6 || local.tm_mon < 0 || local.tm_mon > 11) return "time unknown";
  char text[64];
  std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %d", weekdays[local.tm_wday], months[local.tm_mon],
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, local.tm_year + 1900);
  return text;
}

namespace {
// The pieces of the decoded source the template can name.
struct SourceParts {
  std::string_view whole, name, folder, stem, extension;
};
}  // namespace

static SourceParts split_source(std::string_view source) {
  SourceParts parts;
  parts.whole = source;
  const std::size_t slash = source.rfind('/');
  parts.name = slash == std::string_view::npos ? source : source.substr(slash + 1);
  parts.folder = slash == std::string_view::npos ? std::string_view() : source.substr(0, slash + 1);
  const std::size_t name_dot = parts.name.rfind('.');
  parts.stem = name_dot == std::string_view::npos ? parts.name : parts.name.substr(0, name_dot);
  const std::size_t dot = source.rfind('.');
  parts.extension = dot == std::string_view::npos ? source : source.substr(dot + 1);
  return parts;
}

static constexpr std::size_t alt_text_limit = 1023;

static std::string expand_alt_template(DiagnosticsDocument& doc, const Node& element, std::string_view pattern) {
  const Attribute* src = find_attribute(element, attribute_src);
  if (pattern.empty() || pattern.find('%') == std::string_view::npos || value_of(src).empty())
    return std::string(pattern);
  const std::string source = decode_percent_digits(value_of(src));
  const SourceParts parts = split_source(source);
  std::optional<std::optional<ImageFileStatus>> status;  // looked up once, when first needed
  auto file_status = [&]() -> const std::optional<ImageFileStatus>& {
    if (!status) status = read_image_status(doc, source);
    return *status;
  };
  const bool from_file = !doc.input_file_name.empty();
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out.push_back(pattern[i]);
      continue;
    }
    if (++i == pattern.size()) break;
    switch (pattern[i]) {
      case '%': out.push_back('%'); break;
      case 'f': out.append(parts.whole); break;
      case 'n': out.append(parts.name); break;
      case 'p': out.append(parts.folder); break;
      case 's': out.append(parts.stem); break;
      case 'x': out.append(parts.extension); break;
      case 't':
        if (from_file) out.append(file_status() ? format_file_time(file_status()->changed) : "time unknown");
        break;
      case 'z':
        if (from_file) out.append(file_status() ? std::to_string(file_status()->size) : "size unknown");
        break;
      default: break;
    }
  }
  if (out.size() > alt_text_limit) out.resize(alt_text_limit);
  return as_valid_utf8(out);
}

// Appends the attribute name with the expanded template as its value, or
// without a value when there is no template.
static void add_alt_attribute(DiagnosticsDocument& doc, Node& element, std::string_view name,
                              std::optional<std::string_view> pattern) {
  std::optional<std::string> value;
  if (pattern) value = expand_alt_template(doc, element, *pattern);
  append_attribute(element, make_attribute(doc, name, value, '"'));
}

// ---- The checkers ------------------------------------------------------------

void check_html_attributes(DiagnosticsDocument& doc, Node& element) { check_attributes(doc, element); }

void check_img_attributes(DiagnosticsDocument& doc, Node& element) {
  const bool has_alt = has_attribute(element, attribute_alt);
  const bool has_src = has_attribute(element, attribute_src);
  const bool has_usemap = has_attribute(element, attribute_usemap);
  const bool has_ismap = has_attribute(element, attribute_ismap);
  const bool has_datafld = has_attribute(element, attribute_datafld);
  check_attributes(doc, element);
  if (!has_alt) {
    if (!checks_accessibility_later(doc)) {
      doc.access_flags |= access_img_alt;
      report_missing_attribute(doc, element, "alt");
    }
    if (const std::optional<std::string_view> alt_text = option_get_text(doc, option_alt_text))
      add_alt_attribute(doc, element, "alt", *alt_text);
  }
  if (!has_src && !has_datafld) report_missing_attribute(doc, element, "src");
  if (!checks_accessibility_later(doc) && has_ismap && !has_usemap)
    report_attribute_error(doc, element, nullptr, msg_server_side_image_map);
}

void check_caption_attributes(DiagnosticsDocument& doc, Node& element) {
  check_attributes(doc, element);
  const Attribute* align = find_attribute(element, attribute_align);
  if (!align || !align->value()) return;
  const std::string_view value = *align->value();
  if (equals_nocase(value, "left") || equals_nocase(value, "right")) {
    constrain_versions_by_value(doc, version_html40_transitional | version_html401_transitional | version_xhtml10_transitional);
    return;
  }
  if (equals_nocase(value, "top") || equals_nocase(value, "bottom")) {
    constrain_versions_by_value(doc, ~static_cast<std::uint32_t>(version_html20 | version_html32));
    return;
  }
  report_attribute_error(doc, element, align, msg_invalid_attribute_value);
}

void check_area_attributes(DiagnosticsDocument& doc, Node& element) {
  const bool has_alt = has_attribute(element, attribute_alt);
  const bool has_href = has_attribute(element, attribute_href);
  const bool has_nohref = has_attribute(element, attribute_nohref);
  check_attributes(doc, element);
  if (!has_alt && !checks_accessibility_later(doc)) {
    doc.access_flags |= access_area_alt;
    report_missing_attribute(doc, element, "alt");
  }
  // An area without href is a placeholder in HTML5, which made nohref
  // obsolete.
  if (!has_href && !has_nohref && !html5_vocabulary(doc)) report_missing_attribute(doc, element, "href");
}

void check_table_attributes(DiagnosticsDocument& doc, Node& element) {
  const bool has_summary = has_attribute(element, attribute_summary);
  check_attributes(doc, element);
  // HTML5 made summary obsolete: its absence is no fault there.
  if (!has_summary && !checks_accessibility_later(doc) && !html5_vocabulary(doc)) {
    doc.access_flags |= access_table_summary;
    report_missing_attribute(doc, element, "summary");
  }
  // XML has no attributes without value.
  if (option_get_bool(doc, option_output_xml)) {
    Attribute* border = find_attribute(element, attribute_border);
    if (border && !border->value()) set_attribute_value(doc, *border, "1");
  }
}

// HTML5 needs no type on script, style or a style sheet link: without one
// they are JavaScript and CSS, so none is inserted there.
void check_script_attributes(DiagnosticsDocument& doc, Node& element) {
  check_attributes(doc, element);
  if (has_attribute(element, attribute_type) || html5_vocabulary(doc)) return;
  const Attribute* language = find_attribute(element, attribute_language);
  const std::string_view cut = value_of(language).substr(0, 10);
  if (!language || starts_with_nocase(cut, "javascript") || starts_with_nocase(cut, "jscript"))
    add_attribute(doc, element, "type", "text/javascript");
  else if (equals_nocase(cut, "vbscript"))
    add_attribute(doc, element, "type", "text/vbscript");
  if (const Attribute* type = find_attribute(element, attribute_type)) {
    report_attribute_error(doc, element, type, msg_inserting_attribute);
    return;
  }
  report_missing_attribute(doc, element, "type");
}

void check_style_attributes(DiagnosticsDocument& doc, Node& element) {
  check_attributes(doc, element);
  if (!value_of(find_attribute(element, attribute_type)).empty() || html5_vocabulary(doc)) return;
  const Attribute* type = set_attribute(doc, element, "type", "text/css");
  report_attribute_error(doc, element, type, msg_inserting_attribute);
}

void check_link_attributes(DiagnosticsDocument& doc, Node& element) {
  check_attributes(doc, element);
  if (!equals_nocase(value_of(find_attribute(element, attribute_rel)), "stylesheet")) return;
  if (has_attribute(element, attribute_type) || html5_vocabulary(doc)) return;
  const Attribute* type = add_attribute(doc, element, "type", "text/css");
  report_attribute_error(doc, element, type, msg_inserting_attribute);
}

void check_form_attributes(DiagnosticsDocument& doc, Node& element) {
  const bool has_action = has_attribute(element, attribute_action);
  check_attributes(doc, element);
  // In HTML5 a form without action submits to the document itself.
  if (!has_action && !html5_vocabulary(doc)) report_missing_attribute(doc, element, "action");
}

// HTML5's <meta charset> has no content; a meta that names something (name,
// http-equiv, itemprop) still needs one.
static bool needs_content(const DiagnosticsDocument& doc, const Node& element) {
  if (!html5_vocabulary(doc)) return true;
  return has_attribute(element, attribute_name) || has_attribute(element, attribute_http_equiv) ||
         has_attribute(element, attribute_itemprop);
}

void check_meta_attributes(DiagnosticsDocument& doc, Node& element) {
  const bool has_content = has_attribute(element, attribute_content);
  const bool content_needed = needs_content(doc, element);
  check_attributes(doc, element);
  if (!has_content && content_needed) report_missing_attribute(doc, element, "content");
}


void check_element(DiagnosticsDocument& doc, Node& element) {
  if (const ElementChecker checker = element.tag ? element_checker(element.tag->check) : nullptr) {
    checker(doc, element);
    return;
  }
  check_attributes(doc, element);
}

}  // namespace ordane
