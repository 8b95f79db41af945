// Attribute checks: value repairs, the messages they raise, the versions
// they leave, anchors, proprietary attributes and server-side code in tags.
#include "diagnostics/diagnostics.h"
#include "document/document.h"
#include "lexer/lexer.h"
#include "vocabulary/vocabulary.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace ordane {
namespace {

// Whether body reads as the catalogue format, each %s standing for any text.
bool matches_format(std::string_view body, std::string_view format) {
  // Only %s counts as a hole; all other text in the format, any other directive included, has to
  // appear in the body as it stands. Without a hole left, the whole remaining body must be equal,
  // so trailing text is a mismatch.
  const auto hole = format.find("%s");
  if (hole == std::string_view::npos) return body == format;
  // A body shorter than the hole's position is clipped by substr and compares unequal here, which
  // also keeps every later substr call within the body.
  if (body.substr(0, hole) != format.substr(0, hole)) return false;
  const std::string_view rest = format.substr(hole + 2);
  // Each possible length of the filled-in text is tried, from none up to the whole rest of the
  // body. For the format "a %s b" and the body "a x b", the hole is at 2 and the rest is " b":
  // skip 2 leaves "x b", which fails, and skip 3 leaves " b", which matches.
  for (std::size_t skip = hole; skip <= body.size(); ++skip)
    if (matches_format(body.substr(skip), rest)) return true;
  return false;
}

// Each test gets a document whose messages are collected as text, and elements that the fixture
// frees afterwards. Tests build an element, add attributes, call check_attributes and then look at
// the values, messages, versions or anchors left behind.
class AttributeChecks : public ::testing::Test {
protected:
  void SetUp() override {
    document_begin_parse(*doc);
    // The filter copies every body, because a string_view does not keep the text alive after the
    // call. It captures this, so messages must exist for as long as the document can report
    // anything.
    doc->message_filter = [this](DiagnosticsDocument&, MessageLevel, int, int, std::string_view body) {
      messages.emplace_back(body);
      return false;
    };
  }
  // The nodes are freed while their document still exists, since free_node needs it. Clearing the
  // list matters because reset calls this too, and the test's own end calls it once more: without
  // it, nodes would be freed twice.
  void TearDown() override {
    for (Node* node : nodes) free_node(*doc, node);
    nodes.clear();
  }

  // A fresh document with default options, for the next case.
  void reset() {
    // The order counts here. The old nodes have to be freed against the old document before the
    // assignment destroys it, and SetUp has to come last, since the new document has no message
    // filter until then.
    TearDown();
    messages.clear();
    doc = document_create();
    SetUp();
  }

  // The element belongs to the fixture from here on, so a test must not free it itself. The
  // reference holds until reset or the end of the test.
  Node& element(std::string_view name) {
    Node* node = new_tag_node(*doc, node_start_tag, name);
    nodes.push_back(node);
    return *node;
  }

  // The messages so far, each matched against the format of its code.
  void expect_codes(const std::vector<MessageCode>& codes, const std::string& context) {
    // The count is asserted first so that messages[i] below cannot run past the end. A failed
    // assertion leaves only this helper, and the calling test goes on. Codes are matched by
    // position, so they must be listed in the order in which the messages are raised.
    ASSERT_EQ(messages.size(), codes.size()) << context << (messages.empty() ? "" : ": " + messages.front());
    for (std::size_t i = 0; i < codes.size(); ++i)
      EXPECT_TRUE(matches_format(messages[i], message_format(codes[i])))
          << context << ": \"" << messages[i] << "\" is not message " << codes[i];
  }

  std::uint32_t versions() const { return doc->versions.versions_seen; }

