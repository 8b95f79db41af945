// The tag table: lookups by name and id, the XML catch-all row and tags
// declared through the new-*-tags options.
#include "document/document.h"
#include "vocabulary/vocabulary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ordane {
namespace {

// The yardstick for the index: it walks the built-in rows in order and compares whole names
// exactly. It returns the address of the table's own row, so tests can compare pointers, and null
// when no name matches. Tags declared on a document are not seen here.
const TagSpec* find_tag_linearly(std::string_view name) {
  // The loop variable has to stay a reference, since its address is returned; a copy would be gone
  // by then.
  for (const TagSpec& tag : builtin_tags())
    if (tag.name == name) return &tag;
  return nullptr;
}

TEST(TagTable, IndexFindsTheRowOfEveryName) {
  auto doc = document_create();
  for (const TagSpec& tag : builtin_tags()) {
    EXPECT_EQ(find_tag(*doc, tag.name), find_tag_linearly(tag.name)) << tag.name;
    // Stricter than the line above: if two rows shared a name, the linear search would give the
    // first for both, and the second row would fail here.
    EXPECT_EQ(find_tag(*doc, tag.name), &tag) << tag.name;
    EXPECT_EQ(tag_by_id(tag.id), &tag) << tag.name;
  }
}

// Prefixes and one-letter extensions of every name probe the hash index
// where it is most likely to stop too early or find a neighbour.
TEST(TagTable, IndexAgreesWithThePlainSearchOnNearNames) {
  auto doc = document_create();
  for (const TagSpec& tag : builtin_tags()) {
    const std::string name(tag.name);
    // For "img" this tries "", "i" and "im". A shortened name may be a row of its own, so the test
    // asks for agreement with the linear search and not for null.
    for (std::size_t length = 0; length < name.size(); ++length)
      EXPECT_EQ(find_tag(*doc, name.substr(0, length)), find_tag_linearly(name.substr(0, length))) << name;
    for (const char extra : {'a', 'z', '1', '-'})
      EXPECT_EQ(find_tag(*doc, name + extra), find_tag_linearly(name + extra)) << name << extra;
    // The lookup kept with a Name gives the same row, the first time and
    // every time after.
    for (const std::string& near : {name, name.substr(0, name.size() - 1), name + 'a'})
      for (int round = 0; round < 2; ++round)
        EXPECT_EQ(find_tag_of(*doc, Name(doc->store.names, near)), find_tag_linearly(near)) << near << " round " << round;
  }
}

// A name looked up before it was declared is found once it is: only the
// built-in row is kept with the name, never the absence of a declared one.
TEST(TagTable, NameLookupSeesTagsDeclaredLater) {
  auto doc = document_create();
  // The same Name object is used before and after the declaration, so a miss remembered from the
  // first lookup would show in the second.
  const Name name(doc->store.names, "x-later");
  EXPECT_EQ(find_tag_of(*doc, name), nullptr);
  declare_tag(*doc, "x-later", declared_inline);
  const TagSpec* declared = find_tag(*doc, "x-later");
  ASSERT_NE(declared, nullptr);
  EXPECT_EQ(find_tag_of(*doc, name), declared);
  EXPECT_EQ(find_tag_of(*doc, Name()), nullptr);
}

TEST(TagTable, UnknownNamesAndIdsFindNothing) {
  auto doc = document_create();
  // Upper case and surrounding blanks must not match: names are compared as they stand, without
  // folding or trimming. The linear search is checked first to prove that the name really is
  // absent from the table.
  for (const std::string_view name : {"", "A", "IMG", "h7", "aa", "zz", "0", " a", "a ", "xml:lang", "o:p"}) {
    EXPECT_EQ(find_tag_linearly(name), nullptr) << name;
    EXPECT_EQ(find_tag(*doc, name), nullptr) << name;
  }
  // Ids that belong to no row give null, including a negative one and tag_count itself, so callers
  // can pass them without a range check.
  EXPECT_EQ(tag_by_id(tag_unknown), nullptr);
  EXPECT_EQ(tag_by_id(-1), nullptr);
  EXPECT_EQ(tag_by_id(tag_count), nullptr);
}

TEST(TagTable, RowsCarryTheirModelParserAndChecker) {
  const TagSpec& img = *tag_by_id(tag_img);
  EXPECT_EQ(img.name, "img");
  EXPECT_EQ(img.versions, 0x1FFFu);
  // Models are compared as a whole, so an extra flag on the row fails just as a missing one does.
  EXPECT_EQ(img.model, std::uint32_t{model_empty | model_inline | model_img});
  EXPECT_EQ(img.content, content_empty);
  EXPECT_EQ(img.check, element_check_img);

  const TagSpec& body = *tag_by_id(tag_body);
  EXPECT_EQ(body.model, std::uint32_t{model_html | model_opt_end | model_omit_start});
  EXPECT_EQ(body.content, content_body);
  EXPECT_EQ(body.check, element_check_none);

  const TagSpec& nextid = *tag_by_id(tag_nextid);
  EXPECT_EQ(nextid.name, "nextid");
  EXPECT_EQ(nextid.versions, 0x1u);

  // Purely proprietary elements carry no attribute list.
  EXPECT_TRUE(tag_by_id(tag_marquee)->attributes.empty());
  EXPECT_FALSE(tag_by_id(tag_listing)->attributes.empty());

  int checkers = 0;
  // Each comparison adds 0 or 1. Giving another row a checker, or taking one away, means changing
  // the total below.
  for (const TagSpec& tag : builtin_tags()) checkers += tag.check != element_check_none;
  EXPECT_EQ(checkers, 10);
}

TEST(TagTable, XmlInputBindsEveryElementToTheCatchAllRow) {
  auto doc = document_create();
  Node& node = *new_node(*doc);  // named, so in the document's pool
  node.element = Name(doc->store.names, "Chapter");
  // Without XML input an unknown name fails to bind and the node has no tag. This has to run
  // before the option is set further down.
  EXPECT_FALSE(bind_tag(*doc, node));
  EXPECT_EQ(node.tag, nullptr);

  node.element = Name(doc->store.names, "img");
  EXPECT_TRUE(bind_tag(*doc, node));
  EXPECT_EQ(node.tag, tag_by_id(tag_img));

  option_set_int(*doc, option_input_xml, 1);
  // The node still points at the img row from the bind before, so this also shows that binding
  // again replaces the old tag.
  node.element = Name(doc->store.names, "Chapter");
  EXPECT_TRUE(bind_tag(*doc, node));
  EXPECT_EQ(node.tag, &xml_element_tag());
  EXPECT_EQ(xml_element_tag().id, tag_unknown);
  EXPECT_EQ(xml_element_tag().versions, std::uint32_t{version_xml});
  EXPECT_EQ(xml_element_tag().model, std::uint32_t{model_block});
  EXPECT_EQ(xml_element_tag().content, content_none);
}

// One declared kind with the model and content kind its row must get.
struct DeclaredCase {
  DeclaredKind kind;
  std::uint32_t model;
  ContentKind content;
};

TEST(DeclaredTags, EachKindGetsItsModelAndParser) {
  // All four share model_new and model_no_indent. Block and pre have equal models and differ only
  // in content, while an empty tag gets content_block like a block one.
  const DeclaredCase cases[] = {
    { declared_empty,  model_new | model_no_indent | model_empty,  content_block },
    { declared_inline, model_new | model_no_indent | model_inline, content_inline },
    { declared_block,  model_new | model_no_indent | model_block,  content_block },
    { declared_pre,    model_new | model_no_indent | model_block,  content_preformatted },
  };
  for (const DeclaredCase& c : cases) {
    // A new document for each kind, because declaring "x-tag" again in the same one would add to
    // its model.
    auto doc = document_create();
    declare_tag(*doc, "x-tag", c.kind);
    const TagSpec* tag = find_tag(*doc, "x-tag");
    ASSERT_NE(tag, nullptr) << int{c.kind};
    EXPECT_EQ(tag->id, tag_unknown);
    EXPECT_EQ(tag->name, "x-tag");
    EXPECT_EQ(tag->versions, std::uint32_t{version_proprietary});
    EXPECT_EQ(tag->model, c.model) << int{c.kind};
    EXPECT_EQ(tag->content, c.content) << int{c.kind};
    EXPECT_EQ(tag->check, element_check_none);
    EXPECT_TRUE(tag->attributes.empty());
  }
}

TEST(DeclaredTags, BuiltInNamesCannotBeRedefined) {
  auto doc = document_create();
  declare_tag(*doc, "b", declared_block);
  // The declaration is dropped silently: the name still leads to the built-in row, its model is
  // unchanged and nothing joins the declared list.
  EXPECT_EQ(find_tag(*doc, "b"), tag_by_id(tag_b));
  EXPECT_EQ(tag_by_id(tag_b)->model, std::uint32_t{model_inline});
  EXPECT_TRUE(doc->tags.declared.empty());
}

TEST(DeclaredTags, TwoKindsAccumulateModelsAndTheLaterParserWins) {
  auto doc = document_create();
  declare_tag(*doc, "x", declared_empty);
  declare_tag(*doc, "x", declared_inline);
  const TagSpec* tag = find_tag(*doc, "x");
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->model, std::uint32_t{model_new | model_no_indent | model_empty | model_inline});
  EXPECT_EQ(tag->content, content_inline);
  // The second declaration updates the first entry instead of adding one. It is an ASSERT because
  // the next line indexes the list.
  ASSERT_EQ(doc->tags.declared.size(), 1u);
  EXPECT_EQ(doc->tags.declared[0]->kind, declared_empty | declared_inline);

