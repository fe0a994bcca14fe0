/*
 * Holds the table of allowed ranges to the format's page, and checks that titleFields::bringIn
 * applies them to a loaded file. The load tests put one value at a path inside a minimal back, run
 * bringIn and compare the whole file with one built in the same way from the expected value. What
 * lies in range or is no number has to pass unchanged and unlogged; what does not is brought to
 * the nearest bound and logged once.
 */
#include "Classes/Core/TitleFields.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Value.h"
#include "Tests/Support/Engine/EngineTest.h"
#include "Tests/Support/Game/FixtureTitle.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace obrin {
namespace {

std::string keysAsDocumented(std::string_view keys)
{
    // Splits at white space, so "delay duration" becomes "`delay` `duration`", and extra blanks
    // leave no empty key.
    std::istringstream words{std::string(keys)};
    std::string listed;
    for (std::string key; words >> key;)
        listed += (listed.empty() ? "`" : " `") + key + "`";
    return listed;
}

/// The rows of the marked table of the title format's page.
std::vector<std::string> documentedRows()
{
    std::ifstream page(OBRIN_SOURCE_DIR "/Docs/TitleFormat.md");
    std::vector<std::string> rows;
    bool inside = false;
    for (std::string line; std::getline(page, line);) {
        // Only lines between the two markers count. The heading is dropped by its first words, and
        // a rule such as |---| because no blank follows its bar. If the page cannot be opened the
        // list is empty, which fails the comparison as long as the table has a row.
        if (line == "<!-- ranges -->" || line == "<!-- /ranges -->")
            inside = line == "<!-- ranges -->";
        else if (inside && line.starts_with("| ") && !line.starts_with("| holds "))
            rows.push_back(line);
    }
    return rows;
}

// The builder's checks are held to the same page by the tools' own test.
TEST(TitleFieldsTest, ThePageOfTheFormatListsEveryRangeAsTheGameReadsIt)
{
    std::vector<std::string> expected;
    for (const titleFields::Field& field : titleFields::table()) {
        // The text must match the page's row letter for letter, and the rows must come in the
        // table's order. Bounds are written without decimals, so a fraction in a range would not
        // show on the page.
        expected.push_back(formatText("| %s | %.0f to %.0f | %s |", field.kind, field.range.low, field.range.high,
                                      keysAsDocumented(field.keys)));
    }
    EXPECT_EQ(documentedRows(), expected);
}

TEST(TitleFieldsTest, EveryRangeHoldsWhatARealTitleMay)
{
    // A minute's pause, the engine's particles, a full turn a hundred times over.
    EXPECT_GE(titleFields::stepSeconds.high, 60);
    EXPECT_GE(titleFields::particles.high, 10000);
    EXPECT_GE(titleFields::angles.high, 36000);
    for (const titleFields::Field& field : titleFields::table()) {
        EXPECT_LT(field.range.low, field.range.high) << field.kind;
        EXPECT_FALSE(field.keys.empty()) << field.kind;
    }
}

/// A value of a back's entry, as it is loaded and as it must then be.
struct Loaded {
    // Steps from the back's entry to the value, parted by slashes. A number is an index where the
    // step before led to a list, and a key otherwise, as the 10 in supplements/10.
    const char* path;
    Value read;
    Value kept;
    /// Part of the one line logged, or none when nothing changes.
    const char* logged = nullptr;
};

Value list(std::size_t size, Value entry = "sup.png")
{
    return ValueVector(size, entry);
}

// The same key may have another range under another owner: an answer of 5000 characters stays
// whole in switchSprites but is cut to 1000 in useInput. A number brought in keeps its kind, so
// the whole number -1 becomes 0 and the fraction 1e300 becomes 3600.0.
const Loaded loadedValues[]{
    // What a title may hold stays as it is.
    {"rotateSprites/sprites/0/duration", 3600, 3600},
    {"switchSprites/answer/delay", 60.5, 60.5},
    {"particles/0/max", 10000, 10000},
    {"switchSprites/sprites/0/minIndex", -1000, -1000},
    {"supplements/10", list(1000), list(1000)},
    {"switchSprites/answer/answer", std::string(5000, '1'), std::string(5000, '1')},
    {"touches/0/needFlagIDs", list(5000, 1), list(5000, 1)},
    // What none may hold is brought in, at the nearest owner's range.
    {"rotateSprites/sprites/0/duration", 1e300, 3600.0, "back.plist/1/rotateSprites/sprites/0: duration"},
    {"rotateSprites/sprites/0/autoReverse/delay", -1, 0, "back.plist/1/rotateSprites/sprites/0/autoReverse: delay"},
    {"changingSprites/answer/delay", std::numeric_limits<double>::infinity(), 3600.0, "changingSprites/answer: delay"},
    {"particles/0/max", std::numeric_limits<int>::max(), 10000, "max 2147483647.000000 is out of range, 10000"},
    {"particles/0/duration", -1e300, -1.0, "particles/0: duration"},
    {"switchSprites/sprites/0/count", -3, 0, "count -3.000000 is out of range, 0.000000 is used"},
    {"supplements/10", list(1001), list(1000), "back.plist/1: supplements/10 has 1001 entries, the first 1000"},
    {"zOrders", list(50'000), list(1000), "zOrders has 50000 entries"},
    {"useInput/answer/answer", std::string(5000, '1'), std::string(1000, '1'), "answer has 5000 characters"},
    {"changingSprites/sprites/0/indexs/1", 5000, 1000, "sprites/0: indexs/1 5000.000000 is out of range"},
};

class TitleFieldsLoadTest : public EngineTest, public testing::WithParamInterface<Loaded> {};

TEST_P(TitleFieldsLoadTest, BringsInWhatNoTitleMayHoldAndKeepsTheRest)
{
    const Loaded& loaded = GetParam();
    const auto backWith = [&loaded](const Value& value) {
        // The lists that the paths cross need their entries here, since at() throws for an index
        // that is not there; indexs has two because one path ends at its second.
        ValueMap back = fromJson(R"({"changingSprites": {"answer": {}, "sprites": [{"indexs": [0, 1]}]},
                                     "rotateSprites": {"sprites": [{"autoReverse": {}}]}, "particles": [{}],
                                     "switchSprites": {"sprites": [{}], "answer": {}}, "useInput": {"answer": {}},
                                     "supplements": {}, "touches": [{}]})")
                            .asMap();
        Value* slot = nullptr;
        std::string_view path = loaded.path;
        // For particles/0/max the slot moves from the back to the list, to its first entry, and to
        // that entry's max. The last step has no slash after it, so the prefix removed is held to
        // what is left of the path.
        while (!path.empty()) {
            const std::string step(path.substr(0, path.find('/')));
            path.remove_prefix(std::min(path.size(), step.size() + 1));
            if (slot && slot->isVector())
                slot = &slot->editVector().at(std::stoul(step));
            else
                slot = &(slot ? slot->editMap() : back).edit(step);
        }
        *slot = value;
        return Value(ValueMap{{"1", back}});
    };

    Value file = backWith(loaded.read);
    titleFields::bringIn(file, "back.plist");
    // Comparing whole files also shows that nothing beside the one value was touched.
    EXPECT_EQ(file, backWith(loaded.kept));
    if (loaded.logged) {
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr(loaded.logged)));
    } else {
        EXPECT_THAT(warnings(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Values, TitleFieldsLoadTest, testing::ValuesIn(loadedValues));

TEST(TitleFieldsTest, WhatIsNoNumberIsLeftToItsReader)
{
    Value file = ValueMap{{"1", ValueMap{{"rotateSprites", fromJson(R"({"sprites": [{"duration": "abc"}]})")}}}};
    // JSON has no way to write NaN, so it is set by hand.
    file.editMap()
        .edit("1")
        .editMap()
        .edit("rotateSprites")
        .editMap()
        .edit("sprites")
        .editVector()[0]
        .editMap()
        .set("angle", std::nan(""));
    const Value before = file;
    titleFields::bringIn(file, "back.plist");
    // The descriptions are compared because NaN is not equal to itself.
    EXPECT_EQ(file.describe(), before.describe());
}

} // namespace
} // namespace obrin
