/*
 * Earns stamps as a player does, by watching videos from the stamp card, and checks the coins,
 * counts, badges and dialogs that follow. A stamp passes from the video panel to the user's counts
 * and from there to a record that is written on another thread, so a test that looks at the disk
 * first runs a frame and then empties the write queue. A restart reads the record back, which
 * tells what was saved from what was just held in memory.
 */
#include "Classes/Core/AchievementDataManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Scenes/StampLayer.h"
#include "Classes/Utils/CustomAlert.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Platform/HostMethods.h"
#include "Tests/Scenes/ScreensTest.h"

#include <algorithm>
#include <filesystem>

namespace obrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class StampTest : public ScreensTest {
protected:
    StampTest() { writeCatalogue({stageEntry("hut")}); }

    static std::string message(int leftToday, int toBonus)
    {
        return formatText(appText("stamp_message"), leftToday, toBonus);
    }

    static bool hasBadge() { return collection().descendantNamed("stampcard_icon.png")->descendantNamed("badge"); }

    void earnStamp()
    {
        press(appText("getStamp"));
        watchVideo(true);
    }

    std::string recordPath() const { return writable.path("DataLists/userRecordData.plist"); }

    /// The bytes of the record on the disk, once all that the game has asked for is there.
    std::uintmax_t recordSize()
    {
        // In this order: the frame lets the game hand over its save, and then the queue can be
        // emptied. The other way round, the size could be the old one.
        advance();
        FileSystem::getInstance()->finishQueuedWrites();
        return std::filesystem::file_size(recordPath());
    }

    /// Years of play, as an older build kept them: a coin log that brings the record on the disk within `short` bytes
    /// of what its reader takes, which the game then reads. The game itself folds its log before it comes so close.
    void fillTheRecord(std::uintmax_t shortOfTheBound)
    {
        // Called for its effect: the file read next is up to date, and no queued write comes later
        // to replace the one made here.
        recordSize();
        ValueMap record = FileSystem::getInstance()->readMap(recordPath());
        ValueVector log = record["logs"].asVector();
        log.emplace_back(ValueMap{{"type", "prePlay"}, {"note", ""}, {"coin_free", -15.0}, {"time", "202406151200"}});
        record.set("logs", log);
        // The record is measured first and the note then takes up the rest, one byte for an x:
        // with a bound of 5000, 40 to spare and 1000 measured, 3960. The numbers are unsigned, so
        // the record must begin below the size wanted.
        const std::size_t note = propertyList::largestText - shortOfTheBound - propertyList::serialize(record).size();
        log.back().editMap().set("note", std::string(note, 'x'));
        record.set("logs", std::move(log));
        writable.write("DataLists/userRecordData.plist", propertyList::serialize(record));
        ASSERT_EQ(std::filesystem::file_size(recordPath()), propertyList::largestText - shortOfTheBound);
        // Without this the game would keep its older copy and write that over the file.
        user()->loadUserData();
    }
};

TEST_F(StampTest, TwoVideosADayFillTheCardWhichPaysAndStartsAgain)
{
    // One short of five. The first video fills the card, pays 5 coins and starts it again at 0;
    // the second makes it 1, with 4 to go and none left today.
    user()->setNowStampCount(4);
    setCoins(0);
    openCollection();
    EXPECT_TRUE(hasBadge());
    press(appText("stamp"));
    ASSERT_TRUE(asks(message(2, 1)));

    earnStamp();
    ASSERT_TRUE(asks(formatText(appText("getCoinWithNum"), 5)));
    press("CLOSE");
    ASSERT_TRUE(asks(message(1, 5)));
    EXPECT_THAT(texts(), testing::Contains("×5"));

    earnStamp();
    ASSERT_TRUE(asks(message(0, 4)));
    press("Close");
    wait(0.5);
    EXPECT_FALSE(dialog());
    EXPECT_FALSE(hasBadge());

    restart();
    EXPECT_EQ(user()->getTotalCoins(), 5);
    EXPECT_EQ(user()->getNowStampCount(), 1);
    EXPECT_EQ(user()->getTotalStampCountByMovie(), 2);
    EXPECT_EQ(user()->getRestStampCount(), 0);
}

