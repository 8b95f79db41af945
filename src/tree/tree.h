#pragma once
// The document tree: nodes and attributes, the text buffer their text lives
// in, creating, linking, finding, walking and freeing them, the anchor list
// and the style attribute's declarations with the class rules they may
// join.
//
// Ownership: the Document owns the tree through its TreeStore, whose pools
// hold every node and attribute; the root is the store's first node. A node
// owns its children (through content/next) and its attributes; an attribute
// owns its name, value and server-side code nodes. All other pointers
// (parent, prev, last, tag, spec) are links, never freed through the
// node. Freeing a node gives its records back to the pools for reuse;
// freeing the whole tree empties the pools at once. Node text lives in the TextBuffer of the current parse
// and is addressed by byte offsets [start, end), so the buffer may move when
// it grows.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ascii.h"
#include "base/name.h"
#include "base/record_pool.h"
#include "config/config.h"

namespace ordane {

class InputStream;
struct TextBuffer;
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
struct Attribute;

// Links between the records of one pool (see PoolLink): a node's to its
// neighbours, an attribute's to the rest of its list.
using NodeLink = PoolLink<Node>;
using AttributeLink = PoolLink<Attribute>;

// A node's link to its first attribute: the attribute's index in the
// attribute pool of the node's store, which the node's page leads to. Like
// PoolLink it reads as an Attribute* and is assigned from one, and cannot
// be copied, since it resolves through its own address; so it works only
// in a node of a pool, never in one made on the stack.
class NodeAttributeLink {
 public:
  NodeAttributeLink() noexcept = default;
  NodeAttributeLink(const NodeAttributeLink&) = delete;

  inline Attribute* operator=(Attribute* attribute) noexcept;
  // Takes the list another node of the store holds.
  Attribute* operator=(const NodeAttributeLink& other) noexcept {
    index_ = other.index_;
    return *this;
  }
  inline operator Attribute*() const noexcept;
  Attribute* operator->() const noexcept { return *this; }
  explicit operator bool() const noexcept { return index_ != 0; }
  std::uint32_t index() const noexcept { return index_; }

 private:
  std::uint32_t index_ = 0;
};

// A node's element name: the name's number in the name store of the
// node's store (Name::number), which the node's page leads to. It reads as
// the Name and is assigned from one of that store; like the links it cannot
// be copied, since it resolves through its own address, so it works only in
// a node of a pool; a node made on the stack may only stay unnamed.
// Equality with another Name of the store compares the numbers.
class NodeName {
 public:
  NodeName() noexcept = default;
  NodeName(const NodeName&) = delete;

  inline Name operator=(const Name& name) noexcept;
  inline Name operator=(const NodeName& other) noexcept;
  inline operator Name() const noexcept;
  Name name() const noexcept { return *this; }
  operator std::string_view() const noexcept { return name(); }
  operator std::string() const { return name(); }
  std::string_view view() const noexcept { return name(); }

  const char* data() const noexcept { return name().data(); }
  std::size_t size() const noexcept { return name().size(); }
  bool empty() const noexcept { return number_ == 0; }
  char front() const noexcept { return name().front(); }
  char back() const noexcept { return name().back(); }
  char operator[](std::size_t index) const noexcept { return name()[index]; }
  const char* begin() const noexcept { return name().begin(); }
  const char* end() const noexcept { return name().end(); }
  NameLookups* lookups() const noexcept { return name().lookups(); }
  std::uint32_t number() const noexcept { return number_; }

  friend bool operator==(const NodeName& a, const NodeName& b) noexcept { return a.number_ == b.number_; }
  friend bool operator==(const NodeName& a, const Name& b) noexcept { return a.number_ == b.number(); }
  friend bool operator==(const NodeName& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const NodeName& a, const std::string& b) noexcept { return a.view() == b; }
  friend bool operator==(const NodeName& a, const char* b) noexcept { return a.view() == b; }
  friend std::string operator+(const std::string& a, const NodeName& b) { return a + b.name(); }
  friend std::string operator+(const NodeName& a, const std::string& b) { return a.name() + b; }
  friend std::string operator+(const char* a, const NodeName& b) { return a + b.name(); }
  friend std::string operator+(const NodeName& a, const char* b) { return a.name() + b; }
  friend std::string operator+(char a, const NodeName& b) { return a + b.name(); }
  friend std::string operator+(const NodeName& a, char b) { return a.name() + b; }
  friend std::ostream& operator<<(std::ostream& out, const NodeName& name) { return out << name.name(); }

