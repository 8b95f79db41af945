#pragma once
// The document tree model, the lexer's text buffer, ASCII character classes,
// string helpers, XML names, and character entities and references.
//
// Ownership: the Document owns the tree (its root is embedded in it); a node
// owns its children (through content/next), its attributes and its element
// name; an attribute owns its name, value and server-side code nodes. All
// other pointers (parent, prev, last, tag, was, spec) are links, never freed
// through the node. Node text lives in the Lexer's buffer and is addressed by
// byte offsets [start, end), so the buffer may move when it grows.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// ---- Names -----------------------------------------------------------------

// An element or attribute name. Every distinct name is stored once for the
// whole process and a Name points at that copy, so a name costs a node one
// pointer, copying it copies the pointer, and two Names are equal exactly
// when they point at the same text. The stored names live until the process
// ends; a Name reads like a constant std::string.
// What the tag and attribute tables hold for a name, looked up the first
// time it is asked for and kept with the stored name.
struct NameLookups {
  const TagSpec* tag = nullptr;              // the built-in tag-table row
  const AttributeSpec* attribute = nullptr;  // the attribute-table row
  bool tag_looked_up = false;
  bool attribute_looked_up = false;
};

class Name {
 public:
  Name() noexcept : text_(empty_text()) {}
  Name(std::string_view text);
  Name(const std::string& text) : Name(std::string_view(text)) {}
  Name(const char* text) : Name(std::string_view(text)) {}

  operator std::string_view() const noexcept { return {text_, size()}; }
  operator std::string() const { return std::string(text_, size()); }
  std::string_view view() const noexcept { return *this; }

  const char* data() const noexcept { return text_; }
  std::size_t size() const noexcept { return stored_size(text_); }
  bool empty() const noexcept { return size() == 0; }
  char front() const noexcept { return text_[0]; }
  char back() const noexcept { return text_[size() - 1]; }
  char operator[](std::size_t index) const noexcept { return text_[index]; }
  const char* begin() const noexcept { return text_; }
  const char* end() const noexcept { return text_ + size(); }

  friend bool operator==(const Name& a, const Name& b) noexcept { return a.text_ == b.text_; }
  friend bool operator==(const Name& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const Name& a, const std::string& b) noexcept { return a.view() == b; }
  friend bool operator==(const Name& a, const char* b) noexcept { return a.view() == b; }

  // The lookups kept with this name; null for the empty name, which has
  // no row in either table.
  NameLookups* lookups() const noexcept;

  // The length stored in front of a stored text.
  static std::size_t stored_size(const char* text) noexcept {
    std::size_t length;
    std::memcpy(&length, text - sizeof length, sizeof length);
    return length;
  }

 private:
  static const char* empty_text() noexcept;
  const char* text_;  // NUL-terminated; the length is stored just before it
};

std::string operator+(const std::string& a, const Name& b);
std::string operator+(const Name& a, const std::string& b);
std::string operator+(const char* a, const Name& b);
std::string operator+(const Name& a, const char* b);
std::string operator+(char a, const Name& b);
std::string operator+(const Name& a, char b);
std::ostream& operator<<(std::ostream& out, const Name& name);

// Nodes and attributes come from pools of their own (see BlockPool), so
// plain new and delete on them are cheap and a tree's records lie together.
struct Attribute final {
  static void* operator new(std::size_t size);
  static void operator delete(void* block) noexcept;

  Attribute* next = nullptr;             // owned: the rest of the list
  const AttributeSpec* spec = nullptr;   // null for an unknown name
  Node* asp = nullptr;                   // owned: <% %> written where an attribute stands
  Node* php = nullptr;                   // owned: <? ?> written where an attribute stands
  int delimiter = '"';
  Name name;
  std::optional<std::string> value;
};

struct Node final {
  static void* operator new(std::size_t size);
  static void operator delete(void* block) noexcept;

