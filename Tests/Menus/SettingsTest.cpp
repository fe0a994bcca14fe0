/*
 * Drives the settings dialog and the backup and restore dialogs by pressing their texts, then
 * checks what was saved, shown, opened or played. For a restore, one app makes a backup, its local
 * records are removed and the app restarts under another id, while the cloud folder keeps the
 * backup. The cloud's answers come through the host, so a test finishes that work and settles
 * before it reads the notice. Dialogs stack up, and a closed notice gives back the dialog below
 * it.
 */
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/SettingDataManager.h"
#include "Classes/Menus/SettingLayer.h"
#include "Classes/Runtime/Screens.h"
#include "Classes/Utils/TextFieldAlert.h"
#include "Classes/Widgets/LoadingLayer.h"
#include "Engine/Base/Clock.h"
#include "Engine/Files/AppSettings.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Widgets/MenuItemToggle.h"
#include "Tests/Menus/MenuTest.h"
#include "Tests/Support/Engine/HeldWorker.h"

#include <filesystem>

namespace obrin {
namespace {

SettingDataManager& switches()
{
    return *SettingDataManager::getInstance();
}

using SettingsTest = MenuTest;

TEST_F(SettingsTest, SwitchesAreSavedOnClosingAndShownAsSaved)
{
    open(SettingLayer::create());
    press("side_se_on.png");
    press("side_vibe_on.png");
    // The second tap undoes the first. The toggle keeps the name of its "on" picture in either
    // state, so the same name finds it again.
    press("side_vibe_on.png");
    press("progress_on.png");
    EXPECT_THAT(shown(), Contains(appText("progressMenu")));
    // The first closes the progress dialog, the second the settings below it.
    press("CLOSE");
    press("CLOSE");
    EXPECT_EQ(front(), nullptr);

    restart();
    EXPECT_TRUE(switches().getStopSe() && switches().getHideProgress());
    EXPECT_FALSE(switches().getStopBgm() || switches().getStopVibe());
    const Node* settings = open(SettingLayer::create());
    // Index 1 is the stopped state, which follows from getStopSe() above; the untouched music
    // switch stays at 0.
    EXPECT_EQ(dynamic_cast<MenuItemToggle&>(*settings->descendantNamed("side_se_on.png")).selectedIndex(), 1);
    EXPECT_EQ(dynamic_cast<MenuItemToggle&>(*settings->descendantNamed("side_bgm_on.png")).selectedIndex(), 0);
}

TEST_F(SettingsTest, InGameThereAreOnlySwitchesAndTheyActAtOnce)
{
    playTitle(FixtureTitle(), FixtureTitle::key);
    resources.write("music.mp3", "");
    const auto posted = recordEvents({events::changeProgressBar});
    const Node* settings = open(SettingLayer::create(true));
    EXPECT_EQ(settings->descendantNamed("user.png"), nullptr);

    press("progress_on.png");
    // Outside a game this switch opens a dialog of its own; here the settings stay in front and
    // one event is posted instead.
    EXPECT_EQ(front(), settings);
    EXPECT_EQ(posted->size(), 1U);

    press("side_bgm_on.png");
    EXPECT_THAT(audio().names(), Not(Contains("music.mp3")));
    press("side_bgm_on.png");
    EXPECT_THAT(audio().names(), Contains("music.mp3"));
}

TEST_F(SettingsTest, TheReviewDialogLeadsToThePageOrToTheQuestions)
{
    open(SettingLayer::create());
    press("review.png");
    press(CustomAlert::closeButtonName);
    EXPECT_THAT(openedUrls, IsEmpty());

    press("review.png");
    press(appText("review"));
    EXPECT_THAT(openedUrls, ElementsAre(appSetting("reviewPage")));

    press("review.png");
    press(appText("detectBugs"));
    EXPECT_THAT(shown(), Contains("Q&A"));
}

TEST_F(SettingsTest, TheUserDialogCopiesTheIdAndOffersTheDownloadOnlyInDebugMode)
{
    const Node* settings = open(SettingLayer::create());
    press("user.png");
    EXPECT_THAT(shown(), Contains(user().getUserID()));
    EXPECT_EQ(front()->descendantNamed(CustomAlert::closeButtonName), nullptr);
    press("COPY");
    EXPECT_EQ(clipboard, user().getUserID());
    // Copying puts a notice over the user dialog, so two closings are needed to get back to the
    // settings.
    press("CLOSE");
    press("CLOSE");
    EXPECT_EQ(front(), settings);

    DebugManager::getInstance()->setBuildMode(BuildMode::Debug);
    press("user.png");
    press("データ取得(debug)");
    EXPECT_THAT(shown(), Contains(appText("backup_dl")));
}

class BackupDialogsTest : public MenuTest {
protected:
    // Well formed, nine digits, a hyphen and seven digits, but no app here has made a backup under
    // it.
    static constexpr std::string_view strangersId = "123456789-1234567";