 private:
  std::uint32_t number_ = 0;
};

// An attribute's row of the attribute table, held as the row's id in 16
// bits: the tables keep one row per id, so the id leads back to the row
// (attribute_rows_by_id). It reads as a const AttributeSpec* and is
// assigned from one. A row is known by its id alone, so a row made
// elsewhere with a table id reads back as the table's row of that id.
class AttributeRowRef {
 public:
  AttributeRowRef() noexcept = default;
  AttributeRowRef(const AttributeRowRef&) = default;
  AttributeRowRef& operator=(const AttributeRowRef&) = default;

  const AttributeSpec* operator=(const AttributeSpec* row) noexcept {
    id_ = row ? row->id : attribute_unknown;
    return row;
  }
  operator const AttributeSpec*() const noexcept { return attribute_rows_by_id[id_]; }
  const AttributeSpec* operator->() const noexcept { return *this; }
  explicit operator bool() const noexcept { return id_ != attribute_unknown; }
  // The row's id, read without the row (attribute_unknown for none).
  AttributeId id() const noexcept { return id_; }

 private:
  AttributeId id_ = attribute_unknown;
};

// Nodes and attributes come from the pools of their document's TreeStore
// (see RecordPool): a tree's records lie together for the passes that walk
// it, and the whole tree goes at once when the document starts its next
// parse or ends.
struct Attribute final {
  AttributeLink next;                    // owned: the rest of the list
  // The value, when there is one, is text in the document's TextBuffer;
  // the buffer only grows, so it stays there while the attribute lives.
  // Read it through value(), change it through set_attribute_value.
  std::uint32_t value_start = 0;
  std::uint32_t value_length = 0;
  std::uint8_t delimiter = '"';
  bool has_value : 1 = false;
  // Owned: server-side code (<% %> or <? ?>) written where an attribute
  // stands. Rare, so the node is kept aside in the store, by the
  // attribute's index; read and set it through code() and set_code().
  bool has_code : 1 = false;
  AttributeRowRef spec;                  // null for an unknown name
  Name name;

  // The value as it stands in the buffer; none when the attribute was
  // written without one. Valid until the buffer next grows.
  // (A const result, so that assigning to it does not compile.)
  const std::optional<std::string_view> value() const;
  Node* code() const;
  void set_code(Node* node);
  // The code, when it is of that kind; null otherwise.
  Node* asp() const;
  Node* php() const;
};

struct Node final {
  NodeLink parent;
  NodeLink prev;
  NodeLink next;                         // owned by the parent's child chain
  NodeLink content;                      // owned: first child
  NodeLink last;
  std::uint32_t start = 0;
  std::uint32_t end = 0;
  int line = 0;
  int column = 0;
  NodeType type = node_text;
  bool closed : 1 = false;
  bool implicit : 1 = false;
  bool linebreak : 1 = false;
  bool renamed : 1 = false;              // the repair gave it a new tag; the old one is kept aside (tag_before_rename)
  NodeAttributeLink attributes;          // owned
  NodeName element;
  const TagSpec* tag = nullptr;
};
// A page of the pool holds 1169 nodes.
static_assert(sizeof(Node) == 56, "Node: keep it at 56 bytes");
static_assert(sizeof(Attribute) == 24, "Attribute: keep it at 24 bytes");

// Where one document keeps its tree: the pools its nodes and attributes
// come from and the names they carry. Every page of the pools names the
// store, so it never moves.
struct TreeStore {
  explicit TreeStore(const std::unique_ptr<TextBuffer>& text) noexcept : nodes(this), attributes(this), text(text) {}
  TreeStore(const TreeStore&) = delete;
  TreeStore& operator=(const TreeStore&) = delete;

