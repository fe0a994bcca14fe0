/*
 * Checks the state of a play: items, flags, the current back and what is selected or shown.
 * Changes go through data(), which posts events to the stage and saves progress to one file per
 * kind under the title's folder. To see what was really kept, the tests either read those files
 * directly or restart and enter the title again. Temporary flags and on-screen state are expected
 * to vanish, while released hints outlive even a reset.
 */
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/ProgressBudget.h"
#include "Classes/Runtime/WarpManager.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Scene/Events.h"
#include "Tests/Support/Game/GameTest.h"

#include <cmath>

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayStateTest : public GameTest {
protected:
    PlayStateTest()
    {
        // Each entry serves a test below: back 2 has a picture and one touch area, item 7 stays
        // when it is combined, and the four flags are the whole of the title's progress.
        playTitle({
            .backs = {{"2", ValueMap{{"fileName", "desk.png"}}}},
            .touches = {{"2", ValueVector{ValueMap{{"warpID", 1}}}}},
            .items = {{"7", ValueMap{{"notRemoveByCombine", true}}}},
            .flags = {{"1", ValueMap{}}, {"2", ValueMap{}}, {"2.5", ValueMap{}}, {"10", ValueMap{}}},
        });
    }

    void own(std::initializer_list<int> items)
    {
        for (int item : items)
            data().addNewItem(item);
    }

    // Reads the file itself and so passes by what data() holds in memory. The value is null if the
    // file does not exist.
    Value saved(const std::string& file) const
    {
        return FileSystem::getInstance()->readValue(writable.path("Titles/Room_0/PlayDataPlists/" + file));
    }
};

TEST_F(PlayStateTest, ProgressSurvivesARestartButTemporaryFlagsDoNot)
{
    // Not in numerical order on purpose: the bar keeps the order in which items were gained.
    own({5, 3});
    data().setEnableFlag(2.5);
    data().setEnableFlag(1);
    data().setDisableFlag(1);
    data().setOtherFlag("lamp", 4);
    data().setTemporaryFlag("dial", 2);

    restart();
    enterTitle();

    EXPECT_THAT(data().getOwnedItems(), ElementsAre(5, 3));
    EXPECT_TRUE(data().getEnableFlagWithFlagID(2.5));
    EXPECT_FALSE(data().getEnableFlagWithFlagID(1));
    EXPECT_EQ(data().getOtherFlag("lamp").asInt(), 4);
    EXPECT_TRUE(data().getTemporaryFlag("dial").isNull());

    EXPECT_EQ(saved("itemData.plist"), Value(ValueVector{5, 3}));
    // A flag that was taken back stays in the file as false. Other flags are written as text, so 4
    // comes back as "4".
    EXPECT_EQ(saved("flagData.plist"), Value(ValueMap{{"1", false}, {"2.5", true}}));
    EXPECT_EQ(saved("otherFlagData.plist"), Value(ValueMap{{"lamp", "4"}}));
}

TEST_F(PlayStateTest, EachTitleHasItsOwnProgress)
{
    own({5});
    enterTitle("room_1");
    EXPECT_THAT(data().getOwnedItems(), IsEmpty());
    EXPECT_FALSE(data().isExistItemData());

    enterTitle("room_0");
    // Reads the progress of room_0 from its files again after the other title was entered.
    data().loadPlayingData();
    EXPECT_THAT(data().getOwnedItems(), ElementsAre(5));
    EXPECT_TRUE(data().isExistItemData());
}

TEST_F(PlayStateTest, StartingOverOutrunsNoQueuedWriteAndKeepsReleasedHints)
{
    data().setReleasedHintIndex(0);
    data().recordPlayData(RecordType::HintUsed);
    // Queues many writes right before the reset. One that ran after the files were deleted would
    // bring an old file back.
    for (int step = 1; step <= 40; ++step) {
        data().addNewItem(step);
        data().setEnableFlag(step);
        data().setOtherFlag("step", step);
    }
    data().resetAllData(true);

    restart();
    enterTitle();
    for (const char* file : {"itemData.plist", "flagData.plist", "otherFlagData.plist", "recordData.plist"})
        EXPECT_TRUE(saved(file).isNull()) << file;
    // Released hints are kept apart from the progress files, so a full reset does not take them
    // away.
    EXPECT_TRUE(data().isReleasedHint(0, 1));
}

