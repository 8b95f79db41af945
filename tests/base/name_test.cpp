// Names: every distinct text is stored once in its store, so equal names
// share their text, and a Name reads back exactly what it was made from,
// whatever its length or bytes, however many other names have been stored
// since. Each store is its own: two documents share no stored name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexer/lexer.h"

namespace ordane {
namespace {

TEST(Name, EqualTextsShareOneStoredCopy) {
  NameStore names;
  const Name a(names, "blockquote");
  const Name b(names, std::string("block") + "quote");
  EXPECT_EQ(a.data(), b.data());
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == Name(names, "blockquot"));
  EXPECT_TRUE(a == "blockquote");
  EXPECT_TRUE("blockquote" == a);
  EXPECT_TRUE(a == std::string("blockquote"));
  EXPECT_EQ(names.size(), 2u);
  const Name empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_EQ(empty.data(), Name(names, "").data());
  EXPECT_EQ(empty.data()[0], '\0');
  EXPECT_EQ(names.size(), 2u);
  // A name's number is its place in the store: equal names share it, the
  // empty name has 0, and the number leads back to the stored text.
  EXPECT_EQ(a.number(), b.number());
  EXPECT_NE(a.number(), Name(names, "blockquot").number());
  EXPECT_EQ(empty.number(), 0u);
  EXPECT_EQ(names.text(a.number()), a.data());
  EXPECT_EQ(names.text(0), empty.data());
}

TEST(Name, ReadsBackAnyTextAfterManyOthers) {
  // Lengths around the store's chunk sizes, a NUL inside, bytes above 127,
  // and enough distinct names to make the table grow several times.
  NameStore store;
  std::vector<std::string> texts = {"a", std::string("x\0y", 3), "\xC3\xA9t\xC3\xA9", std::string(16383, 'q'),
                                    std::string(16385, 'r'), std::string(70000, 's')};
  for (int i = 0; i < 20000; ++i) texts.push_back("name" + std::to_string(i));
  std::vector<Name> names;
  for (const std::string& text : texts) names.emplace_back(store, text);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(names[i].size(), texts[i].size()) << i;
    ASSERT_EQ(std::string(names[i]), texts[i]) << i;
    ASSERT_EQ(names[i].data()[texts[i].size()], '\0') << i;
    ASSERT_EQ(Name(store, texts[i]).data(), names[i].data()) << i;
    ASSERT_EQ(store.text(names[i].number()), names[i].data()) << i;
  }
  EXPECT_EQ(store.size(), texts.size());
  EXPECT_EQ("<" + names[0] + ">", "<a>");
  EXPECT_EQ(names[0] + '=' + names[2], "a=\xC3\xA9t\xC3\xA9");
}

// Two stores keep their names apart: the same text is stored in each, and a
// lookup cached with one store's name is not seen through the other's.
TEST(Name, EachStoreIsItsOwn) {
  NameStore first;
  NameStore second;
  const Name in_first(first, "p");
  const Name in_second(second, "p");
  EXPECT_NE(in_first.data(), in_second.data());
  EXPECT_EQ(in_first.view(), in_second.view());
  in_first.lookups()->tag_looked_up = true;
  EXPECT_FALSE(in_second.lookups()->tag_looked_up);
  Name(first, "only-in-first");
  EXPECT_EQ(first.size(), 2u);
  EXPECT_EQ(second.size(), 1u);
}

}  // namespace
}  // namespace ordane
