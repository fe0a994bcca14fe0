/*
 * Checks that random draws follow from their seed and stay in their range, and that a wall clock
 * once set moves by frames. Seed and clock are set through free functions and kept between calls,
 * so each test sets its own start, and the clock test hands the clock back to the system.
 */
#include "Engine/Base/Clock.h"
#include "Engine/Base/Random.h"

#include <gmock/gmock.h>

#include <climits>
#include <set>

namespace obrin {
namespace {

TEST(Random, ASeedRepeatsItsNumbers)
{
    const auto draw = [](std::uint64_t seed) {
        seedRandom(seed);
        return std::tuple{randomInt(INT_MIN, INT_MAX), randomReal(0, 1), randomSign()};
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST(Random, CoversItsRangeWithBothEnds)
{
    seedRandom(1);
    std::set<int> whole;
    std::set<int> tenths;
    for (int draw = 0; draw < 200; ++draw) {
        whole.insert(randomInt(-1, 2));
        // Times ten and cut, draws from 0.5 to 0.8 give 5, 6 or 7.
        tenths.insert(static_cast<int>(randomReal(0.5, 0.8) * 10));
    }
    EXPECT_THAT(whole, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_THAT(tenths, testing::ElementsAre(5, 6, 7));
}

TEST(WallClock, OnceSetMovesOnlyWithTheFrames)
{
    wallClock::set(1000);
    for (int frame = 0; frame < 3600; ++frame) {
        wallClock::advance(1.0 / 60);
    }
    // 3600 steps of 1/60 s add 60 s to 1000 s; the exact match allows no rounding error to pile
    // up.
    EXPECT_EQ(wallClock::nowMilliseconds(), 1'060'000);
    wallClock::followSystem();
    EXPECT_GT(wallClock::now(), 1'600'000'000);
}

} // namespace
} // namespace obrin