    BackupDialogsTest() { writeCatalogue({titleSetup::stageEntry("room"), titleSetup::stageEntry("attic", "hard")}); }

    static void clearAHardTitle()
    {
        // The record is written directly, so the clear counts have to be loaded again before a
        // backup sees the progress.
        data().recordValueForDataLists(dataFiles::titleRecords, "attic_0", recordKeys::cleared, true);
        user().loadStageClearCounts();
    }

    void choose(std::string_view textKey)
    {
        // A dialog already in front has to be the settings, as they are after a notice was closed.
        if (!front())
            open(SettingLayer::create());
        press("user.png");
        press(appText(textKey));
    }

    /// Taps "OK", lets the cloud answer, and closes the notice that follows. Gives that notice's texts.
    Texts confirm()
    {
        press("OK");
        finishHostWork();
        settle();
        Texts notice = shown();
        // The closing button's text is the last one in drawing order, whatever it says, so a
        // notice must be in front by now.
        press(notice.back());
        return notice;
    }

    /// A backup of 40 coins and a hard clear, made on another device: this one starts afresh. Gives its id.
    std::string backUpElsewhere()
    {
        // Without a cleared title the backup would be refused.
        clearAHardTitle();
        user().addCoin(40, 0, true, "", LogType::StampMax);
        const std::string id = user().getUserID();
        choose("backup_make");
        confirm();
        // Without its records the restarted app takes a new id. The id of the backup is therefore
        // read before this, and the cloud folder is left alone.
        FileSystem::getInstance()->remove(writable.path() + "DataLists/");
        restart();
        return id;
    }