  std::unique_ptr<Document> doc = document_create();
  std::vector<std::string> messages;
  std::vector<Node*> nodes;
};

// One attribute on one element, with its expected value and messages after a single
// check_attributes call. An empty string and nullptr are different inputs: the first is a value of
// no length, the second no value at all.
struct ValueCase {
  const char* name;
  const char* element;
  const char* attribute;
  const char* value;  // nullptr: written without a value
  // These are set on top of a new document's defaults, so an empty list tests the default
  // behaviour.
  std::vector<std::pair<OptionId, int>> options;
  // Copied straight into the document's version state, in place of parsing an XHTML file.
  bool xhtml_input;
  const char* repaired;  // nullptr: still without a value
  // In the order raised; an empty list means that the check must stay silent, even where it
  // changes the value.
  std::vector<MessageCode> codes;
};

// A row whose repaired text equals its value but which has a code is reported and left alone.
// Where two codes are listed, their order is tested too: in "a b\c" followed by é, the space
// becomes %20, the backslash a slash and the two UTF-8 bytes %C3%A9, with the backslash message
// first. Likewise valign="absmiddle" on img is reported for its value before it is reported for
// the attribute.
const ValueCase value_cases[] = {
  // colours
  { "six hex digits get a number sign",       "body", "bgcolor", "ff0000",  {}, false, "#FF0000", { msg_invalid_value_replaced } },
  { "and then a name with replace-color",     "body", "bgcolor", "ff0000",  { { option_replace_color, 1 } }, false, "red", { msg_invalid_value_replaced } },
  { "a colour name is stored in lower case",  "body", "bgcolor", "Red",     {}, false, "red", {} },
  { "five hex digits are invalid",            "body", "bgcolor", "#12345",  {}, false, "#12345", { msg_invalid_attribute_value } },
  { "a hex colour is stored in upper case",   "body", "text",    "#abcdef", {}, false, "#ABCDEF", {} },
  { "replace-color names a known value",      "font", "color",   "#c0c0c0", { { option_replace_color, 1 } }, false, "silver", {} },
  { "replace-color leaves other values",      "font", "color",   "#c0c0c1", { { option_replace_color, 1 } }, false, "#C0C0C1", {} },
  { "a colour needs a value",                 "body", "link",    nullptr,   {}, false, nullptr, { msg_attribute_lacks_value } },
  // URIs
  { "backslash, space and non-ASCII fixed",   "a", "href", "a b\\c\xC3\xA9", {}, false, "a%20b/c%C3%A9", { msg_converting_backslash, msg_escaping_uri } },
  { "without the fixes only reported",        "a", "href", "a b\\c", { { option_fix_uri, 0 }, { option_fix_backslash, 0 } }, false, "a b\\c", { msg_backslash_in_uri, msg_improperly_escaped_uri } },
  { "angle brackets and controls escaped",    "img", "src", "<x>\x7F\t", {}, false, "%3Cx%3E%7F%09", { msg_escaping_uri } },
  { "a clean URI is left alone",              "a", "href", "http://e.org/a?b=%20#c", {}, false, "http://e.org/a?b=%20#c", {} },
  { "a URI needs a value",                    "a", "href", nullptr, {}, false, nullptr, { msg_attribute_lacks_value } },
  { "an action may go without a value",       "form", "action", nullptr, {}, false, nullptr, {} },
  { "an action is checked as a URI",          "form", "action", "a b", {}, false, "a%20b", { msg_escaping_uri } },
  // alignment
  { "left on an image",                       "img", "align", "left", {}, false, "left", {} },
  { "texttop on an image is proprietary",     "img", "align", "texttop", {}, false, "texttop", { msg_proprietary_attribute_value } },
  { "left as a vertical alignment",           "td", "valign", "left", {}, false, "left", { msg_invalid_attribute_value } },
  { "baseline as a vertical alignment",       "td", "valign", "Baseline", {}, false, "baseline", {} },
  { "valign is not listed for img",           "img", "valign", "absmiddle", {}, false, "absmiddle", { msg_proprietary_attribute_value, msg_proprietary_attribute } },
  { "justify on a paragraph",                 "p", "align", "justify", {}, false, "justify", {} },
  { "middle on a paragraph",                  "p", "align", "middle", {}, false, "middle", { msg_invalid_attribute_value } },
  { "char on a cell",                         "td", "align", "char", {}, false, "char", {} },
  { "char on a paragraph",                    "p", "align", "char", {}, false, "char", { msg_invalid_attribute_value } },
  { "any align on a caption",                 "caption", "align", "middle", {}, false, "middle", {} },
  { "upper case in XHTML input",              "p", "align", "Center", { { option_lower_literals, 0 } }, true, "center", { msg_value_not_lower_case } },
  { "upper case kept without lower-literals", "p", "align", "Center", { { option_lower_literals, 0 } }, false, "Center", {} },
  { "align needs a value",                    "div", "align", nullptr, {}, false, nullptr, { msg_attribute_lacks_value } },
  // lengths and numbers
  { "a percentage width",                     "table", "width", "50%", {}, false, "50%", {} },
  { "a width with a unit",                    "table", "width", "5em", {}, false, "5em", { msg_invalid_attribute_value } },
  { "an empty length",                        "img", "height"  , "", {}, false, "", { msg_invalid_attribute_value } },
  { "a percent sign first",                   "td", "height", "%5", {}, false, "%5", { msg_invalid_attribute_value } },
  { "a relative column width",                "col", "width", "2*", {}, false, "2*", {} },
  { "a relative font size",                   "font", "size", "+1", {}, false, "+1", {} },
  { "a sign alone on a font",                 "font", "size", "-", {}, false, "-", {} },
  { "a signed size elsewhere",                "input", "size", "+1", {}, false, "+1", { msg_invalid_attribute_value } },
  { "frameset rows are a list",               "frameset", "rows", "20%,*", {}, false, "20%,*", {} },
  { "a number with letters",                  "td", "colspan", "2x", {}, false, "2x", { msg_invalid_attribute_value } },
  { "a number needs a value",                 "td", "rowspan", nullptr, {}, false, nullptr, { msg_attribute_lacks_value } },
  // targets and enumerations
  { "a frame name as target",                 "a", "target", "main", {}, false, "main", {} },
  { "a reserved target in any case",          "a", "target", "_Top", {}, false, "_Top", {} },
  { "an unknown reserved target",             "a", "target", "_new", {}, false, "_new", { msg_invalid_attribute_value } },
  { "lower-literals lowers a method",         "form", "method", "POST", {}, false, "post", {} },
  { "an unknown method",                      "form", "method", "put", {}, false, "put", { msg_invalid_attribute_value } },
  { "clear without a value becomes none",     "br", "clear", nullptr, {}, false, "none", { msg_attribute_lacks_value } },
  { "an unknown clear",                       "br", "clear", "both", {}, false, "both", { msg_invalid_attribute_value } },
  { "a shape",                                "area", "shape", "poly", {}, false, "poly", {} },
  { "a scope",                                "th", "scope", "colgroup", {}, false, "colgroup", {} },
  { "a value type",                           "param", "valuetype", "file", {}, false, "file", { msg_invalid_attribute_value } },
  { "a scrolling value",                      "iframe", "scrolling", "auto", {}, false, "auto", {} },
  { "a direction in XHTML input",             "p", "dir", "LTR", {}, true, "ltr", { msg_value_not_lower_case } },
  { "a boolean is lowered",                   "input", "checked", "CHECKED", {}, false, "checked", {} },
  { "a boolean without a value",              "table", "border", nullptr, {}, false, nullptr, {} },
  // languages
  { "lang needs a value",                     "p", "lang", nullptr, {}, false, nullptr, { msg_attribute_lacks_value } },
  { "unless accessibility checks run",        "p", "lang", nullptr, { { option_accessibility_check, 1 } }, false, nullptr, {} },
  { "xml:lang never needs one",               "html", "xml:lang", nullptr, {}, false, nullptr, {} },
  { "any language code",                      "a", "hreflang", "x-klingon", {}, false, "x-klingon", {} },
  // types by element
  { "an input type is lowered",               "input", "type", "TEXT", {}, false, "text", {} },
  { "an unknown input type",                  "input", "type", "date", {}, false, "date", { msg_invalid_attribute_value } },
  { "a button type",                          "button", "type", "reset", {}, false, "reset", {} },
  { "an unknown bullet",                      "ul", "type", "round", {}, false, "round", { msg_invalid_attribute_value } },
  { "numbering keeps its case",               "ol", "type", "A", {}, false, "A", {} },
  { "an unknown numbering",                   "ol", "type", "x", {}, false, "x", { msg_invalid_attribute_value } },
  { "a list item bullet in XHTML",            "li", "type", "Disc", {}, true, "disc", { msg_value_not_lower_case } },
  { "a list item numbering keeps its case",   "li", "type", "I", {}, true, "I", {} },
  { "an unknown list item type",              "li", "type", "Round", { { option_lower_literals, 0 } }, false, "Round", { msg_invalid_attribute_value } },
  { "other elements' types are free",         "script", "type", "Text/JavaScript", {}, false, "Text/JavaScript", {} },
  // ids and names
  { "an id starting with a digit",            "p", "id", "1a", {}, false, "1a", { msg_invalid_attribute_value } },
  { "an XML-only id in XHTML input",          "p", "id", "_a", {}, true, "_a", { msg_xml_id_syntax } },
  { "an XML-only id in HTML input",           "p", "id", "_a", {}, false, "_a", { msg_invalid_attribute_value } },
  { "an id needs a value",                    "p", "id", nullptr, {}, false, nullptr, { msg_attribute_lacks_value } },
  { "a name that is no XML name token",       "a", "name", "a b", { { option_output_xml, 1 } }, false, "a b", { msg_invalid_attribute_value } },
  { "a name needs a value",                   "img", "name", nullptr, {}, false, nullptr, { msg_attribute_lacks_value } },
  // attributes the element does not allow
  { "an unknown attribute",                   "p", "foo", "1", {}, false, "1", { msg_proprietary_attribute } },
  { "a name on a paragraph",                  "p", "name", "x", {}, false, "x", { msg_proprietary_attribute } },
  { "anything on a proprietary element",      "marquee", "foo", "1", {}, false, "1", {} },
  { "a proprietary attribute",                "body", "leftmargin", "0", {}, false, "0", { msg_proprietary_attribute } },
  { "an event handler",                       "p", "onclick", "go()", {}, false, "go()", {} },
};

TEST_F(AttributeChecks, ValueCases) {
  for (const ValueCase& c : value_cases) {
    SCOPED_TRACE(c.name);
    // Every row needs a new document, since the options and the xhtml_input flag set for one row
    // would otherwise still hold for the next.
    reset();
    for (const auto& [option, value] : c.options) option_set_int(*doc, option, value);
    doc->versions.xhtml_input = c.xhtml_input;
    Node& node = element(c.element);
    // A misspelt element name in the table stops here, instead of quietly testing an unknown
    // element.
    ASSERT_NE(node.tag, nullptr);
    // A nullptr must become nullopt before any string_view is built from it, because building one
    // from a null pointer is undefined.
    Attribute* attribute = add_attribute(*doc, node, c.attribute, c.value ? std::optional<std::string_view>(c.value) : std::nullopt);
    check_attributes(*doc, node);
    // The check may remove attributes, so this makes sure that the one added is still the
    // element's first before its value is read through the old pointer.
    ASSERT_EQ(node.attributes, attribute);
    // The comparison is with an optional, so a value that has become empty does not pass for a
    // missing one, nor the other way round.
    if (c.repaired)
      EXPECT_EQ(attribute->value(), std::optional<std::string>(c.repaired));
    else
      EXPECT_EQ(attribute->value(), std::nullopt);
    expect_codes(c.codes, c.name);
  }
}

// The value itself ends up as #FF0000, as the first row of value_cases shows, but the message has
// to quote what the author wrote. It therefore depends on the text from before the repair.
TEST_F(AttributeChecks, MessagesShowTheValueAsWritten) {
  Node& body = element("body");
  add_attribute(*doc, body, "bgcolor", "ff0000");
  check_attributes(*doc, body);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "<body> attribute \"bgcolor\" had invalid value \"ff0000\" and has been replaced");
}

