/*
 * Checks the helpers for loosely typed values: comparing, searching, sorting, cutting text and
 * dumping a tree.
 */
#include "Classes/Core/ValueHelper.h"

#include <gmock/gmock.h>

namespace obrin {
namespace {

TEST(ValueHelperTest, EqualityMindsTypesButNotTheOrderOfLists)
{
    EXPECT_FALSE(ValueHelper::isEqual(1, 1.0));
    // This search compares as whole numbers, so 3.0 is found by the text "3"; the plain one below
    // minds the type and does not find it by 3.
    EXPECT_TRUE(ValueHelper::isContainsValueAsInt({"x", 3.0}, "3"));
    EXPECT_FALSE(ValueHelper::isContainsValue(ValueVector{"x", 3.0}, 3));

    // With false, lists of the same size are equal when they hold the same values, however often
    // each occurs. With true the repeats count as well: two 1s against one.
    EXPECT_TRUE(ValueHelper::isEqualVector({1, 1, 2}, {1, 2, 2}, false));
    EXPECT_FALSE(ValueHelper::isEqualVector({1, 1, 2}, {1, 2, 2}, true));
    EXPECT_FALSE(ValueHelper::isEqualVector({1}, {1, 2}, false));

    const ValueMap map{{"list", ValueVector{1, "a"}}};
    EXPECT_TRUE(ValueHelper::isEqual(map, ValueMap{{"list", ValueVector{"a", 1}}}));
    EXPECT_FALSE(ValueHelper::isEqual(map, ValueMap{{"other", ValueVector{1, "a"}}}));
}

TEST(ValueHelperTest, SortsBothWays)
{
    EXPECT_THAT(ValueHelper::sort({3, 1, 2.5}, true), testing::ElementsAre(1, 2.5, 3));
    EXPECT_THAT(ValueHelper::sort({3, 1, 2.5}, false), testing::ElementsAre(3, 2.5, 1));
}

TEST(ValueHelperTest, PicksWholeCharacters)
{
    const char* characters[]{"a", "é", "あ", "🔑", "z", ""};
    // The characters take one to four bytes, so an index counted in bytes would cut them apart.
    // The last index is one past the end and gives an empty text.
    for (int index = 0; index < std::ssize(characters); ++index)
        EXPECT_EQ(ValueHelper::substr("aéあ🔑z", index), characters[index]);
    // These are the first two bytes of a character of three; the cut-off rest is returned as it
    // is.
    EXPECT_EQ(ValueHelper::substr("\xe3\x81", 0), "\xe3\x81");
    EXPECT_EQ(ValueHelper::substr("abc", -1), "");
}

TEST(ValueHelperTest, DumpsATree)
{
    const ValueMap tree{{"list", ValueVector{1, 0.5, true, Value()}}, {"name", "key"}};
    // Each entry ends with a comma, the last one and the outermost map included, and the dump ends
    // with a line break.
    EXPECT_EQ(ValueHelper::getDumpString(tree), R"(MAP(2){
    "list": VECTOR(4)(
        INTEGER(1),
        DOUBLE(0.500000),
        BOOLEAN(true),
        NONE,
    ),
    "name": STRING(key),
},
)");
}

} // namespace
} // namespace obrin