TEST_F(StampTest, AFullCardPaysIntoARecordAtItsBoundAndTheCoinsStay)
{
    // From 3, the first video leaves one to go and the second fills the card, so 3 coins and the
    // bonus of 5 make 8.
    user()->setNowStampCount(3);
    setCoins(3);
    openCollection();
    press(appText("stamp"));
    ASSERT_TRUE(asks(message(2, 2)));
    earnStamp();
    ASSERT_TRUE(asks(message(1, 1)));

    // With 40 bytes to spare, the payment must not push the record past what its reader takes, or
    // the restart would not get the coins back.
    fillTheRecord(40);
    earnStamp();
    ASSERT_TRUE(asks(formatText(appText("getCoinWithNum"), 5)));
    press("CLOSE");
    EXPECT_LE(recordSize(), propertyList::largestText);

    restart();
    EXPECT_EQ(user()->getTotalCoins(), 8);
    EXPECT_EQ(user()->getNowStampCount(), 0);
    EXPECT_EQ(user()->getTotalStampCountByMovie(), 2);
}

TEST_F(StampTest, CoinsThatCannotBeSavedAreToldOfOnceAndSavedOnceTheyCanBe)
{
    user()->setNowStampCount(4);
    setCoins(3);
    openCollection();
    // A folder where the record belongs stops its writes, as a full disk would.
    recordSize();
    // The writes asked for so far are finished by now; one still queued would put the file back
    // after its removal.
    std::filesystem::remove(recordPath());
    writable.write("DataLists/userRecordData.plist/in the way", "");

    press(appText("stamp"));
    ASSERT_TRUE(asks(message(2, 1)));
    earnStamp();
    // The coins are saved as they are told of; the write fails later, on the writing thread.
    const std::string coins = formatText(appText("getCoinWithNum"), 5);
    // `asks` reads the topmost dialog alone, and the save error may soon lie over this one, so the
    // whole screen is searched.
    ASSERT_TRUE(waitUntil([&] { return std::ranges::count(texts(), coins) > 0; }));
    advance();
    FileSystem::getInstance()->finishQueuedWrites();
    ASSERT_TRUE(asks(appText("save_error")));
    press("CLOSE");
    ASSERT_TRUE(asks(formatText(appText("getCoinWithNum"), 5)));
    press("CLOSE");
    // Changes the record while the folder is still in the way; a second failure is not told of.
    user()->incrementLaunchCount();
    advance();
    FileSystem::getInstance()->finishQueuedWrites();
    wait(1);
    EXPECT_THAT(texts(), Not(Contains(appText("save_error"))));

    // `remove_all`, because the folder holds a file. The return to the foreground makes the game
    // save again, and has to come before the restart, which drops what is in memory.
    std::filesystem::remove_all(recordPath());
    Events::getInstance()->post(events::didEnterForeground);
    restart();
    EXPECT_EQ(user()->getTotalCoins(), 8);
    EXPECT_EQ(user()->getNowStampCount(), 0);
}

TEST_F(StampTest, AnAchievementIsClaimedOnceWhateverStampsFollow)
{
    writeResource("achievement.plist",
                  FileSystem::getInstance()->readMap(OBRIN_BUILD_DIR "/Resources/achievement.plist"));
    openCollection();
    const auto target = [] {
        return AchievementDataManager::getInstance()->getAchievementTargetPoint(Achievement::StageClear);
    };
    const int firstTarget = target();
    std::vector<bool> stampedByMovie;
    bool isClosed = false;
    // The layer gives one stamp for the achievement, reported as not by movie, and the video adds
    // another. Claiming moves the target on, so a target unchanged by the second stamp shows a
    // single claim.
    collection().addChild(StampLayer::create(
        1, StampType::FiveInARow, Achievement::StageClear, [&] { isClosed = true; },
        [&](bool byMovie) { stampedByMovie.push_back(byMovie); }));

    wait(0.5);
    tap(dialog()->descendantNamed(CustomAlert::closeButtonName));
    wait(1);
    ASSERT_TRUE(dialog()) << "the card cannot be closed before its stamp is saved";
    const int secondTarget = target();
    EXPECT_GT(secondTarget, firstTarget);

    earnStamp();
    wait(1);
    press("×");
    wait(0.5);
    EXPECT_EQ(target(), secondTarget);
    EXPECT_THAT(stampedByMovie, ElementsAre(false, true));
    EXPECT_TRUE(isClosed);
}

