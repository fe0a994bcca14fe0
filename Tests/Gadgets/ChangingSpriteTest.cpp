/*
 * Checks a sprite that cycles through frames by bringing the next picture in on a child and then
 * taking that picture over itself. While a change is under way, the index already names the coming
 * frame and the sprite still shows the old one. A stop lets that change end before it answers.
 * Some tests start a sprite through the helper and then advance the engine's time; the last two
 * build theirs from a whole group entry, to try extreme numbers and overlong lists.
 */
#include "Classes/Gadgets/ChangingSprite.h"

#include "Engine/Actions/StepBudget.h"
#include "Engine/Scene/Director.h"
#include "Tests/Gadgets/TitleExtremes.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class ChangingSpriteTest : public ViewTest {
protected:
    ChangingSprite* started(std::string_view entry = R"({"indexs": [0, 1, 2]})", std::string_view answer = "null")
    {
        ChangingSprite* sprite = ChangingSprite::create("lamp", map(entry), value(answer), 1);
        view->addChild(sprite);
        sprite->startAnimate();
        return sprite;
    }
};

TEST_F(ChangingSpriteTest, CyclesThroughItsFrames)
{
    const ChangingSprite* sprite = started();
    // A change takes two seconds here, so this offset puts each look 0.1 s after one has ended, at
    // 2.1 s, 4.1 s and so on, rather than on the edge between two frames.
    advance(0.1);
    for (const char* picture : {"lamp_1_1.png", "lamp_1_2.png", "lamp_1_0.png", "lamp_1_1.png"}) {
        advance(2);
        EXPECT_EQ(pictureOf(sprite), picture);
        EXPECT_EQ(sprite->opacity(), 255);
    }
}

TEST_F(ChangingSpriteTest, FramesFarShorterThanAFrameShowWhereTheCycleHasGot)
{
    ChangingSprite* sprite = ChangingSprite::create("lamp", map(R"({"indexs": [0, 1, 2]})"), value("null"), 1);
    view->addChild(sprite);
    sprite->setDelay(0);
    sprite->setDuration(1.01e-6);
    sprite->startAnimate();
    // 0.15 s is 148,514.85 changes, and an end closer than the engine's tolerance counts as reached: 148,515 are
    // over, the last to the first frame, and the next one, to the second, has its new frame in.
    Director::getInstance()->tick(0.15);

    // Whole cycles were skipped, rather than a stop made at each of the changes.
    EXPECT_GT(StepBudget::getInstance()->roundsSkipped(), 0);
    EXPECT_LE(StepBudget::getInstance()->taken(), StepBudget::mostStepsPerFrame + 100);
    // 148,515 is 3 * 49,505, so the finished changes make whole cycles and end on frame 0, while
    // the index has moved on to 1.
    EXPECT_EQ(pictureOf(sprite), "lamp_1_0.png");
    EXPECT_EQ(sprite->opacity(), 255);
    EXPECT_EQ(sprite->getIndex(), 1);
    EXPECT_EQ(sprite->childNamed("lamp_1_1.png")->opacity(), 255);
    EXPECT_EQ(sprite->childNamed("lamp_1_2.png")->opacity(), 0);

    // The stop completes the change that was under way, so the sprite ends on frame 1 and not on
    // the frame 0 it showed.
    sprite->stopAnimate({});
    advance(1);
    EXPECT_EQ(pictureOf(sprite), "lamp_1_1.png");
    EXPECT_EQ(sprite->opacity(), 255);
}

TEST_F(ChangingSpriteTest, StopsOnTheFrameItWasChangingTo)
{
    ChangingSprite* sprite = started();
    sprite->setPlaySE("stop.mp3");
    // The second change runs from 2 s to 4 s, so the stop comes in the middle of it, on the way
    // from frame 1 to frame 2.
    advance(3.5);

    int answers = 0;
    sprite->stopAnimate([&] { ++answers; });
    // At 3.75 s the change is still under way, so the stop must not have answered yet.
    advance(0.25);
    EXPECT_EQ(answers, 0);
    advance(5);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(sprite->getIndex(), 2);
    EXPECT_EQ(pictureOf(sprite), "lamp_1_2.png");
    EXPECT_EQ(sprite->opacity(), 255);
    // The sprite itself carries the picture now, so the child that brought it in is hidden again.
    EXPECT_EQ(sprite->childNamed("lamp_1_2.png")->opacity(), 0);

    // A sprite already at rest answers within the call, with no time advanced, and does not play
    // its sound a second time.
    sprite->stopAnimate([&] { ++answers; });
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(audio().names(), Names{"stop.mp3"});
}

