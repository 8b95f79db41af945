#pragma once
// The element and attribute vocabulary: the tag table, user-declared tags,
// the attribute table with its value checks, and the attributes allowed on
// each element.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ordane {

struct Document;
struct Node;

enum DeclaredKind : std::uint8_t {
  declared_inline = 1,
  declared_block = 2,
  declared_empty = 4,
  declared_pre = 8,
  declared_all = 15,
};

struct TagSpec {
  int id = 0;
  std::string_view name;
  std::uint32_t model = 0;        // ContentModel bits
};

struct AttributeSpec {
  int id = 0;
  std::string_view name;
};

// A tag declared through the new-*-tags options; its row lives as long as
// the declaration.
struct DeclaredTag {
  std::string name;
  DeclaredKind kind;
  TagSpec spec;
};

struct TagTableState {
  std::vector<std::unique_ptr<DeclaredTag>> declared;
};

struct AttributeTableState {};

const TagSpec* find_tag(Document& doc, std::string_view name);
const TagSpec* tag_by_id(int id);
const AttributeSpec* find_attribute_spec(std::string_view name);
void remove_anchor(Document& doc, const Node& node);

// Declares name as a new tag of the kind (again if it already is one).
void declare_tag(Document& doc, std::string_view name, DeclaredKind kind);
// Removes the declared tags of the given kinds.
void remove_declared_tags(Document& doc, int kinds = declared_all);

}  // namespace ordane
