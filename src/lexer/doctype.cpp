// Document types and versions: recognising a declared document type,
// guessing the version the content fits, and writing the document type,
// the generator meta element and the XML declaration for the output.
#include "lexer/doctype.h"

#include <string>

#include "config/config.h"
#include "document/document.h"
#include "document/platform.h"
#include "io/io.h"
#include "lexer/lexer.h"
#include "parser/tree_edit.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// Versions that rule out XHTML 1.1 when the content still allows them: the
// HTML 4.x versions and XHTML 1.0.
constexpr std::uint32_t versions_before_xhtml11 = 0x7FC;
constexpr std::uint32_t versions_strict = version_html40_strict | version_html401_strict | version_xhtml10_strict;
constexpr std::uint32_t versions_frameset =
    version_html40_frameset | version_html401_frameset | version_xhtml10_frameset;
constexpr std::uint32_t versions_transitional = 0x6DB;

constexpr std::string_view proprietary_version_name = "HTML Proprietary";
constexpr std::string_view generator_product = "HTML Ordane";
constexpr std::size_t generator_text_limit = 255;

// ---- The table ---------------------------------------------------------------

static const DoctypeSpec* row_for_version(std::uint32_t v) {
  for (const DoctypeSpec& row : doctype_specs())
    if (row.versions == v) return &row;
  return nullptr;
}

std::string_view fpi_for_version(std::uint32_t v) {
  const DoctypeSpec* row = row_for_version(v);
  return row ? row->public_id : std::string_view();
}

std::string_view system_id_for_version(std::uint32_t v) {
  const DoctypeSpec* row = row_for_version(v);
  return row ? row->system_id : std::string_view();
}

std::string_view name_for_version(std::uint32_t v) {
  const DoctypeSpec* row = row_for_version(v);
  return row ? row->name : std::string_view();
}

std::uint32_t version_from_fpi(std::string_view text) {
  for (const DoctypeSpec& row : doctype_specs())
    if (equals_nocase(row.public_id, text)) return row.versions;
  return 0;
}

// ---- Versions the content fits -------------------------------------------------

static bool is_xhtml11_or_basic(std::uint32_t v) { return v == version_xhtml11 || v == version_xhtml_basic; }

static bool output_is_xhtml(const Document& doc) {
  const bool xml_form = option_get_bool(doc, option_output_xml) || (doc.lexer && doc.lexer->xhtml_input);
  return xml_form && !option_get_bool(doc, option_output_html);
}

std::uint32_t guess_version(Document& doc) {
  if (!doc.lexer) return 0;
  const Lexer& lexer = *doc.lexer;
  const int mode = option_get_int(doc, option_doctype_mode);
  const bool xhtml_only = output_is_xhtml(doc);
  const bool html40_on = mode == doctype_strict || mode == doctype_loose || (lexer.doctype_version & version_html40_on);
  const DoctypeSpec* best = nullptr;
  for (const DoctypeSpec& row : doctype_specs()) {
    if (!(row.versions & lexer.versions_seen)) continue;
    if (xhtml_only && !(row.versions & version_xhtml)) continue;
    if (html40_on && !(row.versions & version_html40_on)) continue;
    if (!best || row.score < best->score) best = &row;
  }
  return best ? best->versions : 0;
}

// The declared version when it is XHTML 1.1 or Basic and the content still
// allows it; 0 otherwise.
static std::uint32_t declared_xhtml11_or_basic(const Lexer& lexer) {
  const std::uint32_t declared = lexer.doctype_version;
  return is_xhtml11_or_basic(declared) && (declared & lexer.versions_seen) ? declared : 0;
}

std::uint32_t apparent_version(Document& doc) {
  if (!doc.lexer) return 0;
  if (const std::uint32_t declared = declared_xhtml11_or_basic(*doc.lexer)) return declared;
  return guess_version(doc);
}

std::string_view content_version_name(Document& doc) {
  const std::string_view name = name_for_version(apparent_version(doc));
  return name.empty() ? proprietary_version_name : name;
}

// ---- A declared document type --------------------------------------------------

std::uint32_t apply_doctype_public(Document& doc, Node& doctype) {
  Attribute* public_id = find_attribute_by_name(doctype, "PUBLIC");
  if (!public_id || !public_id->value) return 0;
  const std::uint32_t v = version_from_fpi(*public_id->value);
  if (v & version_xhtml) {
    if (doc.lexer) doc.lexer->xhtml_input = true;
    // Asked for HTML output, an XHTML document stays HTML: only the input is
    // marked, as the xmlns attribute of html does.
    if (!option_get_bool(doc, option_output_html)) {
      option_set_int(doc, option_output_xml, value_yes);
      option_set_int(doc, option_output_xhtml, value_yes);
    }
  }
  if (v) public_id->value = std::string(fpi_for_version(v));
  return v;
}

// ---- Writing the document type ----------------------------------------------------

static void lower_case_name(Node& doctype) {
  std::string name(doctype.element);
  lower_in_place(name);
  doctype.element = name;
}

// The document's doctype, lower-cased, or a new one named html in front of
// the html element; null when there is no html element to put it before.
static Node* keep_or_create_doctype(Document& doc, Node* doctype) {
  if (doctype) {
    lower_case_name(*doctype);
    return doctype;
  }
  doctype = new_doctype(doc);
  if (doctype) doctype->element = "html";
  return doctype;
}

static void set_system_id(Document& doc, Node& doctype, std::uint32_t v) {
  const std::string_view system_id = system_id_for_version(v);
  if (!system_id.empty()) {
    set_attribute(doc, doctype, "SYSTEM", system_id);
    return;
  }
  // HTML 2.0 and 3.2 have no published system identifier: an empty one would
  // be wrong, so none is written.
  if (Attribute* old = find_attribute_by_name(doctype, "SYSTEM")) remove_attribute(doc, doctype, old);
}