// Every byte value against a second statement of which bytes a URI may
// not hold as they stand, alone and at every place of a longer value (the
// values are looked through eight bytes at a time, then byte by byte).
TEST_F(AttributeChecks, UriEscapingOfEveryByte) {
  // Escapes are written with upper-case digits, so the expected text must be too.
  static constexpr char hex[] = "0123456789ABCDEF";
  const std::string around = "abcdefghijklmnopqrs";
  for (int byte = 0; byte < 256; ++byte) {
    // The backslash is not in this set: it is turned into a slash and not into %5C, so it gets its
    // own branch below.
    const bool bad = byte <= 0x20 || byte >= 0x7F || byte == '<' || byte == '>';
    // For byte 0xE9 the high half is 14 and the low half 9, which gives %E9.
    const std::string escaped_byte = bad ? std::string{'%', hex[byte >> 4], hex[byte & 15]}
                                         : byte == '\\' ? std::string(1, '/') : std::string(1, static_cast<char>(byte));
    // With 19 bytes, places 0 to 7 and 8 to 15 fall into two whole groups of eight and 16 to 18
    // into the remainder, so each byte is tried at every offset of a group and in the tail. The
    // extra round at place 19 stands for the byte alone, a value too short for any group.
    for (std::size_t place = 0; place <= around.size(); ++place) {
      // Place 0 to 18 in a 19-byte value; then the byte alone.
      const bool alone = place == around.size();
      // Built by length and not from a C string, so byte 0 stays part of the value and has to come
      // out as %00.
      std::string value = alone ? std::string(1, static_cast<char>(byte)) : around;
      if (!alone) value[place] = static_cast<char>(byte);
      std::string escaped = alone ? escaped_byte : around;
      // An escaped byte takes three characters, so the expected value grows from 19 to 21, and
      // what follows it must move along intact.
      if (!alone) escaped.replace(place, 1, escaped_byte);
      // The document is kept through all rounds, so only the messages are emptied; otherwise the
      // count below would include those of earlier rounds.
      messages.clear();
      Node& a = element("a");
      Attribute* href = add_attribute(*doc, a, "href", value);
      check_attributes(*doc, a);
      EXPECT_EQ(href->value(), escaped) << "byte " << byte << " at " << place;
      // One message at most: no byte is both escaped and turned into a slash, so the two kinds
      // never come together in this test.
      EXPECT_EQ(messages.size(), bad || byte == '\\' ? 1u : 0u) << "byte " << byte << " at " << place;
    }
  }
}

