// Document types: the table lookups, recognising a declared type, the
// version guess, and the document type written for HTML and XHTML output;
// the XML declaration and the generator meta element.
#include <gtest/gtest.h>

#include "config/config.h"
#include "base/platform.h"
#include "io/io.h"
#include "clean/clean.h"
#include "../parser/tree_fixture.h"

namespace ordane::tree_testing {
namespace {

// Checks how a document type is looked up, recognised, chosen and rewritten, and how the XML
// declaration and generator meta are completed. The DoctypeTest fixture starts from a small html
// tree; declare adds a document type and stores the version recognised from it. A typical test
// then sets the versions the content still allows, calls one fixing function, and compares the
// text from written and the chosen version. Output options have to be set before declare, because
// recognising an XHTML identifier can change them.
TEST(DoctypeTableTest, LookupsByVersionAndIdentifier) {
  EXPECT_EQ(fpi_for_version(version_html20), "-//IETF//DTD HTML 2.0//EN");
  EXPECT_EQ(fpi_for_version(version_html32), "-//W3C//DTD HTML 3.2//EN");
  EXPECT_EQ(system_id_for_version(version_html32), "");
  EXPECT_EQ(system_id_for_version(version_html401_strict), "http://www.w3.org/TR/html4/strict.dtd");
  EXPECT_EQ(name_for_version(version_xhtml_basic), "XHTML Basic 1.0");
  // None of these masks belongs to a single row: one is zero, three combine several bits and the
  // last has its one bit above 0xFFFF. The lookup must answer with an empty string and not settle
  // for the first row that shares a bit.
  for (const std::uint32_t none : {0u, 0x3u, 0x1FFFu, 0xE000u, 0x10000u}) {
    EXPECT_EQ(fpi_for_version(none), "") << none;
    EXPECT_EQ(name_for_version(none), "") << none;
  }
  // Several identifiers may lead to one version, as "3.2 Final" does here, and case is ignored.
  // The rest must match exactly: one trailing space is enough to give 0.
  EXPECT_EQ(version_from_fpi("-//W3C//DTD HTML 3.2 Final//EN"), version_html32);
  EXPECT_EQ(version_from_fpi("-//w3c//dtd xhtml 1.0 strict//en"), version_xhtml10_strict);
  EXPECT_EQ(version_from_fpi("-//IETF//DTD HTML//EN"), version_html20);
  EXPECT_EQ(version_from_fpi("-//W3C//DTD HTML 3.2//EN "), 0u);
  EXPECT_EQ(version_from_fpi(""), 0u);
  // Every row can be found by its own identifier, as the first row of its
  // version; HTML5 has none, and is found by its version alone.
  EXPECT_EQ(doctype_specs().back().name, "HTML5");
  EXPECT_EQ(fpi_for_version(version_html5), "");
  EXPECT_EQ(name_for_version(version_html5), "HTML5");
  // The last row is left out because it cannot be found by identifier. The second check goes from
  // a row's version to that version's preferred identifier and back, so an alias row must end at
  // the same version as its main row.
  for (const DoctypeSpec& row : doctype_specs().first(doctype_specs().size() - 1)) {
    EXPECT_EQ(version_from_fpi(row.public_id), row.versions) << row.public_id;
    EXPECT_EQ(version_from_fpi(fpi_for_version(row.versions)), row.versions) << row.public_id;
  }
}

class DoctypeTest : public TreeTest {
 protected:
  // Builds html(head(title) body) without a document type, so a test that declares nothing starts
  // with "none". head is made first because html takes it as a child.
  DoctypeTest() {
    head = element(tag_head, {element(tag_title)});
    html = element(tag_html, {head, element(tag_body)});
    put({html});
  }

  // A doctype in the input, read as the tokenizer would read it.
  Node* declare(const char* public_id, const char* system_id = nullptr) {
    // The node goes directly before html, and a null argument leaves its attribute out altogether,
    // which differs from an attribute without a value. The upper-case name matters later:
    // expectations beginning with "HTML" show that the declared node was kept, those with "html"
    // that the fixer wrote the name.
    Node* doctype = markup(node_doctype);
    set_element_name(*doctype, "HTML");
    insert_before(*html, doctype);
    if (public_id) add_attribute(doc, *doctype, "PUBLIC", public_id);
    if (system_id) add_attribute(doc, *doctype, "SYSTEM", system_id);
    // The result must be stored by hand, since the fixers and version_goal work from
    // doctype_version. The call can also mark the document as XHTML input and switch the output
    // options.
    doc.versions.doctype_version = apply_doctype_public(doc, *doctype);
    return doctype;
  }

