/*
 * Checks a dial that turns by a fixed angle per tap and counts its position in a temporary flag. A
 * new dial takes its position from a solved answer, else from the stored flag, else from its
 * entry, and the name of that flag depends on the title's coding version. rotate() starts a timed
 * turn and calls back when it is over, so tests advance the clock before they look. Extreme
 * numbers are tried both in the entry and in the flag.
 */
#include "Classes/Gadgets/RotateSprite.h"

#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class RotateSpriteTest : public ViewTest {
protected:
    RotateSprite* dial(std::string_view entry, std::string_view answer = "null", std::string_view groupKey = {})
    {
        // The name dial_1 gives the default flag rotate_dial_1; the number 1 picks the dial's part
        // of a shared answer.
        RotateSprite* sprite = RotateSprite::create("dial_1", view, map(entry), value(answer), 1, groupKey);
        view->addChild(sprite);
        return sprite;
    }
};

TEST_F(RotateSpriteTest, CountsItsPositionsRoundInEitherDirection)
{
    // Positions are a full turn divided by the angle in either direction: 360 / 45 is 8. The angle
    // 51.428572 times 7 slightly exceeds 360 and must still count as 7.
    for (const auto& [angle, positions] : {std::pair{90.0, 4}, {-45.0, 8}, {51.428572, 7}}) {
        RotateSprite* sprite = dial(R"({"duration": 0.1, "angle": )" + std::to_string(angle) + "}");
        for (int turn = 1; turn <= positions; ++turn) {
            sprite->rotate({});
            advance(0.15);
            // The last turn stores 0, so the next dial in the loop starts from rest without
            // erasing the flag.
            EXPECT_EQ(stored("rotate_dial_1"), std::to_string(turn % positions)) << angle;
        }
        // The count wraps to 0, but the sprite itself stays at a full turn instead of jumping
        // back.
        EXPECT_NEAR(std::abs(sprite->rotation()), 360, 1e-3);
    }
}

TEST_F(RotateSpriteTest, SpringsBackAndStillAdvances)
{
    RotateSprite* sprite = dial(R"({"angle": 90, "autoReverse": {"delay": 0.2}, "playSE": "tick.mp3", "volume": 0.5})");
    bool done = false;
    sprite->rotate([&] { done = true; });

    // A second for the turn, 0.2 of delay and a second back make 2.2, so the callback is still due
    // at 2.1 and has come by 2.25.
    advance(1.1);
    EXPECT_DOUBLE_EQ(sprite->rotation(), 90);
    advance(1.0);
    EXPECT_FALSE(done);
    advance(0.15);
    EXPECT_TRUE(done);
    EXPECT_NEAR(sprite->rotation(), 0, 1e-9);
    // The picture is back at 0 degrees while the count has moved on by one.
    EXPECT_EQ(sprite->getIndex(), 1);
    ASSERT_EQ(audio().names(), Names{"tick.mp3"});
    EXPECT_EQ(audio().sounds()[0].volume, 0.5);
}

TEST_F(RotateSpriteTest, WithoutAnAngleItAnswersAtOnceAndStays)
{
    bool done = false;
    dial(R"({"angle": 0})")->rotate([&] { done = true; });
    advance(2);
    EXPECT_TRUE(done);
    // A dial that cannot turn still calls back, but stores no position.
    EXPECT_EQ(stored("rotate_dial_1"), "");
}

TEST_F(RotateSpriteTest, StartsAtItsEntryThenItsFlagThenTheSolvedAnswer)
{
    constexpr std::string_view entry = R"({"angle": 10, "index": 2})";
    constexpr std::string_view text = R"({"secure": true, "enFlagID": 5, "answer": "0312"})";
    // Rotation is position times angle, so index 2 at 10 degrees gives 20.
    EXPECT_EQ(dial(entry, text)->rotation(), 20);

    data().setTemporaryFlag("rotate_dial_1", 4);
    EXPECT_EQ(dial(entry, text)->rotation(), 40);

    setFlags({5});
    // Dial number 1, counted from 0, takes the second pair of digits in 0312: 12 * 10 is 120. The
    // answer 03 has no second pair and gives 0, not the stored 4.
    EXPECT_EQ(dial(entry, text)->rotation(), 120);
    EXPECT_EQ(dial(entry, R"({"secure": true, "enFlagID": 5, "answer": "03"})")->rotation(), 0);
    EXPECT_EQ(
        dial(entry, R"({"secure": true, "enFlagID": 5, "answer": [{"key": "rotate_dial_1", "value": 7}]})")->getIndex(),
        7);
}