TEST_F(AttributeChecks, UriProblemsRaiseTheAdvisoryFlag) {
  // The good URI has to be checked first. The flag belongs to the document and nothing here clears
  // it, so after the bad URI it could no longer be seen to be unset.
  Node& a = element("a");
  add_attribute(*doc, a, "href", "ok/path");
  check_attributes(*doc, a);
  EXPECT_EQ(doc->char_flags & chars_invalid_uri, 0u);
  Node& b = element("a");
  add_attribute(*doc, b, "href", "bad path");
  check_attributes(*doc, b);
  EXPECT_NE(doc->char_flags & chars_invalid_uri, 0u);
}

// The last field is the exact set of version bits expected to be left once the attribute has been
// checked on its own.
struct NarrowingCase {
  const char* element;
  const char* attribute;
  const char* value;
  std::uint32_t versions;
};

TEST_F(AttributeChecks, AttributesNarrowTheVersions) {
  // The masks are compared whole, so a version too many fails just as one too few does. The rows
  // for leftmargin and absmiddle leave nothing but version_proprietary, while the unknown
  // attribute must leave the starting set as it was.
  const NarrowingCase cases[] = {
    { "img",  "border",  "0",         0x6DA | version_proprietary },
    { "img",  "name",    "x",         0x6E0 | version_proprietary },
    { "a",    "target",  "_top",      0x6D8 | version_proprietary },
    { "html", "xmlns",   "x",         0x1F00 | version_proprietary },
    { "p",    "xmlns",   "x",         0x1800 | version_proprietary },
    { "img",  "align",   "absmiddle", version_proprietary },
    { "body", "leftmargin", "0",      version_proprietary },
    { "p",    "foo",     "x",         version_initial },  // unknown: reported, not narrowing
  };
  for (const NarrowingCase& c : cases) {
    // Checking takes bits away and this test never gives them back, so each row has to start from
    // the full initial set or it would inherit the narrowing of the rows before it. Messages are
    // not looked at here and simply pile up.
    doc->versions.versions_seen = version_initial;
    Node& node = element(c.element);
    add_attribute(*doc, node, c.attribute, c.value);
    check_attributes(*doc, node);
    EXPECT_EQ(versions(), c.versions) << c.element << " " << c.attribute;
  }
}

