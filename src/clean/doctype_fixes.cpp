// The document type and the generator meta element the output form asks
// for.
#include "clean/clean.h"

#include <string>

#include "base/ascii.h"
#include "base/platform.h"
#include "config/config.h"

namespace ordane {

// Versions that rule out XHTML 1.1 when the content still allows them: the
// HTML 4.x versions and XHTML 1.0.
constexpr std::uint32_t versions_before_xhtml11 = versions_html4_to_xhtml10;

constexpr std::string_view generator_product = "HTML Ordane";
constexpr std::size_t generator_text_limit = 255;

// ---- Writing the document type ----------------------------------------------------

static void lower_case_name(Node& doctype) {
  std::string name(doctype.element);
  lower_in_place(name);
  set_element_name(doctype, name);
}

// The document's doctype, lower-cased, or a new one named html in front of
// the html element; null when there is no html element to put it before.
static Node* keep_or_create_doctype(CleanDocument& doc, Node* doctype) {
  if (doctype) {
    lower_case_name(*doctype);
    return doctype;
  }
  doctype = new_doctype(doc);
  if (doctype) set_element_name(*doctype, "html");
  return doctype;
}

static void set_system_id(CleanDocument& doc, Node& doctype, std::uint32_t v) {
  const std::string_view system_id = system_id_for_version(v);
  if (!system_id.empty()) {
    set_attribute(doc, doctype, "SYSTEM", system_id);
    return;
  }
  // HTML 2.0 and 3.2 have no published system identifier: an empty one would
  // be wrong, so none is written.
  if (Attribute* old = find_attribute_by_name(doctype, "SYSTEM")) remove_attribute(doc, doctype, old);
}

// Makes the doctype (or a new one) <!DOCTYPE html>, for a document read with
// the HTML5 vocabulary. A declared HTML5 doctype stays as written in HTML
// output; XML output gets the short form, since a system identifier there
// names a DTD to load.
static void write_html5_doctype(CleanDocument& doc, Node* doctype, bool xml_output) {
  doc.versions.chosen_version = version_html5;
  if (doctype && is_html5_doctype(*doctype) && !xml_output) return;
  doctype = keep_or_create_doctype(doc, doctype);
  if (!doctype) return;
  set_element_name(*doctype, "html");
  for (const std::string_view name : {"PUBLIC", "SYSTEM"})
    if (Attribute* old = find_attribute_by_name(*doctype, name)) remove_attribute(doc, *doctype, old);
  while (doctype->content) discard_node(doc, doctype->content);
}

void fix_doctype_for_html(CleanDocument& doc) {
  if (!doc.lexer) return;
  VersionState& versions = doc.versions;
  Node* doctype = find_doctype(doc);
  const int mode = option_get_int(doc, option_doctype_mode);
  const std::uint32_t declared = versions.doctype_version;
  if (mode == doctype_auto && html5_vocabulary(doc)) {
    write_html5_doctype(doc, doctype, false);
    return;
  }

  if (mode == doctype_auto && (declared & versions.versions_seen) && (!(declared & version_xhtml) || versions.xhtml_input) &&
      doctype) {
    versions.chosen_version = declared;
    return;
  }
  if (mode == doctype_omit) {
    discard_node(doc, doctype);
    versions.chosen_version = apparent_version(versions, version_goal(doc));
    return;
  }
  if (option_get_bool(doc, option_output_xml)) return;

  const bool had_system_id = doctype && find_attribute_by_name(*doctype, "SYSTEM");
  if (mode == doctype_strict || mode == doctype_loose) {
    discard_node(doc, doctype);
    doctype = nullptr;
  }
  std::uint32_t v = 0;
  if (mode == doctype_auto) v = guess_version(versions, version_goal(doc));
  // Content that only XHTML allows (ruby, say) gets no XHTML document type
  // in HTML output: read back, that would make the input XHTML, and the
  // output with it.
  if (mode == doctype_auto && !(v & ~version_xhtml)) v = 0;
  if (mode == doctype_strict) v = version_html401_strict;
  if (mode == doctype_loose) v = version_html401_transitional;
  versions.chosen_version = v;
  if (!v) return;

  doctype = keep_or_create_doctype(doc, doctype);
  if (!doctype) return;
  set_attribute(doc, *doctype, "PUBLIC", fpi_for_version(v));
  if (had_system_id) set_system_id(doc, *doctype, v);
}

// Writes the identifiers of a known version into the doctype.
static void write_xhtml_doctype(CleanDocument& doc, Node& doctype, std::uint32_t v) {
  set_attribute(doc, doctype, "PUBLIC", fpi_for_version(v));
  set_attribute(doc, doctype, "SYSTEM", system_id_for_version(v));
  doc.versions.chosen_version = v;
}

// Keeps a declared XHTML 1.1 or Basic doctype, giving it the system
// identifier it lacks.
static void keep_xhtml_doctype(CleanDocument& doc, Node& doctype, std::uint32_t v) {
  if (!find_attribute_by_name(doctype, "SYSTEM")) add_attribute(doc, doctype, "SYSTEM", system_id_for_version(v));
  doc.versions.chosen_version = v;
}

static void fix_xhtml_doctype_auto(CleanDocument& doc, Node* doctype) {
  const std::uint32_t seen = doc.versions.versions_seen;
  const std::uint32_t declared = doc.versions.doctype_version;
  if ((seen & version_xhtml11) && declared == version_xhtml11) return keep_xhtml_doctype(doc, *doctype, version_xhtml11);
  if ((seen & version_xhtml11) && !(seen & versions_before_xhtml11))
    return write_xhtml_doctype(doc, *doctype, version_xhtml11);
  if ((seen & version_xhtml_basic) && declared == version_xhtml_basic)
    return keep_xhtml_doctype(doc, *doctype, version_xhtml_basic);
  if (seen & versions_strict) return write_xhtml_doctype(doc, *doctype, version_xhtml10_strict);
  if (seen & versions_frameset) return write_xhtml_doctype(doc, *doctype, version_xhtml10_frameset);
  if (seen & versions_html20_loose) return write_xhtml_doctype(doc, *doctype, version_xhtml10_transitional);
  discard_node(doc, doctype);
}

void fix_doctype_for_xhtml(CleanDocument& doc) {
  if (!doc.lexer) return;
  VersionState& versions = doc.versions;
  Node* doctype = find_doctype(doc);
  const int mode = option_get_int(doc, option_doctype_mode);
  const std::uint32_t declared = declared_xhtml11_or_basic(versions);
  versions.chosen_version = declared ? declared : guess_version(versions, version_goal(doc));

  if (mode == doctype_omit) {
    discard_node(doc, doctype);
    return;
  }
  const auto user_id = option_get_text(doc, option_doctype);
  if (mode == doctype_user && !user_id) return;

  if (mode == doctype_auto && html5_vocabulary(doc)) {
    write_html5_doctype(doc, doctype, true);
    return;
  }
  doctype = keep_or_create_doctype(doc, doctype);
  if (!doctype) return;
  switch (mode) {
  case doctype_auto:
    fix_xhtml_doctype_auto(doc, doctype);
    return;
  case doctype_strict:
    write_xhtml_doctype(doc, *doctype, version_xhtml10_strict);
    return;
  case doctype_loose:
    write_xhtml_doctype(doc, *doctype, version_xhtml10_transitional);
    return;
  case doctype_user:
    set_attribute(doc, *doctype, "PUBLIC", *user_id);
    set_attribute(doc, *doctype, "SYSTEM", "");
    return;
  default:
    return;
  }
}

// ---- Generator meta element ----------------------------------------------------

std::string generator_text() {
  std::string text;
  text.append(generator_product).append(" for ").append(platform_name);
  text.append(" (vers ").append(release_text).append("), see ").append(home_page_address);
  if (text.size() > generator_text_limit) text.resize(generator_text_limit);
  return text;
}

// A meta element this program wrote on an earlier run.
static Attribute* our_generator_content(Node& node) {
  if (!node.tag || node.tag->id != tag_meta) return nullptr;
  const Attribute* name = find_attribute(node, attribute_name);
  Attribute* content = find_attribute(node, attribute_content);
  if (!name || !name->value() || !equals_nocase(*name->value(), "generator")) return nullptr;
  if (!content || !content->value() || !starts_with_nocase(*content->value(), generator_product)) return nullptr;
  return content;
}

void add_generator_meta(CleanDocument& doc) {
  Node* head = find_head(doc);
  if (!head) return;
  const std::string text = generator_text();
  for (Node* child = head->content; child; child = child->next) {
    if (Attribute* content = our_generator_content(*child)) {
      set_attribute_value(doc, *content, text);
      return;
    }
  }
  if (option_get_int(doc, option_accessibility_check) > 0) return;
  Node* meta = new_inferred_node(doc, tag_meta);
  add_attribute(doc, *meta, "name", "generator");
  add_attribute(doc, *meta, "content", text);
  prepend_child(*head, meta);
}

}  // namespace ordane
