#include "Classes/Catalogue/BackupShape.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/SettingDataManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/PropertyList.h"
#include "Host/Cloud/CloudFolder.h"
#include "Tests/Host/HostTest.h"
#include "Tests/Support/Engine/PeakMemory.h"

#include <filesystem>

namespace obrin {
namespace {

using testing::ElementsAre;

/// Two installations that name one cloud folder.
class BackupTest : public HostTest {
protected:
    BackupTest()
    {
        installHost({{"cloudFolder", shared.path()}});
        playTitle();
        id = user().getUserID();
    }

    void onRestarted() override
    {
        HostTest::onRestarted();
        files().setWritablePath(otherDataFolder.path());
    }

    void moveToOtherInstallation()
    {
        restart();
        enterTitle();
        ASSERT_NE(user().getUserID(), id);
    }

    bool backUp()
    {
        wallClock::advance(60);
        return answerTo([](auto done) { user().postUserDataToFireStore(false, true, done); }).ok;
    }

    std::optional<RestoreError> restore(const std::string& typedId)
    {
        std::optional<RestoreError> result;
        user().restoreUserData(typedId, [&](RestoreError error) { result = error; });
        finishHostWork();
        return result;
    }

    std::string backupsFolder() const { return formatText("Documents/Modes/Release/Users/%s/Backups_Release/", id); }
    bool anyBackupInTheCloud() const
    {
        std::error_code none;
        return !std::filesystem::is_empty(shared.path(backupsFolder()), none) && !none;
    }
    static UserDataManager& user() { return *UserDataManager::getInstance(); }
    /// The bytes of the record on the disk, once the next frame has put it there.
    std::uintmax_t bytesOfTheRecordOnDisk()
    {
        user().save();
        advance();
        files().finishQueuedWrites();
        return std::filesystem::file_size(files().writablePath() + "DataLists/userRecordData.plist");
    }
    /// The values of the record as its reader counts them, once the next frame has put it on the disk.
    std::size_t valuesOfTheRecordOnDisk()
    {
        user().save();
        advance();
        return propertyList::measure(files().readMap(files().writablePath() + "DataLists/userRecordData.plist")).values;
    }

