// Passes that adapt a repaired tree to the chosen output form: the charset
// of a Content-Type meta element, name/id pairs, the XHTML namespace and
// lang/xml:lang, and the passes run just before printing (CDATA as text,
// comments removed, font and wbr removed, typographic characters and
// no-break spaces made plain). Every walk follows the tree's own links, so
// any depth is safe.
#include "clean/clean.h"

#include <string>

#include "diagnostics/diagnostics.h"
#include "io/io.h"
#include "lexer/lexer.h"
#include "parser/parse_support.h"
#include "parser/parser.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

namespace {

inline constexpr std::string_view xhtml_namespace = "http://www.w3.org/1999/xhtml";

// Whether the version chosen for output allows the attribute on the node.
// HTML5 judges by its own lists; a name there is a form field's, a frame's
// or a map's own, never a second anchor, so none is copied from an id.
bool allowed_in_output(CleanDocument& doc, const Node& node, int attribute_id) {
  const std::uint32_t chosen = doc.lexer ? doc.versions.chosen_version : 0;
  if (chosen == version_html5) {
    const AttributeSpec* spec = attribute_by_id(attribute_id);
    return node.tag && spec && attribute_id != attribute_name &&
           html5_attribute_use(*node.tag, spec, spec->name) == html5_attribute_allowed;
  }
  return (tag_attribute_versions(&node, attribute_id) & chosen) != 0;
}

std::string_view value_text(const Attribute* attribute) {
  return attribute && attribute->value() ? std::string_view(*attribute->value()) : std::string_view();
}

// The content value with its charset part renamed; nullopt when no part
// names a charset.
std::optional<std::string> with_charset(std::string_view content, std::string_view charset) {
  std::vector<std::string_view> parts;
  for (;;) {
    const std::size_t semicolon = content.find(';');
    std::string_view part = content.substr(0, semicolon);
    while (!part.empty() && is_white(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
    parts.push_back(part);
    if (semicolon == std::string_view::npos) break;
    content.remove_prefix(semicolon + 1);
  }
  bool renamed = false;
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i) joined += "; ";
    if (!renamed && parts[i].size() >= 7 && equals_nocase(parts[i].substr(0, 7), "charset")) {
      joined += "charset=";
      joined += charset;
      renamed = true;
    } else {
      joined += parts[i];
    }
  }
  if (!renamed) return std::nullopt;
  return joined;
}

// Points the text node at a new copy of its text with each character mapped
// through `plain` (0: kept); nothing when no character changes. Every
// character `plain` changes starts with the bytes `lead`, so text without
// them is passed over without decoding.
template <typename Map>
bool replace_text_characters(CleanDocument& doc, Node& node, std::string_view lead, Map plain) {
  if (!doc.buffer) return false;
  TextBuffer& buffer = *doc.buffer;
  const std::string_view text = text_of(buffer, node);
  if (text.find(lead) == std::string_view::npos) return false;
  std::string result;
  bool changed = false;
  std::size_t at = 0;
  while (at < text.size()) {
    const Utf8Result decoded = utf8_decode_in_memory(text.substr(at));
    const std::size_t length = decoded.length ? decoded.length : 1;
    const char replacement = plain(decoded.value);
    if (replacement) {
      result += replacement;
      changed = true;
    } else {
      result.append(text.substr(at, length));
    }
    at += length;
  }
  if (!changed) return false;
  node.start = text_length(buffer);
  add_string(buffer, result);
  node.end = text_length(buffer);
  return true;
}

// The UTF-8 lead bytes of U+00A0, and of U+2013 to U+201E.
constexpr std::string_view nbsp_lead = "\xC2\xA0";
constexpr std::string_view typography_lead = "\xE2\x80";

char nbsp_as_space(std::uint32_t c) { return c == 0xA0 ? ' ' : 0; }

char typography_as_ascii(std::uint32_t c) {
  switch (c) {
    case 0x2013: case 0x2014: return '-';
    case 0x2018: case 0x2019: case 0x201A: return '\'';
    case 0x201C: case 0x201D: case 0x201E: return '"';
    default: return 0;
  }
}

}  // namespace