TEST_F(StampTest, EachMenuBadgeIsTestedAgainOnlyAtItsOwnNotice)
{
    writeResource("achievement.plist",
                  FileSystem::getInstance()->readMap(OBRIN_BUILD_DIR "/Resources/achievement.plist"));
    openCollection();
    AchievementDataManager* achievements = AchievementDataManager::getInstance();
    // On the icon of the button's normal image, and never twice.
    const auto badges = [](std::string_view button) {
        return std::ranges::count_if(collection().descendantNamed(button)->childAt(0)->childAt(0)->children(),
                                     [](const auto& child) { return child->name() == "badge"; });
    };
    ASSERT_TRUE(achievements->existAchievableItems()) << "the first day played";
    EXPECT_EQ(badges("stampcard_icon.png"), 1);
    EXPECT_EQ(badges("trophy.png"), 1);

    // The day's two stamps are used up, yet the card's badge stays at 1 through the achievement
    // notice; it is tested again when the card's own notice comes.
    user()->decreaseRestCount();
    user()->decreaseRestCount();
    DataManager::dispatchCollectionBadgeNotification(NotificationCollectionBadge::AchievementRecorded);
    EXPECT_EQ(badges("stampcard_icon.png"), 1);
    EXPECT_EQ(badges("trophy.png"), 1);
    DataManager::dispatchCollectionBadgeNotification(NotificationCollectionBadge::StampCardChanged);
    EXPECT_EQ(badges("stampcard_icon.png"), 0);

    // Bounded, so that a claim that changes nothing fails rather than hangs.
    for (int pass = 0; pass < 100 && achievements->existAchievableItems(); ++pass) {
        // A claim may uncover the next target of the same kind, hence the repeated passes.
        for (int index = 0; index < achievements->getAchievementCount(); ++index) {
            const Achievement kind = achievements->getAchievementAtIndex(index);
            const int target = achievements->getAchievementTargetPoint(kind);
            // A target of 0 would be reached with no points at all, so it is left out.
            if (target != 0 && achievements->getAchievementNowPoint(kind) >= target)
                achievements->achieve(kind);
        }
    }
    // The test sends no notice this time: `achieve` has to bring the badge up to date.
    EXPECT_EQ(badges("trophy.png"), 0);
}

TEST_F(StampTest, ASkippedOrMissingVideoGivesNoStamp)
{
    openCollection();
    press(appText("stamp"));
    ASSERT_TRUE(asks(message(2, 5)));
    press(appText("getStamp"));
    watchVideo(false);
    ASSERT_TRUE(asks(appText("reward_error")));
    press("Close");
    wait(0.5);

    HostMethods::getInstance()->define({"AdmobRewardBridge", "isReady", "()Z"},
                                       [](const ValueVector&) { return false; });
    press(appText("stamp"));
    // Still 2 and 5: the video closed early used up nothing.
    ASSERT_TRUE(asks(message(2, 5)));
    press(appText("getStamp"));
    // The message stays the same through four reloads; the fifth brings the other one.
    for (int attempt = 0; attempt < 5; ++attempt) {
        ASSERT_TRUE(asks(appText("no_video")));
        press("Reload");
    }
    EXPECT_TRUE(asks(appText("no_video_storage")));
    EXPECT_EQ(user()->getTotalStampCount(), 0);
}

} // namespace
} // namespace obrin