  // Block and pre share a model: the later one decides which it is.
  declare_tag(*doc, "y", declared_block);
  // Unlike empty and inline above, these kinds do not add up: pre replaces block. The entry is at
  // index 1 because "x" took index 0.
  declare_tag(*doc, "y", declared_pre);
  EXPECT_EQ(doc->tags.declared[1]->kind, declared_pre);
}

TEST(DeclaredTags, OddKindsAndEmptyNamesAreIgnored) {
  auto doc = document_create();
  declare_tag(*doc, "", declared_inline);
  // A kind must be one of the four single ones; a number outside them and the mask of all are both
  // ignored.
  declare_tag(*doc, "y", static_cast<DeclaredKind>(3));
  declare_tag(*doc, "y", declared_all);
  EXPECT_TRUE(doc->tags.declared.empty());
}

TEST(DeclaredTags, RemovalByKindLeavesTheOthers) {
  auto doc = document_create();
  declare_tag(*doc, "x-e", declared_empty);
  declare_tag(*doc, "x-i", declared_inline);
  declare_tag(*doc, "x-bl", declared_block);
  declare_tag(*doc, "x-pr", declared_pre);
  ASSERT_NE(find_tag(*doc, "x-i"), nullptr);  // looked up once before it goes

  remove_declared_tags(*doc, declared_inline);
  EXPECT_EQ(find_tag(*doc, "x-i"), nullptr);
  EXPECT_NE(find_tag(*doc, "x-e"), nullptr);

  // Block and pre share their model; the content kind tells them apart.
  remove_declared_tags(*doc, declared_block);
  EXPECT_EQ(find_tag(*doc, "x-bl"), nullptr);
  EXPECT_NE(find_tag(*doc, "x-pr"), nullptr);

  // Kind 0 removes whatever is left, here "x-e" and "x-pr".
  remove_declared_tags(*doc, 0);
  EXPECT_TRUE(doc->tags.declared.empty());
}