  RecordPool<Node> nodes;
  RecordPool<Attribute> attributes;
  NameStore names;                           // kept while the document lives, across its parses
  // The tag a renamed node had before, by the node's index; only nodes
  // marked renamed are looked up, so an entry left by a freed node is
  // never read. Emptied with the tree.
  std::unordered_map<std::uint32_t, const TagSpec*> tags_before_rename;
  // The server-side code node of each attribute marked has_code, both by
  // their indices; as above, an entry left by a freed attribute is never
  // read. Emptied with the tree.
  std::unordered_map<std::uint32_t, std::uint32_t> attribute_codes;
  const std::unique_ptr<TextBuffer>& text;   // the document's buffer of the moment, where attribute values live
};

inline Attribute* NodeAttributeLink::operator=(Attribute* attribute) noexcept {
  assert((!attribute || RecordPool<Attribute>::owner_of(attribute) == RecordPool<Node>::owner_of(this)) &&
         "NodeAttributeLink: a node holds attributes of its own store");
  index_ = RecordPool<Attribute>::index_of(attribute);
  return attribute;
}
inline Name NodeName::operator=(const Name& name) noexcept {
  number_ = name.number();
  assert(static_cast<const TreeStore*>(RecordPool<Node>::owner_of(this))->names.text(number_) == name.data() &&
         "NodeName: a node is named by names of its own store");
  return name;
}
inline Name NodeName::operator=(const NodeName& other) noexcept {
  number_ = other.number_;
  return *this;
}
inline NodeName::operator Name() const noexcept {
  // Without a name the store is not needed, so a node made on the stack
  // may be read as unnamed.
  if (!number_) return Name();
  return Name::of_stored(static_cast<const TreeStore*>(RecordPool<Node>::owner_of(this))->names.text(number_));
}
inline NodeAttributeLink::operator Attribute*() const noexcept {
  if (!index_) return nullptr;
  return static_cast<const TreeStore*>(RecordPool<Node>::owner_of(this))->attributes.at(index_);
}

// The store a node or attribute came from.
inline TreeStore& store_of(const Node& node) { return *static_cast<TreeStore*>(RecordPool<Node>::owner_of(&node)); }
inline TreeStore& store_of(const Attribute& attribute) {
  return *static_cast<TreeStore*>(RecordPool<Attribute>::owner_of(&attribute));
}

// The text as a name of the document (of the node's or attribute's
// document); Names of one document compare by their stored copy.
inline Name stored_name(TreeStore& store, std::string_view text) { return Name(store.names, text); }
inline void set_element_name(Node& node, std::string_view text) { node.element = stored_name(store_of(node), text); }
inline void set_attribute_name(Attribute& attribute, std::string_view text) {
  attribute.name = stored_name(store_of(attribute), text);
}

// The tag the node had before the repair renamed it; null for a node never
// renamed. remember_tag_before_rename keeps it (a null tag forgets it).
inline const TagSpec* tag_before_rename(const Node& node) {
  if (!node.renamed) return nullptr;
  const TreeStore& store = store_of(node);
  const auto found = store.tags_before_rename.find(RecordPool<Node>::index_of(&node));
  return found == store.tags_before_rename.end() ? nullptr : found->second;
}
inline void remember_tag_before_rename(Node& node, const TagSpec* tag) {
  node.renamed = tag != nullptr;
  if (tag) store_of(node).tags_before_rename[RecordPool<Node>::index_of(&node)] = tag;
}

// A place an attribute list goes on from: a node's first-attribute pointer
// (or any other Attribute*) or an attribute's next link. Code that edits a
// list in place walks one along it as it would an Attribute**:
// `for (AttributeSlot link = &node.attributes; *link; link = &(*link)->next)`,
// reading and setting `*link`.
class AttributeSlot {
 public:
  AttributeSlot(Attribute** pointer) noexcept : pointer_(pointer) {}
  AttributeSlot(NodeAttributeLink* head) noexcept : head_(head) {}
  AttributeSlot(AttributeLink* link) noexcept : link_(link) {}

