/*
 * Plays, clears and restarts titles against a small catalogue and checks the records that come of
 * it. The fixture writes the catalogue and enters room_0; where a test then names no row, its
 * records go to the title entered last. Several tests call restart() before they read, so that the
 * values have to outlive the run. Time comes from wallClock, which is set by hand relative to
 * startTime.
 */
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DebugManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/PropertyList.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {
namespace {

using titleSetup::stageEntry;

class RecordsTest : public GameTest {
protected:
    RecordsTest()
    {
        const ValueMap thirdEdition{{"titleInfo", ValueVector{ValueMap{{"title_version", "3"}}}}};
        // The tests count on this order and these sizes: room is row 0 and has the titles 0 to 2,
        // as the attic has, while the vault has only vault_0, at version 3.
        writeCatalogue(
            {stageEntry("room", "tutorial"), stageEntry("attic"), stageEntry("vault", "hard", thirdEdition)});
        enterTitle("room_0");
    }

    void clear(std::string_view title)
    {
        enterTitle(title);
        data().resetAllData(true);
        data().recordOnClear();
    }

    static int secondsPlayed() { return data().getRecordData(RecordType::StopTiming).asInt(); }
};

TEST_F(RecordsTest, PlayTimeAddsUpOverSpansAndRestarts)
{
    data().recordPlayData(RecordType::StartTiming);
    wallClock::set(startTime + 30);
    data().recordPlayData(RecordType::StopTiming);
    wallClock::set(startTime + 100);
    // A stop with no start before it adds nothing: the 70 seconds since the last stop are not
    // counted.
    data().recordPlayData(RecordType::StopTiming);
    data().recordPlayData(RecordType::HintUsed);
    EXPECT_EQ(secondsPlayed(), 30);

    restart();
    enterTitle("room_0");
    data().recordPlayData(RecordType::StartTiming);
    wallClock::set(startTime + 105);
    // A second start closes the span that is running: 105 - 100 = 5 seconds join the 30 from
    // before the restart.
    data().recordPlayData(RecordType::StartTiming);
    EXPECT_EQ(secondsPlayed(), 35);
    EXPECT_EQ(data().getRecordData(RecordType::HintUsed).asInt(), 1);

    // The clock now stands 1105 seconds before the start of the open span. Added as it is, that
    // would make 35 - 1105 = -1070, but the total ends at 0.
    wallClock::set(startTime - 1000);
    data().recordPlayData(RecordType::StopTiming);
    EXPECT_EQ(secondsPlayed(), 0);
}

TEST_F(RecordsTest, TheLastTitleClearsItsRowAndEachTitleCountsOnce)
{
    clear("room_1");
    clear("room_1");
    EXPECT_EQ(UserDataManager::getInstance()->getClearCount_Normal(), 1);
    EXPECT_EQ(data().getTotalClearedStage(), 0);
    EXPECT_FALSE(data().isClearTutorial());

    // The last title is enough to clear its row, even though room_0 was never cleared.
    clear("room_2");
    EXPECT_TRUE(data().isClearTutorial());
    clear("vault_0");

    restart();
    // The rows are room and vault, the titles room_1, room_2 and vault_0. The normal count leaves
    // out vault_0, whose row is hard, but takes in the tutorial's two.
    EXPECT_EQ(data().getTotalClearedStage(), 2);
    EXPECT_EQ(data().getTotalTitleRecord("cleargame"), 3);
    EXPECT_EQ(data().getTotalTitleRecordForCollectionMode(CollectionMode::Normal, "cleargame"), 2);
    EXPECT_FALSE(data().isClearAllStage());
    clear("attic_2");
    EXPECT_TRUE(data().isClearAllStage());
}

TEST_F(RecordsTest, RecordsAreMergedAndReadingCreatesNone)
{
    data().recordValueForDataListsOnPlay(dataFiles::stageRecords, {{"a", 1}, {"b", 2}});
    // Row 0 is room, the row being played, so b is overwritten with 3 while a stays 1. Row 99 is
    // beyond the catalogue and leaves no record.
    data().recordValueForDataLists(dataFiles::stageRecords, 0, "b", 3);
    data().recordValueForDataLists(dataFiles::stageRecords, 99, "beyond", true);
    // The map compared after the restart has no attic, so this look-up must not add an empty entry
    // for it.
    EXPECT_TRUE(data().getValueFromTitleRecordMapOrStageRecordMap(dataFiles::stageRecords, "attic", "a").isNull());

    restart();
    EXPECT_EQ(data().getTitleRecordMapOrStageRecordMap(dataFiles::stageRecords),
              (ValueMap{{"room", ValueMap{{"a", 1}, {"b", 3}}}}));
    EXPECT_TRUE(writable.contains("DataLists/stageRecordData.plist"));
}

// A catalogue may name a row with marks that take five letters each when written, in a section that reads them as
// one: its record alone would make the list too large to read again, and every record after it would be lost.
TEST_F(RecordsTest, ARecordThatTheListCouldNotBeReadWithIsLeftOutAndTheOthersAreKept)
{
    const std::string vastName((propertyList::largestText / 5) + 1, '&');
    data().recordValueForDataLists(dataFiles::stageRecords, "room", recordKeys::allTitlesCleared, true);
    data().recordValueForDataLists(dataFiles::stageRecords, vastName, recordKeys::gotPreBonus, true);
    data().recordValueForDataLists(dataFiles::stageRecords, "attic", recordKeys::allTitlesCleared, true);
    // Taken before the restart, so the list in memory must already lack what the file will not
    // hold.
    const ValueMap shown = data().getTitleRecordMapOrStageRecordMap(dataFiles::stageRecords);

    restart();
    EXPECT_EQ(data().getTitleRecordMapOrStageRecordMap(dataFiles::stageRecords), shown);
    EXPECT_EQ(data().getTotalClearedStage(), 2);
    EXPECT_TRUE(logged("A record is not kept in stageRecordData.plist"));
}

TEST_F(RecordsTest, TheRepairMarksTheTitlesOfClearedRows)
{
    data().recordValueForDataLists(dataFiles::stageRecords, "attic", "alltitleclear", true);
    data().recordValueForDataLists(dataFiles::stageRecords, "vault", "alltitleclear", true);
    data().recordValueForDataLists(dataFiles::stageRecords, "room", "preplay", true);

    data().fixInconsistenceData();

    using testing::Key;
    // Both calls must return the same map, or the two iterators would not belong together. The
    // room has no record of being cleared, so its titles must not appear.
    EXPECT_THAT(std::vector(data().getTitleRecordMapOrStageRecordMap(dataFiles::titleRecords).begin(),
                            data().getTitleRecordMapOrStageRecordMap(dataFiles::titleRecords).end()),
                testing::ElementsAre(Key("attic_0"), Key("attic_1"), Key("attic_2"), Key("vault_0")));
}

TEST_F(RecordsTest, ATitleCountsAsUpdatedOnlyForThoseWhoPlayedAnOlderOne)
{
    enterTitle("vault_0");
    EXPECT_FALSE(data().isUpdateCondition(0));
    // The catalogue has vault_0 at version 3: without a recorded version there is nothing to
    // update from, 2 is older, and 3 is the same.
    data().recordValueForDataListsOnPlay(dataFiles::titleRecords, "recordlastplayversion", "2");
    EXPECT_TRUE(data().isUpdateCondition(0));
    data().recordValueForDataListsOnPlay(dataFiles::titleRecords, "recordlastplayversion", "3");
    EXPECT_FALSE(data().isUpdateCondition(0));
}

TEST_F(RecordsTest, EachNewDayIsNoticedOnce)
{
    UserDataManager::getInstance()->setLaunchDate(startTime);
    EXPECT_FALSE(data().isNewLaunchDate());
    wallClock::set(startTime + 86'400);
    // Asking also notes the day, so the same question gives false right after. Going back to an
    // earlier day is not a new one either.
    EXPECT_TRUE(data().isNewLaunchDate());
    EXPECT_FALSE(data().isNewLaunchDate());
    wallClock::set(startTime);
    EXPECT_FALSE(data().isNewLaunchDate());
}

TEST_F(RecordsTest, DebugShortcutsActOnlyInDebugMode)
{
    playTitle({.flags = {{"14", ValueMap{}}, {"15", ValueMap{}}}});
    const int coins = UserDataManager::getInstance()->getTotalCoins();
    DebugManager* debug = DebugManager::getInstance();
    const auto takeShortcuts = [debug] {
        debug->debugBack = 6;
        debug->setClearStage();
        // The callback holds the ordinary move, to back 2. In debug mode the back in debugBack, 6,
        // is the one that ends up current.
        debug->setDebugNowBack([] { data().setNowBack(2, ReplaceType::InPlace); });
        debug->setDebugGameData();
        debug->addDebugCoin();
    };

    for (BuildMode mode : {BuildMode::Release, BuildMode::SemiDebug}) {
        debug->setBuildMode(mode);
        takeShortcuts();
        EXPECT_EQ(debug->noAds, mode != BuildMode::Release);
        EXPECT_EQ(data().getTotalTitleRecord("cleargame"), 0);
        EXPECT_EQ(data().getNowBack(), 2);
        EXPECT_EQ(data().getProgress(), 0);
    }

    debug->setBuildMode(BuildMode::Debug);
    takeShortcuts();
    EXPECT_EQ(data().getTotalTitleRecord("cleargame"), 3);
    EXPECT_EQ(data().getTotalClearedStage(), 1);
    EXPECT_EQ(data().getNowBack(), 6);
    EXPECT_EQ(data().getProgress(), 50);
    EXPECT_EQ(UserDataManager::getInstance()->getTotalCoins(), coins + 50);

    debug->clearCounts[CollectionMode::Hard] = 1;
    debug->setClearStage();
    EXPECT_EQ(data().getTotalClearedStage(), 1) << "once a run";
}

} // namespace
} // namespace obrin
