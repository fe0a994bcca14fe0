/*
 * Checks which titles of the collection a player can see, play or buy, and the lists built from
 * that. A small catalogue has stages that open in order, on a date, in a month or on a weekday,
 * and the tests move the wall clock, clear titles or spend coins. Conditions are computed in a
 * loading step and then looked up, so they must be loaded again after such a change. Title indexes
 * count within a mode: in Normal each stage takes three, so school has 0 to 2, attic 3 to 5,
 * garden 6 to 8, and the placeholder starts at 9.
 */
#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Engine/Base/Clock.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

using enum TitleCondition;
using testing::ElementsAre;
using testing::IsEmpty;
using titleSetup::dateEntry;
using titleSetup::stageEntry;

constexpr CollectionMode normal = CollectionMode::Normal;

class CollectionTest : public GameTest {
protected:
    CollectionTest()
    {
        setDay(6, 15); // A Saturday.
        const ValueMap comingSoon{{"release_date", dateEntry(2024, 7, 1)}};
        // The placeholder's date lies years ahead of the days used here, so it stays unreleased
        // throughout.
        const ValueMap placeholders{{"Common", ValueMap{{"type", "empty"}}},
                                    {"Modes", ValueVector{ValueMap{{"release_date", dateEntry(2030, 1, 1)}}}}};
        writeCatalogue(
            {
                stageEntry("school", "tutorial"),
                stageEntry("attic"),
                stageEntry("garden", "normal", comingSoon),
                stageEntry("vault", "hard"),
                stageEntry("june", "special", {{"limited_month", 6}}),
                stageEntry("may", "special", {{"limited_month", 5}}),
                stageEntry("saturday", "daily", {{"limited_dayOfWeek", 6}}),
                stageEntry("sunday", "daily", {{"limited_dayOfWeek", 0}}),
            },
            {{"EmptyInfo", placeholders}});
    }

    static void setDay(int month, int day) { wallClock::set(Common::timeStampWithDate(2024, month, day, 12)); }

    static TitleCondition conditionOf(std::string_view title)
    {
        // Loads afresh on each call, because the clock, the clears or the purchases may have
        // changed since the last one.
        data().loadingTitleConditions();
        return data().getTitleCondition(title);
    }

    void clear(std::initializer_list<std::string_view> titles)
    {
        for (std::string_view title : titles) {
            // A clear is recorded for the current title, so the title has to be entered first.
            enterTitle(title);
            data().recordOnClear();
        }
    }

    static void releaseAll() { UserDataManager::getInstance()->setBoolValue("releaseAllNormal", true, false); }
};

TEST_F(CollectionTest, NormalTitlesOpenInOrderAfterTheTutorial)
{
    EXPECT_EQ(conditionOf("school_2"), Playable);
    // Hidden until the last tutorial title is cleared, while the hard stage does not wait for the
    // tutorial.
    EXPECT_EQ(conditionOf("attic_0"), NotShown);
    EXPECT_EQ(conditionOf("vault_0"), Playable);
    EXPECT_EQ(conditionOf(""), NotShown);
    EXPECT_EQ(conditionOf("unheard of"), NotShown);

    clear({"school_2"});
    EXPECT_EQ(conditionOf("attic_0"), Playable);
    // Clearing the tutorial opens just the next title. This one still waits for attic_0.
    EXPECT_EQ(conditionOf("attic_1"), NotShown);

    releaseAll();
    EXPECT_EQ(conditionOf("attic_1"), Playable);
    EXPECT_EQ(data().getTitleConditionWithIndex(9), NotShown) << "the placeholder";
    EXPECT_EQ(data().getTitleConditionWithIndex(12), NotShown) << "beyond the end";
}

TEST_F(CollectionTest, OneVariantDropsTheOrderWithTheNinthClear)
{
    UserDataManager::getInstance()->setClearCount_Normal(9);
    EXPECT_TRUE(DataManager::getInOrderReleaseMode(normal));

    AnalyticsManager::getInstance()->setNormalLockType(NormalLockType::InOrderAtFirst);
    // With nine clears this variant lets go of the order, while the default above keeps it. With
    // eight, the variant keeps it too.
    EXPECT_FALSE(DataManager::getInOrderReleaseMode(normal));
    UserDataManager::getInstance()->setClearCount_Normal(8);
    EXPECT_TRUE(DataManager::getInOrderReleaseMode(normal));
}

TEST_F(CollectionTest, AStageIsLockedUntilItsReleaseUnlessBought)
{
    // Lifts the order first, since otherwise the garden would be hidden for want of clears and its
    // date would not show.
    releaseAll();
    EXPECT_EQ(conditionOf("garden_0"), PreReleaseLocked);
    EXPECT_EQ(data().getFirstPreIndex(), 6);
    setDay(7, 1);
    EXPECT_EQ(conditionOf("garden_0"), Playable);
    // The largest int means that no stage is waiting for release. The placeholder, though
    // unreleased, is not reported.
    EXPECT_EQ(data().getFirstPreIndex(), 2147483647);

    // Back to the day before the release, so that from here on the garden can be open only because
    // it was bought.
    setDay(6, 30);
    UserDataManager::getInstance()->addCoin(20, 0, true, "", LogType::Debug);
    const int coins = UserDataManager::getInstance()->getTotalCoins();
    data().unlockedTitleWithCoin("garden", CoinSpot::PrePlay, 15);

    restart();
    releaseAll();
    EXPECT_EQ(conditionOf("garden_0"), Playable);
    EXPECT_EQ(UserDataManager::getInstance()->getTotalCoins(), coins - 15);
    // The coin log must still agree with the balance after both the gift and the purchase.
    EXPECT_EQ(UserDataManager::getInstance()->getDifferenceWithLog(), Coins{});
}