  // What `*slot` gives: reads as the attribute there, and assigning to it
  // changes the pointer or link the slot names.
  class Target {
   public:
    operator Attribute*() const noexcept {
      if (pointer_) return *pointer_;
      return head_ ? static_cast<Attribute*>(*head_) : static_cast<Attribute*>(*link_);
    }
    Attribute* operator->() const noexcept { return *this; }
    Attribute* operator=(Attribute* attribute) const noexcept {
      if (pointer_)
        *pointer_ = attribute;
      else if (head_)
        *head_ = attribute;
      else
        *link_ = attribute;
      return attribute;
    }

   private:
    friend class AttributeSlot;
    Target(Attribute** pointer, NodeAttributeLink* head, AttributeLink* link) noexcept
        : pointer_(pointer), head_(head), link_(link) {}
    Attribute** pointer_;
    NodeAttributeLink* head_;
    AttributeLink* link_;
  };
  Target operator*() const noexcept { return Target(pointer_, head_, link_); }

 private:
  Attribute** pointer_ = nullptr;   // exactly one of the three is set
  NodeAttributeLink* head_ = nullptr;
  AttributeLink* link_ = nullptr;
};

// An attribute list that belongs to no node, tree or anchor (the copies the
// inline stack keeps), so it goes without the Document.
struct AttributeListDelete {
  void operator()(Attribute* list) const;
};
using AttributeList = std::unique_ptr<Attribute, AttributeListDelete>;

// ---- Text buffer -----------------------------------------------------------

// The text of one parse, and the token being read: its range in the text
// and its place in the source. New nodes are stamped with that place and
// take that range; messages about no node in particular stand there. A
// Document makes a new buffer for each parse and keeps it until the next,
// since node text lives in it.
struct TextBuffer {
  // text.size() is the used length, and std::string keeps a NUL right after
  // the last used byte. It only grows during a parse, except where the
  // tokenizer cuts back a tag it has just read.
  std::string text;
  int token_line = 1;
  int token_column = 1;
  std::uint32_t token_start = 0;
  std::uint32_t token_end = 0;
};

// Only the part of the node's range that lies in the buffer: a range left
// behind where the tokenizer cut the buffer back reads as less text, or
// none, rather than as bytes that are no longer there.
inline std::string_view text_of(const TextBuffer& buffer, const Node& node) {
  const std::string_view text(buffer.text);
  if (node.start >= node.end || node.start >= text.size()) return {};
  return text.substr(node.start, node.end - node.start);
}
// The used length of the buffer, as node offsets hold it.
inline std::uint32_t text_length(const TextBuffer& buffer) { return static_cast<std::uint32_t>(buffer.text.size()); }

// The first allocation of the text buffer; it then doubles as it fills.
inline constexpr std::size_t text_initial_size = 8192;

// Appends to the text buffer. add_byte stores one byte as it is. add_char
// stores one code point as UTF-8; a value UTF-8 cannot hold (U+FFFE, U+FFFF,
// above U+10FFFF) becomes U+FFFD, while a surrogate value is stored in its
// three-byte form. add_string stores text that is already UTF-8 as it
// stands; a byte that does not start a valid sequence is taken as the
// Latin-1 character of that value, so "\xA0" and "\u00A0" both give U+00A0.
void add_byte(TextBuffer& buffer, unsigned char byte);
// Appends the bytes as they are and returns where they start; text may lie
// in the buffer itself.
std::uint32_t add_text(TextBuffer& buffer, std::string_view text);
void add_char(TextBuffer& buffer, std::uint32_t c);
void add_string(TextBuffer& buffer, std::string_view text);

// ---- Anchors and style rules -------------------------------------------------

// The document's anchors: id values, and name values on elements that can
// be link targets, lower-cased. Both ways are indexed, since a large document
// has thousands and every freed element with an id or name removes its own.
struct AnchorList {
  // Each name with the elements that hold it, the first holder first.
  std::unordered_map<std::string, std::vector<const Node*>> by_name;
  std::unordered_multimap<const Node*, std::string> names_by_node;
};

// A class generated for the declarations of one element name.
struct StyleRule {
  std::string tag_name;
  std::string class_name;
  std::string properties;   // the declarations, as text
};

// ---- The Document as the tree sees it ------------------------------------------

struct TreeDocument : ConfigDocument {
  TreeDocument();
  TreeDocument(const TreeDocument&) = delete;
  TreeDocument& operator=(const TreeDocument&) = delete;