    // The casts to a reference throw if the dialog in front has no text field, so a wrong dialog
    // fails the test at once.
    std::string typed() const { return dynamic_cast<TextFieldAlert&>(*front()).getText(); }
    static TextInput& keyboard() { return *TextInput::getInstance(); }
};

TEST_F(BackupDialogsTest, ABackupNeedsProgressAndThreeDaysSinceTheLast)
{
    choose("backup_make");
    EXPECT_THAT(confirm(), Contains(appText("backup_fail_stage")));

    clearAHardTitle();
    // Moves the clock to a known minute, 5 March at 07:09, which the refusal further down has to
    // name.
    wallClock::advance(static_cast<double>(Common::timeStampWithDate(2025, 3, 5, 7, 9) - wallClock::now()));
    choose("backup_make");
    press("CANCEL");
    // A cancelled backup leaves no time behind, so it does not start the three days.
    EXPECT_EQ(user().getTimeStampOfBackUp(), 0);
    choose("backup_make");
    EXPECT_THAT(confirm(), Contains(appText("backup_success")));

    choose("backup_make");
    EXPECT_THAT(confirm(), Contains(HasSubstr("03/05 07:09")));

    // One hour more than three days, which are 72: the failure that follows comes from the missing
    // cloud folder and not from the wait.
    wallClock::advance(73 * 3600);
    FileSystem::getInstance()->remove(cloud.path());
    choose("backup_make");
    EXPECT_THAT(confirm(), Contains(appText("backup_fail_post")));
}

// A record so near what it is read with that no restore could read it back with what its backup notes: the player is
// told that it is too large, and not to check the connection, which would not help.
TEST_F(BackupDialogsTest, ABackupTooLargeToRestoreSaysSo)
{
    clearAHardTitle();
    // Saves and waits for the queued write, so that the size is that of the record as it now
    // stands.
    const auto bytesOnDisk = [this] {
        user().save();
        advance();
        FileSystem::getInstance()->finishQueuedWrites();
        return std::filesystem::file_size(writable.path("DataLists/userRecordData.plist"));
    };
    const std::uintmax_t spare = 100;
    // The empty text puts the entry itself into the file before it is measured. With S bytes on
    // disk, a text of largestText - 100 - S letters then brings the file to exactly largestText -
    // 100.
    user().setStringValue("kept", "", false);
    user().setStringValue("kept", std::string(propertyList::largestText - spare - bytesOnDisk(), 'k'), false);
    ASSERT_EQ(bytesOnDisk(), propertyList::largestText - spare);
    choose("backup_make");
    EXPECT_THAT(confirm(), Contains(appText("backup_fail_size")));
}

TEST_F(BackupDialogsTest, TheIdTakesShapeWhileItIsTypedAndBackspacePassesTheHyphen)
{
    choose("backup_restore");
    keyboard().type("12/../ab3456789");
    // Only the nine digits are kept, and the ninth brings the hyphen with it.
    EXPECT_EQ(typed(), "123456789-");
    keyboard().press(EditKey::Backspace);
    EXPECT_EQ(typed(), "123456789");
    keyboard().press(EditKey::Backspace);
    EXPECT_EQ(typed(), "12345678");
    keyboard().paste("90123456789");
    // The pasted 9 completes the first part, the next seven digits, 0123456, fill the second, and
    // the remaining 789 are dropped.
    EXPECT_EQ(typed(), "123456789-0123456");
}

TEST_F(BackupDialogsTest, AnIdTypedKeyByKeyAsItIsShownKeepsOneHyphenAndRestores)
{
    const std::string id = backUpElsewhere();
    choose("backup_restore");
    for (const char key : id) {
        keyboard().type(std::string(1, key));
        // The hyphen is already there after the ninth digit, so typing it must leave the text at
        // ten characters.
        if (key == '-') {
            EXPECT_EQ(typed(), id.substr(0, 10));
        }
    }
    EXPECT_EQ(typed(), id);
    EXPECT_THAT(confirm(), Contains(appText("complete_restoration")));
}

TEST_F(BackupDialogsTest, AnIdOfTheWrongFormIsRefusedAndCanBeTriedAgain)
{
    choose("backup_restore");
    // The first id is two digits short. The second has the right length and hyphen, so only its
    // characters give it away; it is set directly because the keyboard drops dots and slashes.
    for (const char* id : {"123456789-12345", "../../../-1234567"}) {
        dynamic_cast<TextFieldAlert&>(*front()).setText(id);
        EXPECT_THAT(confirm(), Contains(appText("backup_restore_incorrect"))) << id;
    }
    press("CANCEL");
    EXPECT_THAT(shown(), Contains("SETTINGS"));
}

TEST_F(BackupDialogsTest, OnlyAnIdWithoutABackupIsRememberedAsFailed)
{
    choose("backup_restore");
    keyboard().type(strangersId);

    FileSystem::getInstance()->remove(cloud.path());
    // Asked twice with the same answer: a cloud that cannot be reached is not held against the id.
    EXPECT_THAT(confirm(), Contains(appText("restore_error_3")));
    EXPECT_THAT(confirm(), Contains(appText("restore_error_3")));

    // Writing any file brings the folder back, so the cloud now answers, but has no backup for
    // this id.
    cloud.write("reachable", "");
    EXPECT_THAT(confirm(), Contains(appText("restore_error_1")));
    // The same answer without the cloud: it is no longer asked.
    FileSystem::getInstance()->remove(cloud.path());
    EXPECT_THAT(confirm(), Contains(appText("restore_error_1")));
    EXPECT_FALSE(logged("123456789"));
}

TEST_F(BackupDialogsTest, ABackupOfTheWrongShapeIsReportedAsUnusableAndRestoresNothing)
{
    clearAHardTitle();
    const std::string backups = formatText("Documents/Modes/Release/Users/%s/Backups_Release/", strangersId);
    // The id and the time are in order, but one record is a list and the other a plain text.
    cloud.write(backups + "20240601120000.json",
                formatText(R"({"userID_2": "%s", "timeStamp": 1717243200, "titlerecord": [], "stagerecord": "x"})",
                           strangersId));

    choose("backup_restore");
    keyboard().type(strangersId);
    const Texts notice = confirm();
    EXPECT_THAT(notice, Contains(appText("restore_error_4")));
    EXPECT_THAT(notice, Not(Contains(appText("complete_restoration"))));
    // The player's own clear is still counted, and the failed attempt has not used up the restore.
    EXPECT_EQ(user().getClearCount_Hard(), 1);
    EXPECT_TRUE(user().getRestorable());
}

TEST_F(BackupDialogsTest, WhileARestoreWorksTheDialogWaitsUnderItsCoverAndASecondTapStartsNothing)
{
    const std::string id = backUpElsewhere();
    const std::string ownId = user().getUserID();
    const auto isCovered = [this] {
        // The cover is looked for among the siblings of the front dialog, since it is no
        // CustomAlert and front() does not find it.
        const auto& children = front()->parent()->children();
        return std::ranges::any_of(children,
                                   [](const Node* child) { return dynamic_cast<const LoadingLayer*>(child); });
    };

    choose("backup_restore");
    keyboard().paste(id);
    // Touched and not pressed, because press() would let 0.6 seconds go by and could miss the
    // moment when the cover appears.
    touch("OK");
    // Covered from the moment the cloud is asked.
    for (int frame = 0; frame < 60 && !isCovered(); ++frame)
        advance();
    ASSERT_TRUE(isCovered());
    {
        // The game goes on, while what the restore gives the worker waits.
        HeldWorker worker;
        advance(2);
        EXPECT_TRUE(isCovered());
        EXPECT_THAT(shown(), Not(Contains(appText("complete_restoration"))));
        EXPECT_EQ(user().getUserID(), ownId);
        // Neither tap may reach the dialog under the cover: OK would start a second restore, and
        // CANCEL would close it.
        press("OK");
        press("CANCEL");
    }
    finishHostWork();
    settle();
    EXPECT_FALSE(isCovered());
    EXPECT_THAT(shown(), Contains(appText("complete_restoration")));
    EXPECT_EQ(user().getTotalCoins(), 40);
    press("CLOSE");
    // Gives a second restore, had one been started, the time to show its notice.
    finishHostWork();
    settle();
    // One restore, and no second that would have found the id its own.
    EXPECT_THAT(shown(), Not(Contains(appText("restore_error_2"))));
    EXPECT_THAT(shown(), Contains(appText("backup_restore")));
}

TEST_F(BackupDialogsTest, ARestoreReloadsTheGameAfterItsNoticeAndIsOfferedOnlyOnce)
{
    const std::string id = backUpElsewhere();
    ASSERT_NE(user().getUserID(), id);
    // Notes where the app wants to go and changes no scene, so the dialogs can still be examined
    // afterwards.
    struct NotingScreens : Screens {
        void goToLoadingScene(LoadingType type, Fade) override { steps.push_back(type); }
        std::vector<LoadingType> steps;
    };
    Screens::install(std::make_unique<NotingScreens>());
    // Refers into the installed object, so it may be read only while that one stays installed.
    const auto& steps = static_cast<NotingScreens&>(Screens::current()).steps;

    choose("backup_restore");
    keyboard().paste(id);
    press("OK");
    finishHostWork();
    settle();
    EXPECT_EQ(user().getTotalCoins(), 40);
    // The coins are already restored, but the reload waits until the player closes the notice.
    EXPECT_THAT(steps, IsEmpty());
    press("CLOSE");
    EXPECT_THAT(steps, ElementsAre(LoadingType::WaitThenCollection));
    EXPECT_FALSE(logged(id));

    restart();
    choose("backup_restore");
    // The restored record remembers the restore across a restart, so the dialog now refuses before
    // asking for an id.
    EXPECT_THAT(shown(), Contains(appText("backup_restore_already")));
}

} // namespace
} // namespace obrin
