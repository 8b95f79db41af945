// The colour arithmetic of the contrast check: how values read as colours,
// and which pairs of colours have contrast enough.
#include <gtest/gtest.h>

#include <optional>

#include "access/access_checks.h"

namespace ordane {
namespace {

// Checks the way from attribute text to a colour, and from two colours to a verdict. The first
// table holds parse_color to names and hexadecimal forms, bad digits included. The second sends
// pairs of strings through parse_color and then has_sufficient_contrast, with pairs on either side
// of both limits: the brightness difference must exceed 180 and the summed channel differences
// must exceed 500.
struct ColorCase {
  const char* name;
  const char* value;
  std::optional<Rgb> color;
};

// A letter outside the hexadecimal digits does not make the value fail: GG gives -1 * 16 + -1 =
// -17, a negative channel that the brightness and contrast cases below also use.
const ColorCase color_cases[] = {
  {"a name reads as its colour", "navy", Rgb{0, 0, 128}},
  {"silver is darker than grey, as the table has them", "silver", Rgb{128, 128, 128}},
  {"grey", "grey", Rgb{192, 192, 192}},
  {"maroon", "maroon", Rgb{192, 0, 0}},
  {"a part of a name finds the first name that holds it", "e", Rgb{128, 128, 128}},
  {"re is in grey before red", "re", Rgb{192, 192, 192}},
  {"names are exact in case", "Red", std::nullopt},
  {"hexadecimal digits in upper case", "#FF8000", Rgb{255, 128, 0}},
  {"hexadecimal digits in lower case", "#ff8000", Rgb{255, 128, 0}},
  {"a letter that is no digit counts -1", "#GG0000", Rgb{-17, 0, 0}},
  {"a short hexadecimal form is no colour", "#fff", std::nullopt},
  {"seven characters must start with a number sign", "0FF8000", std::nullopt},
  {"eight characters are no colour", "#FF80000", std::nullopt},
};

TEST(ColorValues, ReadAsTheTableAndDigitsGive) {
  for (const ColorCase& c : color_cases) {
    const std::optional<Rgb> color = parse_color(c.value);
    // A mismatch ends the test here, because the channel comparisons would otherwise read an empty
    // optional.
    ASSERT_EQ(color.has_value(), c.color.has_value()) << c.name;
    if (!color) continue;
    EXPECT_EQ(color->red, c.color->red) << c.name;
    EXPECT_EQ(color->green, c.color->green) << c.name;
    EXPECT_EQ(color->blue, c.color->blue) << c.name;
  }
}

TEST(ColorValues, BrightnessDividesTowardsZero) {
  EXPECT_EQ(color_brightness({255, 255, 255}), 255);
  EXPECT_EQ(color_brightness({0, 0, 128}), 14);
  // With red weighted 0.299, -17 gives -5.083, which is cut to -5; rounding down would give -6.
  EXPECT_EQ(color_brightness({-17, 0, 0}), -5);
}

struct ContrastCase {
  const char* name;
  const char* background;
  const char* foreground;
  bool sufficient;
};

// The limit cases fail on one side only: #B4B4B4 on black has colour difference 540 but brightness
// 180, and #F5FF00 has brightness 222 but colour difference 245 + 255 = 500.
const ContrastCase contrast_cases[] = {
  {"black on white: brightness 255, colour 765", "white", "black", true},
  {"white on black", "black", "white", true},
  {"navy on black: brightness 14", "black", "navy", false},
  {"yellow on black: brightness 225, colour 510", "black", "yellow", true},
  {"yellow on white: brightness 30", "white", "yellow", false},
  {"brightness 180 is not enough", "#000000", "#B4B4B4", false},
  {"brightness 181 is", "#000000", "#B5B5B5", true},
  {"colour difference 500 is not enough", "#000000", "#F5FF00", false},
  {"colour difference 501 is", "#000000", "#F6FF00", true},
  {"silver on white: brightness 127", "white", "silver", false},
  {"grey on black: brightness 192, colour 576", "black", "grey", true},
  {"maroon on white: brightness 198, colour 573", "white", "maroon", true},
  {"navy on white: brightness 241, colour 637", "white", "navy", true},
  {"purple on white: brightness 203, colour 509", "white", "#800080", true},
  {"black on a background read with -17: brightness 5", "#GG0000", "black", false},
  {"white on a background read with -17: brightness 260, colour 782", "#GG0000", "white", true},
};

TEST(ColorContrast, NeedsBothDifferences) {
  for (const ContrastCase& c : contrast_cases) {
    const std::optional<Rgb> background = parse_color(c.background);
    const std::optional<Rgb> foreground = parse_color(c.foreground);
    ASSERT_TRUE(background && foreground) << c.name;
    EXPECT_EQ(has_sufficient_contrast(*background, *foreground), c.sufficient) << c.name;
    // The differences count without their sign, so swapping the two colours must not change the
    // verdict.
    EXPECT_EQ(has_sufficient_contrast(*foreground, *background), c.sufficient) << c.name << " (turned round)";
  }
}

}  // namespace
}  // namespace ordane
