// A tap holds the player for as long as its keys take to answer, however long that is, and nothing of it stays once
// they have.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Runtime/TouchManager.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scheduler.h"
#include "Tests/Runtime/StageTest.h"

#include <algorithm>

namespace obrin {
namespace {

class TapLifeTest : public StageTest {
protected:
    static bool covered()
    {
        return Director::getInstance()->runningScene()->descendantNamed(AnswerManager::disableLayerName) != nullptr;
    }

    /// The turning sign that a swallowed touch leaves where the finger was, if there is one.
    static const Node* busySign()
    {
        const Node* layer = Director::getInstance()->runningScene()->descendantNamed(AnswerManager::disableLayerName);
        return layer ? layer->childNamed(AnswerManager::busySignName) : nullptr;
    }

    static Vec2 whereShown(const Node& node) { return node.parent()->toWorld(node.position()); }

    /// Area 0 turns a switch whose right answer pauses this long after its chime, and raises flag 2; area 1 raises
    /// flag 3.
    void playSwitchAnswer(double delay, std::string_view back = "")
    {
        title.addBack(1,
                      formatText(R"({"switchSprites": {"sprites": [{"count": 2}],
                                        "answer": {"answer": "1", "delay": %g, "enFlagID": 1}}%s})",
                                 delay, back),
                      R"([{"customActionKey": "switch_0", "enFlagID": 2}, {"enFlagID": 3}])");
        play();
    }
    void playHourLongAnswer(std::string_view back = "") { playSwitchAnswer(3600, back); }

    static constexpr int framesPerSecond = 60;
    void runFrames(int count) { advance(count / double(framesPerSecond)); }
};

TEST_F(TapLifeTest, ATapWhileAGadgetHoldsTheRoomShowsThatTheRoomIsBusy)
{
    // 0.7 s for the chime and 0.1 s of the answer's own: the switch holds the room for 48 frames.
    playSwitchAnswer(0.1);
    tap(cell(0));
    runFrames(30);
    ASSERT_TRUE(covered());
    EXPECT_EQ(busySign(), nullptr) << "nothing shows before a tap is swallowed";
    tap(cell(1));
    runFrames(1);
    ASSERT_NE(busySign(), nullptr);
    EXPECT_LT(whereShown(*busySign()).distanceTo(cell(1)), 1.0) << "the sign stands where the finger is";
    EXPECT_GT(busySign()->opacity(), 0);
    EXPECT_FALSE(flag(3)) << "the swallowed tap is not counted";

    runFrames(18);
    EXPECT_TRUE(flag(1));
    EXPECT_FALSE(covered());
    EXPECT_EQ(busySign(), nullptr) << "the sign goes when the room is ready";
    tap(cell(1));
    runFrames(1);
    EXPECT_TRUE(flag(3));
}

TEST_F(TapLifeTest, ATapWhileTheRoomAnimatesShowsThatTheRoomIsBusy)
{
    // The room's "slow" answers after a second.
    title.addBack(1, "{}", R"([{"customActionKey": "slow"}, {"enFlagID": 3}])");
    play();
    tap(cell(0));
    runFrames(30);
    tap(cell(1));
    runFrames(1);
    ASSERT_NE(busySign(), nullptr);
    EXPECT_FALSE(flag(3));

    runFrames(30);
    EXPECT_EQ(busySign(), nullptr);
    tap(cell(1));
    runFrames(1);
    EXPECT_TRUE(flag(3));
}

TEST_F(TapLifeTest, ASecondSwallowedTapMovesTheOneSign)
{
    playHourLongAnswer();
    tap(cell(0));
    runFrames(1);
    tap(cell(1));
    tap(cell(0));
    runFrames(1);
    const Node* layer = Director::getInstance()->runningScene()->descendantNamed(AnswerManager::disableLayerName);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(
        std::ranges::count_if(layer->children(),
                              [](const Handle<Node>& child) { return child->name() == AnswerManager::busySignName; }),
        1);
    EXPECT_LT(whereShown(*busySign()).distanceTo(cell(0)), 1.0);
}

TEST_F(TapLifeTest, AnHourLongAnswerHoldsThePlayerUntilItComes)
{
    playHourLongAnswer();
    tap(cell(0));
    advance(3600);
    tap(cell(1));
    advance();
    EXPECT_TRUE(covered());
    EXPECT_NE(busySign(), nullptr) << "an hour on, the room still says it is busy";
    EXPECT_FALSE(flag(3)) << "the answer is not yet in";
    EXPECT_FALSE(flag(1));

    advance(1);
    EXPECT_TRUE(flag(1));
    EXPECT_TRUE(flag(2)) << "the area's own effects follow its answer";
    EXPECT_FALSE(covered());
    EXPECT_EQ(busySign(), nullptr);
    tap(cell(1));
    advance();
    EXPECT_TRUE(flag(3)) << "the player is free again";
}

TEST_F(TapLifeTest, OnABackWithAShakeTheNextTapIsHeardOnceTheAnswerHasCome)
{
    // There the tap itself, not only its layer, keeps the next one out.
    playHourLongAnswer(R"(, "shakeMap": {"enFlagID": 4})");
    tap(cell(0));
    advance(3000);
    EXPECT_TRUE(TouchManager::getInstance()->getIsManagingTouch());
    advance(601);
    EXPECT_FALSE(TouchManager::getInstance()->getIsManagingTouch());
    tap(cell(1));
    advance();
    EXPECT_TRUE(flag(3));
}

TEST_F(TapLifeTest, AThousandTapsLeaveTheSchedulerAndTheViewAsTheyWere)
{
    // A key that the room answers at once, a gadget and its answer, and a warp there and back.
    title.addBack(1, R"({"switchSprites": {"sprites": [{"count": 2}], "answer": {"answer": "1", "enFlagID": 1}}})",
                  R"([{"customActionKey": "look"}, {"customActionKey": "switch_0"}, {"warpID": 2}])");
    title.addBack(2, "{}", R"([{"warpID": 1}])");
    play();
    // What entering the title set off has ended.
    advance(10);
    const Node* shown = &view();
    const int holders = view().referenceCount();
    const std::size_t tasks = Scheduler::getInstance()->size();

    const auto tapAndSettle = [this](int area) {
        tap(cell(area));
        advance(settleSeconds);
    };
    for (int round = 0; round < 250; ++round) {
        for (const int area : {0, 1, 2, 0})
            tapAndSettle(area);
    }
    ASSERT_EQ(back(), 1);
    EXPECT_EQ(&view(), shown);
    EXPECT_EQ(view().referenceCount(), holders);
    EXPECT_EQ(Scheduler::getInstance()->size(), tasks);
}

} // namespace
} // namespace obrin
