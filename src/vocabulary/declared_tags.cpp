// Tags declared through the new-empty-tags, new-inline-tags,
// new-blocklevel-tags and new-pre-tags options. A declared row has id 0,
// only the proprietary versions and no attribute list, so every attribute on
// it keeps the versions of its own row.
#include "vocabulary/vocabulary.h"
#include "base/ascii.h"

#include <algorithm>
#include <functional>

namespace ordane {

namespace {

struct DeclaredKindSpec {
  DeclaredKind kind;
  std::uint32_t model;
  ContentKind content;
};

// clang-format off
constexpr DeclaredKindSpec declared_kind_specs[] = {
  { declared_inline, model_new | model_no_indent | model_inline, content_inline       },
  { declared_block,  model_new | model_no_indent | model_block,  content_block        },
  { declared_empty,  model_new | model_no_indent | model_empty,  content_block        },
  { declared_pre,    model_new | model_no_indent | model_block,  content_preformatted },
};
// clang-format on

const DeclaredKindSpec* kind_spec(int kind) {
  for (const DeclaredKindSpec& spec : declared_kind_specs)
    if (spec.kind == kind) return &spec;
  return nullptr;
}

// A row is of a kind by what the kind gave it; block and pre rows share their
// model and differ by content kind, which is the one of the last kind.
bool is_of_kind(const TagSpec& tag, DeclaredKind kind) {
  switch (kind) {
  case declared_empty:  return (tag.model & model_empty) != 0;
  case declared_inline: return (tag.model & model_inline) != 0;
  case declared_block:  return (tag.model & model_block) != 0 && tag.content == content_block;
  case declared_pre:    return (tag.model & model_block) != 0 && tag.content == content_preformatted;
  case declared_all:    return true;
  }
  return false;
}

bool is_of_any_kind(const TagSpec& tag, int kinds) {
  for (const DeclaredKindSpec& spec : declared_kind_specs)
    if ((kinds & spec.kind) && is_of_kind(tag, spec.kind)) return true;
  return false;
}

constexpr std::size_t tags_per_block = 64;
constexpr std::size_t fewest_slots = 64;

std::size_t hash_of_name(std::string_view name) { return std::hash<std::string_view>{}(name); }

// The place of the slot holding the tag of that name, or of the empty slot
// where it would go.
std::size_t place_of(const TagTableState& tags, std::string_view name, std::size_t hash) {
  const std::size_t mask = tags.slots.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    const DeclaredTag* slot = tags.slots[place];
    if (!slot || (slot->hash == hash && slot->name == name)) return place;
  }
}

DeclaredTag*& slot_of(TagTableState& tags, std::string_view name, std::size_t hash) {
  return tags.slots[place_of(tags, name, hash)];
}

// Fills the slots afresh from the tags in declaration order, with room for
// at least `count` of them.
void rebuild_slots(TagTableState& tags, std::size_t count) {
  std::size_t size = fewest_slots;
  while (size < 2 * count) size *= 2;
  tags.slots.assign(size, nullptr);
  for (DeclaredTag* tag : tags.declared) slot_of(tags, tag->name, tag->hash) = tag;
}

DeclaredTag* new_declared_tag(TagTableState& tags) {
  if (!tags.spare.empty()) {
    DeclaredTag* tag = tags.spare.back();
    tags.spare.pop_back();
    return tag;
  }
  if (tags.blocks.empty() || tags.block_used == tags_per_block) {
    tags.blocks.push_back(std::make_unique<DeclaredTag[]>(tags_per_block));
    tags.block_used = 0;
  }
  return &tags.blocks.back()[tags.block_used++];
}

}  // namespace

void declare_tag(VocabularyDocument& doc, std::string_view name, DeclaredKind kind) {
  const DeclaredKindSpec* spec = kind_spec(kind);
  if (!spec || name.empty()) return;
  // A built-in name stays as it is. The HTML5 names may be declared: they
  // are the declared tags of documents read without that vocabulary.
  if (find_classic_tag(name)) return;

  TagTableState& tags = doc.tags;
  ++tags.changes;
  if (2 * (tags.declared.size() + 1) > tags.slots.size()) rebuild_slots(tags, tags.declared.size() + 1);
  const std::size_t hash = hash_of_name(name);
  DeclaredTag*& slot = slot_of(tags, name, hash);
  DeclaredTag* tag = slot;
  if (!tag) {
    tag = new_declared_tag(tags);
    tag->name.assign(name);
    tag->spec = TagSpec{};
    tag->spec.name = tag->name;
    tag->hash = hash;
    slot = tag;
    tags.declared.push_back(tag);
  }
  TagSpec& row = tag->spec;
  row.versions = version_proprietary;
  row.model |= spec->model;
  row.content = spec->content;
  row.check = element_check_none;
  row.attributes = {};
  tag->kind = 0;
  for (const DeclaredKindSpec& each : declared_kind_specs)
    if (is_of_kind(row, each.kind)) tag->kind |= each.kind;
}

const TagSpec* find_declared_tag(const VocabularyDocument& doc, std::string_view name) {
  const TagTableState& tags = doc.tags;
  if (tags.declared.empty()) return nullptr;
  const DeclaredTag* tag = tags.slots[place_of(tags, name, hash_of_name(name))];
  return tag ? &tag->spec : nullptr;
}

void remove_declared_tags(VocabularyDocument& doc, int kinds) {
  if (kinds == 0) kinds = declared_all;
  TagTableState& tags = doc.tags;
  ++tags.changes;
  const std::size_t before = tags.declared.size();
  std::erase_if(tags.declared, [&tags, kinds](DeclaredTag* tag) {
    if (!is_of_any_kind(tag->spec, kinds)) return false;
    tags.spare.push_back(tag);
    return true;
  });
  if (tags.declared.size() != before) rebuild_slots(tags, tags.declared.size());
}

std::optional<std::string_view> next_declared_tag(const VocabularyDocument& doc, DeclaredKind kind, std::size_t& cursor) {
  const auto& declared = doc.tags.declared;
  while (cursor < declared.size()) {
    const DeclaredTag& tag = *declared[cursor++];
    if (is_of_kind(tag.spec, kind)) return std::string_view(tag.name);
  }
  return std::nullopt;
}

}  // namespace ordane
