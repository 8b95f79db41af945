// Interim printer: writes the text of every text node as it stands. The
// line-buffer printers replace it.
#include "document/document.h"
#include "printer/printer.h"

namespace ordane {

void print_document(Document& doc) {
  if (!doc.lexer || !doc.current_output) return;
  OutputStream& out = *doc.current_output;
  const Node* node = &doc.root;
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
    while (node != &doc.root && !node->next) node = node->parent;
    if (node == &doc.root) return;
    node = node->next;
  }
}

}  // namespace ordane
