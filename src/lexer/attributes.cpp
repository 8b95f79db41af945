// Attribute lists: creating, linking, finding, copying and freeing.
#include "document/document.h"
#include "document/memory.h"
#include "lexer/lexer.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// Constant-initialised, so it exists before any attribute and goes after all.
static constinit BlockPool attribute_pool{sizeof(Attribute), alignof(Attribute)};

void* Attribute::operator new(std::size_t size) {
  (void)size;  // always sizeof(Attribute): the class is final
  return attribute_pool.allocate();
}
void Attribute::operator delete(void* block) noexcept { attribute_pool.release(block); }

// Whether the attribute's value may be in the document's anchor list.
static bool names_an_anchor(const Attribute& attribute) {
  return attribute.spec && (attribute.spec->id == attribute_id || attribute.spec->id == attribute_name);
}

Attribute* new_attribute() { return new Attribute; }

Attribute* make_attribute(Document& doc, std::string_view name, std::optional<std::string_view> value, int delimiter) {
  (void)doc;
  Attribute* attribute = new Attribute;
  attribute->name = name;
  if (value) attribute->value = std::string(*value);
  attribute->delimiter = delimiter;
  attribute->spec = find_attribute_spec_of(attribute->name);
  return attribute;
}

Attribute* make_attribute_taking(Document& doc, std::string name, std::optional<std::string> value, int delimiter) {
  (void)doc;
  Attribute* attribute = new Attribute;
  attribute->name = std::move(name);
  attribute->value = std::move(value);
  attribute->delimiter = delimiter;
  attribute->spec = find_attribute_spec_of(attribute->name);
  return attribute;
}

void append_attribute(Node& node, Attribute* attribute) {
  if (!attribute) return;
  attribute->next = nullptr;
  Attribute** link = &node.attributes;
  while (*link) link = &(*link)->next;
  *link = attribute;
}

void prepend_attribute(Node& node, Attribute* attribute) {
  if (!attribute) return;
  attribute->next = node.attributes;
  node.attributes = attribute;
}

Attribute* add_attribute(Document& doc, Node& node, std::string_view name, std::optional<std::string_view> value) {
  Attribute* attribute = make_attribute(doc, name, value, '"');
  append_attribute(node, attribute);
  return attribute;
}

Attribute* set_attribute(Document& doc, Node& node, std::string_view name, std::optional<std::string_view> value) {
  Attribute* attribute = find_attribute_by_name(node, name);
  if (!attribute) return add_attribute(doc, node, name, value);
  if (value)
    attribute->value = std::string(*value);
  else
    attribute->value.reset();
  return attribute;
}

Attribute* find_attribute(const Node& node, int attribute_id) {
  for (Attribute* attribute = node.attributes; attribute; attribute = attribute->next)
    if (attribute->spec && attribute->spec->id == attribute_id) return attribute;
  return nullptr;
}

Attribute* find_attribute_by_name(const Node& node, std::string_view name) {
  for (Attribute* attribute = node.attributes; attribute; attribute = attribute->next)
    if (attribute->name == name) return attribute;
  return nullptr;
}

void unlink_attribute(Node& node, Attribute* attribute) {
  if (!attribute) return;
  for (Attribute** link = &node.attributes; *link; link = &(*link)->next) {
    if (*link != attribute) continue;
    *link = attribute->next;
    attribute->next = nullptr;
    return;
  }
}

void remove_attribute(Document& doc, Node& node, Attribute* attribute) {
  if (!attribute) return;
  unlink_attribute(node, attribute);
  free_attribute(doc, attribute);
}

void free_attribute(Document& doc, Attribute* attribute) {
  if (!attribute) return;
  free_node(doc, attribute->asp);
  free_node(doc, attribute->php);
  delete attribute;
}

// An id gives any element an anchor, so the anchor list is cleaned for every
// element with an id or name, not only those where a name counts: an entry
// left behind would point at a freed node.
void free_attributes(Document& doc, Node& node) {
  Attribute* attribute = node.attributes;
  node.attributes = nullptr;
  bool anchored = false;
  while (attribute) {
    Attribute* next = attribute->next;
    anchored = anchored || names_an_anchor(*attribute);
    free_attribute(doc, attribute);
    attribute = next;
  }
  if (anchored) remove_anchor(doc, node);
}

// A server-side code node written inside a tag keeps its code: unlike an
// element clone, which starts empty, it shares the source's text range.
static Node* clone_code_node(Document& doc, const Node* source) {
  if (!source) return nullptr;
  Node* copy = clone_node(doc, source);
  copy->start = source->start;
  copy->end = source->end;
  return copy;
}

Attribute* clone_attributes(Document& doc, const Attribute* list) {
  Attribute* first = nullptr;
  Attribute** link = &first;
  for (const Attribute* source = list; source; source = source->next) {
    Attribute* copy = new Attribute(*source);
    copy->next = nullptr;
    copy->spec = find_attribute_spec_of(copy->name);
    copy->asp = clone_code_node(doc, source->asp);
    copy->php = clone_code_node(doc, source->php);
    *link = copy;
    link = &copy->next;
  }
  return first;
}

}  // namespace ordane
