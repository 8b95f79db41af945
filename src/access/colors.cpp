// Colour contrast: the text and link colours of body, table and style
// elements against their background, by the brightness and colour
// differences a reader needs.
#include <cstdlib>

#include "access/access_checks.h"
#include "diagnostics/diagnostics.h"

namespace ordane {

namespace {

struct NamedColor {
  std::string_view name;
  Rgb color;
};

// Used as they stand, although silver, grey and maroon differ from the
// usual values of those names.
constexpr NamedColor named_colors[] = {
//  name        red  green  blue
  { "black",   {   0,    0,    0 } },
  { "silver",  { 128,  128,  128 } },
  { "grey",    { 192,  192,  192 } },
  { "white",   { 255,  255,  255 } },
  { "maroon",  { 192,    0,    0 } },
  { "red",     { 255,    0,    0 } },
  { "purple",  { 128,    0,  128 } },
  { "fuchsia", { 255,    0,  255 } },
  { "green",   {   0,  128,    0 } },
  { "lime",    {   0,  255,    0 } },
  { "olive",   { 128,  128,    0 } },
  { "yellow",  { 255,  255,    0 } },
  { "navy",    {   0,    0,  128 } },
  { "blue",    {   0,    0,  255 } },
  { "teal",    {   0,  128,  128 } },
  { "aqua",    {   0,  255,  255 } },
};

struct ColorAttribute {
  AttributeId attribute;
  int code;
};

constexpr ColorAttribute foreground_attributes[] = {
//  attribute         message
  { attribute_text,  checkpoint_contrast_text          },
  { attribute_link,  checkpoint_contrast_link          },
  { attribute_alink, checkpoint_contrast_active_link   },
  { attribute_vlink, checkpoint_contrast_visited_link  },
};

constexpr std::size_t hex_color_length = 7;
constexpr int least_brightness_difference = 180;
constexpr int least_color_difference = 500;

int hex_digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int hex_pair_value(std::string_view pair) { return 16 * hex_digit_value(pair[0]) + hex_digit_value(pair[1]); }

int foreground_code(const Attribute& attribute) {
  if (!attribute.spec) return 0;
  for (const ColorAttribute& row : foreground_attributes)
    if (row.attribute == attribute.spec->id) return row.code;
  return 0;
}

}  // namespace

std::optional<Rgb> parse_color(std::string_view value) {
  for (const NamedColor& named : named_colors)
    if (named.name.find(value) != std::string_view::npos) return named.color;
  if (value.size() != hex_color_length || value[0] != '#') return std::nullopt;
  return Rgb{hex_pair_value(value.substr(1, 2)), hex_pair_value(value.substr(3, 2)), hex_pair_value(value.substr(5, 2))};
}

int color_brightness(Rgb color) { return (299 * color.red + 587 * color.green + 114 * color.blue) / 1000; }

bool has_sufficient_contrast(Rgb first, Rgb second) {
  const int brightness_difference = std::abs(color_brightness(first) - color_brightness(second));
  const int color_difference =
      std::abs(first.red - second.red) + std::abs(first.green - second.green) + std::abs(first.blue - second.blue);
  return brightness_difference > least_brightness_difference && color_difference > least_color_difference;
}

// Without a background colour the page is taken to be white; one that
// cannot be read leaves nothing to compare against.
void check_colors(AccessDocument& doc, Node& element) {
  if (!runs_at(doc, 3)) return;
  Rgb background{255, 255, 255};
  const Attribute* bgcolor = find_attribute(element, attribute_bgcolor);
  if (bgcolor && bgcolor->value()) {
    const std::optional<Rgb> parsed = parse_color(*bgcolor->value());
    if (!parsed) return;
    background = *parsed;
  }
  for (const Attribute* attribute = element.attributes; attribute; attribute = attribute->next) {
    const int code = foreground_code(*attribute);
    if (!code || !attribute->value()) continue;
    const std::optional<Rgb> foreground = parse_color(*attribute->value());
    if (foreground && !has_sufficient_contrast(background, *foreground)) report_access(doc, &element, code);
  }
}

}  // namespace ordane
