#pragma once
// The pretty printer: the line buffer with indentation and wrapping, and the
// markup and XML tree printers. Everything is written to the document's
// current output stream (Document::current_output) through the line buffer.

#include <cstdint>

namespace ordane {

struct Document;
struct Node;

// The printer's line buffer and indentation state; lives as long as the
// Document and is reused for every document printed.
struct PrintState {};

// The markup printer (HTML and XHTML): a node and its subtree.
void print_tree(Document& doc, std::uint32_t mode, int indent, const Node& node);
// The children of body only; nothing when the document has no body.
void print_body_only(Document& doc);
// The XML printer.
void print_xml_tree(Document& doc, std::uint32_t mode, int indent, const Node& node);
// Writes the pending line and a newline; the next line gets the indent.
void flush_line(Document& doc, int indent);

}  // namespace ordane
