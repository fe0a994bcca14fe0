#include "Engine/Actions/StepBudget.h"
#include "Tests/Actions/ActionTest.h"

namespace obrin {
namespace {

using namespace act;
using LongFrame = ActionTest;

/// The longest frame the main loop ever advances.
constexpr double longestFrame = 0.15;

long long stepsTaken()
{
    return StepBudget::getInstance()->taken();
}

/// Frames over steps far shorter than themselves cost a bounded count of steps, and end where playing every step
/// would have: at the end of a finite repeat, and mid-round of an endless one (where a step's end that lies closer
/// than the engine's tolerance counts as reached).
TEST_F(LongFrame, StepsFarShorterThanAFrameCostABoundedCountAndEndWhereTheyShould)
{
    struct Case {
        double stepSeconds;
        long long rounds;
        double x;
    };
    const Case cases[]{
        {1e-6, 1'000'000, 1'000'000}, // a step so short counts as none: the whole repeat ends in the frame
        {1.01e-6, 100'000, 100'000},  // ends within the frame, after 0.101 s
        {1.01e-6, endless, longestFrame / 1.01e-6},
        {1e-5, endless, longestFrame / 1e-5},
    };
    for (const auto& [stepSeconds, rounds, x] : cases) {
        Node* mover = addNode();
        int calls = 0;
        mover->run(repeat(sequence({moveBy(stepSeconds, {1, 0}), call([&] { ++calls; })}), rounds));
        tick(longestFrame);

        EXPECT_LE(stepsTaken(), StepBudget::mostStepsPerFrame + 10) << stepSeconds;
        EXPECT_LE(calls, StepBudget::mostStepsPerFrame + 2) << stepSeconds;
        EXPECT_NEAR(mover->position().x, x, 1) << stepSeconds;
        EXPECT_EQ(mover->runningActionCount(), rounds == endless ? 1 : 0) << stepSeconds;
        mover->removeFromParent();
    }
    EXPECT_GT(StepBudget::getInstance()->roundsSkipped(), 0);
}

TEST_F(LongFrame, TheLastRoundAFrameReachesMakesItsCallsAndTheNextFrameGoesOnFromThere)
{
    constexpr double round = 4e-6;
    constexpr double frame = longestFrame + round * 3 / 8;
    double xAtLastCall = -1;
    node->run(forever(sequence({moveBy(round, {1, 0}), call([&] { xAtLastCall = node->position().x; })})));
    tick(frame);
    EXPECT_DOUBLE_EQ(xAtLastCall, 37'500);
    EXPECT_NEAR(node->position().x, 37'500.375, 1e-3);

    tick(round * 1000.25);
    EXPECT_DOUBLE_EQ(xAtLastCall, 38'500);
    EXPECT_NEAR(node->position().x, 38'500.625, 1e-3);
    EXPECT_LE(stepsTaken(), StepBudget::mostStepsPerFrame + 10);
}

/// Skipped rounds still move, turn, skew and scale by all their amounts, exactly; what a round sets outright, it sets
/// once, whatever comes after it in the round.
TEST_F(LongFrame, RelativeChangesOfSkippedRoundsAddUpExactly)
{
    constexpr double step = 1.01e-6;
    constexpr long long rounds = 100'000;
    Node* belt = addNode();
    Node* other = addNode();
    int calls = 0;
    node->run(repeat(sequence({
                         moveBy(step, {3, -2}),
                         easeInOut(rotateBy(step, 90), 2),
                         group({skewBy(step, 1, 0), on(other, moveBy(step, {0, 5}))}),
                         call([&] { ++calls; }),
                     }),
                     rounds));
    // A belt put back at its start each round, then carried on: only the last round shows.
    belt->run(repeat(sequence({place({5, 5}), moveBy(step, {1, 0}), rotateTo(step, 30), rotateBy(step, 10),
                               scaleTo(step, 2), scaleBy(step, 0.5)}),
                     rounds));
    while (node->runningActionCount() + belt->runningActionCount() > 0)
        tick(longestFrame);

    EXPECT_LE(calls, StepBudget::mostStepsPerFrame);
    EXPECT_EQ(node->position(), (Vec2{3 * rounds, -2 * rounds}));
    EXPECT_EQ(node->rotation(), 90 * rounds);
    EXPECT_EQ(node->skew(), (Vec2{rounds, 0}));
    EXPECT_EQ(other->position(), (Vec2{0, 5 * rounds}));
    EXPECT_EQ(belt->position(), (Vec2{6, 5}));
    EXPECT_EQ(belt->rotation(), 40);
    EXPECT_EQ(belt->scaleX(), 1);
}

TEST_F(LongFrame, WithinTheBudgetEveryRoundMakesItsCalls)
{
    node->run(repeat(sequence({wait(1e-4), say('a')}), 1000));
    tick(longestFrame);
    EXPECT_EQ(said, std::string(1000, 'a'));
    EXPECT_EQ(StepBudget::getInstance()->roundsSkipped(), 0);
}

} // namespace
} // namespace obrin
