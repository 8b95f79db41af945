// The document parser for HTML input: the prologue before the html element,
// the html element with its head and body (or frameset), a title when the
// head has none, and then the passes over the finished tree.
#include "parser/parse_support.h"
#include "parser/parser.h"

namespace ordane {

namespace {

inline constexpr std::string_view xhtml_namespace = "http://www.w3.org/1999/xhtml";

bool declares_xhtml_namespace(const Node& html) {
  const Attribute* xmlns = find_attribute_by_name(html, "xmlns");
  return xmlns && xmlns->value() && equals_nocase(*xmlns->value(), xhtml_namespace);
}

// An html element in the XHTML namespace: the input is XHTML, and unless
// HTML output was asked for, so is the output.
void note_xhtml_input(ParserDocument& doc) {
  doc.versions.xhtml_input = true;
  const bool html_output = option_get_bool(doc, option_output_html);
  option_set_int(doc, option_output_xhtml, !html_output);
  option_set_int(doc, option_output_xml, !html_output);
  if (html_output) return;
  option_set_int(doc, option_uppercase_tags, 0);
  option_set_int(doc, option_uppercase_attributes, 0);
}

void parse_html(ParserDocument& doc, Node* html) {
  append_child(doc.root, html);
  parse_html_element(doc, *html, mode_ignore_whitespace);
}

// The token that ends the prologue opens the html element.
void open_html(ParserDocument& doc, Node* token) {
  Node* html = token;
  if (is_start(token) && tag_is(token, tag_html)) {
    if (declares_xhtml_namespace(*token)) note_xhtml_input(doc);
  } else {
    unget_token(doc);
    html = new_inferred_node(doc, tag_html);
  }
  if (!find_doctype(doc)) report_tag_warning(doc, nullptr, nullptr, msg_missing_doctype);
  parse_html(doc, html);
}

// Comments, declarations and the like before the html element; true when
// the token was placed or dropped.
bool prologue_token(ParserDocument& doc, Node* token) {
  Node& root = doc.root;
  if (token->type == node_xml_decl) {
    if (find_xml_decl(doc) && root.content) {
      discard_token(doc, root, token);
      return true;
    }
    if (token->line != 1 || token->column != 1) report_tag_warning(doc, nullptr, token, msg_white_before_xml_decl);
  }
  if (place_misc_node(root, token)) return true;
  if (token->type == node_doctype) {
    if (find_doctype(doc))
      discard_token(doc, root, token);
    else
      append_child(root, token);
    return true;
  }
  if (is_end(token)) {
    discard_token(doc, root, token);
    return true;
  }
  return false;
}

void add_missing_title(ParserDocument& doc) {
  Node* head = find_head(doc);
  if (!head || find_title(doc)) return;
  report_tag_warning(doc, head, nullptr, msg_inserting_title);
  append_child(*head, new_inferred_node(doc, tag_title));
}

}  // namespace

void parse_document(ParserDocument& doc) {
  for (;;) {
    Node* token = next_token(doc, mode_ignore_whitespace);
    if (!token) break;
    if (prologue_token(doc, token)) continue;
    open_html(doc, token);
    break;
  }
  if (!find_html(doc)) parse_html(doc, new_inferred_node(doc, tag_html));
  add_missing_title(doc);
  check_all_attributes(doc);
  replace_obsolete_elements(doc);
  prune_empty_nodes(doc, doc.root.content);
  trim_inline_element_edges(doc, true);
  strip_edge_white_space(doc);
  if (option_get_bool(doc, option_enclose_text)) enclose_body_text(doc);
  if (option_get_bool(doc, option_enclose_block_text)) enclose_block_text(doc);
}

}  // namespace ordane
