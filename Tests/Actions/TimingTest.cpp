/*
 * Checks when steps happen: in which frame, in what order, and how much time passes on to the step
 * behind. Runs are started first and then driven by `tick` or `advance`, with calls writing
 * letters into `said` so that a missing, doubled or misplaced call shows. Easings, repeats and
 * empty actions are covered because they bend or use up time in ways of their own.
 */
#include "Tests/Actions/ActionTest.h"

namespace obrin {
namespace {

using namespace act;
using Timing = ActionTest;

TEST_F(Timing, AStepFiresInTheFrameThatReachesItsTime)
{
    // Adding up many frame lengths leaves a rounding error, which must not move the call to the
    // frame before or after. With 6 frames the wait is 0.1 s: silent after five, said in the
    // sixth.
    for (const int frames : {1, 6, 18, 42, 114, 390, 6000}) {
        said.clear();
        node->run(sequence({wait(frames / 60.0), say('a')}));
        for (int frame = 1; frame < frames; ++frame)
            tick(frameSeconds);
        EXPECT_EQ(said, "") << frames;
        tick(frameSeconds);
        EXPECT_EQ(said, "a") << frames;
        EXPECT_EQ(node->runningActionCount(), 0);
    }
}

// The first tick starts both new runs but plays neither. The second gives them its 0.25 s alone,
// so the move reaches 60 * 0.25 = 15. The posted run began before the one from the call, hence 'b'
// before 'a'.
TEST_F(Timing, NothingRunsInsideRunNorInTheFrameThatStartsIt)
{
    node->run(call([&] { node->run(sequence({say('a'), moveBy(1, {60, 0})})); }));
    Director::getInstance()->runOnMainThread([&] { node->run(say('b')); });
    EXPECT_EQ(node->runningActionCount(), 1);
    tick(0.5);
    EXPECT_EQ(said, "");
    tick(0.25);
    EXPECT_EQ(said, "ba");
    EXPECT_EQ(node->position().x, 15);
}

TEST_F(Timing, LeftOverTimeGoesToTheNextStep)
{
    // The waits use 0.75 s of the frame, and the move gets the remaining 0.25 s, a quarter of 100.
    node->run(sequence({wait(0.25), repeat(wait(0.25), 2), moveBy(1, {100, 0})}));
    tick(1);
    EXPECT_EQ(node->position().x, 25);
}

TEST_F(Timing, ALongFrameRunsEveryStepInTheOrderOfTime)
{
    node->run(group({
        sequence({wait(0.9), say('e'), fadeTo(0.1, 200)}),
        repeat(sequence({wait(0.2), say('x')}), 2),
        easeIn(sequence({wait(0.25), say('d'), wait(0.75)}), 2), // at 0.5 s
        sequence({wait(0.1), say('a'), fadeOut(0.2), say('c')}),
    }));
    tick(10);
    EXPECT_EQ(said, "axcxde");
    EXPECT_EQ(node->opacity(), 200);
}

// A negative wait counts as none and zero rounds take no time, so the total is 0 and a frame of no
// length plays it all.
TEST_F(Timing, WhatIsEmptyOrNegativeTakesNoTimeAndZeroLengthsApply)
{
    const Action action = sequence({wait(-1), sequence({}), group({}), Action(), repeat(wait(5), 0), call(nullptr),
                                    on(node, {}), easeIn({}, 2), fadeOut(0), moveBy(0, {3, 4}), repeat(say('a'), 3)});
    EXPECT_EQ(action.duration(), 0);
    node->run(action);
    tick(0);
    EXPECT_EQ(said, "aaa");
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_EQ(node->position(), (Vec2{3, 4}));
}

TEST_F(Timing, EndlessActionsNestFreely)
{
    // The round never ends, so the outer repeat never begins a second one and 'z' is never said.
    // Easing has no end to bend towards and leaves the time as it is: 'a' comes at 6.5 s, and 1000
    // s at 10 degrees each make 10'000.
    const Action spin = repeat(rotateBy(1, 10), 4294967295);
    node->run(sequence({
        repeat(easeOut(group({repeat(spin, endless), sequence({wait(6.5), say('a')})}), 2), 3),
        say('z'),
    }));
    advance(6.5 - frameSeconds);
    EXPECT_EQ(said, "");
    advance();
    EXPECT_EQ(said, "a");
    tick(993.5);
    EXPECT_EQ(said, "a");
    EXPECT_NEAR(node->rotation(), 10'000, 1e-6);
}

// Without this limit a repeat that takes no time would never leave its frame. A frame of no length
// gets its round too.
TEST_F(Timing, AnEndlessRepeatOfNoLengthRunsOneRoundAFrame)
{
    node->run(group({forever(say('a')), repeat(wait(0.1), 100)}));
    tick(1);
    tick(0);
    tick(1);
    EXPECT_EQ(said, "aaa");
}

// `easeBackIn` first swings below zero, so progress passes the start a second time. The calls
// there must not be made again until the next round.
TEST_F(Timing, AnInstantInAGroupFiresOnceAtItsStartInEveryRound)
{
    node->run(repeat(easeBackIn(group({moveBy(1, {10, 0}), say('a'), sequence({say('b'), wait(1)})})), 2));
    advance();
    EXPECT_EQ(said, "ab");
    advance(0.9);
    EXPECT_EQ(said, "ab");
    advance(2);
    EXPECT_EQ(said, "abab");
}

TEST_F(Timing, EasingsBendProgress)
{
    const Action move = moveBy(4, {100, 0});
    const struct {
        Action action;
        double afterOneSecond, afterThree;
    } cases[]{
        {easeIn(move, 2), 6.25, 56.25}, {easeOut(move, 2), 43.75, 93.75}, {easeInOut(move, 2), 12.5, 87.5},
        {easeIn(move, 0), 25, 75},      {easeBackIn(move), -6.41, 18.26}, {easeBackOut(move), 81.74, 106.41},
    };
    for (const auto& [action, afterOneSecond, afterThree] : cases) {
        node->setPosition({});
        node->run(action);
        tick(1);
        EXPECT_NEAR(node->position().x, afterOneSecond, 0.01);
        tick(2);
        EXPECT_NEAR(node->position().x, afterThree, 0.01);
        tick(1);
        EXPECT_EQ(node->position().x, 100);
    }
}

// At 3 of 4 seconds progress is 1.0641, so the last move is carried past its end to 106.41.
// Opacity stays within 255, and the turn, which ends before its group does, stops at 90. 'b' waits
// for the real end.
TEST_F(Timing, AnOvershootCarriesTheLastStepsBeyondTheirEndsButFinishesNothingEarly)
{
    node->setOpacity(0);
    node->run(easeBackOut(sequence({
        moveBy(2, {50, 0}),
        say('a'),
        group({moveBy(2, {50, 0}), fadeIn(2), rotateBy(1, 90)}),
        say('b'),
    })));
    advance(3);
    EXPECT_NEAR(node->position().x, 106.41, 0.01);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(node->rotation(), 90);
    EXPECT_EQ(said, "a");
    advance(1);
    EXPECT_EQ(node->position().x, 100);
    EXPECT_EQ(said, "ab");
}

// Progress belongs to the run and not to the action, so the second run starts from zero while the
// first is halfway.
TEST_F(Timing, OneActionCanRunTwiceAtOnce)
{
    Node* other = addNode();
    const Action action = sequence({moveBy(1, {10, 0}), say('a')});
    node->run(action);
    tick(0.5);
    other->run(action);
    tick(0.5);
    EXPECT_EQ(node->position().x, 10);
    EXPECT_EQ(other->position().x, 5);
    tick(0.5);
    EXPECT_EQ(said, "aa");
}

TEST_F(Timing, AnActionWaitsUntilItsNodeIsInTheScene)
{
    // The handle keeps the node alive outside a scene. The 5 s before it is added don't count, so
    // the move is only halfway after 0.5 s.
    const Handle<Node> late = Node::create();
    late->run(on(late, moveBy(1, {10, 0})));
    tick(5);
    scene->addChild(late);
    tick(0.5);
    EXPECT_EQ(late->position().x, 5);
}

} // namespace
} // namespace obrin