  std::unique_ptr<TextBuffer> buffer;       // of the current parse; kept until the next
  TreeStore store;                          // every node and attribute of the document
  Node& root;                               // owns the tree below it; the store's first node, kept across parses
  AnchorList anchors;
  std::vector<StyleRule> style_rules;       // classes generated for this parse, newest first
  std::uint32_t style_class_counter = 0;    // numbers generated classes; never reset, so they grow across inputs
  InputStream* current_input = nullptr;     // borrowed, only while a parse runs
  std::string input_file_name;              // empty for standard input
};

inline const std::optional<std::string_view> Attribute::value() const {
  if (!has_value) return std::nullopt;
  const TextBuffer* buffer = store_of(*this).text.get();
  if (!buffer || value_start + std::uint64_t{value_length} > buffer->text.size()) return std::string_view();
  return std::string_view(buffer->text).substr(value_start, value_length);
}
inline void Attribute::set_code(Node* node) {
  has_code = node != nullptr;
  if (node) store_of(*this).attribute_codes[RecordPool<Attribute>::index_of(this)] = RecordPool<Node>::index_of(node);
}
inline Node* Attribute::code() const {
  if (!has_code) return nullptr;
  const TreeStore& store = store_of(*this);
  const auto found = store.attribute_codes.find(RecordPool<Attribute>::index_of(this));
  return found == store.attribute_codes.end() ? nullptr : store.nodes.at(found->second);
}
inline Node* Attribute::asp() const {
  Node* node = code();
  return node && node->type == node_asp ? node : nullptr;
}
inline Node* Attribute::php() const {
  Node* node = code();
  return node && node->type == node_php ? node : nullptr;
}

// ---- Nodes -----------------------------------------------------------------

// Every creator returns a new, unlinked node of type node_text stamped with
// the buffer's token position (line and column stay 0 without a buffer);
// the caller owns it until it links it into the tree.
Node* new_node(TreeDocument& doc);
Node* new_text_node(TreeDocument& doc);             // text = the current token range
Node* new_line_break_node(TreeDocument& doc);       // text = one newline, appended
Node* new_literal_text_node(TreeDocument& doc, std::string_view text);  // appended by add_string
// Comments, processing instructions, sections and server-side blocks: text =
// the current token range.
Node* new_markup_node(TreeDocument& doc, NodeType type);
// A start, end or empty-element tag named name, bound to its tag-table row
// (null for an unknown name); no text, start = end = token_start.
Node* new_tag_node(TreeDocument& doc, NodeType type, std::string_view name);
// An element the repair inferred: node_start_tag, implicit, named and bound
// by the built-in row of tag_id as the document reads it (tag_for_id); text
// = the current token range.
Node* new_inferred_node(TreeDocument& doc, int tag_id);
// A zeroed doctype linked as the previous sibling of the html element; null
// (nothing created) when the root has no html child.
Node* new_doctype(TreeDocument& doc);
// An empty, unlinked copy of the element: its parent link, type, tag, name,
// closed and implicit flags and deep-copied attributes; no text, children or
// siblings. A null source gives an empty text node.
Node* clone_node(TreeDocument& doc, const Node* source);
// Sets node.tag: the XML catch-all row in XML input, else the row found for
// the element name. Returns whether a row was bound.
bool bind_tag(TreeDocument& doc, Node& node);

// Frees a node, its attributes and its subtree; the node must be unlinked.
// Any depth is safe. Freeing the root empties it and gives every node and
// attribute of the document back at once, so none may be held elsewhere
// (a token, a copy on the inline stack) by then.
void free_node(TreeDocument& doc, Node* node);
// Frees every descendant of the node and leaves it empty; for the root,
// as free_node does.
void free_children(TreeDocument& doc, Node& node);
// Frees an unlinked node that belongs to no tree and holds no anchor the
// Document still lists (a token nobody took), without the Document.
void delete_detached(Node* node);
// An unlinked node: no parent and no siblings.
inline bool is_detached(const Node* node) { return node && !node->parent && !node->prev && !node->next; }

// ---- Attributes ------------------------------------------------------------
// An attribute list is singly linked through Attribute::next and owned by its
// node. Operations that take no Document never allocate or free.

Attribute* new_attribute(TreeDocument& doc);
// A new unlinked attribute named name, its value a copy of value appended
// to the text buffer, bound by name to its attribute-table row as the
// document reads it (null for an unknown name).
Attribute* make_attribute(TreeDocument& doc, std::string_view name, std::optional<std::string_view> value, int delimiter);
// make_attribute for a value that is already text in the buffer, at
// [start, end), which is not copied.
Attribute* make_attribute_over(TreeDocument& doc, std::string_view name, std::uint32_t start, std::uint32_t end,
                               int delimiter);
// Gives the attribute a new value (a copy appended to the buffer) or none.
// Other attributes sharing the old text keep it.
void set_attribute_value(TreeDocument& doc, Attribute& attribute, std::optional<std::string_view> value);
void append_attribute(Node& node, Attribute* attribute);
void prepend_attribute(Node& node, Attribute* attribute);
// make_attribute with a double-quote delimiter, appended; returns it.
Attribute* add_attribute(TreeDocument& doc, Node& node, std::string_view name, std::optional<std::string_view> value);
// Replaces the value of the first attribute named exactly name, or adds one.
Attribute* set_attribute(TreeDocument& doc, Node& node, std::string_view name, std::optional<std::string_view> value);
// The first attribute whose row has the id / whose name is exactly name.
Attribute* find_attribute(const Node& node, int attribute_id);
Attribute* find_attribute_by_name(const Node& node, std::string_view name);
// Takes the attribute out of the list without freeing it (nothing when it is
// not in the list); the caller then owns it.
void unlink_attribute(Node& node, Attribute* attribute);
void remove_attribute(TreeDocument& doc, Node& node, Attribute* attribute);
// Frees one unlinked attribute with its server-side code nodes.
void free_attribute(TreeDocument& doc, Attribute* attribute);
// Frees the node's whole list; an id or name attribute first takes the
// node's entries out of the document's anchor list.
void free_attributes(TreeDocument& doc, Node& node);
// A deep copy of the list: own strings, rows bound again, cloned code nodes.
Attribute* clone_attributes(TreeDocument& doc, const Attribute* list);
// Sets attribute.spec from its name and returns it.
const AttributeSpec* bind_attribute(Attribute& attribute);
// The versions that allow the attribute on the node: the listed ones when
// the node's tag lists it; its row's own when the node has no tag or the tag
// no list. An attribute the list leaves out gets 0 when its row has standard
// versions and its row's bits otherwise (proprietary or XML-only). 0 for an
// unknown name.
std::uint32_t attribute_versions(const Attribute& attribute, const Node* node);
// The versions that allow the attribute id on the node's tag; 0 when the
// node has no tag.
std::uint32_t tag_attribute_versions(const Node* node, int attribute_id);
bool is_boolean_attribute(const Attribute& attribute);
bool is_event_attribute(const Attribute& attribute);

// ---- Anchors ---------------------------------------------------------------------

bool can_have_anchor(const Node& node);
void add_anchor(TreeDocument& doc, std::string_view name, const Node& node);
// The element holding the anchor, compared after lower-casing; null if none.
const Node* find_anchor(TreeDocument& doc, std::string_view name);
// Removes every anchor of the node, so none outlives it.
void remove_anchor(TreeDocument& doc, const Node& node);
void free_anchors(TreeDocument& doc);
std::size_t anchor_count(const TreeDocument& doc);

// ---- Predicates and finders (null in, false or null out) ---------------------

// Asked of nearly every node by every pass, so defined here to be inlined.
inline bool is_text(const Node* node) { return node && node->type == node_text; }
inline bool is_element(const Node* node) {
  return node && (node->type == node_start_tag || node->type == node_start_end_tag);
}
bool has_model(const Node* node, std::uint32_t model_bits);
bool is_heading(const Node* node);
int heading_level(const Node* node);
Node* find_doctype(TreeDocument& doc);
Node* find_xml_decl(TreeDocument& doc);
Node* find_html(TreeDocument& doc);
Node* find_head(TreeDocument& doc);
Node* find_title(TreeDocument& doc);
Node* find_body(TreeDocument& doc);
Node* containing_block(Node* node);
// True for null, an untagged node, or a tag declared through new-*-tags.
bool is_new_tag_node(const Node* node);
// True when some ancestor's content is parsed as preformatted text.
bool in_preformatted(const Node* node);
// True when some ancestor (not node itself) has the tag.
bool has_ancestor(const Node* node, int tag_id);
// True for a text node that is empty or exactly one space.
bool is_blank_text(const TextBuffer& buffer, const Node* node);

// ---- Linking ----------------------------------------------------------------
// A node being linked in must not be linked anywhere yet (no parent, prev or
// next).

void append_child(Node& parent, Node* node);
void prepend_child(Node& parent, Node* node);
// node becomes element's previous sibling; element must have a parent.
void insert_before(Node& element, Node* node);
// node becomes element's next sibling (and the last child when element was).
void insert_after(Node& element, Node* node);
// node takes element's place among the siblings; element becomes its only
// child.
void wrap_node(Node* node, Node& element);
// Takes node out of its sibling chain; its own links are cleared. Null is
// ignored.
void unlink_node(Node* node);
// unlink_node then free_node; returns the former next sibling (null for null).
Node* discard_node(TreeDocument& doc, Node* node);
// Makes node's neighbours, its parent's ends and its children point at it,
// after node has taken another node's links.
void relink_node(Node* node);

// True when every link of the subtree is consistent: each child's parent is
// its container, prev/next mirror each other and content/last are the ends.
bool check_tree_links(const Node& root);

// ---- Walks -------------------------------------------------------------------
// Every walk follows the tree's own links, so any depth is safe. Passes
// take a step per node, so the steps are inline.

// The next node in document order below root, or null after the last.
inline Node* next_in_document_order(Node* node, const Node& root) {
  if (node->content) return node->content;
  while (node != &root && !node->next) node = node->parent;
  if (node == &root) return nullptr;
  return node->next;
}
// The next node in document order after node's subtree, staying below top;
// null after the last.
inline Node* next_after_subtree(Node* node, const Node* top) {
  for (;;) {
    if (node->next) return node->next;
    node = node->parent;
    if (!node || node == top) return nullptr;
  }
}
// Children first: every node after all of its descendants, siblings in
// order. A walk over a node, its following siblings and all their
// descendants starts at first_children_first(node), the deepest first
// descendant, and goes on with next_children_first(node, top), top being
// the first node's parent: the next sibling's deepest first descendant,
// else the parent, else null once the parent is top. A pass that may free
// the current node reads the next one first.
inline Node* first_children_first(Node* node) {
  while (node->content) node = node->content;
  return node;
}
inline Node* next_children_first(Node* node, const Node* top) {
  if (node->next) return first_children_first(node->next);
  Node* parent = node->parent;
  return parent == top ? nullptr : parent;
}

// ---- Style properties and class rules ------------------------------------------

// One CSS declaration: the name as written (leading white space removed),
// and the value as written up to its semicolon.
struct StyleProperty {
  std::string name;
  std::optional<std::string> value;
};

// Sorted by name in byte order, each name at most once: adding a name that
// is already there changes nothing, so the first value wins.
using StylePropertyList = std::vector<StyleProperty>;

// Adds the declarations of a text such as "color: red; margin: 0" to the
// list.
void parse_style_properties(std::string_view text, StylePropertyList& list);
// "name: value" for each property (a property without value as its name
// alone), joined by "; ".
std::string style_properties_to_text(const StylePropertyList& list);

// Merges a declaration into node's style attribute; properties already in
// the attribute keep their values, and the result comes out sorted.
void add_style_property(TreeDocument& doc, Node& node, std::string_view declaration);
// The class of the rule for this element name and declaration text, made
// on first use with the next number after the css-prefix ("c1", "c2", ...).
std::string find_style_class(TreeDocument& doc, std::string_view tag_name, std::string_view properties);
// Gives node the class of the rule for its name and the declaration.
void add_class_style(TreeDocument& doc, Node& node, std::string_view declaration);

}  // namespace ordane