    TemporaryFolder shared;
    TemporaryFolder otherDataFolder;
    std::string id;
};

TEST_F(BackupTest, TheNewestBackupRestoresElsewhereAndSurvivesARestart)
{
    ASSERT_TRUE(backUp());
    user().addCoin(120, 0, true, "", LogType::StampMax);
    data().setEnableFlag(2.5);
    data().addNewItem(3);
    ASSERT_TRUE(backUp());

    moveToOtherInstallation();
    data().setEnableFlag(9);
    data().setOtherFlag("dial", 4);
    ASSERT_EQ(restore(id), RestoreError::None);
    restart();
    enterTitle();

    EXPECT_EQ(user().getUserID(), id);
    EXPECT_EQ(user().getTotalCoins(), 120);
    EXPECT_THAT(data().getOwnedItems(), ElementsAre(3));
    EXPECT_TRUE(data().getEnableFlagWithFlagID(2.5));
    EXPECT_FALSE(data().getEnableFlagWithFlagID(9));
    EXPECT_TRUE(data().getOtherFlagMap().empty());
    EXPECT_FALSE(user().getRestorable());
    EXPECT_FALSE(logged(id));
}

// A long-time player's record, about half of what its property list may hold: one long text keeps the fixture quick.
TEST_F(BackupTest, ARecordOfHalfWhatItMayHoldIsBackedUpAndRestored)
{
    const std::string kept(propertyList::largestText / 2 + (1 << 20), 'k');
    user().setStringValue("kept", kept, true);
    ASSERT_TRUE(backUp());
    EXPECT_TRUE(anyBackupInTheCloud());
    moveToOtherInstallation();
    ASSERT_EQ(restore(id), RestoreError::None);
    EXPECT_EQ(user().getUserID(), id);
    EXPECT_TRUE(user().getValueAsString("kept") == kept);
}

// A long-time player's coin log, past what a restore takes and not yet saved: the backup carries it folded, and it
// restores elsewhere with every coin that it accounts for.
TEST_F(BackupTest, ACoinLogPastWhatARestoreTakesIsFoldedBeforeItIsBackedUp)
{
    for (int grant = 0; grant <= backupShape::mostLogEntries; ++grant) {
        user().addCoin(1, 0, false, "", LogType::StampMax);
    }
    const int total = user().getTotalCoins();
    const Coins difference = user().getDifferenceWithLog();
    ASSERT_TRUE(backUp());
    moveToOtherInstallation();
    ASSERT_EQ(restore(id), RestoreError::None);
    EXPECT_EQ(user().getTotalCoins(), total);
    EXPECT_EQ(user().getDifferenceWithLog().free, difference.free);
    EXPECT_EQ(user().getDifferenceWithLog().paid, difference.paid);
}

// A coin log that takes the record to the very last value that it is read with: the backup restores elsewhere, with
// the times of the backup and of the restore that the record takes on, and every coin that the log accounts for.
TEST_F(BackupTest, ARecordAtTheLastValueThatItIsReadWithIsBackedUpAndRestored)
{
    constexpr std::size_t valuesOfAGrant = 4; // the entry, its kind, its time and its amount
    const std::size_t grants = (mostValuesOfAFile - valuesOfTheRecordOnDisk()) / valuesOfAGrant;
    for (std::size_t grant = 0; grant < grants; ++grant) {
        user().addLog(LogType::StampMax, "", 1, 0, false);
    }
    for (std::size_t pad = valuesOfTheRecordOnDisk(); pad < mostValuesOfAFile; ++pad) {
        user().setStringValue(formatText("pad_%d", pad), "", false);
    }
    const int total = user().getTotalCoins();
    const Coins difference = user().getDifferenceWithLog();
    ASSERT_LE(valuesOfTheRecordOnDisk(), mostValuesOfAFile);
    ASSERT_TRUE(backUp());

    moveToOtherInstallation();
    ASSERT_EQ(restore(id), RestoreError::None);
    EXPECT_EQ(user().getUserID(), id);
    EXPECT_EQ(user().getTotalCoins(), total);
    EXPECT_EQ(user().getDifferenceWithLog().free, difference.free);
    EXPECT_EQ(user().getDifferenceWithLog().paid, difference.paid);
}

// A record just within what it is read with, whose coin log no fold may touch: it saves, yet with what its backup
// notes in it, or with the time of the restore, it would no longer be read back. No backup is made, the player is told
// that it is too large, and the record is still saved.
TEST_F(BackupTest, ARecordThatARestoreCouldNotReadBackIsNoBackup)
{
    for (int unlock = 0; unlock < 20; ++unlock) {
        user().addLog(LogType::UnlockTimeLock, "tower", -20, 0, false);
    }
    const auto fillTheRecordUpTo = [this](std::uintmax_t spare) {
        user().setStringValue("kept", "", false);
        const std::uintmax_t withoutText = bytesOfTheRecordOnDisk();
        user().setStringValue("kept", std::string(propertyList::largestText - spare - withoutText, 'k'), false);
        ASSERT_EQ(bytesOfTheRecordOnDisk(), propertyList::largestText - spare);
    };
    // Before any backup, the record has no room for what the first one notes; afterwards, none for the time that the
    // restore notes.
    fillTheRecordUpTo(100);
    EXPECT_FALSE(backUp());
    EXPECT_EQ(user().getBackupRefusal(), BackupRefusal::TooLarge);
    EXPECT_EQ(bytesOfTheRecordOnDisk(), propertyList::largestText - 100);
    user().setStringValue("kept", "", false);
    ASSERT_TRUE(backUp());
    fillTheRecordUpTo(30);
    EXPECT_FALSE(backUp());
    EXPECT_EQ(user().getBackupRefusal(), BackupRefusal::TooLarge);
    EXPECT_EQ(bytesOfTheRecordOnDisk(), propertyList::largestText - 30);

    EXPECT_THAT(warnings(), testing::Not(testing::Contains(testing::HasSubstr("too large to read again"))));
    EXPECT_EQ(user().getBackupCount(), 1);
    EXPECT_FALSE(logged(id));
    // Only the backup that was made is there.
    moveToOtherInstallation();
    EXPECT_EQ(restore(id), RestoreError::None);
    EXPECT_EQ(user().getValueAsString("kept"), "");
}

// A first backup of a record that a restore still takes, but that what the backup notes once it is made, its times and
// its count, would take past what it is read with: the coin log has nothing to fold. Told as made, it would leave a
// record that can never be saved again; so it is not made, and the record saves as before.
TEST_F(BackupTest, ABackupWhoseOwnNoteWouldLeaveTheRecordUnsavedIsNotMade)
{
    const auto unlock = [] {
        for (int unlock = 0; unlock < 20; ++unlock) {
            user().addLog(LogType::UnlockTimeLock, "tower", -20, 0, false);
        }
    };
    // What a first backup notes in a record, measured on a small one.
    unlock();
    const std::uintmax_t before = bytesOfTheRecordOnDisk();
    ASSERT_TRUE(backUp());
    const std::uintmax_t noted = bytesOfTheRecordOnDisk() - before;

    // A fresh installation, whose record has just a byte too few for that note.
    moveToOtherInstallation();
    id = user().getUserID();
    unlock();
    user().setStringValue("kept", "", false);
    const std::uintmax_t withoutText = bytesOfTheRecordOnDisk();
    const std::uintmax_t filled = propertyList::largestText - noted + 1;
    user().setStringValue("kept", std::string(filled - withoutText, 'k'), false);
    ASSERT_EQ(bytesOfTheRecordOnDisk(), filled);
    clearLog();

    EXPECT_FALSE(backUp());
    EXPECT_EQ(user().getBackupRefusal(), BackupRefusal::TooLarge);
    EXPECT_EQ(user().getBackupCount(), 0);
    EXPECT_FALSE(anyBackupInTheCloud());
    // The record is still saved, as it was before the backup was asked for.
    EXPECT_EQ(bytesOfTheRecordOnDisk(), filled);

    // With that byte to spare, the backup is made, and the record saves with its note to the last byte.
    user().setStringValue("kept", std::string(filled - withoutText - 1, 'k'), false);
    EXPECT_TRUE(backUp());
    EXPECT_EQ(bytesOfTheRecordOnDisk(), propertyList::largestText);
    EXPECT_THAT(warnings(), testing::Not(testing::Contains(testing::HasSubstr("too large to read again"))));
    EXPECT_FALSE(logged(id));
}

// A support copy of a record a few bytes within what it is read with, and nothing in its log to fold: the support desk
// gets it all the same, and the record is left as it was rather than noted past what it is read with.
TEST_F(BackupTest, ASupportCopyOfARecordAtItsBoundLeavesItAsItWas)
{
    for (int unlock = 0; unlock < 20; ++unlock) {
        user().addLog(LogType::UnlockTimeLock, "tower", -20, 0, false);
    }
    user().setStringValue("kept", "", false);
    const std::uintmax_t filled = propertyList::largestText - 50;
    user().setStringValue("kept", std::string(filled - bytesOfTheRecordOnDisk(), 'k'), false);
    ASSERT_EQ(bytesOfTheRecordOnDisk(), filled);
    clearLog();

    EXPECT_TRUE(answerTo([](auto done) { user().postUserDataToFireStore(false, false, true, done); }).ok);
    EXPECT_TRUE(shared.contains(formatText("Documents/Modes/Release/SupportUsers/%s.json", id)));
    EXPECT_EQ(bytesOfTheRecordOnDisk(), filled);
    EXPECT_THAT(warnings(), testing::Not(testing::Contains(testing::HasSubstr("too large to read again"))));
}

// A veteran's record and settings, each well within what it is read with, and together more than the cloud keeps of
// a document: each quote takes two bytes there. No backup is made, and the player is told that it is too large rather
// than that the connection failed, which no retry would mend.
TEST_F(BackupTest, AProgressLargerThanTheCloudKeepsIsToldAsTooLarge)
{
    const std::string quotes(49 << 20, '"');
    user().setStringValue("kept", quotes, true);
    SettingDataManager* settings = SettingDataManager::getInstance();
    ValueMap switches = settings->getSettingMap();
    switches.set("kept", quotes);
    settings->setSettingMap(std::move(switches));
    settings->saveSettingData();
    clearLog();

    EXPECT_FALSE(backUp());
    EXPECT_EQ(user().getBackupRefusal(), BackupRefusal::TooLarge);
    EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr(
                                formatText("more than the %d bytes that the cloud keeps", host::largestCloudFile))));
    EXPECT_EQ(user().getBackupCount(), 0);
    EXPECT_FALSE(anyBackupInTheCloud());
    EXPECT_FALSE(logged(id));
}

