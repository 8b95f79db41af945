#pragma once
// Private to the accessibility checks (and their tests): the level test,
// the text and attribute tests every family shares, and one entry point per
// check family. Each check reads the tree and reports; none changes it, so
// views into the text buffer and attribute values stay valid for the whole
// walk.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "access/access.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

struct Document;
struct Node;
struct Attribute;

// ---- Levels -------------------------------------------------------------------------

// Whether a check meant for the levels `lowest` to 3 runs at this document's
// level (a check "at every level" asks nothing).
bool runs_at(const Document& doc, int lowest);

// ---- Text and attribute tests ---------------------------------------------------------
// File extensions, and the values said to ignore case, compare with ASCII
// case folding; every other comparison is exact.

// The first 127 bytes of a node's own text as stored (UTF-8): a text node's
// text, a comment's and the like; empty for elements and for null.
std::string_view text_of(const Document& doc, const Node* node);
// The same without the limit.
std::string_view whole_text_of(const Document& doc, const Node* node);
// Null, empty or only white space.
bool is_blank(std::string_view text);
// The attribute exists and its value holds something besides white space.
bool has_value(const Attribute* attribute);
// The attribute's value; empty when it has none.
std::string_view value_of(const Attribute* attribute);

// The text from the last "." to the end, when no slash or backslash follows
// that "." and it is not the first character; at most 19 bytes; else empty.
std::string_view file_extension(std::string_view url);
bool is_image_file(std::string_view url);
bool is_html_file(std::string_view url);
bool is_media_file(std::string_view url);
// The transcript message of an audio file, by its extension; 0 for others.
int audio_code(std::string_view url);

// The number the text starts with, as a C program's atoi reads it: 0 when
// there is none, and held within the range of int.
int decimal_value(std::string_view text);
// UTF-8 characters, counting each byte that starts one.
std::size_t character_count(std::string_view text);

inline bool has_tag(const Node* node, TagId id) { return node && node->tag && node->tag->id == id; }

// ---- Colours ------------------------------------------------------------------------

struct Rgb {
  int red = 0;
  int green = 0;
  int blue = 0;
};

// A colour value: the first of sixteen names that contains the value (exact
// case), else "#" and six characters, each pair 16 x first + second where a
// hexadecimal digit counts its value and any other character -1. Anything
// else has no colour.
std::optional<Rgb> parse_color(std::string_view value);
// (299 R + 587 G + 114 B) / 1000, in integer division.
int color_brightness(Rgb color);
// Brightness apart by more than 180 and the components together by more
// than 500.
bool has_sufficient_contrast(Rgb first, Rgb second);

// ---- Check families -----------------------------------------------------------------
// Each takes the element its tag selects and reports at the node it names.

// The href values of every a element in the document, gathered the first
// time a client-side image map asks, so each map's areas cost one lookup.
class LinkTargets {
 public:
  bool contains(Document& doc, std::string_view href);

 private:
  std::optional<std::unordered_set<std::string_view>> hrefs_;
};

// Images, image maps and areas.
void check_image(Document& doc, Node& img);
void check_area(Document& doc, Node& area);
void check_client_map(Document& doc, Node& map, LinkTargets& targets);
// Links: audio and media files, new windows, link text.
void check_anchor(Document& doc, Node& anchor);
// A target of "_new" or "_blank" opens a window the user did not ask for.
void check_new_window(Document& doc, Node& element, const Attribute& target);
// Programmatic objects: applet, object, script, embed and the colour-alone
// reminders they share with img and input.
void check_color_alone(Document& doc, Node& element);
void check_applet(Document& doc, Node& applet);
void check_object(Document& doc, Node& object);
void check_script_element(Document& doc, Node& script);
void check_embed(Document& doc, Node& embed);
void check_image_flicker(Document& doc, Node& img);
// Frames.
void check_frame(Document& doc, Node& frame);
void check_iframe(Document& doc, Node& iframe);
void check_frameset(Document& doc, Node& frameset);
// Presentation: deprecated and blinking elements, ascii art, style sheets.
void check_deprecated(Document& doc, Node& element);
void check_blink(Document& doc, Node& element);
void check_ascii_art(Document& doc, Node& element);
void check_style_sheet_link(Document& doc, Node& link);
void check_style_element(Document& doc, Node& style);
// Tables.
void check_table(Document& doc, Node& table);
void check_header_abbreviation(Document& doc, Node& th);
// Forms.
void check_label(Document& doc, Node& label);
void check_input(Document& doc, Node& input);
// Structure: lists, headings, paragraphs used as headings, language.
void check_list(Document& doc, Node& element);
void check_heading(Document& doc, Node& heading);
void check_potential_heading(Document& doc, Node& paragraph);
void check_language(Document& doc, Node& html);
// Colour contrast of body, table and style.
void check_colors(Document& doc, Node& element);
// The head's metadata.
void check_metadata(Document& doc, Node& head);

// Checks of the document as a whole, each one walk of the tree.
void check_keyboard_events(Document& doc);
void check_style_attributes(Document& doc);
void check_doctype(Document& doc);
void check_style_sheets(Document& doc);

}  // namespace ordane