TEST_F(CollectionTest, MonthlyAndDailyTitlesFollowTheCalendar)
{
    EXPECT_EQ(conditionOf("june_0"), WithinPeriod);
    EXPECT_EQ(conditionOf("may_0"), LockedOutsidePeriod);
    EXPECT_EQ(conditionOf("saturday_0"), WithinPeriod);
    EXPECT_EQ(conditionOf("sunday_0"), LockedOutsidePeriod);

    UserDataManager::getInstance()->addCoin(20, 0, true, "", LogType::Debug);
    data().unlockedTitleWithCoin("may", CoinSpot::UnlockMonthly, 20);
    // 14 July 2024 is a Sunday.
    setDay(7, 14);
    EXPECT_EQ(conditionOf("sunday_0"), WithinPeriod);
    EXPECT_EQ(conditionOf("june_0"), LockedOutsidePeriod);
    setDay(7, 15);
    // Bought on 15 June, the title stays open up to and including 15 July, 30 days later, and is
    // locked again the day after.
    EXPECT_EQ(conditionOf("may_0"), Playable) << "the thirtieth day";
    setDay(7, 16);
    EXPECT_EQ(conditionOf("may_0"), LockedOutsidePeriod);
}

TEST_F(CollectionTest, ABadgeMarksWhatIsOpenAndNotYetCleared)
{
    enterTitle("june_0");
    data().loadingTitleConditions();
    // The special titles are ordered by month here, so May comes at 0 although the catalogue lists
    // it after June. It is out of its period and earns no badge.
    EXPECT_FALSE(data().hasBadgeForSpecial(0)) << "May";
    EXPECT_TRUE(data().hasBadgeForSpecial(1));
    data().recordOnClear();
    // The badge goes with the clear itself, without loading the conditions again.
    EXPECT_FALSE(data().hasBadgeForSpecial(1));
}

TEST_F(CollectionTest, TheListsRunNewestRowFirstAndMayBeLoadedOnTheWorker)
{
    clear({"vault_0", "school_0", "school_1", "school_2"});

    // The second load must replace the lists, not append to them.
    for (int load = 0; load < 2; ++load) {
        Common::performAsyncTask([] { data().loadingCollectionData(); });
        // Waits for the worker to finish. Reading the lists earlier would race with the loading.
        Director::getInstance()->finishPendingWork();

        EXPECT_THAT(data().getVisibleRowIdxs()[normal], ElementsAre(1, 0));
        // Rows run from newest to oldest, but titles within a row keep their order: attic_0 at 3
        // comes first, then the tutorial's 0, 1 and 2.
        EXPECT_THAT(data().getIsVisibleTitleIdxs()[normal], ElementsAre(3, 0, 1, 2));
        EXPECT_THAT(data().getIsClearTitleIdxs()[normal], ElementsAre(0, 1, 2));
        EXPECT_THAT(data().getpreReleaseIndexs(normal), ElementsAre(3, 2)) << "the placeholder and the garden";
        EXPECT_THAT(data().getpreReleaseIndexs(CollectionMode::Hard), IsEmpty());
        // Hard is complete with its single title cleared. Normal is not, as attic_0 is visible but
        // not cleared.
        EXPECT_THAT(data().getIsClears_mode().values, ElementsAre(false, true, false, false));
    }

    releaseAll();
    clear({"attic_0", "attic_1", "attic_2", "garden_0", "garden_1", "garden_2"});
    data().loadingCollectionData();
    EXPECT_THAT(data().getVisibleRowIdxs()[normal], ElementsAre(3, 2, 1, 0));
    EXPECT_TRUE(data().getIsClears_mode()[normal]) << "the placeholder does not count";
}

TEST_F(CollectionTest, CellsFillTheWidth)
{
    showScene()->setSize({635, 1000});
    // Three cells with 5 between them and at both sides: (635 - 4 * 5) / 3 = 205. A monthly cell
    // spans the whole row, 635 - 2 * 5 = 625.
    EXPECT_EQ(DataManager::getTitleCellSize(normal), (Size{205, 205}));
    EXPECT_EQ(DataManager::getTitleCellSize(CollectionMode::Monthly), (Size{625, 205}));
}

TEST_F(CollectionTest, TheWaitIsToldInHoursAndThenInMinutes)
{
    writeResource("app_text.plist",
                  ValueMap{{"hourTime", ValueMap{{"en", "%d h"}}}, {"minTime", ValueMap{{"en", "%d min"}}}});
    // Both units are rounded down: 7259 seconds is two hours and 59 seconds, told as 2 h, and 3599
    // is one second short of an hour, told as 59 min. Exactly 3600 still counts as an hour.
    for (const auto& [seconds, text] : {std::pair{7259, "2 h"}, {3600, "1 h"}, {3599, "59 min"}}) {
        data().recordValueForDataLists(dataFiles::titleRecords, 0, "releasedatetimestamp", wallClock::now() + seconds);
        EXPECT_EQ(data().getWaitingTimeTextForTimeLocked(0), text);
    }
}

} // namespace
} // namespace obrin