TEST_F(PlayStateTest, LeavingATitleForgetsWhatWasOnScreenAndUnderWay)
{
    AnswerManager* answers = AnswerManager::getInstance();
    data().setNowBack(2, ReplaceType::InPlace);
    data().setSelectedItemID(3);
    data().setShowingItemID(3);
    data().setShowingPhotoID(2);
    data().setTemporaryFlag("dial", 1);
    data().setValueToPhotoMap();
    answers->appendPasscode("12");
    answers->pushBackItemID(9);
    WarpManager::getInstance()->pushWarp(4);
    // Starts only after the setup, whose own events would otherwise be recorded as well.
    const auto posted = recordEvents({events::willChangeBack, events::changeSelectedItemID});

    // False leaves the title without deleting its progress, in contrast to the full reset above.
    data().resetAllData(false);

    EXPECT_THAT(*posted, ElementsAre("willChangeBack", "changeSelectedItemID"));
    EXPECT_EQ(data().getNowBack(), 1);
    EXPECT_EQ(data().getSelectedItemID(), 0);
    EXPECT_EQ(data().getShowingItemID(), 0);
    EXPECT_EQ(data().getShowingPhotoID(), 0);
    EXPECT_TRUE(data().getTemporaryFlag("dial", ShowType::Photo).isNull());
    EXPECT_EQ(answers->getPasscode(true), "");
    EXPECT_THAT(answers->queued().itemsToGive, IsEmpty());
    EXPECT_THAT(WarpManager::getInstance()->pending(), IsEmpty());
}

TEST_F(PlayStateTest, ChangingTheBackLoadsItBeforeTellingTheStage)
{
    std::vector<int> types;
    // These checks run inside the event, at the moment the stage would rebuild itself. The picture
    // and touches of back 2 must be loaded by then, or the stage would draw the back before it.
    Events::getInstance()->listenWithPriority(1, events::willChangeBack, [&](const Value& type) {
        types.push_back(type.asInt());
        EXPECT_EQ(data().getNowBackData()["fileName"].asString(), "desk.png");
        EXPECT_EQ(data().getTouchVector().size(), 1u);
    });
    AnswerManager::getInstance()->appendPasscode("12");

    data().setNowBack(2, ReplaceType::BlackCurtain);
    EXPECT_EQ(AnswerManager::getInstance()->getPasscode(), "");
    // With false the back changes without an event, so the listener does not run and only one type
    // is recorded. Back 3 has no data, which leaves the touches empty.
    data().setNowBack(3, ReplaceType::FadeIn, false);

    EXPECT_THAT(types, ElementsAre(5));
    EXPECT_THAT(data().getTouchVector(), IsEmpty());
}

TEST_F(PlayStateTest, AnItemIsGainedOnce)
{
    const auto posted = recordEvents({events::reloadItems});
    // The second gain of item 4 and the removal of an item that is not held change nothing, so
    // they neither post an event nor vibrate.
    own({4, 4});
    data().removeItemWithID(8);

    EXPECT_THAT(data().getOwnedItems(), ElementsAre(4));
    EXPECT_EQ(posted->size(), 1u);
    EXPECT_EQ(device().vibrations, 1);
}

TEST_F(PlayStateTest, ItemsAreReadBackOnceEachAndNoMoreThanTheBarCanHold)
{
    // As a file from elsewhere may hold them: a repeated item, and far more than any title numbers.
    ValueVector saved{5, 3, 5};
    for (int item = 1; item <= 3 * progressBudget::mostEntriesOfAFile; ++item)
        saved.emplace_back(100 + item);
    FileSystem::getInstance()->writeValue(writable.path("Titles/Room_0/PlayDataPlists/itemData.plist"), saved);
    data().loadPlayingData();

    const std::vector<int>& held = data().getOwnedItems();
    ASSERT_EQ(std::ssize(held), progressBudget::mostEntriesOfAFile);
    EXPECT_THAT(std::vector(held.begin(), held.begin() + 3), ElementsAre(5, 3, 101));
    // 5 and 3 take two places and the repeated 5 none. The rest goes to the items from 101 on, so
    // the last one held is 100 plus the bound minus 2.
    EXPECT_EQ(held.back(), 100 + progressBudget::mostEntriesOfAFile - 2);
    EXPECT_TRUE(logged("itemData.plist holds more than"));
}

// Each item held is saved, and the file is read back up to the same bound: none gained is lost by a restart.
TEST_F(PlayStateTest, NoItemIsGainedPastWhatTheFileKeeps)
{
    // One entry short of the bound: item -1 takes the last place and -2 finds none.
    ValueVector saved;
    for (int item = 1; item < progressBudget::mostEntriesOfAFile; ++item)
        saved.emplace_back(item);
    FileSystem::getInstance()->writeValue(writable.path("Titles/Room_0/PlayDataPlists/itemData.plist"), saved);
    data().loadPlayingData();
    own({-1, -2});
    // A copy, because the list is compared after the restart.
    const std::vector<int> held = data().getOwnedItems();

    restart();
    enterTitle();

    EXPECT_EQ(data().getOwnedItems(), held);
    ASSERT_EQ(std::ssize(held), progressBudget::mostEntriesOfAFile);
    EXPECT_EQ(held.back(), -1);
    EXPECT_TRUE(logged("The item -2 is not gained"));
}