// ---- Clean and repair ---------------------------------------------------------------

void fix_charset_meta(CleanDocument& doc, Node* head) {
  const std::int32_t encoding = option_get_int(doc, option_output_encoding);
  const std::string_view charset = encoding_charset_name(encoding);
  if (charset.empty()) return;
  if (!head || !tag_is(head, tag_head)) head = find_head(doc);
  if (!head) return;
  // ASCII output is UTF-8 as well, and HTML5 allows no other name: a
  // declared utf-8 stays.
  const bool utf8_stays = html5_vocabulary(doc) && encoding == encoding_ascii;
  for (Node* child = head->content; child; child = child->next) {
    if (!tag_is(child, tag_meta)) continue;
    // The short form names the encoding alone; it must name the output's
    // too, or a reader (this program among them) decodes the output wrongly.
    if (Attribute* meta_charset = find_attribute(*child, attribute_charset); meta_charset && meta_charset->value()) {
      if (!(utf8_stays && equals_nocase(*meta_charset->value(), "utf-8")))
        set_attribute_value(doc, *meta_charset, charset);
    }
    Attribute* http_equiv = find_attribute(*child, attribute_http_equiv);
    Attribute* content = find_attribute(*child, attribute_content);
    if (!http_equiv || !content || !equals_nocase(value_text(http_equiv), "Content-Type")) continue;
    if (utf8_stays) {
      const auto as_utf8 = with_charset(value_text(content), "utf-8");
      if (as_utf8 && equals_nocase(*as_utf8, value_text(content))) continue;
    }
    if (auto value = with_charset(value_text(content), charset)) set_attribute_value(doc, *content, *value);
  }
}

namespace {

// An element that carries anchors: id copied to name or name to id, where
// the output allows it; a pair that disagrees is reported.
void fix_name_and_id(CleanDocument& doc, Node* node) {
  Attribute* id = find_attribute(*node, attribute_id);
  Attribute* name = find_attribute(*node, attribute_name);
  if (id && !name) {
    if (allowed_in_output(doc, *node, attribute_name)) set_attribute(doc, *node, "name", id->value());
  } else if (id && name) {
    if (id->value().has_value() != name->value().has_value() || (id->value() && *id->value() != *name->value()))
      report_attribute_error(doc, *node, id, msg_id_name_mismatch);
  } else if (name && allowed_in_output(doc, *node, attribute_id)) {
    if (name->value() && is_valid_id(*name->value()))
      set_attribute(doc, *node, "id", *name->value());
    else
      report_attribute_error(doc, *node, name, msg_cannot_copy_name_to_id);
  }
  if (!find_attribute(*node, attribute_id) && !find_attribute(*node, attribute_name)) remove_anchor(doc, *node);
}

// Any element: lang copied to xml:lang (XHTML output) or xml:lang to lang;
// xml:lang goes from output that is not XHTML.
void fix_lang(CleanDocument& doc, Node* node, bool xhtml) {
  Attribute* lang = find_attribute(*node, attribute_lang);
  Attribute* xml_lang = find_attribute(*node, attribute_xml_lang);
  if (lang && !xml_lang) {
    if (xhtml && allowed_in_output(doc, *node, attribute_xml_lang)) set_attribute(doc, *node, "xml:lang", lang->value());
  } else if (!lang && xml_lang) {
    if (allowed_in_output(doc, *node, attribute_lang)) set_attribute(doc, *node, "lang", xml_lang->value());
  }
  if (!xhtml)
    if (Attribute* stale = find_attribute(*node, attribute_xml_lang)) remove_attribute(doc, *node, stale);
}

}  // namespace

