// Tags declared through the new-empty-tags, new-inline-tags,
// new-blocklevel-tags and new-pre-tags options. A declared row has id 0,
// only the proprietary versions and no attribute list, so every attribute on
// it keeps the versions of its own row.
#include "vocabulary/vocabulary.h"
#include "base/ascii.h"

#include <algorithm>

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

}  // namespace

void declare_tag(VocabularyDocument& doc, std::string_view name, DeclaredKind kind) {
  const DeclaredKindSpec* spec = kind_spec(kind);
  if (!spec || name.empty()) return;
  // A built-in name stays as it is. The HTML5 names may be declared: they
  // are the declared tags of documents read without that vocabulary.
  if (find_classic_tag(name)) return;

  TagTableState& tags = doc.tags;
  ++tags.changes;
  DeclaredTag* tag = nullptr;
  if (const auto found = tags.by_name.find(name); found != tags.by_name.end()) {
    tag = found->second;
  } else {
    auto made = std::make_unique<DeclaredTag>();
    made->name = std::string(name);
    made->spec.name = made->name;
    tag = made.get();
    tags.declared.push_back(std::move(made));
    tags.by_name.emplace(tag->name, tag);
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
  const auto found = doc.tags.by_name.find(name);
  return found == doc.tags.by_name.end() ? nullptr : &found->second->spec;
}

void remove_declared_tags(VocabularyDocument& doc, int kinds) {
  if (kinds == 0) kinds = declared_all;
  TagTableState& tags = doc.tags;
  ++tags.changes;
  std::erase_if(tags.declared, [&tags, kinds](const auto& tag) {
    if (!is_of_any_kind(tag->spec, kinds)) return false;
    tags.by_name.erase(tag->name);
    return true;
  });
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