  // The document type in the tree: "PUBLIC | SYSTEM", "PUBLIC" without a
  // system identifier, or "none".
  std::string written() {
    const Node* doctype = find_doctype(doc);
    if (!doctype) return "none";
    const Attribute* public_id = find_attribute_by_name(*doctype, "PUBLIC");
    // A SYSTEM attribute that is present but empty still prints the bar, so it can be told apart
    // from a missing one.
    const Attribute* system_id = find_attribute_by_name(*doctype, "SYSTEM");
    std::string out = doctype->element + " ";
    out += public_id && public_id->value() ? *public_id->value() : "(no public)";
    if (system_id) out += " | " + std::string(system_id->value().value_or(""));
    return out;
  }

  // Both point into the document's tree and must not be used after a test has freed its children.
  Node* html;
  Node* head;
};

// Values for versions_seen, the set of versions the content still fits. Each step down this list
// leaves fewer bits: 0x248 is contained in 0x1FFC, and the last one leaves no version except the
// proprietary bit.
constexpr std::uint32_t all_versions = 0xFFFF;
constexpr std::uint32_t after_span = 0x1FFC | version_proprietary;
constexpr std::uint32_t after_span_and_font_in_body = 0x248 | version_proprietary;
constexpr std::uint32_t only_proprietary = version_proprietary;

// One row for either output kind. seen is what the content allows, written is compared with the
// fixture's text for the tree, and chosen with chosen_version, where 0 means that no version was
// settled.
struct DoctypeCase {
  const char* name;
  const char* public_id;  // the declared doctype; null: none in the input
  const char* system_id;
  std::uint32_t seen;
  DoctypeMode mode;
  const char* written;
  std::uint32_t chosen;
};

TEST_F(DoctypeTest, FixingForHtmlOutput) {
  const DoctypeCase cases[] = {
    {"nothing ruled out: the lowest score", nullptr, nullptr, all_versions, doctype_auto,
     "html -//W3C//DTD HTML 3.2//EN", version_html32},
    {"a span", nullptr, nullptr, after_span, doctype_auto, "html -//W3C//DTD HTML 4.01//EN", version_html401_strict},
    {"a span and a font in a body", nullptr, nullptr, after_span_and_font_in_body, doctype_auto,
     "html -//W3C//DTD HTML 4.01 Transitional//EN", version_html401_transitional},
    {"proprietary content adds nothing", nullptr, nullptr, only_proprietary, doctype_auto, "none", 0},
    {"proprietary content keeps the declared one", "-//W3C//DTD HTML 4.01//EN", nullptr, only_proprietary, doctype_auto,
     "HTML -//W3C//DTD HTML 4.01//EN", 0},
    {"the content fits the declared one", "-//W3C//DTD HTML 4.01//EN", "http://x/", all_versions, doctype_auto,
     "HTML -//W3C//DTD HTML 4.01//EN | http://x/", version_html401_strict},
    {"respelled as in the table", "-//w3c//dtd html 3.2 final//en", nullptr, all_versions, doctype_auto,
     "HTML -//W3C//DTD HTML 3.2//EN", version_html32},
    {"the first row of the version", "-//IETF//DTD HTML//EN", nullptr, all_versions, doctype_auto,
     "HTML -//IETF//DTD HTML 2.0//EN", version_html20},
    {"the content outgrew the declared one", "-//W3C//DTD HTML 4.01//EN", "http://x/", after_span_and_font_in_body,
     doctype_auto, "html -//W3C//DTD HTML 4.01 Transitional//EN | http://www.w3.org/TR/html4/loose.dtd",
     version_html401_transitional},
    {"an unknown one is rewritten", "-//ACME//DTD Web//EN", nullptr, all_versions, doctype_auto,
     "html -//W3C//DTD HTML 3.2//EN", version_html32},
    {"no system identifier exists for 3.2", "-//ACME//DTD Web//EN", "acme.dtd", all_versions, doctype_auto,
     "html -//W3C//DTD HTML 3.2//EN", version_html32},
    {"XHTML input keeps its doctype", "-//W3C//DTD XHTML 1.0 Strict//EN", nullptr, all_versions, doctype_auto,
     "HTML -//W3C//DTD XHTML 1.0 Strict//EN", version_xhtml10_strict},
    {"strict replaces", "-//W3C//DTD HTML 3.2//EN", nullptr, all_versions, doctype_strict,
     "html -//W3C//DTD HTML 4.01//EN", version_html401_strict},
    {"strict keeps a system identifier", "-//W3C//DTD HTML 3.2//EN", "old.dtd", all_versions, doctype_strict,
     "html -//W3C//DTD HTML 4.01//EN | http://www.w3.org/TR/html4/strict.dtd", version_html401_strict},
    {"transitional adds", nullptr, nullptr, only_proprietary, doctype_loose,
     "html -//W3C//DTD HTML 4.01 Transitional//EN", version_html401_transitional},
    {"omit", "-//W3C//DTD HTML 4.01//EN", nullptr, after_span, doctype_omit, "none", version_html401_strict},
    {"user leaves it alone", "-//W3C//DTD HTML 3.2//EN", nullptr, after_span, doctype_user,
     "HTML -//W3C//DTD HTML 3.2//EN", 0},
  };
  // The rows share one document, so the old document type, the version state and the options are
  // all cleared first. A leftover from one row would otherwise change the choice in the next.
  for (const DoctypeCase& c : cases) {
    discard_node(doc, find_doctype(doc));
    doc.versions = VersionState{};
    options_reset_all(doc);
    option_set_int(doc, option_output_html, value_yes);  // keeps an XHTML doctype from switching the output
    option_set_int(doc, option_doctype_mode, c.mode);
    if (c.public_id || c.system_id) declare(c.public_id, c.system_id);
    // Set after declare, so that the fixer sees exactly this row's mask whatever the reset and the
    // declaration left there.
    doc.versions.versions_seen = c.seen;
    fix_doctype_for_html(doc);
    EXPECT_EQ(written(), c.written) << c.name;
    EXPECT_EQ(doc.versions.chosen_version, c.chosen) << c.name;
    EXPECT_TRUE(check_tree_links(doc.root)) << c.name;
  }
}

// With XML output on, the HTML fixer returns without adding anything, even though this document
// has no document type and its content rules nothing out.
TEST_F(DoctypeTest, XmlOutputLeavesTheHtmlDoctypeAlone) {
  option_set_int(doc, option_output_xml, value_yes);
  fix_doctype_for_html(doc);
  EXPECT_EQ(written(), "none");
}

TEST_F(DoctypeTest, FixingForXhtmlOutput) {
  const char* const strict = "html -//W3C//DTD XHTML 1.0 Strict//EN | http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd";
  // Unlike HTML output, a written XHTML document type has a system identifier even when the input
  // gave none, as XML requires one after a public identifier. A declared 1.1 is kept while the
  // content fits, together with its own "local.dtd"; once the mask drops to 0x248 it gives way to
  // 1.0 Transitional. Strict and transitional modes win over the content.
  const DoctypeCase cases[] = {
    {"nothing ruled out", nullptr, nullptr, all_versions, doctype_auto, strict, version_xhtml10_strict},
    {"only XHTML 1.1 left", nullptr, nullptr, version_xhtml11 | version_xhtml_basic | version_proprietary, doctype_auto,
     "html -//W3C//DTD XHTML 1.1//EN | http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd", version_xhtml11},
    {"declared XHTML 1.1 is kept", "-//W3C//DTD XHTML 1.1//EN", nullptr, all_versions, doctype_auto,
     "html -//W3C//DTD XHTML 1.1//EN | http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd", version_xhtml11},
    {"declared XHTML 1.1 keeps its system identifier", "-//W3C//DTD XHTML 1.1//EN", "local.dtd", all_versions,
     doctype_auto, "html -//W3C//DTD XHTML 1.1//EN | local.dtd", version_xhtml11},
    {"declared Basic is kept", "-//W3C//DTD XHTML Basic 1.0//EN", nullptr, all_versions, doctype_auto,
     "html -//W3C//DTD XHTML Basic 1.0//EN | http://www.w3.org/TR/xhtml-basic/xhtml-basic10.dtd", version_xhtml_basic},
    {"declared 1.1 the content outgrew", "-//W3C//DTD XHTML 1.1//EN", nullptr, after_span_and_font_in_body, doctype_auto,
     "html -//W3C//DTD XHTML 1.0 Transitional//EN | http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd",
     version_xhtml10_transitional},
    {"frameset content", "-//W3C//DTD HTML 4.01 Frameset//EN", nullptr, 0x490 | version_proprietary, doctype_auto,
     "html -//W3C//DTD XHTML 1.0 Frameset//EN | http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd",
     version_xhtml10_frameset},
    {"proprietary content has none", "-//W3C//DTD HTML 4.01//EN", nullptr, only_proprietary, doctype_auto, "none", 0},
    {"strict", nullptr, nullptr, after_span_and_font_in_body, doctype_strict, strict, version_xhtml10_strict},
    {"transitional", nullptr, nullptr, all_versions, doctype_loose,
     "html -//W3C//DTD XHTML 1.0 Transitional//EN | http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd",
     version_xhtml10_transitional},
    {"omit", "-//W3C//DTD XHTML 1.0 Strict//EN", nullptr, all_versions, doctype_omit, "none", version_xhtml10_strict},
    {"user without a doctype text", nullptr, nullptr, all_versions, doctype_user, "none", version_xhtml10_strict},
  };
  for (const DoctypeCase& c : cases) {
    discard_node(doc, find_doctype(doc));
    doc.versions = VersionState{};
    // Needed here above all because declaring an XHTML identifier switches output options, which
    // must not carry over. Both XHTML and XML output are then turned on explicitly, as rows
    // without a declaration would not get them otherwise.
    options_reset_all(doc);
    option_set_int(doc, option_output_xhtml, value_yes);
    option_set_int(doc, option_output_xml, value_yes);
    option_set_int(doc, option_doctype_mode, c.mode);
    if (c.public_id || c.system_id) declare(c.public_id, c.system_id);
    doc.versions.versions_seen = c.seen;
    fix_doctype_for_xhtml(doc);
    EXPECT_EQ(written(), c.written) << c.name;
    EXPECT_EQ(doc.versions.chosen_version, c.chosen) << c.name;
    EXPECT_TRUE(check_tree_links(doc.root)) << c.name;
  }
}

// The option's text replaces the public identifier. The old strict.dtd belongs to the replaced
// type and is not carried over, so SYSTEM remains with an empty value and the expected text ends
// in a bar and a space.
TEST_F(DoctypeTest, UserDoctypeForXhtml) {
  option_set_int(doc, option_doctype_mode, doctype_user);
  option_set_text(doc, option_doctype, "-//ACME//DTD Web 2//EN");
  declare("-//W3C//DTD HTML 4.01//EN", "http://www.w3.org/TR/html4/strict.dtd");
  fix_doctype_for_xhtml(doc);
  EXPECT_EQ(written(), "html -//ACME//DTD Web 2//EN | ");
}

// Recognising the identifier has side effects beyond the returned version. By default it turns on
// both XML and XHTML output; with HTML output requested beforehand only xhtml_input is set.
TEST_F(DoctypeTest, XhtmlIdentifierSwitchesTheOutputUnlessHtmlIsAsked) {
  declare("-//W3C//DTD XHTML 1.0 Strict//EN");
  EXPECT_EQ(doc.versions.doctype_version, version_xhtml10_strict);
  EXPECT_TRUE(doc.versions.xhtml_input);
  EXPECT_TRUE(option_get_bool(doc, option_output_xml));
  EXPECT_TRUE(option_get_bool(doc, option_output_xhtml));

  // Asked for HTML (-ashtml), an XHTML document is only marked as XHTML
  // input; its output stays HTML with a document type.
  discard_node(doc, find_doctype(doc));
  doc.versions = VersionState{};
  options_reset_all(doc);
  option_set_int(doc, option_output_html, value_yes);
  declare("-//W3C//DTD XHTML 1.0 Strict//EN");
  EXPECT_TRUE(doc.versions.xhtml_input);
  EXPECT_FALSE(option_get_bool(doc, option_output_xml));
  EXPECT_FALSE(option_get_bool(doc, option_output_xhtml));
}

TEST_F(DoctypeTest, DeclarationsWithoutAKnownIdentifier) {
  // A declaration with only a system identifier yields version 0, and so does one whose PUBLIC
  // attribute exists but has no value. Both forms have to be handled before the value is read.
  Node* none = declare(nullptr, "only.dtd");
  EXPECT_EQ(doc.versions.doctype_version, 0u);
  add_attribute(doc, *none, "PUBLIC", std::nullopt);
  EXPECT_EQ(apply_doctype_public(doc, *none), 0u);
  discard_node(doc, none);
  // The lower-case "en" shows that the text is not normalised when the lookup fails, in contrast
  // to known identifiers, which the fixer respells as in the table.
  declare("-//ACME//DTD Web//en");
  EXPECT_EQ(doc.versions.doctype_version, 0u);
  EXPECT_EQ(written(), "HTML -//ACME//DTD Web//en") << "an unknown identifier stays as written";
  EXPECT_FALSE(doc.versions.xhtml_input);
}

// One document is taken through successive states, so the order matters. Each step narrows or
// widens the candidates: the content mask, then XML output, then a declared XHTML 1.1, then
// content that no longer fits it, and finally HTML output and strict mode. Options set earlier
// remain on, so the last two answers also show that HTML output prevails over XML output.
TEST_F(DoctypeTest, ContentVersionNames) {
  EXPECT_EQ(content_version_name(doc.versions, version_goal(doc)), "HTML 3.2");
  doc.versions.versions_seen = only_proprietary;
  EXPECT_EQ(content_version_name(doc.versions, version_goal(doc)), "HTML Proprietary");
  doc.versions.versions_seen = all_versions;
  option_set_int(doc, option_output_xml, value_yes);
  EXPECT_EQ(content_version_name(doc.versions, version_goal(doc)), "XHTML 1.0 Strict");
  declare("-//W3C//DTD XHTML 1.1//EN");
  EXPECT_EQ(content_version_name(doc.versions, version_goal(doc)), "XHTML 1.1");
  doc.versions.versions_seen = after_span_and_font_in_body;
  EXPECT_EQ(content_version_name(doc.versions, version_goal(doc)), "XHTML 1.0 Transitional");
  option_set_int(doc, option_output_html, value_yes);
  EXPECT_EQ(content_version_name(doc.versions, version_goal(doc)), "HTML 4.01 Transitional") << "HTML output considers every version";
  option_set_int(doc, option_doctype_mode, doctype_strict);
  // Clears the XHTML 1.1 declared above, so that only strict mode and the content mask decide the
  // answer.
  doc.versions.doctype_version = 0;
  doc.versions.versions_seen = all_versions;
  EXPECT_EQ(content_version_name(doc.versions, version_goal(doc)), "HTML 4.01 Strict") << "strict mode considers HTML 4.0 on";
}

TEST_F(DoctypeTest, XmlDeclarationIsCompleted) {
  struct DeclCase {
    Encoding encoding;
    const char* existing;  // an attribute already there, or null for no declaration
    const char* attributes;
  };
  // Existing attributes keep their value and place, and missing ones are appended. A new
  // declaration gets encoding before version, while one that already has version gets encoding
  // after it. For UTF-8 and raw output no encoding is added. In the last row utf-16 survives
  // although the output is ASCII, so a present encoding is not corrected.
  const DeclCase cases[] = {
    {encoding_utf8, nullptr, "version=1.0"},
    {encoding_latin1, nullptr, "encoding=iso-8859-1 version=1.0"},
    {encoding_raw, nullptr, "version=1.0"},
    {encoding_latin1, "version", "version=1.1 encoding=iso-8859-1"},
    {encoding_ascii, "encoding", "encoding=utf-16 version=1.0"},
  };
  for (const DeclCase& c : cases) {
    // Removes the previous row's declaration, which would otherwise be taken as the existing one
    // and hide whether a new one is made.
    discard_node(doc, find_xml_decl(doc));
    option_set_int(doc, option_output_encoding, c.encoding);
    if (c.existing) {
      Node* decl = markup(node_xml_decl);
      // The values differ from what the fixer would supply, such as 1.1 against its own 1.0, so
      // overwriting would show in the comparison.
      add_attribute(doc, *decl, c.existing, std::string_view(c.existing) == "version" ? "1.1" : "utf-16");
      prepend_child(doc.root, decl);
    }
    fix_xml_decl(doc);
    Node* decl = doc.root.content;
    // The declaration has to be the first node of the document. The assertion stops the test here,
    // before the attributes of some other node are compared.
    ASSERT_EQ(decl->type, node_xml_decl);
    std::string attributes;
    for (const Attribute* a = decl->attributes; a; a = a->next)
      attributes += (attributes.empty() ? "" : " ") + std::string(a->name) + "=" + std::string(a->value().value_or(""));
    EXPECT_EQ(attributes, c.attributes) << c.encoding;
  }
}

// The tree starts as comment, declaration, html. The fixer moves the declaration to the front, and
// the pointer comparison proves that it is the same node and not a second one.
TEST_F(DoctypeTest, XmlDeclarationOnlyCountsFirst) {
  Node* decl = markup(node_xml_decl);
  add_attribute(doc, *decl, "version", "1.0");
  prepend_child(doc.root, decl);
  prepend_child(doc.root, markup(node_comment));
  fix_xml_decl(doc);
  EXPECT_EQ(tree(), "?xml !-- html(head(title) body)");
  EXPECT_EQ(doc.root.content, decl);
  EXPECT_TRUE(check_tree_links(doc.root));
}

TEST_F(DoctypeTest, GeneratorMetaIsAddedOnceAndUpdated) {
  const std::string text = generator_text();
  // rfind with position 0 can only match at the very start, so this is a prefix test. Platform and
  // release text come from the build, and what follows "see " is left unchecked.
  EXPECT_EQ(text.rfind("HTML Ordane for " + std::string(platform_name) + " (vers " + std::string(release_text) + "), see ", 0),
            0u);
  add_generator_meta(doc);
  EXPECT_EQ(shape(*head), "meta title");
  Node* meta = head->content;
  // The implicit mark tells this element apart as one that was generated and did not come from the
  // input.
  EXPECT_TRUE(meta->implicit);
  EXPECT_EQ(find_attribute_by_name(*meta, "name")->value(), "generator");
  EXPECT_EQ(find_attribute_by_name(*meta, "content")->value(), text);

  // An older run's element is updated in place, never duplicated.
  set_attribute_value(doc, *find_attribute_by_name(*meta, "content"), "html ordane for Windows (vers 1 January 2000)");
  // Both the name and the content now differ in case from what is written, so the element is found
  // only if matching ignores case. The plain meta placed before it makes the search go past an
  // element without attributes.
  set_attribute_value(doc, *find_attribute_by_name(*meta, "name"), "Generator");
  prepend_child(*head, element(tag_meta));
  add_generator_meta(doc);
  EXPECT_EQ(shape(*head), "meta meta title");
  EXPECT_EQ(find_attribute_by_name(*meta, "content")->value(), text);
}

TEST_F(DoctypeTest, GeneratorMetaOfAnotherProgramStays) {
  Node* other = element(tag_meta);
  add_attribute(doc, *other, "name", "generator");
  add_attribute(doc, *other, "content", "Another Editor 5");
  append_child(*head, other);
  // A meta that names another program does not count as this program's own. Accessibility checks
  // keep a new element from being added, so head stays "title meta" until the option is back at 0;
  // then the new one goes first and the other's content is untouched.
  option_set_int(doc, option_accessibility_check, 1);
  add_generator_meta(doc);
  EXPECT_EQ(shape(*head), "title meta") << "with accessibility checks no element is added";
  option_set_int(doc, option_accessibility_check, 0);
  add_generator_meta(doc);
  EXPECT_EQ(shape(*head), "meta title meta");
  EXPECT_EQ(find_attribute_by_name(*other, "content")->value(), "Another Editor 5");
}

// With the root emptied there is no head to hold the element. The call must do nothing and must
// not create html or head just for the meta.
TEST_F(DoctypeTest, NoHeadNoGenerator) {
  free_children(doc, doc.root);
  add_generator_meta(doc);
  EXPECT_EQ(tree(), "");
}

}  // namespace
}  // namespace ordane::tree_testing
