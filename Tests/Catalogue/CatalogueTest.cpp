/*
 * Checks how EscapeDataManager turns a catalogue into collections, rows and titles, and what it
 * derives from them: release states, dates, texts, folders, deadlines and saved data. A test
 * writes its catalogue before it first asks for a list, because the lists stay as they were read
 * from the first catalogue found; a test that needs the lists of another one restarts in between.
 * In Normal a row is one stage of three titles, so a title's index is 3 * row + place, while a row
 * in Hard holds a single title. Time reaches the code from the wall clock and from a timestamp
 * that the fake host offers, and tests move the one they need.
 */
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DebugManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/StoredSettings.h"
#include "Tests/Support/Game/FakeHostTest.h"

#include <limits>
#include <thread>

namespace obrin {
namespace {

using enum CollectionMode;
using testing::ElementsAre;
using testing::IsEmpty;
using titleSetup::dateEntry;
using titleSetup::stageEntry;

// Seconds in a day, to move a timestamp by whole days. It is 64 bits wide, so a product with an
// int number of days is too.
constexpr std::int64_t day = 86'400;

// Today is Saturday, 15 June 2024.
class CatalogueTest : public FakeHostTest {
protected:
    // Asks for the instance at each call, so no test holds a reference to it across a restart.
    // Being static, it can also be called from a lambda that captures nothing, as on the second
    // thread further down.
    static EscapeDataManager& catalogue() { return *EscapeDataManager::getInstance(); }