TEST_F(ChangingSpriteTest, BouncesBackToItsOwnScale)
{
    ChangingSprite* sprite = started(R"({"indexs": [0, 1], "deflection": 1})");
    sprite->setScale(2);
    sprite->stopAnimate({});
    advance(0.1);
    // The bounce is measured from the sprite's own scale: five percent over 2 is 2.1. A bounce
    // that assumed a scale of 1 would fail here and leave the wrong size behind.
    EXPECT_NEAR(sprite->scaleX(), 2.1, 0.01);
    advance(1);
    EXPECT_DOUBLE_EQ(sprite->scaleY(), 2);
}

TEST_F(ChangingSpriteTest, NeverCyclesBeforeItsFlagOrOnceSolved)
{
    // Flag 5 solves the second sprite; flag 15, which the first one waits for, stays unset.
    setFlags({5});
    const ChangingSprite* waiting = started(R"({"indexs": [0, 1], "needFlagID": 15})");
    // The sprite's number, 1, picks its character from the answer counting from zero: in "120"
    // that is 2, hence frame 2.
    const ChangingSprite* solved =
        started(R"({"indexs": [0, 1, 2]})", R"({"secure": true, "enFlagID": 5, "answer": "120"})");
    // Longer than the two seconds of a change, so a sprite that did cycle would have moved on.
    advance(3);

    EXPECT_EQ(waiting->opacity(), 0);
    EXPECT_TRUE(waiting->getStoped());
    EXPECT_EQ(pictureOf(solved), "lamp_1_2.png");
    EXPECT_EQ(solved->getIndex(), 2);
}

TEST_F(ChangingSpriteTest, AnyNumberInItsGroupCyclesAndStopsWithinRange)
{
    const Value group = value(R"({"changingSprites": {"name": "lamp", "delay": 0.5, "duration": 0.5,
        "sprites": [{"indexs": [0, 1, 2], "x": 0.5, "y": 0.5}]}})");
    const std::initializer_list<NumericKey> keys{{"changingSprites/delay"},
                                                 {"changingSprites/duration"},
                                                 {"changingSprites/sprites/0/indexs/1", false},
                                                 {"changingSprites/sprites/0/x"},
                                                 {"changingSprites/sprites/0/y"}};
    forEachExtreme(group.asMap(), keys, [&](const ValueMap& entry, const std::string& label, bool logged) {
        clearLog();
        // Each round gets a new view, and the list then holds this round's sprite alone, which the
        // size check below relies on.
        supplements().addChangingSupplement(newView(), false, entry, ShowType::Live);
        ASSERT_EQ(supplements().getChangingSprites().size(), 1u) << label;
        ChangingSprite* sprite = supplements().getChangingSprites().front();
        outlastGadgetSteps(1);
        // Stopped only after it has run for a while, so that the changed number passes through
        // both the cycling and the stop.
        sprite->stopAnimate({});
        outlastGadgetSteps(1);
        EXPECT_TRUE(isPlacedFinitely(*sprite)) << label;
        // The index may be negative, so its distance from zero is what is bounded.
        EXPECT_LE(std::abs(sprite->getIndex()), titleRange::maxCount) << label;
        if (logged) {
            EXPECT_FALSE(warnings().empty()) << label;
        }
    });
}

TEST_F(ChangingSpriteTest, ALongListOfFramesOrPicturesIsCutToWhatAnEntryMayAskFor)
{
    ValueMap frames = map(R"({"changingSprites": {"name": "lamp", "delay": 0, "duration": 0, "sprites": [{}]}})");
    frames = withValueAt(frames, "changingSprites/sprites/0/indexs", longList(0)).asMap();
    supplements().addChangingSupplement(view, false, frames, ShowType::Live);
    // Delay and duration are both zero here, so this also shows that a frame ends although the
    // cycle takes up no time.
    advance();
    EXPECT_EQ(supplements().getChangingSprites().front()->getIndexs().size(), std::size_t{titleRange::maxCount});
    EXPECT_TRUE(logged("indexs has 50000 entries"));

    // The whole list of sprites is replaced, and the long list of frames inside it goes too; what
    // is cut this time is the number of sprites.
    const ValueMap pictures = withValueAt(frames, "changingSprites/sprites", longList()).asMap();
    supplements().addChangingSupplement(newView(), false, pictures, ShowType::Live);
    EXPECT_EQ(supplements().getChangingSprites().size(), std::size_t{titleRange::maxCount});
    EXPECT_TRUE(logged("sprites has 50000 entries"));
}

} // namespace
} // namespace obrin