TEST_F(PlayStateTest, CombiningAndSeparatingItems)
{
    own({1, 2, 7});

    // Item 3 takes the place of item 1. Item 7 may not be removed by combining, so it stays and 8
    // joins at the end. Item 99 is not held, so 4 is not gained.
    data().changeItemWithIDs(1, 3);
    data().changeItemWithIDs(7, 8);
    data().changeItemWithIDs(99, 4);
    EXPECT_THAT(data().getOwnedItems(), ElementsAre(3, 2, 7, 8));

    // Item 8 is already in the bar, so 3 only disappears.
    data().changeItemWithIDs(3, 8);
    EXPECT_THAT(data().getOwnedItems(), ElementsAre(2, 7, 8)) << "never twice in the bar";

    // The parts join at the end, not in the place of item 2, and an id given as text is read as a
    // number.
    data().separateItemWithIDs(2, {5, "6"});
    EXPECT_EQ(saved("itemData.plist"), Value(ValueVector{7, 8, 5, 6}));
}

TEST_F(PlayStateTest, RemovingTheItemInHandLetsGoOfItFirst)
{
    own({1, 2});
    data().setSelectedItemID(1);
    data().setShowingItemID(2);
    data().setShowingAngle(1);
    const auto posted = recordEvents({events::reloadItems, events::changeSelectedItemID});

    data().removeItemWithID(2);

    // Listeners hear of the selection first, so they no longer hold an item when the bar is
    // rebuilt. Removing item 2, which is shown, also clears the selection of item 1 and the
    // viewing angle.
    EXPECT_THAT(*posted, ElementsAre("changeSelectedItemID", "reloadItems"));
    EXPECT_EQ(data().getSelectedItemID(), 0);
    EXPECT_EQ(data().getShowingItemID(), 0);
    EXPECT_EQ(data().getShowingAngle(), 0);
}

// A title's key in a section of marks, each five letters once written: its flag alone would make the file unreadable.
TEST_F(PlayStateTest, AnOtherFlagThatItsFileCouldNotBeReadWithIsNotSetAndTheOthersAreKept)
{
    const std::string vastKey(propertyList::largestText / 5, '&');
    data().setOtherFlag("lamp", 4);
    data().setOtherFlag(vastKey, 1);
    // Setting from a map must meet the same limit as the direct call.
    data().setOtherFlagWithMap({{"setOtherFlag", ValueMap{{"key", vastKey}, {"value", 2}}}});
    // A flag set after the refusal shows that the file is still written and can be read.
    data().setOtherFlag("door", 2);
    EXPECT_TRUE(data().getOtherFlag(vastKey).isNull());
    EXPECT_TRUE(logged("A flag is not set: otherFlagData.plist"));

    restart();
    enterTitle();
    EXPECT_EQ(data().getOtherFlag("lamp").asInt(), 4);
    EXPECT_EQ(data().getOtherFlag("door").asInt(), 2);
}

TEST_F(PlayStateTest, FlagsAreToldApartToOneDecimal)
{
    const auto posted = recordEvents({events::enFlag});
    // Neither 0 nor a negative id is a flag, so setting one has no effect.
    data().setEnableFlag(0);
    EXPECT_THAT(*posted, IsEmpty());

    data().setEnableFlag(-1);
    // Ids are cut to one decimal: 12.51 is kept as 12.5, and so is the 12.54 asked for below,
    // while 12 remains a different flag.
    data().setEnableFlag(12.51);
    EXPECT_FALSE(data().getEnableFlagWithFlagID(-1));
    EXPECT_FALSE(data().getEnableFlagWithFlagID(12));
    EXPECT_TRUE(data().getEnableFlagWithFlagID(12.54));

    // No condition counts as fulfilled. With several flags each must be set, so 12.5 alone does
    // not satisfy the last check.
    EXPECT_TRUE(data().getEnableFlagWithFlagIDs(ValueVector{}));
    EXPECT_TRUE(data().getEnableFlagWithFlagIDs(ValueVector{"12.5"}));
    EXPECT_FALSE(data().getEnableFlagWithFlagIDs({12.5, 12}));
}

