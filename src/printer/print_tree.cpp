// Interim printer: writes the text of every text node as it stands. The
// line-buffer printers replace it.
#include "document/document.h"
#include "printer/printer.h"

namespace ordane {

static void print_text_nodes(Document& doc, const Node& top) {
  if (!doc.lexer || !doc.current_output) return;
  OutputStream& out = *doc.current_output;
  const Node* node = &top;
  for (;;) {
    if (node->type == node_text) {
      std::string_view text = text_of(*doc.lexer, *node);
      while (!text.empty()) {
        const Utf8Result decoded = utf8_decode_in_memory(text);
        out.put_char(decoded.value);
        text.remove_prefix(static_cast<std::size_t>(decoded.length));
      }
    }
    if (node->content) {
      node = node->content;
      continue;
    }
    while (node != &top && !node->next) node = node->parent;
    if (node == &top) return;
    node = node->next;
  }
}

void print_tree(Document& doc, std::uint32_t, int, const Node& node) { print_text_nodes(doc, node); }
void print_xml_tree(Document& doc, std::uint32_t, int, const Node& node) { print_text_nodes(doc, node); }
void print_body_only(Document& doc) { print_text_nodes(doc, doc.root); }
void flush_line(Document&, int) {}

}  // namespace ordane
