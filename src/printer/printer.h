#pragma once
// The pretty printer: the line buffer with indentation and wrapping, and the
// markup and XML tree printers.

namespace ordane {

struct Document;

struct PrintState {};

// Writes the whole tree to the document's current output stream.
void print_document(Document& doc);

}  // namespace ordane
