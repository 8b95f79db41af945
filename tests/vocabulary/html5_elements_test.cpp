// The HTML5 vocabulary's elements: found by name only while it is on, each
// a row of its own with the HTML5 version, and the custom-element names.
#include "document/document.h"
#include "vocabulary/vocabulary.h"

#include <gtest/gtest.h>

#include <string_view>

namespace ordane {
namespace {

// The elements HTML5 adds to the classic table (svg and math as its roots
// of foreign content), and image, which it reads as img.
constexpr std::string_view html5_names[] = {
  "article", "aside", "audio", "bdi", "canvas", "data", "datalist", "details", "dialog", "figcaption",
  "figure", "footer", "header", "hgroup", "image", "main", "mark", "math", "meter", "nav", "output",
  "picture", "progress", "search", "section", "selectedcontent", "slot", "source", "summary", "svg",
  "template", "time", "track", "video",
};

TEST(Html5Elements, FoundOnlyWithTheVocabularyOn) {
  for (const Html5Mode mode : {html5_no, html5_auto, html5_yes}) {
    auto doc = document_create();
    begin_html5_versions(*doc, mode);
    for (const std::string_view name : html5_names) {
      const TagSpec* tag = find_tag(*doc, name);
      if (mode != html5_yes) {
        EXPECT_EQ(tag, nullptr) << name;
        continue;
      }
      ASSERT_NE(tag, nullptr) << name;
      EXPECT_EQ(tag->name, name);
      EXPECT_EQ(tag->versions, version_html5) << name;
      EXPECT_EQ(find_classic_tag(name), nullptr) << name;
    }
  }
}

// The empty ones hold nothing; the sectioning ones are blocks.
TEST(Html5Elements, EmptyAndBlockRows) {
  auto doc = document_create();
  begin_html5_versions(*doc, html5_yes);
  for (const std::string_view name : {"source", "track"})
    EXPECT_TRUE(find_tag(*doc, name)->model & model_empty) << name;
  for (const std::string_view name : {"article", "aside", "nav", "section", "header", "footer", "main", "figure"}) {
    const TagSpec* tag = find_tag(*doc, name);
    EXPECT_TRUE(tag->model & model_block) << name;
    EXPECT_FALSE(tag->model & model_inline) << name;
  }
}

TEST(Html5Elements, CustomElementNames) {
  struct Case {
    std::string_view name;
    bool custom;
  };
  constexpr Case cases[] = {
    {"my-widget", true},     {"x-", true},          {"a-b-c", true},      {"emotion-\xF0\x9F\x98\x8D", true},
    {"my-Widget", false},    {"-x", false},         {"1-x", false},       {"widget", false},
    {"font-face", false},    {"missing-glyph", false}, {"annotation-xml", false}, {"color-profile", false},
  };
  for (const Case& c : cases) EXPECT_EQ(is_custom_element_name(c.name), c.custom) << c.name;
  auto doc = document_create();
  begin_html5_versions(*doc, html5_yes);
  EXPECT_EQ(find_tag(*doc, "my-widget"), &custom_element_tag());
  begin_html5_versions(*doc, html5_no);
  EXPECT_EQ(find_tag(*doc, "my-widget"), nullptr);
}

// The row of either attribute table named so, or null.
const AttributeSpec* attribute_row(std::string_view name) {
  for (const std::span<const AttributeSpec> table : {attribute_table(), html5_attribute_table()})
    for (const AttributeSpec& spec : table)
      if (spec.name == name) return &spec;
  return nullptr;
}

// Every way an attribute is judged on an element: the globals of each
// kind (classic ones, the ends of HTML5's ranges, the prefixed ones),
// what an element adds or made obsolete, the window's handlers, and names
// no table knows.
TEST(Html5Elements, AttributeUse) {
  struct Case {
    std::string_view tag;
    std::string_view attribute;
    Html5AttributeUse use;
  };
  constexpr Case cases[] = {
    {"div", "class", html5_attribute_allowed},           {"div", "onsubmit", html5_attribute_allowed},
    {"span", "accesskey", html5_attribute_allowed},      {"span", "autocapitalize", html5_attribute_allowed},
    {"span", "writingsuggestions", html5_attribute_allowed}, {"div", "onabort", html5_attribute_allowed},
    {"div", "onwheel", html5_attribute_allowed},         {"div", "data-x", html5_attribute_allowed},
    {"div", "aria-label", html5_attribute_allowed},      {"div", "data-", html5_attribute_not_allowed},
    {"div", "onafterprint", html5_attribute_not_allowed}, {"body", "onafterprint", html5_attribute_allowed},
    {"a", "name", html5_attribute_obsolete},             {"a", "download", html5_attribute_allowed},
    {"a", "href", html5_attribute_allowed},              {"input", "name", html5_attribute_allowed},
    {"area", "type", html5_attribute_obsolete},          {"input", "type", html5_attribute_allowed},
    {"div", "no-such-attribute", html5_attribute_not_allowed},
  };
  auto doc = document_create();
  begin_html5_versions(*doc, html5_yes);
  for (const Case& c : cases) {
    const TagSpec* tag = find_tag(*doc, c.tag);
    ASSERT_NE(tag, nullptr) << c.tag;
    EXPECT_EQ(html5_attribute_use(*tag, attribute_row(c.attribute), c.attribute), c.use) << c.tag << " " << c.attribute;
  }
}

}  // namespace
}  // namespace ordane
