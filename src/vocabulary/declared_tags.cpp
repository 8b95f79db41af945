// Tags declared through the new-inline-tags, new-blocklevel-tags,
// new-empty-tags and new-pre-tags options.
#include "document/document.h"
#include "vocabulary/vocabulary.h"

#include <algorithm>

namespace ordane {

void declare_tag(Document& doc, std::string_view name, DeclaredKind kind) {
  auto& declared = doc.tags.declared;
  for (auto& tag : declared) {
    if (tag->name == name) {
      tag->kind = kind;
      return;
    }
  }
  auto tag = std::make_unique<DeclaredTag>(DeclaredTag{std::string(name), kind, {}});
  tag->spec.name = tag->name;
  declared.push_back(std::move(tag));
}

void remove_declared_tags(Document& doc, int kinds) {
  auto& declared = doc.tags.declared;
  std::erase_if(declared, [kinds](const auto& tag) { return (tag->kind & kinds) != 0; });
}

}  // namespace ordane