TEST_F(AttributeChecks, XmlAttributesSwitchToXhtmlOutput) {
  Node& html = element("html");
  add_attribute(*doc, html, "xml:lang", "en");
  check_attributes(*doc, html);
  EXPECT_TRUE(doc->versions.xhtml_input);
  EXPECT_TRUE(option_get_bool(*doc, option_output_xhtml));
  EXPECT_TRUE(option_get_bool(*doc, option_output_xml));

  // The first half has switched the output options on, so the second needs a new document to show
  // that they stay off.
  reset();
  // Asking for HTML output must be done before the check. The input is still recorded as XHTML
  // afterwards, but the explicit choice of output keeps output_xhtml from being set.
  option_set_int(*doc, option_output_html, 1);
  Node& other = element("html");
  add_attribute(*doc, other, "xml:lang", "en");
  check_attributes(*doc, other);
  EXPECT_TRUE(doc->versions.xhtml_input);
  EXPECT_FALSE(option_get_bool(*doc, option_output_xhtml));
}

TEST_F(AttributeChecks, DropProprietaryAttributesRemovesOnlyThem) {
  option_set_int(*doc, option_drop_proprietary_attributes, 1);
  Node& p = element("p");
  // The two unknown attributes stand on either side of the one to keep, so removal is tried at
  // both ends of the list while it is being walked. One of them has no value, which must make no
  // difference.
  add_attribute(*doc, p, "foo", "1");
  add_attribute(*doc, p, "class", "x");
  add_attribute(*doc, p, "bar", std::nullopt);
  check_attributes(*doc, p);
  ASSERT_NE(p.attributes, nullptr);
  EXPECT_EQ(p.attributes->name, "class");
  // Nothing may follow the surviving attribute: its link to the dropped neighbour has to be gone
  // as well.
  EXPECT_EQ(p.attributes->next, nullptr);
  // Dropping does not silence the report: each removed attribute still raises its message, and
  // class raises none.
  expect_codes({ msg_proprietary_attribute, msg_proprietary_attribute }, "two dropped");
}

