/*
 * Checks the achievement list by what its rows show: the count against the next rung, the filled
 * share of the bar and whether the claim button is enabled. The fixture writes a catalogue and the
 * rungs first, then a test sets the user's counts and opens the dialog. A claim is a tap on a
 * row's button, after which the rows are read again.
 */
#include "Classes/Menus/AchievementLayer.h"
#include "Classes/Widgets/GaugeSprite.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/Menu.h"
#include "Tests/Menus/MenuTest.h"

namespace obrin {
namespace {

class AchievementsTest : public MenuTest {
protected:
    AchievementsTest()
    {
        // One of the two titles is hard, so the StageClearHard rung of 3 lies out of reach.
        writeCatalogue({titleSetup::stageEntry("room"), titleSetup::stageEntry("attic", "hard")});
        writeResource("achievement.plist", fromJson(R"({
            "LoginDayCount": {"achievePoints": [5, 10], "text": {"en": "Play on %d days"}},
            "StageClear": {"achievePoints": [4], "text": {"en": "Clear %d"}},
            "StageClearHard": {"achievePoints": [3], "text": {"en": "Clear %d hard"}},
            "TotalStamp": {"achievePoints": [2], "text": {"en": "Collect %d"}}})"));
    }

    // The enum's value serves as the row index, so the rows have to follow the order of the enum.
    Node* row(Achievement kind) const { return dialog->getTableView()->cellAtIndex(static_cast<int>(kind)); }
    GaugeSprite& gauge(Achievement kind) const { return *row(kind)->childNamed<GaugeSprite>("gauge"); }
    MenuItem* button(Achievement kind) const { return row(kind)->childNamed<Menu>("buttonName")->items().front(); }

    /// As in "3/4 75% closed".
    std::string state(Achievement kind) const
    {
        // The bar's horizontal scale is its filled share: 1 of 4 gives 0.25 and reads "1/4 25%
        // closed".
        return formatText("%s %.0f%% %s", gauge(kind).getDisplayLabel()->text(), 100 * gauge(kind).getBar()->scaleX(),
                          button(kind)->isEnabled() ? "open" : "closed");
    }

    AchievementLayer* dialog = nullptr;
};

TEST_F(AchievementsTest, ARowShowsHowFarItsNextRungIs)
{
    user().setLaunchCount(7);
    user().setClearCount_Hard(1);
    dialog = open(AchievementLayer::create());
    EXPECT_EQ(state(Achievement::LoginDayCount), "7/5 100% open");
    EXPECT_EQ(state(Achievement::StageClear), "1/4 25% closed");
    EXPECT_EQ(state(Achievement::StageClearHard), "Complete 100% closed") << "there is only one hard title";
    EXPECT_EQ(state(Achievement::TotalStampByMovie), "Complete 100% closed") << "it has no rung";
}

TEST_F(AchievementsTest, AClaimEarnsAStampAndMovesTheRowsOn)
{
    user().setLaunchCount(7);
    dialog = open(AchievementLayer::create());
    tap(button(Achievement::LoginDayCount));
    advance(5);
    EXPECT_EQ(user().getTotalStampCount(), 1);
    // With the rung of 5 claimed, the same 7 launches count towards 10, hence 70%.
    EXPECT_EQ(state(Achievement::LoginDayCount), "7/10 70% closed");
    EXPECT_EQ(row(Achievement::LoginDayCount)->childNamed<Label>("itemname")->text(), "Play on 10 days");

    // Position zero shows the end of the table, where the stamp row is. The stamp just earned
    // counts there as 1 of 2.
    dialog->getTableView()->setInnerPosition({});
    EXPECT_EQ(state(Achievement::TotalStamp), "1/2 50% closed");
}

} // namespace
} // namespace obrin
