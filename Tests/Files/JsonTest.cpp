/*
 * JSON text is parsed into a Value and written back, and the results are compared as whole values.
 * The parser either gives a full value or nothing with one warning that names the source, and it
 * stops at a bound on the number of values. The peak of memory is measured too, since a small text
 * can ask for a great many values.
 */
#include "Engine/Files/Json.h"

#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Engine/PeakMemory.h"

namespace obrin {
namespace {

using JsonTest = EngineTest;
using testing::ElementsAre;
using testing::HasSubstr;

// Makes lists inside each other and nothing else: nested(2) is "[[]]", which counts as two values.
std::string nested(int depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST_F(JsonTest, ReadsEveryKindOfValue)
{
    // 18446744073709551615 is the largest unsigned 64-bit number and comes out as -1, its bits
    // read as signed. Of two equal keys the later one wins, so "a" holds 2.
    const std::optional<Value> value = json::parse(
        R"({"b": [1, -2.5, 18446744073709551615, "é🔑", true, false, null, {}], "a": {"k": 1}, "a": {"k": 2}})", "test");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, Value(ValueMap{
                          {"a", ValueMap{{"k", 2}}},
                          {"b", ValueVector{1, -2.5, std::int64_t{-1}, "é🔑", true, false, Value(), ValueMap()}},
                      }));
    EXPECT_EQ(json::parse(json::serialize(*value), "again"), value);
}

TEST_F(JsonTest, CompactTextReadsBackAsItWasAndComesInPieces)
{
    // The long text and the long list are there to make the writer hand over its output in several
    // pieces.
    const Value value = ValueMap{
        {"b", ValueVector{1, -2.5, 3.0, "é\"\\\n\t", true, false, Value(), ValueMap(), ValueVector()}},
        {"long", std::string(200'000, 'x')},
        {"many", ValueVector(20'000, ValueMap{{"k", 1}})},
    };
    std::string text;
    int pieces = 0;
    ASSERT_TRUE(json::writeCompact(value, [&](std::string_view piece) {
        text += piece;
        ++pieces;
        return true;
    }));
    const std::optional<Value> read = json::parse(text, "compact");
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, value);
    // 3.0 must not come back as the integer 3, so the text has to keep it recognizable as a real.
    EXPECT_EQ(read->asMap()["b"].at(2).type(), Value::Type::Real);
    EXPECT_EQ(text.find('\n'), text.size() - 1) << "one line";
    EXPECT_THAT(text, HasSubstr(R"({"k":1},{"k":1})"));
    EXPECT_GT(pieces, 2);

    int calls = 0;
    // The sink refuses its first piece and would accept later ones, so a writer that went on would
    // push the count past 1.
    EXPECT_FALSE(json::writeCompact(value, [&](std::string_view) { return ++calls > 1; }));
    EXPECT_EQ(calls, 1) << "nothing is handed on once the sink has refused";
}

// Every value counts, lists and maps too, and the outermost; keys do not.
TEST_F(JsonTest, TakesValuesUpToTheBoundAndStopsPastIt)
{
    // The map, the 1, the list, true and null make five values, so the same text is read within 5
    // and refused within 4.
    const struct {
        std::string text;
        std::size_t mostValues;
        bool isRead;
    } cases[]{
        {"[]", 1, true},
        {"[[]]", 1, false},
        {"7", 1, true},
        {R"({"a": 1, "b": [true, null]})", 5, true},
        {R"({"a": 1, "b": [true, null]})", 4, false},
        {R"({"a": 1, "b": [true, null], "c": 2})", 5, false},
        {nested(100), 100, true},
        {nested(100), 99, false},
        // Nesting keeps its own bound, whatever the count allows.
        {nested(101), 1'000, false},
    };
    for (const auto& [text, mostValues, isRead] : cases) {
        SCOPED_TRACE(text.substr(0, 40) + " within " + std::to_string(mostValues));
        clearLog();
        EXPECT_EQ(json::parse(text, "bounded.json", mostValues).has_value(), isRead);
        EXPECT_EQ(warnings().size(), isRead ? 0U : 1U);
    }
}

// A backup as a stranger could leave it in the cloud: its text is small, and every empty list in it a value.
TEST_F(JsonTest, ATextOfManyEmptyListsCostsOnlyWhatItReadUpToTheBound)
{
    constexpr long mostGrowthMegabytes = 120;
    std::string text = R"({"timeStamp": 1, "lists": [)";
    for (int list = 0; list < 3'000'000; ++list) {
        text += "[],";
    }
    text += "[]]}";
    // The text is already built here, so its own megabytes do not count as growth.
    resetPeakMemory();
    const long before = peakMegabytes();
    EXPECT_FALSE(json::parse(text, "backup.json"));
    EXPECT_LT(peakMegabytes() - before, mostGrowthMegabytes);
    EXPECT_THAT(warnings(), ElementsAre(HasSubstr("backup.json: it holds more than 1000000 values")));
}

TEST_F(JsonTest, ABadTextIsNothingAndReportedByName)
{
    // Among them are a number beyond the range of a double, a byte that is not UTF-8, and a second
    // value after the first.
    for (const std::string text : {"", "{", "[1,]", "{\"a\" 1}", "[1e999]", "\"\xff\"", "[] []", "nul"}) {
        SCOPED_TRACE(text);
        clearLog();
        EXPECT_FALSE(json::parse(text, "bad.json"));
        EXPECT_THAT(warnings(), ElementsAre(HasSubstr("bad.json: it is not JSON")));
    }
}

} // namespace
} // namespace obrin