TEST_F(AttributeChecks, ADroppedIdTakesItsAnchorWithIt) {
  option_set_int(*doc, option_drop_proprietary_attributes, 1);
  Node& listing = element("listing");  // allows no id
  add_attribute(*doc, listing, "id", "gone");
  check_attributes(*doc, listing);
  EXPECT_EQ(listing.attributes, nullptr);
  // If the anchor stayed behind, the name would lead to an element that no longer carries it, and
  // a later use of the same id would be reported as a duplicate.
  EXPECT_EQ(find_anchor(*doc, "gone"), nullptr);
  expect_codes({ msg_proprietary_attribute }, "id on listing");
}

// Server-side code written inside a tag is the author's text, not an
// attribute: it has no name to report and must never be dropped.
TEST_F(AttributeChecks, ServerSideCodeInATagIsLeftAlone) {
  // The option is on because it is the setting under which a nameless attribute could be mistaken
  // for a proprietary one and removed.
  option_set_int(*doc, option_drop_proprietary_attributes, 1);
  Node& p = element("p");
  // Such an attribute has an empty name and no value; what marks it is the node attached by
  // set_code. Code that looks attributes up or reports them by name must allow for this.
  Attribute* asp = make_attribute(*doc, "", std::nullopt, 0);
  asp->set_code(new_markup_node(*doc, node_asp));
  append_attribute(p, asp);
  Attribute* php = make_attribute(*doc, "", std::nullopt, 0);
  php->set_code(new_markup_node(*doc, node_php));
  append_attribute(p, php);
  check_attributes(*doc, p);
  // The text after the macro is evaluated only when the expectation fails, so front is not called
  // on an empty list.
  EXPECT_TRUE(messages.empty()) << messages.front();
  // Both attributes must still be there and in the order they were appended, since that is the
  // order in the author's tag.
  ASSERT_EQ(p.attributes, asp);
  EXPECT_EQ(asp->next, php);
  // Server-side code says nothing about the HTML version, so not a single bit may be lost.
  EXPECT_EQ(versions(), std::uint32_t{version_initial});
}

TEST_F(AttributeChecks, IdsDifferingInCaseCollide) {
  Node& first = element("p");
  add_attribute(*doc, first, "id", "Top");
  // The first element is checked before the second one's id exists, which settles who owns the
  // anchor: the element checked first keeps it.
  check_attributes(*doc, first);
  Node& second = element("div");
  add_attribute(*doc, second, "id", "top");
  check_attributes(*doc, second);
  ASSERT_EQ(messages.size(), 1u);
  // The message names the later element and quotes its own spelling, "top", not the "Top" already
  // stored.
  EXPECT_EQ(messages[0], "<div> anchor \"top\" already defined");
  // The lookup uses a third spelling, so it is the search itself that ignores case and not just
  // the test for duplicates.
  EXPECT_EQ(find_anchor(*doc, "TOP"), &first);
  EXPECT_EQ(anchor_count(*doc), 1u);
}

