// However long a title's pauses, one tap holds the player for a few minutes at most, and what comes late does no harm.

#include "Classes/Core/TapHold.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Runtime/TouchManager.h"
#include "Engine/Scene/Director.h"
#include "Tests/Runtime/StageTest.h"

#include <algorithm>

namespace obrin {
namespace {

class TapHoldTest : public StageTest {
protected:
    /// In frames of a second.
    static void wait(double seconds)
    {
        for (double passed = 0; passed < seconds; ++passed)
            Director::getInstance()->tick(std::min(1.0, seconds - passed));
    }

    long releases() const
    {
        const std::vector<std::string> lines = warnings();
        return std::ranges::count_if(lines,
                                     [](const std::string& line) { return line.find("is let go") != line.npos; });
    }

    /// Area 0 turns a switch whose right answer pauses an hour; area 1 raises flag 3.
    void playHourLongAnswer(std::string_view back = "")
    {
        title.addBack(1,
                      formatText(R"({"switchSprites": {"sprites": [{"count": 2}],
                                        "answer": {"answer": "1", "delay": 3600, "enFlagID": 1}}%s})",
                                 back),
                      R"([{"customActionKey": "switch_0", "enFlagID": 2}, {"enFlagID": 3}])");
        play();
    }
};

TEST_F(TapHoldTest, AnHourLongAnswerHoldsThePlayerOnlyUntilTheBound)
{
    playHourLongAnswer();
    tap(cell(0));
    wait(tapHold::longest - 1);
    tap(cell(1));
    advance();
    EXPECT_FALSE(flag(3)) << "the tap still holds the player";
    EXPECT_EQ(releases(), 0);

    wait(1.5);
    EXPECT_EQ(releases(), 1);
    EXPECT_EQ(Director::getInstance()->runningScene()->descendantNamed(AnswerManager::disableLayerName), nullptr);
    tap(cell(1));
    advance();
    EXPECT_TRUE(flag(3)) << "the player is free again";
}

TEST_F(TapHoldTest, TheAnswerThatComesLateChangesNothing)
{
    playHourLongAnswer();
    tap(cell(0));
    wait(tapHold::longest + 1);
    wait(3600);
    advance();

    // Let go as a false answer is: neither the answer's flag nor the area's.
    EXPECT_FALSE(flag(1));
    EXPECT_FALSE(flag(2));
    EXPECT_TRUE(AnswerManager::getInstance()->queued().flagIDs.empty());
    EXPECT_EQ(releases(), 1);
    tap(cell(1));
    advance();
    EXPECT_TRUE(flag(3));
    EXPECT_FALSE(flag(1)) << "the next tap took the late answer's effects";
}

TEST_F(TapHoldTest, OnABackWithAShakeTheNextTapIsHeardAgain)
{
    // There the tap itself, not only its layer, keeps the next one out.
    playHourLongAnswer(R"(, "shakeMap": {"enFlagID": 4})");
    tap(cell(0));
    wait(tapHold::longest + 1);
    EXPECT_FALSE(TouchManager::getInstance()->getIsManagingTouch());
    tap(cell(1));
    advance();
    EXPECT_TRUE(flag(3));
}

TEST_F(TapHoldTest, ATapThatEndsInTimeIsNeverLetGo)
{
    title.addBack(1, R"({"switchSprites": {"sprites": [{"count": 2}], "answer": {"answer": "1", "delay": 170}}})",
                  R"([{"customActionKey": "switch_0", "enFlagID": 2}, {"enFlagID": 3}])");
    play();
    tap(cell(0));
    wait(171);
    advance();
    EXPECT_TRUE(flag(2));
    tap(cell(1));
    wait(tapHold::longest);
    advance();
    EXPECT_TRUE(flag(3));
    EXPECT_EQ(releases(), 0);
}

} // namespace
} // namespace obrin
