// Attribute lists: creating, linking, finding, copying and freeing.
#include "tree/tree.h"
#include "vocabulary/vocabulary.h"

namespace ordane {

// Whether the attribute's value may be in the document's anchor list.
static bool names_an_anchor(const Attribute& attribute) {
  return attribute.spec.id() == attribute_id || attribute.spec.id() == attribute_name;
}

Attribute* new_attribute(TreeDocument& doc) { return doc.store.attributes.make(); }

void set_attribute_value(TreeDocument& doc, Attribute& attribute, std::optional<std::string_view> value) {
  attribute.has_value = value.has_value();
  attribute.value_start = attribute.value_length = 0;
  if (!value) return;
  if (!doc.buffer) doc.buffer = std::make_unique<TextBuffer>();
  attribute.value_start = add_text(*doc.buffer, *value);
  attribute.value_length = static_cast<std::uint32_t>(value->size());
}

// A new attribute of that name, bound to its row, without a value.
static Attribute* named_attribute(TreeDocument& doc, std::string_view name, int delimiter) {
  Attribute* attribute = new_attribute(doc);
  set_attribute_name(*attribute, name);
  attribute->delimiter = static_cast<std::uint8_t>(delimiter);
  attribute->spec = find_attribute_spec_of(doc, attribute->name);
  return attribute;
}

Attribute* make_attribute(TreeDocument& doc, std::string_view name, std::optional<std::string_view> value, int delimiter) {
  Attribute* attribute = named_attribute(doc, name, delimiter);
  set_attribute_value(doc, *attribute, value);
  return attribute;
}

Attribute* make_attribute_over(TreeDocument& doc, std::string_view name, std::uint32_t start, std::uint32_t end,
                               int delimiter) {
  Attribute* attribute = named_attribute(doc, name, delimiter);
  attribute->has_value = true;
  attribute->value_start = start;
  attribute->value_length = end > start ? end - start : 0;
  return attribute;
}

void append_attribute(Node& node, Attribute* attribute) {
  if (!attribute) return;
  attribute->next = nullptr;
  AttributeSlot link = &node.attributes;
  while (*link) link = &(*link)->next;
  *link = attribute;
}

void prepend_attribute(Node& node, Attribute* attribute) {
  if (!attribute) return;
  attribute->next = node.attributes;
  node.attributes = attribute;
}

Attribute* add_attribute(TreeDocument& doc, Node& node, std::string_view name, std::optional<std::string_view> value) {
  Attribute* attribute = make_attribute(doc, name, value, '"');
  append_attribute(node, attribute);
  return attribute;
}

Attribute* set_attribute(TreeDocument& doc, Node& node, std::string_view name, std::optional<std::string_view> value) {
  Attribute* attribute = find_attribute_by_name(node, name);
  if (!attribute) return add_attribute(doc, node, name, value);
  set_attribute_value(doc, *attribute, value);
  return attribute;
}

Attribute* find_attribute(const Node& node, int attribute_id) {
  // An attribute of unknown name has no row, so it is never the one asked for.
  if (attribute_id == attribute_unknown) return nullptr;
  for (Attribute* attribute = node.attributes; attribute; attribute = attribute->next)
    if (attribute->spec.id() == attribute_id) return attribute;
  return nullptr;
}

Attribute* find_attribute_by_name(const Node& node, std::string_view name) {
  for (Attribute* attribute = node.attributes; attribute; attribute = attribute->next)
    if (attribute->name == name) return attribute;
  return nullptr;
}

void unlink_attribute(Node& node, Attribute* attribute) {
  if (!attribute) return;
  for (AttributeSlot link = &node.attributes; *link; link = &(*link)->next) {
    if (*link != attribute) continue;
    *link = attribute->next;
    attribute->next = nullptr;
    return;
  }
}

void remove_attribute(TreeDocument& doc, Node& node, Attribute* attribute) {
  if (!attribute) return;
  unlink_attribute(node, attribute);
  free_attribute(doc, attribute);
}

void free_attribute(TreeDocument& doc, Attribute* attribute) {
  if (!attribute) return;
  free_node(doc, attribute->code());
  doc.store.attributes.release(attribute);
}

// An id gives any element an anchor, so the anchor list is cleaned for every
// element with an id or name, not only those where a name counts: an entry
// left behind would point at a freed node.
void free_attributes(TreeDocument& doc, Node& node) {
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
static Node* clone_code_node(TreeDocument& doc, const Node* source) {
  if (!source) return nullptr;
  Node* copy = clone_node(doc, source);
  copy->start = source->start;
  copy->end = source->end;
  return copy;
}

Attribute* clone_attributes(TreeDocument& doc, const Attribute* list) {
  Attribute* first = nullptr;
  AttributeSlot link = &first;
  for (const Attribute* source = list; source; source = source->next) {
    // The copy shares the value's text, which never changes in place.
    Attribute* copy = new_attribute(doc);
    copy->delimiter = source->delimiter;
    copy->name = source->name;
    copy->has_value = source->has_value;
    copy->value_start = source->value_start;
    copy->value_length = source->value_length;
    copy->spec = find_attribute_spec_of(doc, copy->name);
    copy->set_code(clone_code_node(doc, source->code()));
    *link = copy;
    link = &copy->next;
  }
  return first;
}

const AttributeSpec* bind_attribute(Attribute& attribute) {
  attribute.spec = find_attribute_spec_of(attribute.name);
  return attribute.spec;
}

static const AttributeSpec* spec_of(const Attribute& attribute) {
  return attribute.spec ? attribute.spec : find_attribute_spec_of(attribute.name);
}

bool is_boolean_attribute(const Attribute& attribute) {
  const AttributeSpec* spec = spec_of(attribute);
  return spec && (spec->check == value_check_bool || spec->check == value_check_boolean);
}

bool is_event_attribute(const Attribute& attribute) {
  const AttributeSpec* spec = spec_of(attribute);
  return spec && is_event_attribute_row(*spec);
}

std::uint32_t tag_attribute_versions(const Node* node, int attribute_id) {
  if (!node || !node->tag) return 0;
  return allowed_attribute_versions(*node->tag, attribute_id);
}

// An attribute the element's list does not name is allowed there by no
// standard version; a proprietary or XML-only attribute keeps its own bits.
std::uint32_t attribute_versions(const Attribute& attribute, const Node* node) {
  const AttributeSpec* spec = spec_of(attribute);
  if (!spec) return 0;
  if (!node || !node->tag || node->tag->attributes.empty()) return spec->versions;
  for (const AllowedAttribute& allowed : node->tag->attributes)
    if (allowed.id == spec->id) return allowed.versions;
  if (spec->versions & version_all) return 0;
  return spec->versions;
}

// Server-side code nodes hang off copied attributes; they are leaves, so
// giving their records back is their whole release.
void AttributeListDelete::operator()(Attribute* list) const {
  while (list) {
    Attribute* next = list->next;
    if (Node* code = list->code()) store_of(*code).nodes.release(code);
    store_of(*list).attributes.release(list);
    list = next;
  }
}

}  // namespace ordane
