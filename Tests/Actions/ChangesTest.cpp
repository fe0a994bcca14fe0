/*
 * Runs single changes of a node on a live scene and compares the node's properties at chosen
 * moments with values worked out by hand. A test sets the start state, calls `run`, lets time pass
 * with `tick` or `advance`, then reads the node back. Steps take their start values from the node
 * when they begin, so the setters have to come before time passes.
 */
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteFrame.h"
#include "Tests/Actions/ActionTest.h"

namespace obrin {
namespace {

using namespace act;
using Changes = ActionTest;

TEST_F(Changes, AStepReadsItsStartValueWhenItStarts)
{
    // The first fade starts at 255 and has nowhere to go. At 1.5 s the second is halfway from 255
    // to 55, at 155. At 2.25 s the third is a quarter of the way from 55 back to 255, at 105.
    node->run(sequence({fadeIn(1), fadeTo(1, 55), fadeIn(1)}));
    tick(0.1);
    EXPECT_EQ(node->opacity(), 255);
    tick(1.4);
    EXPECT_EQ(node->opacity(), 155);
    tick(0.75);
    EXPECT_EQ(node->opacity(), 105);
}

// Runs that overlap each add their own share, and `moveTo` counts as the distance from where it
// began, here (0, 50). So x ends at 10 + 100 + 5 = 115 and y at 10 + 50 + 7 = 67.
TEST_F(Changes, MovesOnOneNodeAddUp)
{
    node->setPosition({10, 10});
    node->run(moveBy(1, {100, 0}));
    node->run(moveTo(0.7, {10, 60}));
    node->run(group({jumpBy(0.9, {5, 0}, 80, 2), bezierBy(0.4, {{9, 9}, {-9, 30}, {0, 7}})}));
    advance(1);
    EXPECT_NEAR(node->position().x, 115, 1e-9);
    EXPECT_NEAR(node->position().y, 67, 1e-9);
}

TEST_F(Changes, MovesEndExactlyAndDoNotDrift)
{
    node->setPosition({0.1, 1e6 / 3});
    node->run(easeOut(moveTo(0.7, {333.3, 0.7}), 1.5));
    advance(0.7);
    EXPECT_EQ(node->position(), (Vec2{333.3, 0.7}));

    // The 500 rounds of 0.26 s take 130 s. Each goes up and back by the same amount, so any
    // rounding error left by a round would pile up here.
    node->run(repeat(sequence({easeOut(moveBy(0.13, {0, 77.7}), 1.5), easeIn(moveBy(0.13, {0, -77.7}), 1.5)}), 500));
    advance(131);
    EXPECT_NEAR(node->position().y, 0.7, 1e-12);
}

TEST_F(Changes, JumpsAndCurvesFollowTheirPaths)
{
    // One jump is at its peak halfway, while two jumps touch the ground there. The last point of a
    // curve is its end, relative to the start for `bezierBy` and absolute for `bezierTo`.
    const std::pair<Action, Vec2> halfWay[]{
        {jumpBy(2, {40, 0}, 30, 1), {30, 40}},
        {jumpTo(2, {50, 10}, 30, 2), {30, 10}},
        {bezierBy(2, {{0, 80}, {80, 80}, {80, 0}}), {50, 70}},
        {bezierTo(2, {{10, 90}, {90, 90}, {90, 10}}), {50, 70}},
    };
    for (const auto& [action, expected] : halfWay) {
        node->stopAllActions();
        node->setPosition({10, 10});
        node->run(action);
        tick(1);
        EXPECT_EQ(node->position(), expected);
    }
}

TEST_F(Changes, RotationIsNeverWrappedAndRotateToTakesTheShorterWay)
{
    // From 350 to 10 the shorter way is 20 forward, giving 370. From 0 to 270 it is 90 back, and a
    // tie of 180 turns forward.
    const std::tuple<double, Action, double> cases[]{
        {300, rotateBy(1, 450), 750}, {350, rotateTo(1, 10), 370}, {0, rotateTo(1, 270), -90},
        {0, rotateTo(1, 180), 180},   {730, rotateTo(1, 0), 720},  {0.1, rotateTo(1, 33.3), 33.3},
    };
    for (const auto& [from, action, to] : cases) {
        node->setRotation(from);
        node->run(action);
        tick(1);
        EXPECT_EQ(node->rotation(), to);
    }
}

// All values are read at half time: scale x goes from 2 towards 2 * 3 = 6 and is at 4, and the
// turn goes from 180 by -90 and is at 135.
TEST_F(Changes, ScaleSkewTintAndTurnMoveEachAxisOnItsOwn)
{
    node->setScale(2, 4);
    node->setSkew({10, 0});
    node->run(
        group({scaleBy(2, 3, 0.5), skewBy(2, 10, -20), tintTo(2, {55, 255, 155}), turnAboutVertical(2, 180, -90)}));
    tick(1);
    EXPECT_EQ((Vec2{node->scaleX(), node->scaleY()}), (Vec2{4, 3}));
    EXPECT_EQ(node->skew(), (Vec2{15, -10}));
    EXPECT_EQ(node->color(), (Color3B{155, 255, 205}));
    EXPECT_EQ(node->verticalTurn(), 135);
}

TEST_F(Changes, AnAnimationLoopsAndRestores)
{
    const auto frameOfWidth = [](double width) { return SpriteFrame::create(nullptr, {.size = {width, 1}}, ""); };
    for (const bool restore : {false, true}) {
        Sprite* sprite = Sprite::createWithFrame(frameOfWidth(9));
        node->addChild(sprite);
        sprite->run(animate({frameOfWidth(1), nullptr, frameOfWidth(3)}, 0.1, 2, restore));

        std::vector<double> widths;
        for (int i = 0; i < 7; ++i) {
            // The first tick of no length shows the first frame at time zero. A null frame keeps
            // the picture before it for its 0.1 s, hence the doubled 1; the seventh reading falls
            // on the end of both loops.
            tick(i == 0 ? 0 : 0.1);
            widths.push_back(sprite->width());
        }
        EXPECT_THAT(widths, testing::ElementsAre(1, 1, 3, 1, 1, 3, restore ? 9 : 3));
    }
}

} // namespace
} // namespace obrin
