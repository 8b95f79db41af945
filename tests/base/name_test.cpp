// Names: every distinct text is stored once, so equal names share their
// text, and a Name reads back exactly what it was made from, whatever its
// length or bytes, however many other names have been stored since.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lexer/lexer.h"

namespace ordane {
namespace {

TEST(Name, EqualTextsShareOneStoredCopy) {
  const Name a("blockquote");
  const Name b(std::string("block") + "quote");
  EXPECT_EQ(a.data(), b.data());
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == Name("blockquot"));
  EXPECT_TRUE(a == "blockquote");
  EXPECT_TRUE("blockquote" == a);
  EXPECT_TRUE(a == std::string("blockquote"));
  const Name empty;
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_EQ(empty.data(), Name("").data());
  EXPECT_EQ(empty.data()[0], '\0');
}

TEST(Name, ReadsBackAnyTextAfterManyOthers) {
  // Lengths around the store's chunk sizes, a NUL inside, bytes above 127,
  // and enough distinct names to make the table grow several times.
  std::vector<std::string> texts = {"a", std::string("x\0y", 3), "\xC3\xA9t\xC3\xA9", std::string(16383, 'q'),
                                    std::string(16385, 'r'), std::string(70000, 's')};
  for (int i = 0; i < 20000; ++i) texts.push_back("name" + std::to_string(i));
  std::vector<Name> names(texts.begin(), texts.end());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    ASSERT_EQ(names[i].size(), texts[i].size()) << i;
    ASSERT_EQ(std::string(names[i]), texts[i]) << i;
    ASSERT_EQ(names[i].data()[texts[i].size()], '\0') << i;
    ASSERT_EQ(Name(texts[i]).data(), names[i].data()) << i;
  }
  EXPECT_EQ("<" + names[0] + ">", "<a>");
  EXPECT_EQ(names[0] + '=' + names[2], "a=\xC3\xA9t\xC3\xA9");
}

}  // namespace
}  // namespace ordane
