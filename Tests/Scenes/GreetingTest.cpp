/*
 * Opens the collection as a returning player and checks what greets them: the notices asked one
 * after another, and the reminders left with the host. A test first writes records, a catalogue or
 * the clock, then starts the game through the base fixture, waits for dialogs with `asks` and
 * answers them with `press`. The reminders are read back from the host's plist in the writable
 * folder, so they are judged by what was scheduled.
 */
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Runtime/Screens.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/FileSystem.h"
#include "Tests/Scenes/ScreensTest.h"

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class GreetingTest : public ScreensTest {
protected:
    GreetingTest() { writeCatalogue({stageEntry("hut"), stageEntry("attic"), stageEntry("cellar")}); }

    // Sets the stage's own flag and leaves its titles' records and the loaded clear counts alone,
    // which is the mismatch that `markStagesCleared` avoids.
    static void markOnlyTheStage(std::string_view stage)
    {
        data().recordValueForDataLists(dataFiles::stageRecords, stage, recordKeys::allTitlesCleared, true);
    }

    ValueMap reminders() const
    {
        return FileSystem::getInstance()->readMap(writable.path("Host/notifications.plist"))["scheduled"].asMap();
    }

    /// As yyyyMMddHH, by id.
    std::map<int, std::int64_t> reminderHours() const
    {
        // The added minute absorbs the difference: 09:59:59 and 10:00:01 both read as hour 10.
        std::map<int, std::int64_t> hours;
        for (const auto& [id, reminder] : reminders()) {
            // The server's clock and the device's may be a second apart.
            hours[std::stoi(id)] = Common::dateWithTimeStamp(TimeUnit::Hour, reminder["time"].asInt64() + 60);
        }
        return hours;
    }
};

TEST_F(GreetingTest, ARefundHardModeAndPromotionsAreAnnouncedInTurnAndOnce)
{
    const ValueMap promotion{{"types", ValueVector{0}}, {"text", ValueMap{{"en", "Try our other game"}}}};
    writeResource("promotion.plist", ValueMap{{"first", promotion}, {"second", promotion}});
    markStagesCleared({"attic", "cellar"});
    user()->addLog(LogType::UnlockTimeLock, "attic", -20, 0, false);
    user()->setBoolValue("migration_4_2", false, true);
    openCollection();

    ASSERT_TRUE(asks(formatText(appText("repair"), 20)));
    press("CLOSE");
    ASSERT_TRUE(asks(appText("hardAlert")));
    press("OK");
    for (int shown = 0; shown < 2; ++shown) {
        // No reminder is scheduled while a notice is still waiting; they appear once the last one
        // is closed.
        EXPECT_TRUE(reminders().empty());
        ASSERT_TRUE(asks("Try our other game"));
        press(appText("close"));
    }
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(reminders().empty());

    openCollection();
    EXPECT_FALSE(dialog());
    selectMode(CollectionMode::Hard);
    EXPECT_EQ(catalogue()->getSelectedCollectionMode(), CollectionMode::Hard);
}

TEST_F(GreetingTest, MismatchedRecordsAreMendedOnceEvenWithStagesThatAreGone)
{
    writeCatalogue({stageEntry("attic"), stageEntry("cellar")});
    for (int number = 0; number < 9; ++number)
        markOnlyTheStage(formatText("withdrawn%d", number));
    markOnlyTheStage("attic");
    launch();
    Screens::current().goToLoadingScene(LoadingType::WaitThenCollection, {});

    ASSERT_TRUE(asks(appText("error_data_mismatch")));
    press(appText("ok"));
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    wait(1);
    EXPECT_FALSE(dialog());
    // Three titles each in two stages make six; attic's three are mended to cleared, and the nine
    // withdrawn stages add nothing.
    EXPECT_THAT(texts(), testing::Contains("3/6"));
}

TEST_F(GreetingTest, TheFirstVisitOfADayOffersTheStampCard)
{
    openCollection();
    // One of today's stamps is used up, so the 2 in tomorrow's message shows that the count was
    // renewed.
    user()->decreaseRestCount();
    user()->save();
    const int launchDays = user()->getLaunchCount();

    wallClock::advance(86'400);
    // Not `openCollection`, which counts a new day itself before launching and would leave no
    // first visit to greet.
    launch();
    EXPECT_TRUE(asks(formatText(appText("stamp_message"), 2, 5)));

    launch();
    ASSERT_TRUE(reaches<EscapeCollectionScene>());
    wait(1);
    EXPECT_FALSE(dialog());
    EXPECT_EQ(user()->getLaunchCount(), launchDays + 1);
}

TEST_F(GreetingTest, RemindersNameWhatIsStillAhead)
{
    const auto daily = [](std::string_view name, int weekday, ValueMap extra = {}) {
        extra.set("limited_dayOfWeek", weekday);
        return stageEntry(name, "daily", extra);
    };
    writeCatalogue({stageEntry("hut"), daily("monday", 1), daily("another", 1), daily("cleared", 2), daily("friday", 5),
                    daily("early", 3, {{"release_date", dateEntry(2025, 1, 8)}})});
    markStagesCleared({"cleared"});

    // A Monday
    wallClock::set(Common::timeStampWithDate(2024, 12, 30, 10));
    openCollection();
    // Opened on Monday 30 December at 10: ids 1 to 3 come two, five and eight days later at the
    // same hour, and 12 to 14 on the first of the next three months. Two open stages belong to
    // Monday but share id 15; the cleared Tuesday one has no reminder.
    EXPECT_THAT(reminderHours(), ElementsAre(Pair(1, 2025'01'01'10), Pair(2, 2025'01'04'10), Pair(3, 2025'01'07'10),
                                             Pair(10, 2024'12'31'12), Pair(11, 2025'01'08'09), Pair(12, 2025'01'01'09),
                                             Pair(13, 2025'02'01'09), Pair(14, 2025'03'01'09), Pair(15, 2025'01'06'08),
                                             Pair(16, 2025'01'03'08)));
    EXPECT_THAT(reminders()["11"]["text"].asString(), HasSubstr("early"));
    EXPECT_THAT(reminders()["12"]["text"].asString(), HasSubstr("January"));
    EXPECT_THAT(reminders()["16"]["text"].asString(), HasSubstr("Friday"));

    markStagesCleared({"friday"});
    wallClock::set(Common::timeStampWithDate(2024, 12, 31, 13));
    openCollection();
    // Noon of the 31st is an hour past, and the Friday stage is cleared, so the two ids drop out
    // for different reasons.
    EXPECT_FALSE(reminders().has("10"));
    EXPECT_FALSE(reminders().has("16"));
}

} // namespace
} // namespace obrin
