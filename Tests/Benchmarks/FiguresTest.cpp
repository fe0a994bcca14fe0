/*
 * Checks how benchmark figures are gathered, judged against their limits, printed and carried from
 * one program to another. Recording a figure or an error adds to one shared collection, from which
 * the table, the exit status and the saved text are all drawn; loading fills it again from such
 * text.
 */
#include "Benchmarks/Figures.h"

#include <gmock/gmock.h>

#include <limits>
#include <sstream>

namespace obrin {
namespace {

using testing::HasSubstr;
using testing::Not;

// Clears the shared figures before and after each test, so that none counts in another's verdict.
class Figures : public testing::Test {
protected:
    Figures() { figures::clear(); }
    ~Figures() override { figures::clear(); }

    static std::string table()
    {
        std::ostringstream out;
        figures::printTable(out);
        return out.str();
    }
};

TEST_F(Figures, TheRunFailsWhenAnyFigureMissesItsLimit)
{
    struct Case {
        double value;
        double limit;
        bool atLeast;
        int exitStatus;
    };
    // A value equal to its limit meets it in both directions. Not-a-number must fail in both,
    // though it compares false with everything, so a test for value > limit alone would let it
    // through.
    const Case cases[]{
        {1.99, 2, false, 0},
        {2, 2, false, 0},
        {2.01, 2, false, 1},
        {0.5, 0.5, true, 0},
        {0.49, 0.5, true, 1},
        {std::numeric_limits<double>::quiet_NaN(), 2, false, 1},
        {std::numeric_limits<double>::quiet_NaN(), 0.5, true, 1},
    };
    for (const Case& one : cases) {
        figures::clear();
        // A met figure stands beside the judged one, so a single miss must decide the whole run.
        figures::record("Met", 1, 2, "ms");
        figures::record("Judged", one.value, one.limit, "ms", one.atLeast);
        EXPECT_EQ(figures::exitStatus(), one.exitStatus) << one.value << (one.atLeast ? " >= " : " <= ") << one.limit;
        EXPECT_EQ(table().find("MISSED") != std::string::npos, one.exitStatus != 0) << table();
    }
}

TEST_F(Figures, TheTableEndsWithTheVerdict)
{
    // With nothing recorded the run passes.
    EXPECT_EQ(figures::exitStatus(), 0);
    figures::record("Tap to rebuilt view", 0.03, 2, "ms");
    EXPECT_THAT(table(), HasSubstr("Every figure met its limit (1)."));

    figures::record("Tap with 300 backs / with 10", 1.3, 1.2, "x");
    EXPECT_THAT(table(), HasSubstr("1 of 2 figures MISSED their limits."));
    EXPECT_EQ(figures::exitStatus(), 1);
}

TEST_F(Figures, AFigureMeasuredAgainReplacesTheOneBefore)
{
    figures::record("Ratio", 1.3, 1.2, "x");
    // The same name replaces the 1.3, which had missed its limit, in the verdict as well as in the
    // table.
    figures::record("Ratio", 1.1, 1.2, "x");
    EXPECT_EQ(figures::exitStatus(), 0);
    EXPECT_THAT(table(), Not(HasSubstr("1.3")));
}

TEST_F(Figures, ABenchmarkThatEndedInAnErrorFailsTheRunWithAllItsFiguresMet)
{
    figures::record("Launch to first frame", 200, 500, "ms");
    figures::recordError("residentInPlay", "the game does not start");
    EXPECT_EQ(figures::exitStatus(), 1);
    EXPECT_THAT(table(), HasSubstr("ERROR residentInPlay: the game does not start"));
    EXPECT_THAT(table(), HasSubstr("1 benchmark ended in an error."));
}

TEST_F(Figures, WhatOneProgramSavedGivesTheSameTableAndVerdictInAnother)
{
    figures::record("Peak of a case", 129.25, 1024, "MB");
    figures::record("Core used", 2.5, 2, "%");
    // Misses its lower limit of 60 by so little that rounding while saving would turn it into a
    // met one; with the 2.5 above 2 that makes two misses.
    figures::record("Frames", 59.999999999, 60, "fps", true);
    figures::recordError("sweep/Case", "no window");
    std::ostringstream saved;
    figures::save(saved);
    const std::string before = table();

    // From here on the table can come only from the saved text, as it would in another program.
    figures::clear();
    std::istringstream reading(saved.str());
    ASSERT_TRUE(figures::load(reading));
    EXPECT_EQ(table(), before);
    EXPECT_THAT(before, HasSubstr("Peak of a case"));
    EXPECT_THAT(before, HasSubstr("2 of 3 figures MISSED"));
    EXPECT_EQ(figures::exitStatus(), 1);
}

TEST_F(Figures, ALineThatSaveDoesNotWriteIsRefused)
{
    // Each line breaks one thing: the last field is absent, the value is a word, the last field is
    // unknown, or the line is of an unknown kind.
    for (const char* line : {"figure\tTap\t0.03\t2\tms", "figure\tTap\tfast\t2\tms\tat most",
                             "figure\tTap\t0.03\t2\tms\tnear", "note\tTap"}) {
        std::istringstream reading(line);
        EXPECT_FALSE(figures::load(reading)) << line;
    }
}

} // namespace
} // namespace obrin
