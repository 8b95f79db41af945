#pragma once
// The document tree model, the lexer's text buffer, ASCII character classes
// and string helpers.
//
// Ownership: the Document owns the tree (its root is embedded in it); a node
// owns its children (through content/next), its attributes and its element
// name; an attribute owns its name, value and server-side code nodes. All
// other pointers (parent, prev, last, tag, was, spec) are links, never freed
// through the node. Node text lives in the Lexer's buffer and is addressed by
// byte offsets [start, end), so the buffer may move when it grows.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ordane {

struct Document;
struct TagSpec;
struct AttributeSpec;

enum NodeType : std::uint8_t {
  node_root,
  node_doctype,
  node_comment,
  node_proc_ins,
  node_text,
  node_start_tag,
  node_end_tag,
  node_start_end_tag,
  node_cdata,
  node_section,
  node_asp,
  node_jste,
  node_php,
  node_xml_decl,
};

struct Node;

struct Attribute {
  Attribute* next = nullptr;             // owned: the rest of the list
  const AttributeSpec* spec = nullptr;   // null for an unknown name
  Node* asp = nullptr;                   // owned: <% %> written where an attribute stands
  Node* php = nullptr;                   // owned: <? ?> written where an attribute stands
  int delimiter = '"';
  std::string name;
  std::optional<std::string> value;
};

struct Node {
  Node* parent = nullptr;
  Node* prev = nullptr;
  Node* next = nullptr;                  // owned by the parent's child chain
  Node* content = nullptr;               // owned: first child
  Node* last = nullptr;
  Attribute* attributes = nullptr;       // owned
  const TagSpec* was = nullptr;
  const TagSpec* tag = nullptr;
  std::string element;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  NodeType type = node_text;
  int line = 0;
  int column = 0;
  bool closed = false;
  bool implicit = false;
  bool linebreak = false;
};

// ---- ASCII character classes and strings -----------------------------------

constexpr bool is_ascii_upper(int c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_lower(int c) { return c >= 'a' && c <= 'z'; }
constexpr int to_lower(int c) { return is_ascii_upper(c) ? c + 32 : c; }
constexpr int to_upper(int c) { return is_ascii_lower(c) ? c - 32 : c; }

// Equal under ASCII case folding.
constexpr bool equals_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (to_lower(static_cast<unsigned char>(a[i])) != to_lower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// ---- Lexer -----------------------------------------------------------------

// Tokenizer state of one parse; owns the UTF-8 text buffer every node's text
// lives in.
struct Lexer {
  int token_line = 1;
  int token_column = 1;
  std::uint32_t token_start = 0;
  std::uint32_t token_end = 0;
  std::uint32_t versions_seen = 0xFFFF;
  std::uint32_t doctype_version = 0;
  std::uint32_t chosen_version = 0;
  bool xhtml_input = false;
  std::string text;   // the buffer; text.size() is the used length
};

inline std::string_view text_of(const Lexer& lexer, const Node& node) {
  return std::string_view(lexer.text).substr(node.start, node.end - node.start);
}

// Frees a node, its attributes and its subtree; the node must be unlinked.
void free_node(Document& doc, Node* node);
// Frees every descendant of the root and leaves the root empty.
void free_children(Document& doc, Node& root);

}  // namespace ordane