// The cloud keeps as much of a document as the game lets a backup take.
static_assert(host::largestCloudFile == backupShape::mostDocumentBytes);

// Each too large for the cloud to read back, by its bytes or by its values: the player is told that the backup failed.
TEST_F(BackupTest, ABackupThatTheCloudCouldNotReadBackIsToldAsFailed)
{
    constexpr std::uintmax_t bytes = 256 << 10;
    constexpr std::size_t values = 2'000;
    const SmallerCloud smaller({.documentBytes = bytes, .values = values});
    user().setStringValue("long", std::string(bytes, 'k'), true);
    EXPECT_FALSE(backUp()) << "bytes";
    user().setStringValue("long", "", true);
    for (std::size_t grant = 0; grant < values / 4; ++grant) {
        user().addCoin(1, 0, false, "", LogType::StampMax);
    }
    user().save();
    EXPECT_FALSE(backUp()) << "values";

    EXPECT_EQ(user().getBackupCount(), 0);
    EXPECT_FALSE(anyBackupInTheCloud());
    EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr("bytes, more than it is read with")));
    EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr("values, more than it is read with")));
    EXPECT_FALSE(logged(id));
    moveToOtherInstallation();
    EXPECT_EQ(restore(id), RestoreError::NotFound);
}

// The game's own record holds what a restore refuses: the backup is no backup, and is not told as one.
TEST_F(BackupTest, ABackupThatARestoreWouldRefuseIsToldAsFailed)
{
    user().setStringValue("promotion", "all of them", true);
    EXPECT_FALSE(backUp());
    EXPECT_EQ(user().getBackupRefusal(), BackupRefusal::Unusable);
    EXPECT_EQ(user().getBackupCount(), 0);
    EXPECT_FALSE(anyBackupInTheCloud());
    EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr("a restore would refuse the backup")));
    // A support copy shows the record as it is.
    EXPECT_TRUE(answerTo([](auto done) { user().postUserDataToFireStore(false, false, true, done); }).ok);
    moveToOtherInstallation();
    EXPECT_EQ(restore(id), RestoreError::NotFound);
}

