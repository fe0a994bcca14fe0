#include "Classes/Core/TitleFields.h"
#include "Engine/Base/Format.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace obrin {
namespace {

std::string keysAsDocumented(std::string_view keys)
{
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

} // namespace
} // namespace obrin
