/*
 * Checks where a pointing finger stands, how long it taps and how it follows a path. Some tests
 * create the sprite directly, others let SupplementsManager place it in the view or wrap it in an
 * action. The timed tests move the clock with advance() and look on both sides of the moment when
 * something should end. The last test feeds extreme numbers and an overlong list into a path.
 */
#include "Classes/Gadgets/FingerSprite.h"

#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

using FingerSpriteTest = ViewTest;

TEST_F(FingerSpriteTest, ComesFromTheSideThatKeepsItInViewWithItsTipOnTheSpot)
{
    // The picture points to the right: its tip is the middle of its right edge.
    const struct {
        // The spot is a share of the view and decides the rotation; wrist holds the signs of the
        // way from the tip to the sprite's position. Angles run clockwise with y upwards, so 135
        // points down and to the left, which puts the wrist up and to the right: {1, 1}.
        Vec2 spot;
        double rotation;
        Vec2 wrist;
    } cases[] = {
        {{0.25, 0.75}, 135, {1, 1}},
        {{0.2, 0.9}, 225, {1, -1}},
        {{0.5, 0.5}, 45, {-1, 1}},
        {{0.9, 0.9}, -45, {-1, -1}},
    };
    for (const auto& [spot, rotation, wrist] : cases) {
        FingerSprite* finger = FingerSprite::create("finger_hint.png", spot);
        // The scale is set before the position because the gap between position and tip shrinks
        // with it.
        finger->setScale(0.1);
        finger->setPointedPosition({300, 400});
        EXPECT_EQ(finger->rotation(), rotation);
        const Vec2 tip = finger->toParentTransform().apply(Vec2{finger->width(), finger->height() / 2});
        EXPECT_THAT(tip, IsAt(Vec2{300, 400})) << rotation;
        const Vec2 away = finger->position() - Vec2{300, 400};
        // The product is positive only when the offset has the expected sign, so a position
        // exactly on the tip fails too.
        EXPECT_GT(away.x * wrist.x, 0) << rotation;
        EXPECT_GT(away.y * wrist.y, 0) << rotation;
    }
}

TEST_F(FingerSpriteTest, LeavesAfterItsLastTap)
{
    SupplementsManager::addFinger(view, {0.5, 0.5}, true, FingerDirectionX::Left, FingerDirectionY::Above, 2);
    const Node* endlessOne = SupplementsManager::addFinger(view, {0.5, 0.5}, true);
    EXPECT_DOUBLE_EQ(endlessOne->width() * endlessOne->scale(), 200);

    // Two taps end between 2.6 and 2.8 seconds, while the finger made without a count stays.
    advance(2.6);
    EXPECT_EQ(childNames(view), (Names{"finger", "finger"}));
    advance(0.2);
    EXPECT_THAT(view->children(), testing::ElementsAre(endlessOne));
}

TEST_F(FingerSpriteTest, TracesItsPathAgainFromWhereItStood)
{
    FingerSprite* finger = FingerSprite::create("finger_hint.png", {});
    finger->setPosition({10, 20});
    view->addChild(finger);
    finger->dragAnimate(value(R"([{"x": 0.1, "y": 0.1}, {"x": 0.5, "y": 0.1}, {"x": 0.5, "y": 0.6}])").asVector(),
                        view);

    for (int round = 0; round < 2; ++round) {
        advance(3.25);
        // The path counts from its first point: (0.5 - 0.1) * 1000 and (0.6 - 0.1) * 800 are both
        // 400, added to the start at {10, 20}.
        EXPECT_THAT(finger->position(), IsAt(Vec2{410, 420}));
        EXPECT_EQ(finger->opacity(), 0);
        advance(0.4);
        EXPECT_THAT(finger->position(), IsAt(Vec2{10, 20}));
    }
}

TEST_F(FingerSpriteTest, PulsesOnceWhileASequenceWaits)
{
    const Action tap = SupplementsManager::addFingerTapAction(view, {0.5, 0.5}, {}, {}, 1);
    EXPECT_EQ(tap.duration(), 1);
    // Building the action adds no finger yet; that happens when the action runs.
    EXPECT_THAT(childNames(view), testing::IsEmpty());

    view->run(tap);
    advance(0.5);
    ASSERT_EQ(childNames(view), Names{"finger"});
    EXPECT_NEAR(view->childAt(0)->scale(), 0.48, 0.01);
    advance(0.6);
    EXPECT_THAT(childNames(view), testing::IsEmpty());
}

TEST_F(FingerSpriteTest, AnyPointOfItsPathTracesWithinReachOfTheView)
{
    const Value path = value(R"([{"x": 0.2, "y": 0.2}, {"x": 0.8, "y": 0.8}])");
    forEachExtreme({{"path", path}}, {{"path/0/x"}, {"path/1/y"}},
                   [&](const ValueMap& entry, const std::string& label, bool logged) {
                       // An emptied log keeps a warning from an earlier case from satisfying this
                       // one.
                       clearLog();
                       FingerSprite* finger = SupplementsManager::addFinger(newView(), {0.5, 0.5}, false);
                       ASSERT_NE(finger, nullptr) << label;
                       finger->dragAnimate(entry["path"].asVector(), view);
                       advance(1.2);
                       EXPECT_TRUE(isPlacedFinitely(*finger)) << label;
                       if (logged) {
                           EXPECT_FALSE(warnings().empty()) << label;
                       }
                   });

    SupplementsManager::addFinger(newView(), {0.5, 0.5}, false)->dragAnimate(longList(path.at(0)).asVector(), view);
    EXPECT_TRUE(logged("points has 50000 entries"));
}

} // namespace
} // namespace obrin