    // Builds a stage whose titles carry a version, which makes them downloaded titles with a
    // folder in writable storage; a plain stageEntry has bundled ones. The version may be text or
    // a number.
    static ValueMap downloaded(std::string_view name, const Value& version)
    {
        // Three titles fill one row of Normal, so the stage is refused or kept for its name and
        // version alone.
        return stageEntry(name, "normal", {{"titleInfo", ValueVector(3, ValueMap{{"title_version", version}})}});
    }
};

// The date decides the order as well as the visibility. In June the stage of June comes after that
// of July, and on a Saturday the Saturday stage comes after the Sunday one, though both lists were
// written the other way round. A stage whose pre-release is tomorrow is in no list, and a type
// that is not known falls into Normal.
TEST_F(CatalogueTest, StagesAreSortedIntoCollectionsWithTodaysLast)
{
    writeCatalogue({
        stageEntry("june", "special", {{"limited_month", 6}}),
        stageEntry("july", "special", {{"limited_month", 7}}),
        stageEntry("saturday", "daily", {{"limited_dayOfWeek", 6}}),
        stageEntry("soon", "daily", {{"release_date", dateEntry(2024, 6, 16)}}),
        stageEntry("sunday", "daily", {{"limited_dayOfWeek", 0}}),
        stageEntry("first", "tutorial"),
        stageEntry("hidden", "normal", {{"pre_release_date", dateEntry(2024, 6, 16)}}),
        stageEntry("second", "unheard of"),
        stageEntry("tough", "hard"),
    });
    EXPECT_THAT(catalogue().getStageNamesVector(Normal), ElementsAre("first", "second"));
    EXPECT_THAT(catalogue().getStageNamesVector(Hard), ElementsAre("tough"));
    EXPECT_THAT(catalogue().getStageNamesVector(Monthly), ElementsAre("july", "june"));
    EXPECT_THAT(catalogue().getStageNamesVector(Daily), ElementsAre("sunday", "saturday", "soon"));
    // Conditions are asked for by title, not by stage: index 2 is the last title of "first", and
    // index 3 is the first title of "second".
    EXPECT_EQ(catalogue().getStageConditionWithIndex(2), StageCondition::Tutorial);
    EXPECT_EQ(catalogue().getStageConditionWithIndex(3), StageCondition::Ordinary);
}

// The numbers follow from three titles a row. Index 5 is row 1, place 2, hence "bakery_2", and
// index 4 is row 1, place 1, shown to the player counted from one as "2/3".
TEST_F(CatalogueTest, TitlesHaveKeysNamesAndPlacesOnScreen)
{
    writeCatalogue({stageEntry("a"), stageEntry("bakery", "normal", {{"localized_name", ValueMap{{"en", "Bakery"}}}}),
                    stageEntry("c"), stageEntry("d"), stageEntry("tough", "hard")});
    // The stage has an English name only, so in Japanese the English one must stand in.
    restartInLanguage("ja");
    EXPECT_EQ(catalogue().getTitleNameWithIndex(5), "bakery_2");
    EXPECT_EQ(catalogue().getTitleNameWithIndex(0, Hard), "tough_0");
    EXPECT_EQ(catalogue().getTitleLocalNameWithIndexAndProgress(4), "Bakery 2/3");
    // Rows on screen run from the last stage to the first. With four stages in Normal, row 0 shows
    // stage 3, and the title at place 1 of that row has index 3 * 3 + 1 = 10.
    EXPECT_EQ(catalogue().transformRowIdxToStageVectorIdx(0), 3);
    EXPECT_EQ(catalogue().transformIdxToTitleVectorIdx(1), 10);
    // Normal has twelve titles, 0 to 11. An index below or just past them gives empty results
    // instead of an error.
    for (const int outside : {-4, 12}) {
        EXPECT_EQ(catalogue().getTitleNameWithIndex(outside), "");
        EXPECT_TRUE(catalogue().getTitleMapWithIndex(outside).empty());
        EXPECT_EQ(catalogue().getStageLocalNameWithIndex(outside), "");
    }
}

// Modes holds an entry for each collection by its number: Normal is 0 and waits until tomorrow,
// Hard is 1 and its day has come. Daily has no entry, which counts as having no placeholder.
TEST_F(CatalogueTest, APlaceholderStandsUntilItsReleaseDay)
{
    const ValueVector modes{ValueMap{{"release_date", dateEntry(2024, 6, 16)}},
                            ValueMap{{"release_date", dateEntry(2024, 6, 15)}}};
    writeCatalogue({stageEntry("a")}, {{"EmptyInfo", ValueMap{{"Modes", modes}}}});
    EXPECT_TRUE(catalogue().isContainEmpty(Normal));
    EXPECT_FALSE(catalogue().isContainEmpty(Hard) || catalogue().isContainEmpty(Daily));
    // The placeholder takes a full row: three titles of "a" and three of its own. They have no
    // name, but a condition and a date can be asked for at 3 to 5.
    EXPECT_EQ(catalogue().getTitleDataVector().size(), 6u);
    EXPECT_EQ(catalogue().getTitleNameWithIndex(3), "");
    EXPECT_EQ(catalogue().getStageConditionWithIndex(5), StageCondition::Placeholder);
    EXPECT_EQ(catalogue().getDateString(3, "release_date"), "06/16");
    // The days are added on the calendar, not to the digits: 16 June and 15 days is 1 July.
    EXPECT_EQ(catalogue().getIntDateFromVersionPlist(3, "release_date", 15), 2024'07'01);
}

// Each part of a date is brought into range by itself: the year into 1970 to 9999, then the month,
// then the day. Extreme ints are used because plain arithmetic on them would overflow.
TEST_F(CatalogueTest, ADateOffTheCalendarIsBroughtOntoIt)
{
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    int warnings = 0;
    // Counts whatever is logged above or beside Info. The sink refers to a local variable, so it
    // is taken away again before the test ends.
    setLogSink([&warnings](LogLevel level, std::string_view) { warnings += level != LogLevel::Info ? 1 : 0; });
    const ValueMap stage{{"release_date", dateEntry(least, most, most)},
                         {"pre_release_date", dateEntry(most, 0, least)}};
    const int release = EscapeDataManager::getIntDateFromVersionPlist(stage, "release_date", 15);
    const int preRelease = EscapeDataManager::getIntDateFromVersionPlist(stage, "pre_release_date");
    setLogSink({});

    EXPECT_EQ(release, 1971'01'15); // 31 December 1970, and 15 days
    EXPECT_EQ(preRelease, 9999'01'01);
    // One warning for each part out of range, three in each of the two dates.
    EXPECT_EQ(warnings, 6);
}

// Adding a period to the largest time must not wrap round or yield a deadline that lies ahead, and
// the smallest time must not either. Both records are set alike, so neither of the two deadlines
// can hide a mistake in the other.
TEST_F(CatalogueTest, AnUnlockTimeAtTheEndOfTimeEndsNoDeadline)
{
    writeCatalogue({stageEntry("june", "special")});
    for (const std::int64_t time :
         {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        data().recordValueForDataLists(dataFiles::stageRecords, "june", recordKeys::unlockTime, time);
        data().recordValueForDataLists(dataFiles::stageRecords, "june", recordKeys::freePlayStartTime, time);
        EXPECT_FALSE(catalogue().isInDeadlineOfUnlock("june", true)) << time;
    }
}

// Only the offered timestamp moves here, while the wall clock stays on 15 June. Both dates count
// from their own day on: day 1 is the 16th and already pre-release, and day 3 is the 18th and
// released.
TEST_F(CatalogueTest, ReleaseFollowsTheServersDate)
{
    const ValueMap stage{{"pre_release_date", dateEntry(2024, 6, 16)}, {"release_date", dateEntry(2024, 6, 18)}};
    using enum PreReleaseCondition;
    for (const auto& [days, expected] : {std::pair{0, NotVisible}, {1, PreRelease}, {2, PreRelease}, {3, Released}}) {
        offer("FireBaseBridge.getServerTimestamp()D", startTime + days * day);
        EXPECT_EQ(EscapeDataManager::getPreReleaseStageCondition(stage), expected) << days;
    }
}

// The first argument is the version at hand, the second the one needed. Parts compare as numbers,
// so 1.2 is below 1.10 although it sorts after it as text. A third part is ignored, and a needed
// version of a single number is met by none, not even by 2.1.
TEST_F(CatalogueTest, OnlyTwoNumbersOfAVersionCount)
{
    EXPECT_FALSE(EscapeDataManager::isSupportedVersion("1.2", "1.10"));
    EXPECT_TRUE(EscapeDataManager::isSupportedVersion("2.0", "1.10"));
    EXPECT_TRUE(EscapeDataManager::isSupportedVersion("1.2.0", "1.2.9"));
    EXPECT_FALSE(EscapeDataManager::isSupportedVersion("2.1", "2"));
    EXPECT_FALSE(EscapeDataManager::isSupportedVersion("1.9", "2.0"));
}

// The version is looked up afresh at each call, so no restart is needed between the steps. A
// downloaded file that breaks off, or that has no StageInfo, leaves the bundled version 1 in
// force.
TEST_F(CatalogueTest, ADownloadedCatalogueCountsOnlyWhenItIsSound)
{
    writeCatalogue({stageEntry("bundled")}, {{"VersionCode", 1}});
    FileSystem* files = FileSystem::getInstance();
    const std::string path = writable.write("Version/version.plist", "<plist><dict><key>Sta");
    EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), 1);
    files->writeValue(path, ValueMap{{"VersionCode", 2}});
    EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), 1);
    // An empty list of stages is enough: the key has to be there, not its contents.
    files->writeValue(path, ValueMap{{"VersionCode", 2}, {"StageInfo", ValueVector{}}});
    EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), 2);
    // The debug switch passes over a downloaded catalogue even when it is sound.
    DebugManager::getInstance()->localCatalogue = true;
    EXPECT_EQ(catalogue().getVersionOfVersionValueMap(), 1);
}