void fix_doctype_for_html(Document& doc) {
  if (!doc.lexer) return;
  Lexer& lexer = *doc.lexer;
  Node* doctype = find_doctype(doc);
  const int mode = option_get_int(doc, option_doctype_mode);
  const std::uint32_t declared = lexer.doctype_version;

  if (mode == doctype_auto && (declared & lexer.versions_seen) && (!(declared & version_xhtml) || lexer.xhtml_input) &&
      doctype) {
    lexer.chosen_version = declared;
    return;
  }
  if (mode == doctype_omit) {
    discard_node(doc, doctype);
    lexer.chosen_version = apparent_version(doc);
    return;
  }
  if (option_get_bool(doc, option_output_xml)) return;

  const bool had_system_id = doctype && find_attribute_by_name(*doctype, "SYSTEM");
  if (mode == doctype_strict || mode == doctype_loose) {
    discard_node(doc, doctype);
    doctype = nullptr;
  }
  std::uint32_t v = 0;
  if (mode == doctype_auto) v = guess_version(doc);
  // Content that only XHTML allows (ruby, say) gets no XHTML document type
  // in HTML output: read back, that would make the input XHTML, and the
  // output with it.
  if (mode == doctype_auto && !(v & ~version_xhtml)) v = 0;
  if (mode == doctype_strict) v = version_html401_strict;
  if (mode == doctype_loose) v = version_html401_transitional;
  lexer.chosen_version = v;
  if (!v) return;

  doctype = keep_or_create_doctype(doc, doctype);
  if (!doctype) return;
  set_attribute(doc, *doctype, "PUBLIC", fpi_for_version(v));
  if (had_system_id) set_system_id(doc, *doctype, v);
}

// Writes the identifiers of a known version into the doctype.
static void write_xhtml_doctype(Document& doc, Node& doctype, std::uint32_t v) {
  set_attribute(doc, doctype, "PUBLIC", fpi_for_version(v));
  set_attribute(doc, doctype, "SYSTEM", system_id_for_version(v));
  doc.lexer->chosen_version = v;
}

// Keeps a declared XHTML 1.1 or Basic doctype, giving it the system
// identifier it lacks.
static void keep_xhtml_doctype(Document& doc, Node& doctype, std::uint32_t v) {
  if (!find_attribute_by_name(doctype, "SYSTEM")) add_attribute(doc, doctype, "SYSTEM", system_id_for_version(v));
  doc.lexer->chosen_version = v;
}

static void fix_xhtml_doctype_auto(Document& doc, Node* doctype) {
  const Lexer& lexer = *doc.lexer;
  const std::uint32_t seen = lexer.versions_seen;
  const std::uint32_t declared = lexer.doctype_version;
  if ((seen & version_xhtml11) && declared == version_xhtml11) return keep_xhtml_doctype(doc, *doctype, version_xhtml11);
  if ((seen & version_xhtml11) && !(seen & versions_before_xhtml11))
    return write_xhtml_doctype(doc, *doctype, version_xhtml11);
  if ((seen & version_xhtml_basic) && declared == version_xhtml_basic)
    return keep_xhtml_doctype(doc, *doctype, version_xhtml_basic);
  if (seen & versions_strict) return write_xhtml_doctype(doc, *doctype, version_xhtml10_strict);
  if (seen & versions_frameset) return write_xhtml_doctype(doc, *doctype, version_xhtml10_frameset);
  if (seen & versions_transitional) return write_xhtml_doctype(doc, *doctype, version_xhtml10_transitional);
  discard_node(doc, doctype);
}

void fix_doctype_for_xhtml(Document& doc) {
  if (!doc.lexer) return;
  Lexer& lexer = *doc.lexer;
  Node* doctype = find_doctype(doc);
  const int mode = option_get_int(doc, option_doctype_mode);
  const std::uint32_t declared = declared_xhtml11_or_basic(lexer);
  lexer.chosen_version = declared ? declared : guess_version(doc);

  if (mode == doctype_omit) {
    discard_node(doc, doctype);
    return;
  }
  const auto user_id = option_get_text(doc, option_doctype);
  if (mode == doctype_user && !user_id) return;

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

// ---- XML declaration -----------------------------------------------------------

void fix_xml_decl(Document& doc) {
  Node& root = doc.root;
  Node* decl = find_xml_decl(doc);
  if (decl && decl != root.content) unlink_node(decl);  // a declaration only counts first
  if (!decl) {
    decl = new_node(doc);
    decl->type = node_xml_decl;
    if (doc.lexer) decl->start = decl->end = doc.lexer->token_start;
  }
  if (decl != root.content) prepend_child(root, decl);
  if (!find_attribute_by_name(*decl, "encoding")) {
    const int encoding = option_get_int(doc, option_output_encoding);
    const std::string_view charset = encoding_charset_name(encoding);
    if (encoding != encoding_utf8 && !charset.empty()) add_attribute(doc, *decl, "encoding", charset);
  }
  if (!find_attribute_by_name(*decl, "version")) add_attribute(doc, *decl, "version", "1.0");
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
  if (!name || !name->value || !equals_nocase(*name->value, "generator")) return nullptr;
  if (!content || !content->value || !starts_with_nocase(*content->value, generator_product)) return nullptr;
  return content;
}

void add_generator_meta(Document& doc) {
  Node* head = find_head(doc);
  if (!head) return;
  const std::string text = generator_text();
  for (Node* child = head->content; child; child = child->next) {
    if (Attribute* content = our_generator_content(*child)) {
      content->value = text;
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