TEST_F(RotateSpriteTest, ItsKeyFollowsTheCodingVersion)
{
    const struct {
        int version;
        std::string_view entry, groupKey, key;
    } cases[] = {
        {0, "{}", "", "rotate_dial_1answer"},
        {0, R"({"pos_y": 0.5})", "", "rotate_dial_1answer_1"},
        {0, R"({"pos_y": 0.5})", "lock", "lock_1"},
        {1, R"({"temporaryFlagKey": "own"})", "lock", "own"},
        {2, R"({"name": "knob.png"})", "", "rotate_knob"},
        {3, R"({"name": "knob.png"})", "", "rotate_knob_1"},
        {3, R"({"pos_y": 0.5})", "", "rotate_dial_1"},
    };
    for (const auto& [version, entry, groupKey, key] : cases) {
        // The version has to be in place before the dial is made and asked for its key.
        play({.codingVersion = version});
        EXPECT_EQ(dial(entry, "null", groupKey)->getTemporaryKey(ShowType::AnswerPreview), key);
    }
}

TEST_F(RotateSpriteTest, ABackwardDialAtTheLargestPositionTurnsOnce)
{
    // The index is the largest int, so counting one step further from it would overflow. With an
    // angle of 360 there is a single position, hence the stored 0.
    RotateSprite* sprite = dial(R"({"index": 2147483647, "angle": 360, "maxAngle": -360, "duration": 0.1})");
    bool done = false;
    sprite->rotate([&] { done = true; });
    advance(0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(stored("rotate_dial_1"), "0");
    EXPECT_TRUE(logged("index 2147483647 is out of range"));
}

TEST_F(RotateSpriteTest, AnyNumberInItsEntryOrItsFlagTurnsWithinRange)
{
    const auto turnsThrice = [&](const ValueMap& entry, const std::string& label, bool logged) {
        clearLog();
        RotateSprite* sprite = RotateSprite::create("dial_1", view, entry, Value(), 1, {});
        ASSERT_NE(sprite, nullptr) << label;
        view->addChild(sprite);
        // The taps follow each other with no time between them, so later ones arrive while the
        // first turn is under way.
        for (int tap = 0; tap < 3; ++tap)
            sprite->rotate({});
        outlastGadgetSteps();
        EXPECT_TRUE(std::isfinite(sprite->rotation())) << label;
        EXPECT_LE(std::abs(sprite->getIndex()), titleRange::maxCount) << label;
        EXPECT_EQ(sprite->runningActionCount(), 0) << label;
        if (logged) {
            EXPECT_FALSE(warnings().empty()) << label;
        }
        sprite->removeFromParent();
        // A position left in the flag would win over the index of the next entry.
        data().eraseTemporaryFlag("rotate_dial_1");
    };
    const ValueMap entry = map(R"({"angle": 90, "duration": 0.1, "autoReverse": {"delay": 0.1}})");
    forEachExtreme(entry, {{"index", false}, {"angle"}, {"maxAngle"}, {"duration"}, {"autoReverse/delay"}},
                   turnsThrice);

    // What an older play of the title left in its flag.
    for (const TitleExtreme& extreme : titleExtremes()) {
        // A flag can hold text or a number, so each extreme is stored in its own type.
        if (extreme.value.isString())
            data().setTemporaryFlag("rotate_dial_1", extreme.value.asString());
        else
            data().setTemporaryFlag("rotate_dial_1", extreme.value.asInt());
        turnsThrice(entry, "stored " + std::string(extreme.name), extreme.outOfRange);
    }
}

} // namespace
} // namespace obrin
