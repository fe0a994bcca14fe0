/*
 * Checks that formatText keeps to printf's rules, that it returns a misfitting format unchanged,
 * and that groupThousands sets its commas right. The fixture's log tells the two outcomes of
 * formatText apart: a fitting format logs no warning, a misfit logs one that quotes the format.
 */
#include "Engine/Base/Format.h"

#include "Tests/Support/Engine/EngineTest.h"

#include <limits>
#include <utility>

namespace obrin {
namespace {

using FormatTest = EngineTest;

TEST_F(FormatTest, FollowsPrintf)
{
    EXPECT_EQ(formatText("back_%d_%02d.png", 12, 3), "back_12_03.png");
    EXPECT_EQ(formatText("%d/%lu %lld", 1, std::size_t{6}, 20'240'615'120'000), "1/6 20240615120000");
    EXPECT_EQ(formatText("%.1f%% %f", 2.26, 3), "2.3% 3.000000");
    EXPECT_EQ(formatText("%-4s|%c|%x|%d", "ab", 'A', 255, true), "ab  |A|ff|1");
    EXPECT_EQ(formatText("%2$s %1$d", 3, "coins"), "coins 3");
    EXPECT_EQ(formatText("%s", "%d stays"), "%d stays");
    // An argument too many is no misfit: the 4 is dropped without a warning.
    EXPECT_EQ(formatText("door.png", 4), "door.png");
    EXPECT_THAT(warnings(), testing::IsEmpty());
}

TEST_F(FormatTest, GivesBackAFormatThatDoesNotFitItsArguments)
{
    for (const char* format : {"%s", "%d %d", "%n", "100%", "%999999999d", "%*d", "%0$d", "%9$d", "%.-d", "%l"}) {
        // Emptied for each format, as the check below admits exactly one warning.
        clearLog();
        EXPECT_EQ(formatText(format, 1), format);
        EXPECT_THAT(warnings(), testing::ElementsAre(testing::HasSubstr(format)));
    }
    EXPECT_EQ(formatText("%d", "text"), "%d");
}

TEST_F(FormatTest, GroupsEveryDigitOfAWholeNumberByThousands)
{
    // The lowest long long has no positive counterpart, so grouping cannot simply negate the
    // number first.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {-123'456, "-123,456"},
        // Beyond what a float counts exactly.
        {16'777'217, "16,777,217"},
        {100'000'005, "100,000,005"},
        {std::numeric_limits<long long>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(groupThousands(number), text);
}

} // namespace
} // namespace obrin
