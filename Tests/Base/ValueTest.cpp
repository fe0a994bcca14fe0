/*
 * Checks how a Value converts, how it reads what is absent, and how copies and edits keep apart.
 */
#include "Engine/Base/Value.h"

#include "Tests/Support/Engine/EngineTest.h"

#include <climits>
#include <cmath>

namespace obrin {
namespace {

TEST(Value, ConvertsBetweenTextsNumbersAndTruthValues)
{
    // Reals are cut towards zero, so -2.7 gives -2, and 1e30 stops at INT_MAX. A text is false
    // only when empty, "0" or "false", so "abc" is true though its number is 0. A filled vector
    // still counts as false.
    const struct {
        Value value;
        bool truth;
        int integer;
        double real;
        const char* text;
    } cases[] = {
        {Value(), false, 0, 0, ""},
        {true, true, 1, 1, "true"},
        {-3, true, -3, -3, "-3"},
        {-2.7, true, -2, -2.7, "-2.7"},
        {120.0, true, 120, 120, "120"},
        {1'700'000'000.0, true, 1'700'000'000, 1.7e9, "1700000000"},
        {1e30, true, INT_MAX, 1e30, "1e+30"},
        {"2.7", true, 2, 2.7, "2.7"},
        {" +12 coins", true, 12, 12, " +12 coins"},
        {"abc", true, 0, 0, "abc"},
        {"nan", true, 0, 0, "nan"},
        {"0", false, 0, 0, "0"},
        {"false", false, 0, 0, "false"},
        {"", false, 0, 0, ""},
        {ValueVector{1}, false, 0, 0, ""},
    };
    for (const auto& [value, truth, integer, real, text] : cases) {
        SCOPED_TRACE(value.describe());
        EXPECT_EQ(value.asBool(), truth);
        EXPECT_EQ(value.asInt(), integer);
        EXPECT_EQ(value.asDouble(), real);
        EXPECT_EQ(value.asString(), text);
    }
    EXPECT_EQ(Value(NAN).asInt(), 0);
    EXPECT_EQ(Value("20240615120000").asInt64(), 20'240'615'120'000);
}

TEST(Value, ReadsWhatIsAbsentAsNullAndAddsNothing)
{
    const Value title = ValueMap{{"backs", ValueVector{7}}, {"gone", Value()}};
    // A missing key reads as null, and null can be read further, so a chain needs no checks
    // between its steps.
    EXPECT_TRUE(title["items"]["key"].at(2).isNull());
    EXPECT_TRUE(title["backs"].at(-1).isNull());
    EXPECT_TRUE(title["backs"].at(1).isNull());
    EXPECT_TRUE(title["backs"].asMap().empty());
    // A key that holds null is not reported by has, yet it still counts in the size.
    EXPECT_FALSE(title.asMap().has("gone"));
    EXPECT_EQ(title.asMap().size(), 2U);
    // The same address shows that at returns the stored element and not a copy.
    EXPECT_EQ(&title["backs"].at(0), &title["backs"].asVector().front());
}

TEST(Value, CopiesAreIndependentAndAPartCanReplaceItsWhole)
{
    Value original = ValueMap{{"b", ValueVector{1}}, {"a", "x"}};
    const Value copy = original;
    original.editMap().edit("b").editVector().push_back(2);
    EXPECT_EQ(copy.describe(), R"({a: "x", b: [1]})");
    EXPECT_NE(copy, original);

    // The right side is part of what is being overwritten, so it must be kept before the old map
    // goes.
    original = original["b"];
    EXPECT_EQ(original, Value(ValueVector{1, 2}));
    // Equality looks at the type too, so a whole 5 differs from a real one.
    EXPECT_NE(Value(5), Value(5.0));
}

} // namespace
} // namespace obrin
