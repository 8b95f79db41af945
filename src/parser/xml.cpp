// The parser for XML input: the tree follows the markup as written. An end
// tag closes the open element only when its name matches exactly; any other
// end tag is reported and dropped. Open elements are kept in a list rather
// than on the call stack, so nesting depth is bounded only by memory.
#include <vector>

#include "parser/parse_support.h"

namespace ordane {

bool xml_preserves_space(ParserDocument& doc, const Node& element) {
  if (const Attribute* space = find_attribute_by_name(element, "xml:space"))
    return space->value() && equals_nocase(*space->value(), "preserve");
  if (element.element.empty()) return false;
  if (element.element == "pre" || element.element == "script" || element.element == "style") return true;
  const TagSpec* tag = find_tag_of(doc, element.element);
  if (tag && tag->content == content_preformatted) return true;
  return equals_nocase(element.element, "xsl:text");
}

namespace {

struct OpenElement {
  Node* element;
  LexMode mode;
};

// Drops one space at either edge of an element whose white space is not
// preserved, and a text node that has nothing left.
void trim_xml_edges(ParserDocument& doc, Node& element) {
  const std::string& text = doc.buffer->text;
  Node* first = element.content;
  if (is_text(first) && first->start < first->end && text[first->start] == ' ') {
    ++first->start;
    if (first->start >= first->end) discard_node(doc, first);
  }
  Node* last = element.last;
  if (is_text(last) && last->start < last->end && text[last->end - 1] == ' ') {
    --last->end;
    if (last->start >= last->end) discard_node(doc, last);
  }
}

void finish_element(ParserDocument& doc, const OpenElement& open) {
  if (open.mode != mode_preformatted) trim_xml_edges(doc, *open.element);
}

// Text that follows text (an end tag that closed nothing stood between)
// and starts with a space where the other ended with one: read as one text,
// the two spaces would be one.
bool continues_white(ParserDocument& doc, const Node& element, const Node& token, LexMode mode) {
  const Node* last = element.last;
  if (mode == mode_preformatted || !is_text(&token) || !is_text(last)) return false;
  const std::string& text = doc.buffer->text;
  return last->end > last->start && text[last->end - 1] == ' ' && token.start < token.end && text[token.start] == ' ';
}

LexMode mode_for(ParserDocument& doc, const Node& element, LexMode inherited) {
  return xml_preserves_space(doc, element) ? mode_preformatted : inherited;
}

}  // namespace

void parse_xml_element(ParserDocument& doc, Node& element, LexMode mode) {
  std::vector<OpenElement> open{{&element, mode_for(doc, element, mode)}};
  while (!open.empty()) {
    OpenElement& current = open.back();
    Node* token = next_token(doc, current.mode);
    if (!token) break;
    if (is_end(token)) {
      if (token->element == current.element->element) {
        free_node(doc, token);
        current.element->closed = true;
        finish_element(doc, current);
        open.pop_back();
        continue;
      }
      report_tag_error(doc, current.element, token, msg_unexpected_end_tag_in);
      free_node(doc, token);
      continue;
    }
    // Text left empty (the end of the input took its last space) would
    // hide the text before it from the trimming of the element's edges.
    if (is_text(token) && (token->start >= token->end ||
                           (continues_white(doc, *current.element, *token, current.mode) && ++token->start >= token->end))) {
      free_node(doc, token);
      continue;
    }
    append_child(*current.element, token);
    // Once an element holds text its content is mixed: white space at the
    // start of a later text separates it from the element before it, so it
    // is kept. A child starts afresh, its white space dropped until it holds
    // text of its own, unless white space is preserved.
    if (is_text(token) && current.mode == mode_ignore_whitespace) current.mode = mode_mixed_content;
    if (is_start(token)) {
      const LexMode inherited = current.mode == mode_preformatted ? mode_preformatted : mode_ignore_whitespace;
      open.push_back({token, mode_for(doc, *token, inherited)});
    }
  }
  while (!open.empty()) {
    finish_element(doc, open.back());
    open.pop_back();
  }
}

void parse_xml_document(ParserDocument& doc) {
  option_set_int(doc, option_input_xml, 1);
  Node& root = doc.root;
  for (;;) {
    Node* token = next_token(doc, mode_ignore_whitespace);
    if (!token) break;
    if (is_end(token)) {
      report_tag_warning(doc, nullptr, token, msg_unexpected_end_tag);
      free_node(doc, token);
    } else if (place_misc_node(root, token)) {
    } else if (token->type == node_doctype) {
      if (find_doctype(doc))
        discard_token(doc, root, token);
      else
        append_child(root, token);
    } else if (token->type == node_start_end_tag) {
      append_child(root, token);
    } else if (is_start(token)) {
      append_child(root, token);
      parse_xml_element(doc, *token, mode_ignore_whitespace);
    } else {
      discard_token(doc, root, token);
    }
  }
  if (option_get_bool(doc, option_add_xml_decl)) fix_xml_decl(doc);
}

// ---- XML declaration -----------------------------------------------------------

void fix_xml_decl(ParserDocument& doc) {
  Node& root = doc.root;
  Node* decl = find_xml_decl(doc);
  if (decl && decl != root.content) unlink_node(decl);  // a declaration only counts first
  if (!decl) {
    decl = new_node(doc);
    decl->type = node_xml_decl;
    if (doc.buffer) decl->start = decl->end = doc.buffer->token_start;
  }
  if (decl != root.content) prepend_child(root, decl);
  if (!find_attribute_by_name(*decl, "encoding")) {
    const int encoding = option_get_int(doc, option_output_encoding);
    const std::string_view charset = encoding_charset_name(encoding);
    if (encoding != encoding_utf8 && !charset.empty()) add_attribute(doc, *decl, "encoding", charset);
  }
  if (!find_attribute_by_name(*decl, "version")) add_attribute(doc, *decl, "version", "1.0");
}

}  // namespace ordane
