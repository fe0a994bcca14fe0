/*
 * Checks achievements as ladders of targets that are claimed rung by rung. Each test first writes
 * the achievement file and then goes through the manager, which compares the player's counters
 * with the current rung and moves up when a rung is claimed. The ladder used here has its rungs at
 * 1, 5 and 10.
 */
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/AchievementDataManager.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

class AchievementsTest : public GameTest {
protected:
    static AchievementDataManager& achievements() { return *AchievementDataManager::getInstance(); }

    const ValueMap ladder{{"achievePoints", ValueVector{1, 5, 10}}, {"text", ValueMap{{"en", "Collect %d stamps"}}}};
};

TEST_F(AchievementsTest, RungsAreClaimedOneAfterAnother)
{
    constexpr Achievement stamps = Achievement::TotalStamp;
    writeResource("achievement.plist", ValueMap{{"TotalStamp", ladder}});
    UserDataManager::getInstance()->setTotalStampCount(7);

    // Seven stamps are enough for the rungs at 1 and 5 but not for 10, so two claims are open and
    // then none.
    for (const char* text : {"Collect 1 stamps", "Collect 5 stamps"}) {
        EXPECT_EQ(achievements().getAchievementString(stamps), text);
        EXPECT_TRUE(achievements().existAchievableItems());
        achievements().achieve(stamps);
    }
    EXPECT_FALSE(achievements().existAchievableItems());

    UserDataManager::getInstance()->setTotalStampCount(10);
    EXPECT_TRUE(achievements().existAchievableItems());
    achievements().achieve(stamps);
    // The second claim comes after the last rung and must not move the ladder past its end.
    achievements().achieve(stamps);
    EXPECT_EQ(achievements().getAchievementTargetPoint(stamps), 0) << "a finished ladder stays finished";
    EXPECT_FALSE(achievements().existAchievableItems());
}

TEST_F(AchievementsTest, EachKindClimbsItsOwnLadder)
{
    // The keys are listed in the order of the manager's indexes, so keys[index] names the kind
    // being checked when an expectation fails.
    const char* keys[]{"LoginDayCount",     "TotalStampByMovie", "StageClear", "StageClearHard",
                       "StageClearMonthly", "StageClearDaily",   "UsedCoin",   "TotalStamp"};
    ValueMap file;
    for (const char* key : keys)
        file.set(key, ladder);
    writeResource("achievement.plist", file);

    ASSERT_EQ(achievements().getAchievementCount(), 8);
    for (int index = 0; index < 8; ++index) {
        const Achievement kind = achievements().getAchievementAtIndex(index);
        // If two kinds shared their progress, an earlier claim would already have moved this one
        // to 5.
        EXPECT_EQ(achievements().getAchievementTargetPoint(kind), 1) << keys[index];
        achievements().achieve(kind);
        EXPECT_EQ(achievements().getAchievementTargetPoint(kind), 5) << keys[index];
    }
    // Index 8 is one past the last kind and yields an empty text.
    EXPECT_EQ(achievements().getAchievementString(achievements().getAchievementAtIndex(8)), "");
}

} // namespace
} // namespace obrin