// Finding no catalogue is not remembered, so the lists fill once there is one. From then on a
// newer file changes nothing until a restart.
TEST_F(CatalogueTest, TheListsComeFromTheFirstCatalogueFound)
{
    EXPECT_THAT(catalogue().getTitleDataVector(), IsEmpty());
    writeCatalogue({stageEntry("first")});
    EXPECT_EQ(catalogue().getStageNameWithRowIndex(0), "first");
    writeCatalogue({stageEntry("later")});
    EXPECT_EQ(catalogue().getStageNameWithRowIndex(0), "first");
}

// Stage names and versions become parts of folder names, so one with a separator or a step upwards
// drops the whole stage. A percent sign is refused in a version but allowed in a name, where it
// has to come through as plain text and not be taken as a format.
TEST_F(CatalogueTest, StagesThatWouldLeadOutOfTheirFolderAreRefused)
{
    writeCatalogue({downloaded("../up", "1"), downloaded("a/b", "1"), downloaded("a\\b", "1"), downloaded("..", "1"),
                    downloaded("climb", "1/../../.."), downloaded("format", "%n"), downloaded("%s%n", 7)});
    EXPECT_THAT(catalogue().getStageNamesVector(Normal), ElementsAre("%s%n"));
    EXPECT_EQ(catalogue().getTitleResourceDir(0), writable.path("Titles/%s%n_0/%s%n_0_resource_7/"));
}

