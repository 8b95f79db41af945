// The tests the accessibility checks share: levels, the text of a node,
// attribute values and what a file name's extension says about the file.
#include <array>
#include <climits>

#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"

namespace ordane {

namespace {

// Answers the small questions the checks share: whether a level applies, what text a node or
// attribute holds, and what kind of file a name suggests. A missing node, attribute or value
// becomes an empty view, so callers can go straight on to is_blank or a comparison. The extension
// tests all go through file_extension and compare its whole result, dot included, without regard
// to case.
constexpr std::size_t node_text_limit = 127;
constexpr std::size_t extension_limit = 19;

constexpr std::string_view image_extensions[] = {
    ".jpg", ".gif", ".tif", ".pct", ".pic", ".iff", ".dib", ".tga", ".pcx", ".png", ".jpeg", ".tiff", ".bmp",
};

constexpr std::string_view html_extensions[] = {
    ".htm", ".html", ".shtm", ".shtml", ".cfm", ".cfml", ".asp", ".cgi", ".pl", ".smil",
};

constexpr std::string_view media_extensions[] = {
    ".mpg", ".mov", ".asx", ".avi", ".ivf", ".m1v", ".mmm", ".mp2v", ".mpa",
    ".mpe", ".mpeg", ".ram", ".smi", ".smil", ".swf", ".wm", ".wma", ".wmv",
};

struct AudioExtension {
  std::string_view extension;
  int code;
};

constexpr AudioExtension audio_extensions[] = {
//  extension  message
  { ".wav",    checkpoint_audio_transcript_wav  },
  { ".au",     checkpoint_audio_transcript_au   },
  { ".aiff",   checkpoint_audio_transcript_aiff },
  { ".snd",    checkpoint_audio_transcript_snd  },
  { ".ra",     checkpoint_audio_transcript_ra   },
  { ".rm",     checkpoint_audio_transcript_rm   },
};

template <std::size_t count>
bool extension_is_one_of(std::string_view url, const std::string_view (&extensions)[count]) {
  const std::string_view extension = file_extension(url);
  for (const std::string_view candidate : extensions)
    if (equals_nocase(extension, candidate)) return true;
  return false;
}

}  // namespace

// A level of 0 or below, or above 3, turns off every check that asks for level 1 or more. At level
// 2, checks asking for 1 or 2 run and those asking for 3 do not.
bool runs_at(const AccessDocument& doc, int lowest) { return doc.access.level >= lowest && doc.access.level <= 3; }

std::string_view whole_text_of(const AccessDocument& doc, const Node* node) {
  if (!node || is_element(node) || !doc.buffer) return {};
  return text_of(*doc.buffer, *node);
}

std::string_view text_of(const AccessDocument& doc, const Node* node) {
  // The cut counts bytes, so it can split a multibyte character; blank tests and word counts based
  // on this see only the first 127 bytes.
  return whole_text_of(doc, node).substr(0, node_text_limit);
}

bool is_blank(std::string_view text) {
  for (const char c : text)
    if (!is_white(static_cast<unsigned char>(c))) return false;
  return true;
}

// False alike for an absent attribute, a missing value, an empty one and one of white space;
// callers that must tell empty from spaces look at value_of as well.
bool has_value(const Attribute* attribute) { return !is_blank(value_of(attribute)); }

std::string_view value_of(const Attribute* attribute) {
  return attribute && attribute->value() ? std::string_view(*attribute->value()) : std::string_view();
}

std::string_view file_extension(std::string_view url) {
  // Scans backwards and stops before index 0, so a name that is only ".gif" has no extension. A
  // slash met first ends the search: "a.b/c" gives nothing, while "a/b.gif" gives ".gif".
  for (std::size_t at = url.size(); at-- > 1;) {
    if (url[at] == '/' || url[at] == '\\') return {};
    if (url[at] == '.') return url.substr(at, extension_limit);
  }
  return {};
}

bool is_image_file(std::string_view url) { return extension_is_one_of(url, image_extensions); }
bool is_html_file(std::string_view url) { return extension_is_one_of(url, html_extensions); }
bool is_media_file(std::string_view url) { return extension_is_one_of(url, media_extensions); }

int audio_code(std::string_view url) {
  const std::string_view extension = file_extension(url);
  for (const AudioExtension& audio : audio_extensions)
    if (equals_nocase(extension, audio.extension)) return audio.code;
  return 0;
}

int decimal_value(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && is_white(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  long long value = 0;
  for (; at < text.size() && is_digit(static_cast<unsigned char>(text[at])); ++at)
    if (value <= INT_MAX) value = value * 10 + (text[at] - '0');
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(negative ? -value : value);
}

std::size_t character_count(std::string_view text) {
  std::size_t count = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so a two-byte letter such as C3 A9
  // counts once.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace ordane
