// The attribute table, its lookups, the named colours and the versions that
// allow an attribute on an element.
#include "document/document.h"
#include "vocabulary/vocabulary.h"

#include <gtest/gtest.h>

#include <string>

namespace ordane {
namespace {

// Reference answer for the indexed lookups: the first row with exactly this name, or null. It uses
// no index, so a fault in one can't hide here.
const AttributeSpec* find_attribute_linearly(std::string_view name) {
  for (const AttributeSpec& spec : attribute_table())
    if (spec.name == name) return &spec;
  return nullptr;
}

// Comparing with the address of the row itself also proves that names and ids are unique, since a
// second row with the same name or id could not be the one found.
TEST(AttributeTable, IndexFindsTheRowOfEveryName) {
  EXPECT_EQ(attribute_table().size(), 161u);
  for (const AttributeSpec& spec : attribute_table()) {
    EXPECT_EQ(find_attribute_spec(spec.name), find_attribute_linearly(spec.name)) << spec.name;
    EXPECT_EQ(find_attribute_spec(spec.name), &spec) << spec.name;
    EXPECT_EQ(attribute_by_id(spec.id), &spec) << spec.name;
  }
}

// Near misses are where an index is most likely to go wrong. Each proper prefix, from the empty
// one up, and each name with one character added must give what the plain search gives, which may
// be another row or null.
TEST(AttributeTable, IndexAgreesWithThePlainSearchOnNearNames) {
  NameStore names;
  for (const AttributeSpec& spec : attribute_table()) {
    const std::string name(spec.name);
    for (std::size_t length = 0; length < name.size(); ++length)
      EXPECT_EQ(find_attribute_spec(name.substr(0, length)), find_attribute_linearly(name.substr(0, length))) << name;
    for (const char extra : {'a', 'z', '1', '-'})
      EXPECT_EQ(find_attribute_spec(name + extra), find_attribute_linearly(name + extra)) << name << extra;
    // Lookup by Name is tried on the exact name, one character short and one character long. The
    // second round builds the Name again from the same store, so a repeated lookup must give the
    // same answer, found or not.
    for (const std::string& near : {name, name.substr(0, name.size() - 1), name + 'a'})
      for (int round = 0; round < 2; ++round)
        EXPECT_EQ(find_attribute_spec_of(Name(names, near)), find_attribute_linearly(near)) << near << " round " << round;
  }
  // A default Name, made without a store or text, finds no row.
  EXPECT_EQ(find_attribute_spec_of(Name()), nullptr);
}

TEST(AttributeTable, UnknownNamesAndIdsFindNothing) {
  // These cover wrong case, bare prefixes, an undeclared xmlns form and one character too many.
  // The plain search is checked first, to show that the table really lacks the name.
  for (const std::string_view name : {"", "HREF", "xml", "xml:", "xmlns:xlink", "on", "zzz", "a", "abbrx"}) {
    EXPECT_EQ(find_attribute_linearly(name), nullptr) << name;
    EXPECT_EQ(find_attribute_spec(name), nullptr) << name;
  }
  // Neither the id for unknown attributes nor the count of ids belongs to a row, so both give null
  // instead of reading outside the table.
  EXPECT_EQ(attribute_by_id(attribute_unknown), nullptr);
  EXPECT_EQ(attribute_by_id(attribute_count), nullptr);
}

TEST(AttributeTable, RowsNameTheirCheckers) {
  NameStore names;
  // The results are used without a null check, so a name dropped from the table stops the test
  // program here rather than failing one expectation.
  EXPECT_EQ(find_attribute_spec("accept-charset")->id, attribute_accept_charset);
  EXPECT_EQ(find_attribute_spec("xml:lang")->versions, 0x10000u);
  // 0x11FFF is 0x10000, the only bit xml:lang has, together with the bits of 0x1FFF.
  EXPECT_EQ(find_attribute_spec("version")->versions, 0x11FFFu);
  // The id equals the number of rows pinned in the first test, so adding or renumbering attributes
  // must keep both in step.
  EXPECT_EQ(find_attribute_spec("urn")->id, 161);
  EXPECT_TRUE(is_uri_attribute("longdesc"));
  EXPECT_FALSE(is_uri_attribute("action"));  // checked only when it has a value
  EXPECT_TRUE(is_event_handler_attribute("onrowexit"));
  EXPECT_FALSE(is_event_handler_attribute("event"));
  // These predicates take an Attribute, and only its name is set here, so the answer comes from
  // the name and not from a value.
  Attribute attribute;
  attribute.name = Name(names, "nowrap");
  EXPECT_TRUE(is_boolean_attribute(attribute));
  attribute.name = Name(names, "onunload");
  EXPECT_TRUE(is_event_attribute(attribute));
  attribute.name = Name(names, "onafterupdate");
  EXPECT_TRUE(is_event_attribute(attribute));
  attribute.name = Name(names, "profile");
  EXPECT_FALSE(is_event_attribute(attribute));
}

// Case is ignored in names and in hex digits, but the results come back in the table's own
// spelling: upper-case hex and lower-case names. A colour one step from silver gets no name, as
// there is no nearest match.
TEST(NamedColors, LookupsIgnoreCaseBothWays) {
  EXPECT_EQ(color_hex_for_name("Fuchsia"), "#FF00FF");
  EXPECT_EQ(color_name_for_hex("#c0c0c0"), "silver");
  EXPECT_EQ(color_name_for_hex("#C0C0C1"), std::nullopt);
  EXPECT_EQ(color_hex_for_name("orange"), std::nullopt);
}

// Digits, hyphen, point, colon and underscore are accepted after the first character but can't
// start an id. The last case shows that letters outside ASCII are refused.
TEST(ValidId, LetterThenNameCharacters) {
  EXPECT_TRUE(is_valid_id("a"));
  EXPECT_TRUE(is_valid_id("Top-1.b:c_d"));
  EXPECT_FALSE(is_valid_id(""));
  EXPECT_FALSE(is_valid_id("1a"));
  EXPECT_FALSE(is_valid_id("_a"));
  EXPECT_FALSE(is_valid_id("a b"));
  EXPECT_FALSE(is_valid_id("caf\xC3\xA9"));
}

struct AllowedCase {
  TagId tag;
  const char* attribute;
  std::uint32_t versions;  // 0: not listed
};

// The mask is looked up by element and attribute together, so one attribute differs between
// elements: "name" has 0x6E0 on img and 0 on p. Marquee gives 0 for "width" because this lookup
// reads only the element's own list.
TEST(AllowedAttributes, VersionsPerElement) {
  const AllowedCase cases[] = {
    { tag_img,    "width",     0x1FFE },
    { tag_img,    "border",    0x6DA },
    { tag_img,    "name",      0x6E0 },
    { tag_img,    "valign",    0 },
    { tag_a,      "target",    0x6D8 },
    { tag_a,      "onclick",   0x7FC },
    { tag_a,      "urn",       0x1 },
    { tag_html,   "xmlns",     0x1F00 },
    { tag_html,   "version",   0x18DB },
    { tag_p,      "xmlns",     0x1800 },
    { tag_p,      "name",      0 },
    { tag_bdo,    "onmouseup", 0x700 },
    { tag_script, "for",       0xFC },
    { tag_nextid, "n",         0x1 },
    { tag_rt,     "rbspan",    0x800 },
    { tag_marquee, "width",    0 },
  };
  for (const AllowedCase& c : cases) {
    const AttributeSpec* spec = find_attribute_spec(c.attribute);
    // Stops at an unknown name, because the row's id is read next.
    ASSERT_NE(spec, nullptr) << c.attribute;
    const TagSpec& tag = *tag_by_id(c.tag);
    EXPECT_EQ(allowed_attribute_versions(tag, spec->id), c.versions) << tag.name << " " << c.attribute;
    // Without a third argument the question is whether any version in version_all allows the
    // attribute, so the expected answer follows from the mask.
    EXPECT_EQ(is_attribute_allowed(tag, spec->id), (c.versions & version_all) != 0) << tag.name << " " << c.attribute;
  }
  // A third argument narrows the question to the given versions. One shared bit is enough:
  // target's 0x6D8 meets HTML 4.01 Transitional but neither of the two versions joined in the next
  // check.
  EXPECT_TRUE(is_attribute_allowed(*tag_by_id(tag_a), attribute_target, version_html401_transitional));
  EXPECT_FALSE(is_attribute_allowed(*tag_by_id(tag_a), attribute_target, version_html401_strict | version_xhtml11));
}

struct VersionsCase {
  const char* name;
  // May be null, for a node without a known element.
  const TagSpec* tag;
  const char* attribute;
  std::uint32_t versions;
};

TEST(AllowedAttributes, AttributeVersionsOnANode) {
  NameStore names;
  static const DeclaredTag declared{"x-tag", declared_inline, TagSpec{tag_unknown, "x-tag", version_proprietary, {}, model_new, content_none, element_check_none}};
  // The cases follow the order of decisions. A list entry gives its mask, and a standard attribute
  // missing from the list gives 0. Proprietary and XML-only attributes keep their own bits
  // whatever the list says. An element with no list gives 0x1FFF, so "width" on marquee differs
  // from the 0 that allowed_attribute_versions returns.
  const VersionsCase cases[] = {
    { "listed on the element",                 tag_by_id(tag_img),     "border",      0x6DA },
    { "standard but not listed",               tag_by_id(tag_p),       "name",        0 },
    { "proprietary keeps its own bits",        tag_by_id(tag_body),    "leftmargin",  0x8000 },
    { "xml-only keeps its own bits",           tag_by_id(tag_p),       "xml:space",   0x10000 },
    { "unknown name",                          tag_by_id(tag_p),       "foo",         0 },
    { "element without a list",                tag_by_id(tag_marquee), "width",       0x1FFF },
    { "declared element has no list",          &declared.spec,         "href",        0x1FFF },
    { "no tag",                                nullptr,                "href",        0x1FFF },
  };
  for (const VersionsCase& c : cases) {
    Node node;
    node.tag = c.tag;
    Attribute attribute;
    attribute.name = Name(names, c.attribute);
    EXPECT_EQ(attribute_versions(attribute, &node), c.versions) << c.name;
  }
  Attribute border;
  border.name = Name(names, "border");
  // No node at all is treated like a node without a tag.
  EXPECT_EQ(attribute_versions(border, nullptr), 0x1FFFu);
  Node img;
  img.tag = tag_by_id(tag_img);
  EXPECT_EQ(tag_attribute_versions(&img, attribute_border), 0x6DAu);
  EXPECT_EQ(tag_attribute_versions(&img, attribute_valign), 0u);
  // This lookup answers 0 for a missing node, where attribute_versions answers 0x1FFF, so the two
  // can't be swapped for one another.
  EXPECT_EQ(tag_attribute_versions(nullptr, attribute_border), 0u);
}

}  // namespace
}  // namespace ordane