TEST(DeclaredTags, RemovedNamesCanBeDeclaredAgainFresh) {
  auto doc = document_create();
  declare_tag(*doc, "x", declared_inline);
  remove_declared_tags(*doc, declared_inline);
  declare_tag(*doc, "x", declared_pre);
  const TagSpec* tag = find_tag(*doc, "x");
  ASSERT_NE(tag, nullptr);
  // Had anything of the removed entry survived, model_inline would be added to this model.
  EXPECT_EQ(tag->model, std::uint32_t{model_new | model_no_indent | model_block});
  EXPECT_EQ(tag->content, content_preformatted);
}

// Declared tags are found through an index by name; after removals it
// must name exactly the tags that are left, each with its own row.
TEST(DeclaredTags, IndexHoldsExactlyTheTagsLeft) {
  auto doc = document_create();
  constexpr DeclaredKind kinds[] = {declared_inline, declared_block, declared_empty, declared_pre};
  // The kinds rotate: x0 is inline, x1 block, x2 empty, x3 pre, x4 inline again, which makes 1000
  // of each.
  for (int i = 0; i < 4000; ++i) declare_tag(*doc, "x" + std::to_string(i), kinds[i % 4]);
  // Kinds can be joined into a mask to remove several at once. This leaves 2000 tags, and x3
  // declared again makes 2001.
  remove_declared_tags(*doc, declared_inline | declared_pre);
  declare_tag(*doc, "x3", declared_inline);  // a removed name declared again
  const auto& slots = doc->tags.slots;
  // One filled slot per declared tag: a higher count would mean a stale or doubled entry, a lower
  // one a lost tag.
  EXPECT_EQ(static_cast<std::size_t>(std::count_if(slots.begin(), slots.end(), [](auto* slot) { return slot != nullptr; })),
            doc->tags.declared.size());
  for (int i = 0; i < 4000; ++i) {
    const std::string name = "x" + std::to_string(i);
    // Remainders 1 and 2 are block and empty, which were kept; x3 is the one removed name that
    // came back.
    const bool left = i % 4 == 1 || i % 4 == 2 || i == 3;
    const TagSpec* tag = find_tag(*doc, name);
    EXPECT_EQ(tag != nullptr, left) << name;
    if (tag) {
      EXPECT_EQ(tag->name, name);
    }
  }
}

TEST(DeclaredTags, ListingWalksOneKindInDeclarationOrder) {
  auto doc = document_create();
  declare_tag(*doc, "one", declared_inline);
  declare_tag(*doc, "blk", declared_block);
  declare_tag(*doc, "two", declared_inline);
  std::vector<std::string> names;
  // The cursor holds the position between calls. It starts at 0, each call moves it past the tag
  // returned, and nullopt ends the walk; here "blk" is skipped.
  std::size_t cursor = 0;
  while (const auto name = next_declared_tag(*doc, declared_inline, cursor)) names.emplace_back(*name);
  EXPECT_EQ(names, (std::vector<std::string>{"one", "two"}));

  // A walk over another kind needs the cursor back at 0, or it would go on from where the last one
  // ended.
  cursor = 0;
  EXPECT_EQ(next_declared_tag(*doc, declared_block, cursor), "blk");
  EXPECT_EQ(next_declared_tag(*doc, declared_block, cursor), std::nullopt);
  cursor = 0;
  EXPECT_EQ(next_declared_tag(*doc, declared_pre, cursor), std::nullopt);
}

}  // namespace
}  // namespace ordane