  Node* parent = nullptr;
  Node* prev = nullptr;
  Node* next = nullptr;                  // owned by the parent's child chain
  Node* content = nullptr;               // owned: first child
  Node* last = nullptr;
  Attribute* attributes = nullptr;       // owned
  const TagSpec* was = nullptr;
  const TagSpec* tag = nullptr;
  Name element;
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

// The class bits of every byte value; bytes above 127 have none. Built at
// compile time, so there is nothing to fill at start-up.
constexpr std::array<std::uint8_t, 256> make_char_classes() {
  std::array<std::uint8_t, 256> table{};
  for (int c = 0; c < 128; ++c) {
    std::uint8_t bits = 0;
    if (c >= '0' && c <= '9') bits |= char_digit | char_name;
    if (c >= 'a' && c <= 'z') bits |= char_letter | char_name | char_lower;
    if (c >= 'A' && c <= 'Z') bits |= char_letter | char_name | char_upper;
    if (c == '-' || c == '.' || c == ':' || c == '_') bits |= char_name;
    if (c == ' ' || c == '\t') bits |= char_white;
    if (c == '\r' || c == '\n' || c == '\f') bits |= char_white | char_newline;
    table[static_cast<std::size_t>(c)] = bits;
  }
  return table;
}
inline constexpr std::array<std::uint8_t, 256> char_classes = make_char_classes();

// The class bits of a character; none for end of input or anything non-ASCII.
constexpr std::uint8_t char_class_of(int c) {
  return c >= 0 && c < 128 ? char_classes[static_cast<std::size_t>(c)] : 0;
}
constexpr bool is_white(int c) { return char_class_of(c) & char_white; }
constexpr bool is_newline(int c) { return char_class_of(c) & char_newline; }
constexpr bool is_digit(int c) { return char_class_of(c) & char_digit; }
constexpr bool is_letter(int c) { return char_class_of(c) & char_letter; }
constexpr bool is_name_char(int c) { return char_class_of(c) & char_name; }
constexpr bool is_upper(int c) { return char_class_of(c) & char_upper; }
constexpr bool is_lower(int c) { return char_class_of(c) & char_lower; }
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
// -1, 0 or 1 after ASCII lower-casing both sides; bytes compare unsigned.
int compare_nocase(std::string_view a, std::string_view b);
bool starts_with_nocase(std::string_view text, std::string_view prefix);
// Offset of the first occurrence of needle under ASCII case folding, or
// std::string_view::npos; an empty needle is found at 0.
std::size_t find_nocase(std::string_view haystack, std::string_view needle);
// ASCII letters only, in place.
void lower_in_place(std::string& text);
void upper_in_place(std::string& text);

// ---- Lexer -----------------------------------------------------------------

// A class generated for the declarations of one element name.
struct StyleRule {
  std::string tag_name;
  std::string class_name;
  std::string properties;   // the declarations, as text
};

// ---- Inline stack ------------------------------------------------------------

// A lexer's own delete for an attribute list copied onto the inline stack:
// the copies (and their server-side code nodes) belong to no tree and no
// anchor, so they go without the Document.
struct AttributeListDelete {
  void operator()(Attribute* list) const;
};
using AttributeList = std::unique_ptr<Attribute, AttributeListDelete>;

// An inline element that is open while the parser descends into block
// content. The entry keeps its own copies, so it stays valid after the
// element it was made from has been changed or freed.
struct InlineEntry {
  const TagSpec* tag = nullptr;   // compared by identity
  Name element;
  AttributeList attributes;       // owned copies
};

// The open inline elements, bottom first, and the state of their re-opening
// at the start of the next block.
struct InlineStack {
  std::vector<InlineEntry> entries;   // entries.size() is the count in use
  // Entries below this index belong to an enclosing table cell or object and
  // are never re-opened; the table and object parsers set and restore it.
  std::size_t frame_base = 0;
  // The next entry to re-open; none when no re-opening is pending.
  std::optional<std::size_t> reopen_cursor;
  // The token that caused the re-opening, handed out after the last
  // re-opened element. Owned by the lexer until then.
  Node* deferred_token = nullptr;
};

// What raw content that ran to the end of the input showed about the text
// after it, which is read again: where the start tags (which open a level)
// and the end tags (which close one) of the container's name lie, so that
// raw content of that name starting in that text can tell at once whether
// its nesting count would run it to the end of the input too. Tags are
// placed by their distance from the end of the input, which reading again
// does not change (see read_cdata_content).
struct RawForecast {
  Name container;
  std::vector<std::size_t> distances;    // of each tag's less-than sign; decreasing
  std::vector<int> depth_before;         // the nesting count before each tag
  std::vector<int> lowest_end_depth;     // from each tag on, the lowest count an end tag meets
  int depth_after = 0;                   // the count after the last tag
};

// States of the tokenizer between characters; lex_content between tokens.
enum LexState : std::uint8_t {
  lex_content = 0,
  lex_tag_open = 1,   // after a less-than sign
  lex_end_tag = 2,
  lex_start_tag = 3,
  lex_comment = 4,
  lex_doctype = 5,
  lex_proc_ins = 6,
  lex_cdata = 8,
  lex_section = 9,
  lex_asp = 10,
  lex_jste = 11,
  lex_php = 12,
  lex_xml_decl = 13,
};

// Tokenizer state of one parse; owns the UTF-8 text buffer every node's text
// lives in. A Document makes a new one (std::make_unique<Lexer>()) for each
// parse and keeps it until the next, since node text lives in its buffer.
//
// Ownership: a token read_token returns belongs to its caller; the lexer owns
// `token` only while it is pushed back, and the inline stack's deferred
// token until it is handed out. Destroying the lexer frees both and the
// stack's entries.
struct Lexer {
  Lexer() = default;
  ~Lexer();
  Lexer(const Lexer&) = delete;
  Lexer& operator=(const Lexer&) = delete;