TEST_F(AttributeChecks, NameAndIdOfOneElementAreOneAnchor) {
  Node& a = element("a");
  // The same text as name and as id on one element is common in pages meant for both old and new
  // browsers, so it must not count as a collision.
  add_attribute(*doc, a, "name", "x");
  add_attribute(*doc, a, "id", "x");
  check_attributes(*doc, a);
  EXPECT_TRUE(messages.empty());
  // A second entry for the same element would be harmless to lookups but would show in this count.
  EXPECT_EQ(anchor_count(*doc), 1u);

  Node& img = element("img");
  // This time the owner is another element, so the same text does collide, although one side is a
  // name in upper case and the other was given in lower case.
  add_attribute(*doc, img, "name", "X");
  check_attributes(*doc, img);
  expect_codes({ msg_anchor_already_defined }, "name on another element");
}

TEST_F(AttributeChecks, NamesOnlyAnchorOnLinkTargets) {
  Node& p = element("p");
  add_attribute(*doc, p, "name", "x");
  check_attributes(*doc, p);
  EXPECT_EQ(find_anchor(*doc, "x"), nullptr);
  // For these elements a name is a link target and shares one set of anchors with ids; elsewhere,
  // as on the paragraph above, it is just an attribute.
  for (const char* name : {"a", "applet", "form", "frame", "iframe", "img", "map"})
    EXPECT_TRUE(can_have_anchor(element(name))) << name;
  EXPECT_FALSE(can_have_anchor(element("div")));
}

TEST_F(AttributeChecks, RemovingAnElementTakesAllItsAnchors) {
  Node& a = element("a");
  Node& b = element("a");
  // The anchors of a lie before and after that of b, so removal has to find all of an element's
  // entries, not stop at the first, and leave the one between them.
  add_anchor(*doc, "one", a);
  add_anchor(*doc, "two", b);
  add_anchor(*doc, "three", a);
  remove_anchor(*doc, a);
  EXPECT_EQ(find_anchor(*doc, "one"), nullptr);
  EXPECT_EQ(find_anchor(*doc, "three"), nullptr);
  EXPECT_EQ(find_anchor(*doc, "two"), &b);
  // A name added for a second element shows once the first one goes.
  add_anchor(*doc, "Two", a);
  // At this point "two" of b and "Two" of a are both stored under what counts as one name. Removal
  // goes by element and not by name, so the entry of a has to survive and become the one found.
  remove_anchor(*doc, b);
  EXPECT_EQ(find_anchor(*doc, "two"), &a);
  // This empties the anchors while the elements live on. TearDown frees those elements afterwards,
  // so free_node has to cope with elements that have no anchor left.
  free_anchors(*doc);
  EXPECT_EQ(find_anchor(*doc, "two"), nullptr);
  EXPECT_EQ(anchor_count(*doc), 0u);
}

// Freeing elements takes their anchors out one element at a time; with many
// ids that must not take time quadratic in their number.
TEST_F(AttributeChecks, FreeingManyElementsWithIdsClearsTheirAnchors) {
  // With work proportional to the square of this number, there would be some 2.5 billion steps. No
  // time is measured, so a return to that would show as a very slow test, not as a failed
  // expectation.
  constexpr int count = 50000;
  std::vector<Node*> many;
  many.reserve(count);
  for (int i = 0; i < count; ++i) {
    // These nodes are made directly and not through element, because the test frees them itself;
    // in the fixture's list they would be freed a second time by TearDown.
    Node* node = new_tag_node(*doc, node_start_tag, "p");
    add_attribute(*doc, *node, "id", "a" + std::to_string(i));
    check_attributes(*doc, *node);
    many.push_back(node);
  }
  // The ids run from a0 to a49999 and are all distinct, so each adds one anchor and none may be
  // reported as already defined.
  EXPECT_EQ(anchor_count(*doc), std::size_t{count});
  EXPECT_TRUE(messages.empty());
  // Freed in the order of creation, with only free_node called: taking out the anchors is its job,
  // not the caller's.
  for (Node* node : many) free_node(*doc, node);
  EXPECT_EQ(anchor_count(*doc), 0u);
  EXPECT_EQ(find_anchor(*doc, "a0"), nullptr);
}

}  // namespace
}  // namespace ordane
