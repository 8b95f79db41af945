// Tags declared through the new-empty-tags, new-inline-tags,
// new-blocklevel-tags and new-pre-tags options. A declared row has id 0,
// only the proprietary versions and no attribute list, so every attribute on
// it keeps the versions of its own row.
#include "document/document.h"
#include "vocabulary/vocabulary.h"

#include <algorithm>

namespace ordane {

namespace {

struct DeclaredKindSpec {
  DeclaredKind kind;
  std::uint32_t model;
  ContentParser parser;
};

constexpr DeclaredKindSpec declared_kind_specs[] = {
  { declared_inline, model_new | model_no_indent | model_inline, parse_inline_content       },
  { declared_block,  model_new | model_no_indent | model_block,  parse_block_content        },
  { declared_empty,  model_new | model_no_indent | model_empty,  parse_block_content        },
  { declared_pre,    model_new | model_no_indent | model_block,  parse_preformatted_content },
};

const DeclaredKindSpec* kind_spec(int kind) {
  for (const DeclaredKindSpec& spec : declared_kind_specs)
    if (spec.kind == kind) return &spec;
  return nullptr;
}

// A row is of a kind by what the kind gave it; block and pre rows share their
// model and differ by parser, and the parser is the one of the last kind.
bool is_of_kind(const TagSpec& tag, DeclaredKind kind) {
  switch (kind) {
  case declared_empty:  return (tag.model & model_empty) != 0;
  case declared_inline: return (tag.model & model_inline) != 0;
  case declared_block:  return (tag.model & model_block) != 0 && tag.parser == parse_block_content;
  case declared_pre:    return (tag.model & model_block) != 0 && tag.parser == parse_preformatted_content;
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

void declare_tag(Document& doc, std::string_view name, DeclaredKind kind) {
  const DeclaredKindSpec* spec = kind_spec(kind);
  if (!spec || name.empty()) return;
  if (const TagSpec* found = find_tag(doc, name); found && found->id != tag_unknown) return;  // built-in stays

  TagTableState& tags = doc.tags;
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
  row.parser = spec->parser;
  row.checker = nullptr;
  row.attributes = {};
  tag->kind = 0;
  for (const DeclaredKindSpec& each : declared_kind_specs)
    if (is_of_kind(row, each.kind)) tag->kind |= each.kind;
}

const TagSpec* find_declared_tag(const Document& doc, std::string_view name) {
  const auto found = doc.tags.by_name.find(name);
  return found == doc.tags.by_name.end() ? nullptr : &found->second->spec;
}

void remove_declared_tags(Document& doc, int kinds) {
  if (kinds == 0) kinds = declared_all;
  TagTableState& tags = doc.tags;
  std::erase_if(tags.declared, [&tags, kinds](const auto& tag) {
    if (!is_of_any_kind(tag->spec, kinds)) return false;
    tags.by_name.erase(tag->name);
    return true;
  });
}

std::optional<std::string_view> next_declared_tag(const Document& doc, DeclaredKind kind, std::size_t& cursor) {
  const auto& declared = doc.tags.declared;
  while (cursor < declared.size()) {
    const DeclaredTag& tag = *declared[cursor++];
    if (is_of_kind(tag.spec, kind)) return std::string_view(tag.name);
  }
  return std::nullopt;
}

}  // namespace ordane