void fix_anchor_names_and_lang(CleanDocument& doc, Node* first, bool xhtml) {
  for (Node* node = first; node; node = next_in_document_order(node, doc.root)) {
    if (!is_element(node)) continue;
    if (can_have_anchor(*node)) fix_name_and_id(doc, node);
    if (node->attributes) fix_lang(doc, node, xhtml);  // without attributes there is no lang to copy or drop
  }
}

void fix_xhtml_namespace(CleanDocument& doc, bool xhtml) {
  Node* html = find_html(doc);
  if (!html) return;
  Attribute* xmlns = find_attribute_by_name(*html, "xmlns");
  if (xhtml) {
    if (xmlns && equals_nocase(value_text(xmlns), xhtml_namespace) && xmlns->value()) return;
    set_attribute(doc, *html, "xmlns", xhtml_namespace);
  } else if (xmlns) {
    remove_attribute(doc, *html, xmlns);
  }
}

// ---- Before printing ------------------------------------------------------------------

bool cdata_to_text(CleanDocument& doc, Node* first) {
  bool changed = false;
  for (Node* node = first; node; node = next_in_document_order(node, doc.root)) {
    if (node->type != node_cdata) continue;
    node->type = node_text;
    changed = true;
  }
  return changed;
}

bool remove_comments(CleanDocument& doc, Node* first) {
  bool changed = false;
  for (Node* node = first; node;) {
    Node* next = next_in_document_order(node, doc.root);
    if (node->type == node_comment) {
      next = next_after_subtree(node, &doc.root);
      discard_node(doc, node);
      changed = true;
    }
    node = next;
  }
  return changed;
}

bool remove_font_elements(CleanDocument& doc, Node* first) {
  bool changed = false;
  for (Node* node = first; node;) {
    if (!tag_is(node, tag_font)) {
      node = next_in_document_order(node, doc.root);
      continue;
    }
    // The walk goes on with what took the font's place: its first child, or
    // the next sibling of an empty font, or whatever follows its parent.
    Node* parent = node->parent;
    Node* replacement = unwrap_element(doc, *node);
    node = replacement ? replacement : (parent ? next_after_subtree(parent, &doc.root) : nullptr);
    changed = true;
  }
  return changed;
}

bool wbr_to_space(CleanDocument& doc, Node* first) {
  bool changed = false;
  for (Node* node = first; node;) {
    if (!tag_is(node, tag_wbr)) {
      node = next_in_document_order(node, doc.root);
      continue;
    }
    Node* space = new_literal_text_node(doc, " ");
    insert_after(*node, space);
    discard_node(doc, node);
    node = next_in_document_order(space, doc.root);
    changed = true;
  }
  return changed;
}

void downgrade_typography(CleanDocument& doc, Node* first) {
  for (Node* node = first; node; node = next_in_document_order(node, doc.root))
    if (is_text(node)) replace_text_characters(doc, *node, typography_lead, typography_as_ascii);
}

bool nbsp_to_space(CleanDocument& doc, Node* first) {
  bool changed = false;
  for (Node* node = first; node; node = next_in_document_order(node, doc.root))
    if (is_text(node)) changed = replace_text_characters(doc, *node, nbsp_lead, nbsp_as_space) || changed;
  return changed;
}

void nbsp_to_space_within(CleanDocument& doc, Node& element) {
  for (Node* inner = element.content; inner; inner = next_in_document_order(inner, element))
    if (is_text(inner)) replace_text_characters(doc, *inner, nbsp_lead, nbsp_as_space);
}

void nbsp_to_space_in_pre(CleanDocument& doc, Node* first) {
  for (Node* node = first; node;) {
    if (is_element(node) && node->tag && node->tag->content == content_preformatted) {
      nbsp_to_space_within(doc, *node);
      node = next_after_subtree(node, &doc.root);
      continue;
    }
    node = next_in_document_order(node, doc.root);
  }
}

}  // namespace ordane
