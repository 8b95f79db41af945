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

// How read_token treats white space and markup.
enum LexMode : std::uint8_t {
  mode_ignore_whitespace,  // as mixed content, and leading white space dropped
  mode_mixed_content,      // white-space runs collapse to one space
  mode_preformatted,       // white space kept; U+00A0 becomes a space
  mode_ignore_markup,      // only an end tag is markup; no references resolved
  mode_cdata,              // raw content up to the container's end tag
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
// Every test folds or classifies ASCII only: a code above 127 is never white,
// a letter or a name character.

enum CharClassBit : std::uint8_t {
  char_digit = 1,
  char_letter = 2,
  char_name = 4,     // letters, digits and "-.:_"
  char_white = 8,    // space, tab, CR, LF, FF
  char_newline = 16, // CR, LF, FF
  char_lower = 32,
  char_upper = 64,
};

bool is_white(int c);
bool is_newline(int c);
bool is_digit(int c);
bool is_letter(int c);
bool is_name_char(int c);
bool is_upper(int c);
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

// Appends to the text buffer: one byte; one code point as UTF-8 (U+FFFD for
// a value UTF-8 cannot hold); each byte of a string through add_char.
void add_byte(Lexer& lexer, unsigned char byte);
void add_char(Lexer& lexer, std::uint32_t c);
void add_string(Lexer& lexer, std::string_view text);

// ---- Nodes -----------------------------------------------------------------

// Creators stamp the node with the lexer's token position.
Node* new_node(Document& doc);
Node* new_text_node(Document& doc);             // text = the current token range
Node* new_line_break_node(Document& doc);       // text = one newline, appended
Node* new_literal_text_node(Document& doc, std::string_view text);
Node* new_markup_node(Document& doc, NodeType type);
Node* new_tag_node(Document& doc, NodeType type, std::string_view name);
Node* new_inferred_node(Document& doc, int tag_id);
Node* new_doctype(Document& doc);               // before html; null without html
// An empty, unlinked copy of the element: its type, tag, name, flags and
// deep-copied attributes.
Node* clone_node(Document& doc, const Node* source);

// Frees a node, its attributes and its subtree; the node must be unlinked.
void free_node(Document& doc, Node* node);
// Frees every descendant of the root and leaves the root empty.
void free_children(Document& doc, Node& root);

// ---- Attributes ------------------------------------------------------------

Attribute* make_attribute(Document& doc, std::string_view name, std::optional<std::string_view> value, int delimiter);
void append_attribute(Node& node, Attribute* attribute);
void prepend_attribute(Node& node, Attribute* attribute);
Attribute* add_attribute(Document& doc, Node& node, std::string_view name, std::optional<std::string_view> value);
Attribute* set_attribute(Document& doc, Node& node, std::string_view name, std::optional<std::string_view> value);
Attribute* find_attribute(const Node& node, int attribute_id);
Attribute* find_attribute_by_name(const Node& node, std::string_view name);
void unlink_attribute(Node& node, Attribute* attribute);
void remove_attribute(Document& doc, Node& node, Attribute* attribute);
void free_attribute(Document& doc, Attribute* attribute);
void free_attributes(Document& doc, Node& node);
Attribute* clone_attributes(Document& doc, const Attribute* list);

// ---- Predicates and finders (null in, false or null out) ---------------------

bool is_text(const Node* node);
bool is_element(const Node* node);
bool has_model(const Node* node, std::uint32_t model_bits);
bool is_heading(const Node* node);
int heading_level(const Node* node);
Node* find_doctype(Document& doc);
Node* find_xml_decl(Document& doc);
Node* find_html(Document& doc);
Node* find_head(Document& doc);
Node* find_title(Document& doc);
Node* find_body(Document& doc);
Node* containing_block(Node* node);

// XML 1.0 names and name tokens, on UTF-8 text.
bool is_xml_letter(std::uint32_t c);
bool is_xml_name_char(std::uint32_t c);
bool is_xml_name(std::string_view text);
bool is_xml_nmtoken(std::string_view text);

}  // namespace ordane
