// Finding the encoding a document declares for itself among its first
// bytes, before any of them is decoded: the XML declaration's encoding, a
// meta element's charset, or the charset part of a Content-Type meta.
//
// The scan looks at bytes, not characters: a declaration is ASCII in every
// encoding it can name here, so it reads the same whatever the document's
// real encoding turns out to be. Comments are passed over whole, other tags
// with their attributes (so a '>' inside a quoted value does not end them).
#include <algorithm>

#include "io/io.h"
#include "lexer/lexer.h"

namespace ordane {

namespace {

// The names documents give their encodings, folded to lower case.
struct CharsetAlias {
  std::string_view name;
  Encoding encoding;
};
constexpr CharsetAlias charset_aliases[] = {
//  name                          encoding
  { "us-ascii",                   encoding_ascii     },
  { "ascii",                      encoding_ascii     },
  { "ansi_x3.4-1968",             encoding_ascii     },
  { "iso646-us",                  encoding_ascii     },
  { "csascii",                    encoding_ascii     },
  { "iso-8859-1",                 encoding_latin1    },
  { "iso8859-1",                  encoding_latin1    },
  { "iso_8859-1",                 encoding_latin1    },
  { "iso_8859-1:1987",            encoding_latin1    },
  { "iso88591",                   encoding_latin1    },
  { "latin1",                     encoding_latin1    },
  { "l1",                         encoding_latin1    },
  { "iso-ir-100",                 encoding_latin1    },
  { "ibm819",                     encoding_latin1    },
  { "cp819",                      encoding_latin1    },
  { "csisolatin1",                encoding_latin1    },
  { "iso-8859-15",                encoding_latin0    },
  { "iso8859-15",                 encoding_latin0    },
  { "iso_8859-15",                encoding_latin0    },
  { "iso885915",                  encoding_latin0    },
  { "latin-9",                    encoding_latin0    },
  { "latin9",                     encoding_latin0    },
  { "latin0",                     encoding_latin0    },
  { "l9",                         encoding_latin0    },
  { "csisolatin9",                encoding_latin0    },
  { "utf-8",                      encoding_utf8      },
  { "utf8",                       encoding_utf8      },
  { "unicode-1-1-utf-8",          encoding_utf8      },
  { "windows-1252",               encoding_win1252   },
  { "cp1252",                     encoding_win1252   },
  { "x-cp1252",                   encoding_win1252   },
  { "macintosh",                  encoding_mac       },
  { "mac",                        encoding_mac       },
  { "macroman",                   encoding_mac       },
  { "x-mac-roman",                encoding_mac       },
  { "csmacintosh",                encoding_mac       },
  { "ibm00858",                   encoding_ibm858    },
  { "ibm858",                     encoding_ibm858    },
  { "cp858",                      encoding_ibm858    },
  { "cp00858",                    encoding_ibm858    },
  { "ccsid00858",                 encoding_ibm858    },
  { "pc-multilingual-850+euro",   encoding_ibm858    },
  { "shift_jis",                  encoding_shiftjis  },
  { "shift-jis",                  encoding_shiftjis  },
  { "sjis",                       encoding_shiftjis  },
  { "x-sjis",                     encoding_shiftjis  },
  { "ms_kanji",                   encoding_shiftjis  },
  { "csshiftjis",                 encoding_shiftjis  },
  { "windows-31j",                encoding_shiftjis  },
  { "cp932",                      encoding_shiftjis  },
  { "big5",                       encoding_big5      },
  { "big-5",                      encoding_big5      },
  { "cn-big5",                    encoding_big5      },
  { "csbig5",                     encoding_big5      },
  { "x-x-big5",                   encoding_big5      },
  { "utf-16",                     encoding_utf16     },
  { "utf16",                      encoding_utf16     },
  { "utf-16le",                   encoding_utf16le   },
  { "utf-16be",                   encoding_utf16be   },
};

// Every declaration within this many bytes counts, and after it every one
// before the first byte outside ASCII.
constexpr std::size_t declaration_window = 4096;

constexpr bool is_space_byte(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

constexpr std::string_view trim_spaces(std::string_view text) {
  while (!text.empty() && is_space_byte(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space_byte(text.back())) text.remove_suffix(1);
  return text;
}

constexpr bool starts_with_nocase(std::string_view text, std::size_t at, std::string_view prefix) {
  return text.size() - at >= prefix.size() && equals_nocase(text.substr(at, prefix.size()), prefix);
}

// The bytes read so far and the place reached; every step stops at the
// end of the bytes (a declaration cut off there is no declaration).
struct ByteScan {
  std::string_view bytes;
  std::size_t at = 0;

  bool done() const { return at >= bytes.size(); }
  char peek() const { return bytes[at]; }
  void skip_spaces() {
    while (!done() && is_space_byte(peek())) ++at;
  }
  // Moves past the next occurrence of text; false when there is none.
  bool skip_past(std::string_view text) {
    const std::size_t found = bytes.find(text, at);
    if (found == std::string_view::npos) return false;
    at = found + text.size();
    return true;
  }
};

struct ScannedAttribute {
  std::string_view name;
  std::string_view value;
};

// One attribute of a tag, read the way browsers read it before they know
// the encoding; absent at the '>' (consumed) or at the end of the bytes.
// In an XML declaration "?>" ends the attributes.
std::optional<ScannedAttribute> next_attribute(ByteScan& scan) {
  while (!scan.done() && (is_space_byte(scan.peek()) || scan.peek() == '/')) ++scan.at;
  if (scan.done()) return std::nullopt;
  if (scan.peek() == '>') {
    ++scan.at;
    return std::nullopt;
  }
  if (scan.bytes.substr(scan.at, 2) == "?>") {
    scan.at += 2;
    return std::nullopt;
  }
  ScannedAttribute attribute;
  const std::size_t name_start = scan.at++;  // a leading '=' belongs to the name
  while (!scan.done() && !is_space_byte(scan.peek()) && scan.peek() != '=' && scan.peek() != '/' &&
         scan.peek() != '>' && scan.bytes.substr(scan.at, 2) != "?>")
    ++scan.at;
  attribute.name = scan.bytes.substr(name_start, scan.at - name_start);
  scan.skip_spaces();
  if (scan.done() || scan.peek() != '=') return attribute;
  ++scan.at;
  scan.skip_spaces();
  if (scan.done()) return std::nullopt;
  const char quote = scan.peek();
  if (quote == '"' || quote == '\'') {
    const std::size_t end = scan.bytes.find(quote, scan.at + 1);
    if (end == std::string_view::npos) {
      scan.at = scan.bytes.size();
      return std::nullopt;
    }
    attribute.value = scan.bytes.substr(scan.at + 1, end - scan.at - 1);
    scan.at = end + 1;
    return attribute;
  }
  const std::size_t value_start = scan.at;
  while (!scan.done() && !is_space_byte(scan.peek()) && scan.peek() != '>') ++scan.at;
  attribute.value = scan.bytes.substr(value_start, scan.at - value_start);
  return attribute;
}

// The charset named in a Content-Type value ("text/html; charset=utf-8"),
// quoted or not; empty when there is none.
std::string_view charset_in_content(std::string_view content) {
  std::size_t at = 0;
  for (;;) {
    std::size_t found = std::string_view::npos;
    for (std::size_t i = at; i + 7 <= content.size(); ++i) {
      if (equals_nocase(content.substr(i, 7), "charset")) {
        found = i;
        break;
      }
    }
    if (found == std::string_view::npos) return {};
    at = found + 7;
    while (at < content.size() && is_space_byte(content[at])) ++at;
    if (at >= content.size() || content[at] != '=') continue;
    ++at;
    while (at < content.size() && is_space_byte(content[at])) ++at;
    if (at >= content.size()) return {};
    const char quote = content[at];
    if (quote == '"' || quote == '\'') {
      const std::size_t end = content.find(quote, at + 1);
      if (end == std::string_view::npos) return {};
      return content.substr(at + 1, end - at - 1);
    }
    std::size_t end = at;
    while (end < content.size() && !is_space_byte(content[end]) && content[end] != ';') ++end;
    return content.substr(at, end - at);
  }
}

// The first occurrence of each attribute counts, as browsers read it.
struct MetaAttributes {
  std::optional<std::string_view> charset, content, http_equiv;
};

void remember_first(std::optional<std::string_view>& slot, std::string_view value) {
  if (!slot) slot = value;
}

// The encoding a meta element declares, with the kind of declaration; the
// scan ends after the tag.
std::optional<std::pair<std::string_view, DeclarationKind>> meta_declaration(ByteScan& scan) {
  MetaAttributes meta;
  while (const auto attribute = next_attribute(scan)) {
    if (equals_nocase(attribute->name, "charset")) remember_first(meta.charset, attribute->value);
    else if (equals_nocase(attribute->name, "content")) remember_first(meta.content, attribute->value);
    else if (equals_nocase(attribute->name, "http-equiv")) remember_first(meta.http_equiv, attribute->value);
  }
  if (meta.charset) return std::pair{*meta.charset, declared_by_meta_charset};
  if (!meta.content || !meta.http_equiv || !equals_nocase(trim_spaces(*meta.http_equiv), "content-type"))
    return std::nullopt;
  const std::string_view charset = charset_in_content(*meta.content);
  if (charset.empty()) return std::nullopt;
  return std::pair{charset, declared_by_content_type};
}

std::optional<std::string_view> xml_declaration_encoding(ByteScan& scan) {
  std::optional<std::string_view> encoding;
  while (const auto attribute = next_attribute(scan))
    if (attribute->name == "encoding") remember_first(encoding, attribute->value);
  return encoding;
}

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Passes over a tag that declares nothing: its name, then its attributes.
void skip_tag(ByteScan& scan) {
  while (!scan.done() && !is_space_byte(scan.peek()) && scan.peek() != '>' && scan.peek() != '/') ++scan.at;
  while (next_attribute(scan)) {
  }
}

// The first declaration that starts before limit, as written.
std::optional<FoundDeclaration> scan_for_declaration(std::string_view bytes, std::size_t limit) {
  ByteScan scan{bytes};
  while (scan.at < limit) {
    const std::size_t open = bytes.find('<', scan.at);
    if (open == std::string_view::npos || open >= limit) return std::nullopt;
    scan.at = open;
    if (bytes.substr(open, 4) == "<!--") {
      scan.at += 4;
      if (!scan.skip_past("-->")) return std::nullopt;
      continue;
    }
    if (starts_with_nocase(bytes, open, "<?xml") && bytes.size() > open + 5 && is_space_byte(bytes[open + 5])) {
      scan.at += 5;
      if (const auto name = xml_declaration_encoding(scan)) return FoundDeclaration{*name, declared_by_xml_declaration};
      continue;
    }
    if (starts_with_nocase(bytes, open, "<meta") && bytes.size() > open + 5 &&
        (is_space_byte(bytes[open + 5]) || bytes[open + 5] == '/')) {
      scan.at += 5;
      if (const auto found = meta_declaration(scan)) return FoundDeclaration{found->first, found->second};
      continue;
    }
    ++scan.at;
    if (scan.done()) return std::nullopt;
    if (is_ascii_letter(scan.peek()) || (scan.peek() == '/' && scan.at + 1 < bytes.size() && is_ascii_letter(bytes[scan.at + 1]))) {
      skip_tag(scan);
    } else if (scan.peek() == '!' || scan.peek() == '/' || scan.peek() == '?') {
      if (!scan.skip_past(">")) return std::nullopt;
    }
  }
  return std::nullopt;
}

// Where the scan may find a declaration: the first 4 KiB, and beyond them
// as long as every byte is ASCII.
std::size_t declaration_limit(std::string_view bytes) {
  std::size_t ascii = 0;
  while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
  return std::min(bytes.size(), std::max(ascii, declaration_window));
}

// The ASCII characters at the start of UTF-16 bytes without a byte-order
// mark, one byte each, up to the first unit outside ASCII.
std::string ascii_of_utf16(std::string_view bytes, bool little_endian) {
  std::string text;
  for (std::size_t i = 0; i + 1 < bytes.size() && text.size() < declaration_window; i += 2) {
    const auto low = static_cast<unsigned char>(bytes[little_endian ? i : i + 1]);
    const auto high = static_cast<unsigned char>(bytes[little_endian ? i + 1 : i]);
    if (high != 0 || low >= 0x80) break;
    text.push_back(static_cast<char>(low));
  }
  return text;
}

bool is_utf16_encoding(Encoding encoding) {
  return encoding == encoding_utf16 || encoding == encoding_utf16le || encoding == encoding_utf16be;
}

}  // namespace

std::optional<Encoding> encoding_by_charset_name(std::string_view name) {
  name = trim_spaces(name);
  for (const CharsetAlias& alias : charset_aliases)
    if (equals_nocase(alias.name, name)) return alias.encoding;
  return std::nullopt;
}

std::optional<FoundDeclaration> find_encoding_declaration(std::string_view bytes) {
  return scan_for_declaration(bytes, declaration_limit(bytes));
}

// UTF-16 text without a mark shows itself by the zero bytes around its
// first '<'; its declaration can only be believed when it names UTF-16,
// whose byte order the zero bytes tell. Other text can only be in an
// encoding that keeps ASCII, so a declaration of UTF-16 there is wrong.
std::optional<DeclaredEncoding> declared_encoding(std::string_view bytes) {
  const bool utf16le = bytes.substr(0, 2) == std::string_view("<\0", 2);
  const bool utf16be = bytes.substr(0, 2) == std::string_view("\0<", 2);
  if (utf16le || utf16be) {
    const std::string text = ascii_of_utf16(bytes, utf16le);
    const auto found = find_encoding_declaration(text);
    if (!found) return std::nullopt;
    const auto encoding = encoding_by_charset_name(found->name);
    if (!encoding || !is_utf16_encoding(*encoding)) return std::nullopt;
    return DeclaredEncoding{utf16le ? encoding_utf16le : encoding_utf16be, found->kind};
  }
  const auto found = find_encoding_declaration(bytes);
  if (!found) return std::nullopt;
  const auto encoding = encoding_by_charset_name(found->name);
  if (!encoding || is_utf16_encoding(*encoding)) return std::nullopt;
  return DeclaredEncoding{*encoding, found->kind};
}

}  // namespace ordane