// Index arithmetic relies on full rows of equal length. If "nine" kept its nine titles, "middle"
// would no longer start at 2 * 3 = 6 and each later title would be found under a wrong index.
TEST_F(CatalogueTest, TitlesPastWhatARowHoldsAreLeftOutAndTheOtherRowsStay)
{
    // Repeats the stage's first title until there are as many as asked for.
    const auto withTitles = [](std::string_view name, std::string_view type, int count) {
        ValueMap stage = stageEntry(name, type);
        stage.set("titleInfo", ValueVector(count, stage["titleInfo"].asVector().front()));
        return stage;
    };
    writeCatalogue({stageEntry("first"), withTitles("nine", "normal", 9), stageEntry("middle"),
                    withTitles("fifteen", "normal", 15), stageEntry("last"), withTitles("tough", "hard", 3),
                    stageEntry("rough", "hard")});
    EXPECT_THAT(catalogue().getStageNamesVector(Normal), ElementsAre("first", "nine", "middle", "fifteen", "last"));
    const std::vector<std::string> expected{"first_0",   "first_1",   "first_2",  "nine_0",   "nine_1",
                                            "nine_2",    "middle_0",  "middle_1", "middle_2", "fifteen_0",
                                            "fifteen_1", "fifteen_2", "last_0",   "last_1",   "last_2"};
    // Stops the test on a wrong size, as the loop below would then compare names that do not
    // belong together.
    ASSERT_EQ(catalogue().getTitleDataVector(Normal).size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(catalogue().getTitleNameWithIndex(static_cast<int>(index)), expected[index]);
    // The surplus is cut from the stage's own map too, so both views of a stage agree.
    EXPECT_EQ(catalogue().getStageMapWithRowIndex(1)["titleInfo"].asVector().size(), 3u);
    // The top row is the last of five stages, so its first title is 4 * 3 + 0 = 12.
    EXPECT_EQ(catalogue().transformIdxToTitleVectorIdx(0), 12);
    // Hard holds one title a row: "tough" keeps one of its three, and "rough" follows at index 1.
    EXPECT_EQ(catalogue().getTitleNameWithIndex(1, Hard), "rough_0");
    EXPECT_THAT(warnings(),
                ElementsAre(testing::HasSubstr("nine"), testing::HasSubstr("fifteen"), testing::HasSubstr("tough")));
}

// During a walk the current collection changes for the walking thread, so that an index resolves
// in the collection being visited. Other threads and the stored setting keep the player's choice,
// Hard.
TEST_F(CatalogueTest, AWalkIsSeenByItsOwnThreadAlone)
{
    writeCatalogue({stageEntry("a"), stageEntry("tough", "hard"), stageEntry("june", "special")});
    catalogue().setSelectedCollectionMode(Hard);
    std::vector<std::string> visited;
    catalogue().performAllTitleAction([&](CollectionMode, int index) {
        // A walk inside the walk has to put the outer one's collection back, or the name asked for
        // next would come from the wrong list.
        catalogue().performAllCollectionModeAction([](CollectionMode) {});
        visited.push_back(catalogue().getTitleNameWithIndex(index));
        // Joined at once, so that the other thread looks while the walk is still under way.
        std::thread([] { EXPECT_EQ(catalogue().getSelectedCollectionMode(), Hard); }).join();
        EXPECT_EQ(StoredSettings::getInstance()->get("selectedMode"), Value(1));
    });
    EXPECT_THAT(visited, ElementsAre("a_0", "a_1", "a_2", "tough_0", "june_0"));
    restart();
    EXPECT_EQ(catalogue().getSelectedCollectionMode(), Hard);

    // A stored number that stands for no collection falls back to Normal.
    StoredSettings::getInstance()->set("selectedMode", 9);
    restart();
    EXPECT_EQ(catalogue().getSelectedCollectionMode(), Normal);
}

// Resources of a bundled title have a relative folder without a version; those of a downloaded one
// lie in writable storage with the version in the name. Play data goes to writable storage for
// both.
TEST_F(CatalogueTest, BundledAndDownloadedTitlesLieApartButSaveAlike)
{
    writeCatalogue({stageEntry("room"), downloaded("fairy", "3")});
    EXPECT_EQ(catalogue().getTitleResourceDir(1), "Titles/Room_1/room_1_resource/");
    EXPECT_EQ(catalogue().getTitleResourceDir(4), writable.path("Titles/Fairy_1/fairy_1_resource_3/"));

    // Twenty saves to one file in quick succession: the last one has to win.
    for (int count = 1; count <= 20; ++count) {
        catalogue().saveData(1, "list.plist", ValueVector{count});
    }
    catalogue().saveData(4, "map.plist", ValueMap{{"k", 1}});
    // Only a list or a map is written. A bare number leaves no file, as the listing below shows.
    catalogue().saveData(4, "number.plist", 5);
    FileSystem* files = FileSystem::getInstance();
    EXPECT_THAT(files->readVector(writable.path("Titles/Room_1/PlayDataPlists/list.plist")), ElementsAre(20));
    EXPECT_THAT(files->listDirectory(writable.path("Titles/Fairy_1/PlayDataPlists")), ElementsAre("map.plist"));
}

// With the unlock 40 days back, on 6 May, only the free play counts, and it ends a day after its
// start, on 16 June. Without any record there is no deadline at all.
TEST_F(CatalogueTest, AnUnlockHoldsUntilTheLaterOfItsTwoDeadlines)
{
    writeCatalogue({stageEntry("june", "special")});
    EXPECT_FALSE(catalogue().isInDeadlineOfUnlock(0, true));
    data().recordValueForDataLists(dataFiles::stageRecords, "june", recordKeys::freePlayStartTime, startTime);
    data().recordValueForDataLists(dataFiles::stageRecords, "june", recordKeys::unlockTime, startTime - 40 * day);
    EXPECT_EQ(catalogue().getDeadlineOfUnlock(0, true), 2024'06'16);
    data().recordValueForDataLists(dataFiles::stageRecords, "june", recordKeys::unlockTime, startTime);

    // An unlock of 15 June still holds 30 days on, on 15 July, and is over on 16 July. By then the
    // free play has long ended, so the unlock alone decides.
    wallClock::set(startTime + 30 * day);
    EXPECT_TRUE(catalogue().isInDeadlineOfUnlock("june", true));
    wallClock::set(startTime + 31 * day);
    EXPECT_FALSE(catalogue().isInDeadlineOfUnlock("june", true));
}

// A value outside the enumeration costs nothing, like None.
TEST(CoinPrices, EachSpendHasItsOwnPrice)
{
    for (const auto& [spot, price] : {std::pair{CoinSpot::None, 0},
                                      {CoinSpot::UnlockMonthly, 20},
                                      {CoinSpot::UnlockOther, 10},
                                      {CoinSpot::PrePlay, 15},
                                      {CoinSpot::Hint, 2},
                                      {CoinSpot{7}, 0}}) {
        EXPECT_EQ(EscapeDataManager::getCoinWithCoinSpot(spot), price) << static_cast<int>(spot);
    }
}

// The flag picks the kind of limit: false the day of the week, true the month. The day has no text
// of its own, so it is put together from two app texts, with a space in English and none in
// Japanese. The month's own text is used as it stands.
TEST_F(CatalogueTest, ALimitedPeriodHasItsOwnTextOrAComposedOne)
{
    writeResource("app_text.plist", ValueMap{{"dayOfWeek_0", ValueMap{{"en", "Sunday"}, {"ja", "日曜"}}},
                                             {"limited", ValueMap{{"en", "only"}, {"ja", "限定"}}}});
    const ValueMap stage{{"limited_dayOfWeek", 0}, {"limited_month_text", ValueMap{{"en", "Summer"}}}};
    EXPECT_EQ(EscapeDataManager::getLimitedDateText(stage, false), "Sunday only");
    restartInLanguage("ja");
    EXPECT_EQ(EscapeDataManager::getLimitedDateText(stage, false), "日曜限定");
    EXPECT_EQ(EscapeDataManager::getLimitedDateText(stage, true), "Summer");
}

// Tags may be numbers or text. The entry tagged 2 and "1" matches while the one tagged 2 alone
// does not, so it is the text "1" that counts. A question without tags belongs to no topic.
TEST_F(CatalogueTest, ATopicKeepsOnlyTheQuestionsTaggedWithIt)
{
    const ValueMap tagged{{"tags", ValueVector{2, "1"}}};
    writeCatalogue({},
                   {{"QA", ValueVector{ValueMap{{"key", "untagged"}}, tagged, ValueMap{{"tags", ValueVector{2}}}}}});
    EXPECT_THAT(catalogue().getQAVector(QATag::BugReport), ElementsAre(tagged));

    // They come with the rows, from the catalogue of this start: one may take seconds to read again.
    writeCatalogue({}, {{"QA", ValueVector{}}});
    EXPECT_THAT(catalogue().getAllQAVector(), testing::SizeIs(3));
    restart();
    EXPECT_THAT(catalogue().getAllQAVector(), IsEmpty());
}

// Ratios of 100 and 0 take chance out of the draw, so each case turns on one condition. Under a
// ratio of 100 the language decides: the game runs in English here, so "ja" alone refuses.
TEST_F(CatalogueTest, PostingNeedsThePermissionTheLanguageAndTheDraw)
{
    const auto limited = [](const ValueMap& limits) { return ValueMap{{"postable", true}, {"android", limits}}; };
    const std::pair<ValueMap, bool> cases[]{
        {{}, false},
        {{{"postable", true}}, true},
        {limited({{"country", ValueVector{"ja"}}, {"ratio", 100}}), false},
        {limited({{"country", ValueVector{"ja", "en"}}, {"ratio", 100}}), true},
        {limited({{"ratio", 0}}), false},
    };
    for (const auto& [post, expected] : cases) {
        writeCatalogue({}, {{"post", post}});
        // The catalogue is kept once read, so each case needs a new start.
        restart();
        EXPECT_EQ(catalogue().loadPostableFromVersionPlist(), expected) << Value(post).describe();
    }
}

// The successful read has to come first: the second round then shows that its information still
// asks for an update after a read that failed.
TEST_F(CatalogueTest, TheAppInformationOutlastsAFailedRead)
{
    offer("FireBaseBridge.loadingValue(S)V");
    const ValueMap info{{"NeedAppVersion", ValueMap{{"android", "99.0"}}}};
    for (const bool ok : {true, false}) {
        // Empty until the callback runs, so a callback that never comes is not mistaken for a
        // failure.
        std::optional<bool> result;
        catalogue().loadingAppInfoFromFireBase([&](bool read) { result = read; });
        answer("FireBaseBridge.gotValue(OSZ)V", {ok ? Value(info) : Value(), "Release/AppInfo", ok});
        EXPECT_EQ(result, ok);
        EXPECT_TRUE(catalogue().checkNeedUpdate());
    }
}

} // namespace
} // namespace obrin