  int token_line = 1;
  int token_column = 1;
  std::uint32_t token_start = 0;
  std::uint32_t token_end = 0;
  std::uint32_t versions_seen = 0xFFFF;
  // Narrowed only by what the finished tree does not show as markup:
  // character references, which become characters, and attribute values.
  // After cleaning, versions_seen is judged again from the tree and this.
  std::uint32_t versions_by_values = 0xFFFF;
  std::uint32_t doctype_version = 0;
  std::uint32_t chosen_version = 0;
  bool xhtml_input = false;
  bool last_was_white = false;   // the last character kept in text was white space
  bool pending_space = false;    // a space trimmed from an inline element's end is owed to the next text
  bool pushed = false;           // token was handed back; the next read_token returns it
  bool exclude_blocks = false;   // block start tags end an inferred list instead of nesting in it
  bool exiled = false;           // content in front of a table is being parsed
  bool seen_body_end = false;
  bool seen_html_end = false;
  // The input ended inside markup and what it swallowed was given back to
  // be read again (see give_back_swallowed in the tokenizer).
  bool gave_back_swallowed = false;
  // The rest of the input is read as text: a less-than sign starts nothing.
  bool rest_is_text = false;
  std::vector<RawForecast> raw_forecasts;  // one per container name at most
  LexState state = lex_content;
  Node* token = nullptr;         // the last token returned
  Node* cdata_parent = nullptr;  // the element whose raw content mode_cdata reads
  unsigned content_depth = 0;    // content parsers running, one inside the other
  unsigned preformatted_depth = 0;  // preformatted content parsers running
  bool reported_nesting_limit = false;
  InlineStack inline_stack;
  std::vector<StyleRule> style_rules;  // classes generated for this parse, newest first
  // The buffer: text.size() is the used length, and std::string keeps a NUL
  // right after the last used byte. It only grows during a parse, except
  // where the tokenizer cuts back a tag it has just read.
  std::string text;
};

// Only the part of the node's range that lies in the buffer: a range left
// behind where the tokenizer cut the buffer back reads as less text, or
// none, rather than as bytes that are no longer there.
inline std::string_view text_of(const Lexer& lexer, const Node& node) {
  const std::string_view text(lexer.text);
  if (node.start >= node.end || node.start >= text.size()) return {};
  return text.substr(node.start, node.end - node.start);
}
// The used length of the buffer, as node offsets hold it.
inline std::uint32_t text_length(const Lexer& lexer) { return static_cast<std::uint32_t>(lexer.text.size()); }

// The first allocation of the text buffer; it then doubles as it fills.
inline constexpr std::size_t text_initial_size = 8192;

// Appends to the text buffer. add_byte stores one byte as it is. add_char
// stores one code point as UTF-8; a value UTF-8 cannot hold (U+FFFE, U+FFFF,
// above U+10FFFF) becomes U+FFFD, while a surrogate value is stored in its
// three-byte form. add_string stores text that is already UTF-8 as it
// stands; a byte that does not start a valid sequence is taken as the
// Latin-1 character of that value, so "\xA0" and "\u00A0" both give U+00A0.
void add_byte(Lexer& lexer, unsigned char byte);
void add_char(Lexer& lexer, std::uint32_t c);
void add_string(Lexer& lexer, std::string_view text);

// ---- Nodes -----------------------------------------------------------------

// Every creator returns a new, unlinked node of type node_text stamped with
// the lexer's token position (line and column stay 0 without a lexer); the
// caller owns it until it links it into the tree.
Node* new_node(Document& doc);
Node* new_text_node(Document& doc);             // text = the current token range
Node* new_line_break_node(Document& doc);       // text = one newline, appended
Node* new_literal_text_node(Document& doc, std::string_view text);  // appended by add_string
// Comments, processing instructions, sections and server-side blocks: text =
// the current token range.
Node* new_markup_node(Document& doc, NodeType type);
// A start, end or empty-element tag named name, bound to its tag-table row
// (null for an unknown name); no text, start = end = token_start.
Node* new_tag_node(Document& doc, NodeType type, std::string_view name);
// An element the repair inferred: node_start_tag, implicit, named and bound
// by the built-in row of tag_id; text = the current token range.
Node* new_inferred_node(Document& doc, int tag_id);
// A zeroed doctype linked as the previous sibling of the html element; null
// (nothing created) when the root has no html child.
Node* new_doctype(Document& doc);
// An empty, unlinked copy of the element: its parent link, type, tag, name,
// closed and implicit flags and deep-copied attributes; no text, children or
// siblings. A null source gives an empty text node.
Node* clone_node(Document& doc, const Node* source);

// Frees a node, its attributes and its subtree; the node must be unlinked.
// Freeing the root only empties it. Any depth is safe.
void free_node(Document& doc, Node* node);
// Frees every descendant of the root and leaves the root empty.
void free_children(Document& doc, Node& root);

// ---- Attributes ------------------------------------------------------------
// An attribute list is singly linked through Attribute::next and owned by its
// node. Operations that take no Document never allocate or free.

Attribute* new_attribute();
// A new unlinked attribute with copies of name and value, bound by name to
// its attribute-table row (null for an unknown name).
Attribute* make_attribute(Document& doc, std::string_view name, std::optional<std::string_view> value, int delimiter);
// make_attribute that keeps the given strings rather than copying them.
Attribute* make_attribute_taking(Document& doc, std::string name, std::optional<std::string> value, int delimiter);
void append_attribute(Node& node, Attribute* attribute);
void prepend_attribute(Node& node, Attribute* attribute);
// make_attribute with a double-quote delimiter, appended; returns it.
Attribute* add_attribute(Document& doc, Node& node, std::string_view name, std::optional<std::string_view> value);
// Replaces the value of the first attribute named exactly name, or adds one.
Attribute* set_attribute(Document& doc, Node& node, std::string_view name, std::optional<std::string_view> value);
// The first attribute whose row has the id / whose name is exactly name.
Attribute* find_attribute(const Node& node, int attribute_id);
Attribute* find_attribute_by_name(const Node& node, std::string_view name);
// Takes the attribute out of the list without freeing it (nothing when it is
// not in the list); the caller then owns it.
void unlink_attribute(Node& node, Attribute* attribute);
void remove_attribute(Document& doc, Node& node, Attribute* attribute);
// Frees one unlinked attribute with its server-side code nodes.
void free_attribute(Document& doc, Attribute* attribute);
// Frees the node's whole list; an id or name attribute first takes the
// node's entries out of the document's anchor list.
void free_attributes(Document& doc, Node& node);
// A deep copy of the list: own strings, rows bound again, cloned code nodes.
Attribute* clone_attributes(Document& doc, const Attribute* list);

// ---- Predicates and finders (null in, false or null out) ---------------------

// Asked of nearly every node by every pass, so defined here to be inlined.
inline bool is_text(const Node* node) { return node && node->type == node_text; }
inline bool is_element(const Node* node) {
  return node && (node->type == node_start_tag || node->type == node_start_end_tag);
}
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

// ---- Character entities and references ---------------------------------------

// One row of the entity table: a name, the versions (HtmlVersion bits, with
// 0x10000 for XML) that define it, and its code point.
struct EntitySpec {
  std::string_view name;
  std::uint32_t versions;
  std::uint32_t code;
};

// The 253 rows in their fixed order: quot, amp, apos, lt, gt; the Latin-1
// set; the symbols; the special characters.
std::span<const EntitySpec> entity_specs();
// The row with exactly this name (case-sensitive), or null.
const EntitySpec* lookup_entity(std::string_view name);

struct ResolvedEntity {
  bool found;
  std::uint32_t code;
  std::uint32_t versions;
};
// Resolves reference text that starts at the ampersand ("&amp", "&#65",
// "&#x41"), without the semicolon. Numeric forms are always found; a
// capital X marks hex only outside XML input. An unknown name gives code 0
// with the versions 0x10000 in XML input and 0xE000 otherwise.
ResolvedEntity resolve_entity(std::string_view text, bool xml_input);

// The name to write for a character: that of the first row with this code,
// when its versions meet the given ones; else empty.
std::string_view entity_name_for(std::uint32_t code, std::uint32_t versions);

// Finishes a character reference for the tokenizer and the attribute
// scanner. Call it right after appending the ampersand to doc.lexer's text
// buffer, with the ampersand the last byte; it reads the rest of the
// reference from doc.current_input and leaves the buffer holding either the
// character the reference stands for or the reference as literal text, and
// the input positioned at the first character after it (the semicolon
// included). The character that ends a reference without a semicolon is
// pushed back, so the caller reads it next; a lone ampersand before a number
// sign that numeric references may not start returns at once with the
// number sign pushed back. Problems are reported at the ampersand's
// position, which then also becomes the lexer's token position. mode is the
// caller's LexMode (the attribute scanner passes mode_ignore_whitespace): in
// mode_preformatted a non-breaking space becomes a space. Needs doc.lexer
// and doc.current_input; does nothing without them.
void parse_char_ref(Document& doc, LexMode mode);

// ---- Tokenizer -----------------------------------------------------------------
// All of these read doc.current_input and write doc.lexer's buffer; without
// either they return null (or nothing).

// The next token, or null at the end of the input. The token is also kept in
// the lexer's `token`; the caller owns it.
Node* read_token(Document& doc, LexMode mode);
// The next read_token returns the last token again (and the lexer owns it
// until then).
void unget_token(Document& doc);
// The raw content of container (script, style and the like) up to its end
// tag, as one text node; null for a script with src and nothing but white
// space before its next tag.
Node* read_cdata_content(Document& doc, Node& container);
// Reads the rest of a tag name whose first letter is the last byte of the
// buffer (at token_start); returns the character that ended it, consumed.
int parse_tag_name(Document& doc);
// Reads a document type declaration after its keyword; null (reported) for
// a malformed one. When the input ends inside the declaration the result is
// null, unreported, and cut_off (when given) is set: the caller decides.
Node* parse_doctype(Document& doc, bool* cut_off = nullptr);
// Frees what the lexer still owns through the Document (so anchors are
// kept right) and then the lexer itself; doc.lexer becomes null.
void free_lexer(Document& doc);

// ---- Attribute scanning -------------------------------------------------------

// Reads the attributes of the current start tag (the lexer's token) up to
// its end; is_empty is set when it ended with a slash and a greater-than
// sign. The list is in source order.
Attribute* parse_attributes(Document& doc, bool& is_empty);
// The next attribute name, or nullopt when the tag ends or a server-side
// block was read in its place (returned through asp or php).
std::optional<std::string> parse_attribute_name(Document& doc, Node*& asp, bool& is_empty, Node*& php);
// The value after a name; nullopt when there is none (or it is empty).
// delimiter receives the quote used ('"' for an unquoted value).
std::optional<std::string> parse_attribute_value(Document& doc, std::string_view name, bool fold_case,
                                                 bool& is_empty, int& delimiter);
// Removes or merges attributes of the node that name the same attribute.
void dedupe_attributes(Document& doc, Node& node);
// Appends a class value after a space; a style value after the separator
// its text needs.
void join_class_values(Attribute& attribute, std::string_view text);
void join_style_values(std::string_view text, Attribute& attribute);
bool is_valid_attribute_name(Document& doc, std::string_view name);

// ---- Inline stack operations ---------------------------------------------------
// All work on doc.lexer's stack and do nothing without a lexer.

// Records an open inline element (not implicit ones, nor objects; a tag
// other than font at most once).
void inline_push(Document& doc, const Node& node);
// Forgets the innermost entry, or for an a element everything down to the
// last a; null node: the top entry.
void inline_pop(Document& doc, const Node* node);
void inline_pop_top(Document& doc);
// Removes entries until one with the tag has been removed.
void inline_pop_through(Document& doc, int tag_id);
bool inline_contains(Document& doc, const Node& node);
// Whether the top entry has node's tag; false when element is given and is
// not an element the stack keeps.
bool inline_top_matches(Document& doc, const Node* element, const Node& node);
// Arranges for the entries above the frame base to be handed out again as
// implicit start tags before token; returns how many.
std::size_t inline_schedule_reopen(Document& doc, Node* token);
void inline_cancel_reopen(Document& doc);
// The next re-opened element, or at last the deferred token.
Node* inline_next_reopened(Document& doc);
// Whether read_token has re-opened elements or a deferred token to hand out.
bool inline_reopen_pending(const Lexer& lexer);

}  // namespace ordane