TEST_F(PlayStateTest, AFlagThatNoTitleCanNumberIsNotSet)
{
    const auto posted = recordEvents({events::enFlag});
    clearLog();
    // None of these fits an unsigned 32-bit number, and converting such a double to an integer
    // type is undefined in C++. The last is 2 to the power of 32; one less is still accepted
    // below.
    for (const double id : {std::nan(""), 1e300, -1e300, 4294967296.0})
        data().setEnableFlag(id);
    EXPECT_THAT(*posted, IsEmpty());
    EXPECT_EQ(warnings().size(), 4u);
    data().setEnableFlag(4294967295.0);
    EXPECT_TRUE(data().getEnableFlagWithFlagID(4294967295.0));
}

TEST_F(PlayStateTest, SettingAFlagAgainIsAnnouncedButIsNoProgress)
{
    data().setEnableFlag(1);
    // Moves the clock, so that a wrongly renewed flag time would differ from startTime.
    advance(10);
    const auto posted = recordEvents({events::enFlag});

    data().setEnableFlag(1);
    EXPECT_EQ(data().getEnFlagTime(), startTime);
    EXPECT_EQ(posted->size(), 1u);

    data().setEnableFlag(2);
    EXPECT_GT(data().getEnFlagTime(), startTime);
}

TEST_F(PlayStateTest, ProgressCountsOnlyTheTitlesOwnFlags)
{
    writeResource("app_text.plist", ValueMap{{"progress", ValueMap{{"en", "Progress"}}},
                                             {"localPush_stage", ValueMap{{"en", "Back to the %s!"}}}});
    // Sets 2, 2.5 and 10, three of the title's four flags, hence 75 %. Flag 77 is not in the title
    // and must change neither the count nor the percentage.
    data().setEnableFlags(2, 10);
    data().setEnableFlag(77);

    EXPECT_EQ(data().getEnableFlagCount(0, 2.5), 2);
    EXPECT_EQ(data().getNotificationString(), "[Progress:75％] Back to the room!");

    // A title without flags must give 0 and not divide by zero.
    playTitle({}, "room_1");
    EXPECT_EQ(data().getProgress(), 0);
}

TEST_F(PlayStateTest, Conditions)
{
    const ValueMap flags{{"two", "2"}, {"fraction", "2.5"}};
    // The wanted value is cut to a whole number but the flag's text is not: 2.7 becomes 2 and
    // matches "2", while 2.5 becomes 2 and does not match "2.5". A match in either values or value
    // is enough. An unset flag counts as 0, and a condition without a wanted value does not hold.
    const std::pair<ValueMap, bool> cases[]{
        {{{"key", "two"}, {"value", 2}}, true},
        {{{"key", "two"}, {"value", 2.7}}, true},
        {{{"key", "two"}, {"value", 3}}, false},
        {{{"key", "two"}, {"values", ValueVector{1, "2"}}, {"value", 3}}, true},
        {{{"key", "two"}, {"values", ValueVector{1}}, {"value", 2}}, true},
        {{{"key", "fraction"}, {"value", 2.5}}, false},
        {{{"key", "unset"}, {"value", 0}}, true},
        {{{"key", "unset"}}, false},
    };
    for (const auto& [condition, holds] : cases)
        EXPECT_EQ(DataManager::getEnableWithMap(condition, flags), holds) << Value(condition).describe();
}

TEST_F(PlayStateTest, FlagsFromData)
{
    const auto entry = [](const char* key, int value) { return ValueMap{{"key", key}, {"value", value}}; };

    // If the list is present, the single entry beside it is ignored. Within the list a later entry
    // replaces an earlier one with the same key.
    data().setTemporaryFlagWithMap(
        {{"setTemporaryFlags", ValueVector{entry("a", 1), entry("a", 2)}}, {"setTemporaryFlag", entry("ignored", 1)}});
    data().setTemporaryFlagWithMap({{"setTemporaryFlag", entry("b", 3)}});
    EXPECT_EQ(data().getTemporaryFlagMap(), (ValueMap{{"a", "2"}, {"b", "3"}}));

    // Flag 10 has not been reached, so this entry is passed over while its neighbour in the list
    // is still set.
    ValueMap notYet = entry("notYet", 1);
    notYet.set("needFlagID", 10);
    data().setOtherFlagWithMap(
        {{"setOtherFlags", ValueVector{entry("c", 4), notYet}}, {"setOtherFlag", entry("ignored", 1)}});
    data().setOtherFlagWithMap({{"setOtherFlag", entry("d", 5)}});
    EXPECT_EQ(data().getOtherFlagMap(), (ValueMap{{"c", "4"}, {"d", "5"}}));
}

} // namespace
} // namespace obrin