TEST_F(BackupTest, TellsNoBackupFromOneThatCannotBeUsedAndFromAnUnreachableCloud)
{
    moveToOtherInstallation();
    const std::string ownId = user().getUserID();
    EXPECT_EQ(restore(id), RestoreError::NotFound);

    // Asking again cannot help with any of these.
    const std::string backup = shared.write(backupsFolder() + "1.json", R"({"userID_2": ")" + id);
    EXPECT_EQ(restore(id), RestoreError::Unusable) << "damaged";
    shared.write(backupsFolder() + "1.json", R"([{"timeStamp": 1}])");
    EXPECT_EQ(restore(id), RestoreError::Unusable) << "no map";
    std::filesystem::resize_file(backup, host::largestCloudFile + 1);
    EXPECT_EQ(restore(id), RestoreError::Unusable) << "larger than a file of the cloud";
    EXPECT_EQ(user().getUserID(), ownId);

    files().remove(shared.path());
    EXPECT_EQ(restore(id), RestoreError::Failed);
    EXPECT_FALSE(backUp());
    EXPECT_FALSE(shared.contains(""));
    EXPECT_EQ(user().getUserID(), ownId);
    EXPECT_FALSE(logged(id));
}

TEST_F(BackupTest, ADamagedBackupDoesNotHideASoundOne)
{
    ASSERT_TRUE(backUp());
    shared.write(backupsFolder() + "99999999999999.json", "{");
    moveToOtherInstallation();
    EXPECT_EQ(restore(id), RestoreError::None);
}

TEST_F(BackupTest, AFailedWriteIsReportedWithoutTheUserId)
{
    shared.write("Documents", "a file in the folder's way");
    EXPECT_FALSE(backUp());
    EXPECT_EQ(user().getBackupCount(), 0);
    EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr("Cannot write")));
    EXPECT_FALSE(logged(id));
}

// The cloud reads a backup as far as the backup may reach, and the map that holds it.
static_assert(host::mostCloudValues == backupShape::mostValues + 1);

// A stranger's backup under the cloud's size of a file: every empty list a value. It is refused where it passes the
// bound, before it is all read, and the player is told that it cannot be used.
TEST_F(BackupTest, ABackupOfManyEmptyListsIsRefusedWhereItPassesTheBound)
{
    // The values that the bound lets through, at about a hundred bytes each under the sanitizers: far less than all.
    constexpr long mostGrowthMegabytes = 250;
    std::string text = R"({"timeStamp": 1, "lists": [)";
    for (int list = 0; list < 6'000'000; ++list) {
        text += "[],";
    }
    shared.write(backupsFolder() + "1.json", text + "[]]}");
    text = {};
    moveToOtherInstallation();
    clearLog();
    resetPeakMemory();
    const long before = peakMegabytes();
    EXPECT_EQ(restore(id), RestoreError::Unusable);
    EXPECT_LT(peakMegabytes() - before, mostGrowthMegabytes);
    EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr(
                                formatText("it holds more than %d values", host::CloudFolder::bounds().values))));
    EXPECT_FALSE(logged(id));
}

} // namespace
} // namespace obrin
