/*
 * Checks how the player's progress goes to the cloud and comes back. A restore starts with
 * restoreUserData, gets its documents from finishQuery in the host's place, is converted, checked
 * and written by a worker, and ends in one reported RestoreError. Tests then look at the live
 * managers and at the files, often after a restart so that only what was saved counts. For
 * restores that must change nothing, the data folder is compared with a snapshot, and queued
 * writes are finished before both looks so that no late save blurs the result.
 */
#include "Classes/Catalogue/BackupShape.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/FreeStorage.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/ProgressBudget.h"
#include "Classes/Core/SettingDataManager.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/HostMethods.h"
#include "Tests/Support/Engine/HeldWorker.h"
#include "Tests/Support/Game/FakeHostTest.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace obrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Arguments of the recorded calls are read by position. For a write, 0 is the folder, 1 the
// document's name, 2 its contents and 3 the value its answer hands back; for a query the value to
// hand back is 4.
const std::string write = "FireBaseBridge.setValueToFireStore(SSOS)V";
const std::string query = "FireBaseBridge.getOrderedValueFromFireStore(SSZIS)V";
// Nine digits, a hyphen and six digits: an id of the accepted form, so that a restore from it does
// send a query.
const std::string otherId = "123456789-001234";
// Items, flags, other flags, released hints and the play record. Tests divide the budget of files
// by this to get a number of titles.
constexpr int dataFilesOfATitle = 5;

// So many records, each as the game writes it.
ValueMap manyRecords(std::string_view format, int count, const ValueMap& record)
{
    ValueMap list;
    for (int number = 0; number < count; ++number) {
        // The format needs one place for a whole number. "t%d_0" with a count of 2 gives the keys
        // t0_0 and t1_0; since the keys differ, the list really reaches its count.
        list.set(formatText(format, number), record);
    }
    return list;
}

ValueVector itemsUpTo(int count)
{
    ValueVector items;
    for (int item = 1; item <= count; ++item) {
        items.emplace_back(item);
    }
    return items;
}

// Equal entries suffice, since the tests that use this look at the length of the log or at its
// contents as a whole, not at single entries.
ValueVector logOf(int count)
{
    return ValueVector(count, ValueMap{{"type", "getHint"}, {"coin_free", -2}, {"time", "202406151200"}});
}

// Alike but for the kind of number: on the way to the cloud and back, a whole number or a truth value may become a
// real one.
bool isAlike(const Value& one, const Value& other)
{
    // Truth values count as numbers here, so true is alike to 1 and to 1.0, but not to the text
    // "1".
    const auto isNumber = [](const Value& value) {
        using enum Value::Type;
        return value.type() == Integer || value.type() == Real || value.type() == Bool;
    };
    if (isNumber(one) && isNumber(other)) {
        return one.asDouble() == other.asDouble();
    }
    if (one.type() != other.type()) {
        return false;
    }
    // Elements are compared in order and by this same function, so a number deep inside a list may
    // change its kind too. Lists of different length are not alike.
    if (one.isVector()) {
        return std::ranges::equal(one.asVector(), other.asVector(), isAlike);
    }
    if (one.isMap()) {
        // Both maps are walked side by side, so they have to yield their keys in the same order.
        // Keys must match exactly; just the values may differ in the kind of number.
        return std::ranges::equal(one.asMap(), other.asMap(), [](const auto& a, const auto& b) {
            return a.first == b.first && isAlike(a.second, b.second);
        });
    }
    return one == other;
}

// The keys are the texts "1" to count. That is the form of a title's flags, and it also serves to
// fill settings or promotions past their budget.
ValueMap entriesUpTo(int count)
{
    ValueMap entries;
    for (int entry = 1; entry <= count; ++entry) {
        entries.set(std::to_string(entry), true);
    }
    return entries;
}

// Every file below the data folder, with its bytes.
std::map<std::string, std::string> folderContents(const TemporaryFolder& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) {
            // Names are kept relative to the folder, so that two snapshots can be matched by name.
            // Folders themselves are not listed: a new but empty one does not show, which is why
            // some tests also ask whether "Titles" exists.
            const std::string name = std::filesystem::relative(entry.path(), folder.path()).string();
            contents[name] = folder.read(name);
        }
    }
    return contents;
}

// The names of the files that are new, gone or changed.
std::vector<std::string> changedFiles(const std::map<std::string, std::string>& before,
                                      const std::map<std::string, std::string>& after)
{
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : after) {
        if (!before.contains(name) || before.at(name) != bytes) {
            changed.push_back(name);
        }
    }
    // The loop above cannot see a file that is gone, since it walks the later snapshot; this one
    // walks the earlier.
    for (const auto& [name, bytes] : before) {
        if (!after.contains(name)) {
            changed.push_back(name);
        }
    }
    return changed;
}

class BackupTest : public FakeHostTest {
protected:
    BackupTest()
    {
        // One stage of each kind: clearing "room_0" raises the normal count, clearing "tough_0"
        // the hard one. The tests use these two counts to see whose records are in force.
        writeCatalogue({titleSetup::stageEntry("room"), titleSetup::stageEntry("tough", "hard")});
        offerCloud();
    }

    void onRestarted() override
    {
        // The base class goes first, and the cloud's methods are offered anew after it, so that
        // calls made after a restart are recorded as before.
        FakeHostTest::onRestarted();
        offerCloud();
    }

    static UserDataManager& user() { return *UserDataManager::getInstance(); }

    // The value at 3 goes back with the outcome, as the host would return it, so a write must have
    // been recorded before this is called.
    void finishWrite(bool ok) { answer("FireBaseBridge.finishedUpdateChildren(SZ)V", {lastCallOf(write).at(3), ok}); }
    /// Also lets the worker thread convert, check and write what the answer brings.
    void finishQuery(const ValueVector& documents, bool ok = true)
    {
        answer("FireBaseBridge.gotValue(OSZ)V", {documents, lastCallOf(query).at(4), ok});
        settle();
    }

    void restoreFrom(const Value& document)
    {
        // A whole restore in one step, from the query to the settled result. It relies on a query
        // being sent, which does not happen for the player's own id. After a restore that brought
        // otherId in, a second one through here would therefore have no query of its own to
        // answer.
        user().restoreUserData(otherId, noteError);
        finishQuery({document});
    }

    /// A backup of another device that has run every migration, so that none changes what it holds.
    static ValueMap migrated(ValueMap backup)
    {
        for (const char* key : {"migration_5_5", "migration_coin", "migration_4_4", "migration_9_0"})
            backup.set(key, 1);
        // This replaces an id already in the backup. A test that needs another one has to set it
        // after calling migrated.
        backup.set("userID_2", otherId);
        return backup;
    }

    std::vector<RestoreError> errors;
    // Outcomes are gathered in the order they arrive, so one list shows both which errors came and
    // that none came twice. A test with several rounds clears the list or compares it whole at the
    // end.
    const UserDataManager::RestoreDone noteError = [this](RestoreError error) { errors.push_back(error); };

private:
    void offerCloud()
    {
        offerBoxing();
        offer(write);
        offer(query);
    }
};

TEST_F(BackupTest, ABackupBringsTheProgressBackAndEmptiesWhatWasEmpty)
{
    playTitle({}, "room_1");
    user().addCoin(120, 0, true, "", LogType::StampMax);
    data().addNewItem(4);
    data().recordPlayData(RecordType::HintUsed);
    data().recordValueForDataLists(dataFiles::titleRecords, "tough_0", recordKeys::cleared, true);
    SettingDataManager::getInstance()->setStopBgm(true);
    // Noted before the restart, because the game without its files no longer knows this id and has
    // to ask for it as another device's.
    const std::string id = user().getUserID();
    user().postUserDataToFireStore(false, true, {});
    settle();
    const ValueVector sent = lastCallOf(write);
    EXPECT_EQ(sent[0], Value("Modes/Release/Users/" + id + "/Backups_Release"));
    EXPECT_EQ(sent[1], Value("20240615120000"));
    EXPECT_EQ(sent[2]["coins_free"], Value(120));

    // Another device, on which the same title was played differently.
    restart();
    // Without its lists and titles the restarted game stands for a fresh device.
    FileSystem::getInstance()->remove(writable.path("DataLists"));
    FileSystem::getInstance()->remove(writable.path("Titles"));
    wallClock::set(startTime + 600);
    enterTitle("room_1");
    // Item 9 and flag 2 are absent from the backup. They must be gone afterwards, which shows that
    // a title's files are replaced and not merged, even where the backup holds an empty list.
    data().addNewItem(9);
    data().setEnableFlag(2);
    user().restoreUserData(id, noteError);
    // The query names the folder the backup was written to and asks for one document.
    EXPECT_THAT(lastCallOf(query), ElementsAre(sent[0], "timeStamp", true, 1, testing::_));
    finishQuery({sent[2]});

    EXPECT_THAT(errors, ElementsAre(RestoreError::None));
    EXPECT_EQ(user().getUserID(), id);
    EXPECT_EQ(user().getTotalCoins(), 120);
    EXPECT_EQ(user().getClearCount_Hard(), 1);
    EXPECT_FALSE(user().getRestorable());
    EXPECT_TRUE(SettingDataManager::getInstance()->getStopBgm());
    enterTitle("room_1");
    EXPECT_THAT(data().getOwnedItems(), ElementsAre(4));
    EXPECT_FALSE(data().getEnableFlagWithFlagID(2));
    EXPECT_EQ(data().getRecordData(RecordType::HintUsed).asInt(), 1);
    EXPECT_FALSE(logged(id));
}

TEST_F(BackupTest, TheGamePlaysOnWhileALargeBackupIsRestoredAndItLandsWhole)
{
    user().addCoin(30, 0, true, "", LogType::StampMax);
    const std::string ownId = user().getUserID();
    // The sizes expected below come from here: 1000 titles and room_0 make 1001 folders, and 1000
    // records and tough_0 make 1001 records.
    ValueMap titles;
    ValueMap records;
    for (int title = 0; title < 1000; ++title) {
        titles.set(formatText("t%d_0", title), ValueMap{{"flagData.plist", entriesUpTo(20)}});
        records.set(formatText("t%d_0", title), ValueMap{{"cleargame", true}});
    }
    titles.set("room_0", ValueMap{{"recordData.plist", ValueMap{{"recordhint", 7}}}});
    records.set("tough_0", ValueMap{{"cleargame", true}});
    const ValueMap large = migrated({{"coins_free", 640},
                                     {"settingdata", ValueMap{{"StopSE", true}}},
                                     {"titlerecord", records},
                                     {"playDataMap", titles},
                                     {"logs", logOf(50'000)}});

    // The worker is held until letGo, which gives the test time to look at the game between the
    // cloud's answer and the conversion. The answer is given directly, since finishQuery would
    // also settle.
    HeldWorker worker;
    user().restoreUserData(otherId, noteError);
    answer("FireBaseBridge.gotValue(OSZ)V", {ValueVector{large}, lastCallOf(query).at(4), true});
    // With the log emptied here, a later "transformToValue" could come from nothing but this
    // document.
    clearLog();
    advance(1);
    // Frames ran, and the document waits for the worker still: not even converted.
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_FALSE(logged("transformToValue"));
    EXPECT_EQ(user().getUserID(), ownId);
    EXPECT_EQ(user().getTotalCoins(), 30);

    worker.letGo();
    settle();
    EXPECT_THAT(errors, ElementsAre(RestoreError::None));
    EXPECT_EQ(user().getUserID(), otherId);
    EXPECT_EQ(user().getTotalCoins(), 640);
    EXPECT_EQ(user().getClearCount_Hard(), 1);
    EXPECT_TRUE(SettingDataManager::getInstance()->getStopSe());
    EXPECT_EQ(data().getTitleRecordMapOrStageRecordMap(dataFiles::titleRecords).size(), 1001U);
    EXPECT_EQ(FileSystem::getInstance()->listDirectory(writable.path("Titles")).size(), 1001U);
    // The folder takes the title's name with a capital first letter: t999_0 lies in T999_0.
    EXPECT_EQ(FileSystem::getInstance()->readMap(writable.path("Titles/T999_0/PlayDataPlists/flagData.plist")).size(),
              20U);
    enterTitle("room_0");
    EXPECT_EQ(data().getRecordData(RecordType::HintUsed).asInt(), 7);
    // The checks so far may be met from memory; after the restart the id and the log must come
    // from the files.
    restart();
    EXPECT_EQ(user().getUserID(), otherId);
    EXPECT_EQ(
        FileSystem::getInstance()->readMap(writable.path("DataLists/userRecordData.plist"))["logs"].asVector().size(),
        50'000U);
}

TEST_F(BackupTest, ASaveDuringARestoreWaitsForItsOutcome)
{
    const std::string ownId = user().getUserID();
    // Read from the file and not from the manager, because the test is about what gets saved.
    const auto savedLaunchCount = [this] {
        return FileSystem::getInstance()->readMap(writable.path("DataLists/userRecordData.plist"))["launchCount"];
    };
    // The unusable backup has to come first. The usable one makes otherId the player's own id, and
    // a further restore from it would send no query.
    for (const bool isUsable : {false, true}) {
        HeldWorker worker;
        user().restoreUserData(otherId, noteError);
        const Value backup = isUsable ? Value(migrated({{"launchCount", 40}})) : Value("no map");
        // In the first round the count goes from 0 to 1 and is saved once the restore has failed.
        // In the second it rises in memory while the worker is held, yet the file must end at the
        // backup's 40, neither 2 nor 41.
        answer("FireBaseBridge.gotValue(OSZ)V", {ValueVector{backup}, lastCallOf(query).at(4), true});
        // A new launch day comes while the worker is at it.
        user().incrementLaunchCount();
        worker.letGo();
        settle();
        // Saves are queued, so the file is current just after this.
        FileSystem::getInstance()->finishQueuedWrites();
        // The restored record is not put back over; the record that stays is saved.
        EXPECT_EQ(savedLaunchCount().asInt(), isUsable ? 40 : 1);
    }
    EXPECT_THAT(errors, ElementsAre(RestoreError::Unusable, RestoreError::None));
    EXPECT_EQ(user().getUserID(), otherId);
    EXPECT_NE(ownId, otherId);
}

TEST_F(BackupTest, ARestoreThatTheEndingOfTheGameStopsWritesNothing)
{
    const std::string ownId = user().getUserID();
    // A save still in the queue would land after the snapshot and look like a change made by the
    // restore.
    FileSystem::getInstance()->finishQueuedWrites();
    const auto before = folderContents(writable);
    ValueMap titles;
    for (int title = 0; title < 100; ++title) {
        titles.set(formatText("t%d_0", title), ValueMap{{"itemData.plist", ValueVector{1}}});
    }
    HeldWorker worker;
    user().restoreUserData(otherId, noteError);
    answer("FireBaseBridge.gotValue(OSZ)V",
           {ValueVector{migrated({{"playDataMap", titles}})}, lastCallOf(query).at(4), true});
    // The game ends while the worker has the document but has not begun. Once let go, the worker
    // must find the restore called off and leave the files alone.
    user().onShutdown();
    worker.letGo();
    settle();
    FileSystem::getInstance()->finishQueuedWrites();
    EXPECT_THAT(changedFiles(before, folderContents(writable)), IsEmpty());
    EXPECT_FALSE(writable.contains("Titles"));
    EXPECT_EQ(user().getUserID(), ownId);
}

TEST_F(BackupTest, OnlyASuccessfulBackupStartsTheInterval)
{
    user().postUserDataToFireStore(false, true, {});
    settle();
    finishWrite(false);
    // A failed write is not counted, and so the interval does not start either.
    EXPECT_EQ(user().getBackupCount(), 0);

    // This form writes to the folder for support, in a document named by the player's id. Its
    // success counts as a backup too: together with the next one it makes the 2 expected below.
    // After it the manual check still passes, but the automatic one does not.
    user().postUserDataToFireStore(false, false, true, {});
    settle();
    EXPECT_THAT(lastCallOf(write),
                ElementsAre("Modes/Release/SupportUsers", user().getUserID(), testing::_, testing::_));
    finishWrite(true);
    EXPECT_TRUE(user().checkPostInterbal(true));
    EXPECT_FALSE(user().checkPostInterbal(false));

    user().postUserDataToFireStore(false, true, {});
    settle();
    finishWrite(true);
    restart();
    EXPECT_EQ(user().getBackupCount(), 2);
    EXPECT_EQ(user().getTimeStampOfBackUp(), startTime);
    // Three days for a manual backup, 3 x 86,400 = 259,200 seconds, and ten days for an automatic
    // one. One second less is refused and the exact gap is accepted, so the end belongs to the
    // allowed time.
    for (const auto& [manual, gap] : {std::pair{true, 259'200}, {false, 864'000}}) {
        wallClock::set(startTime + gap - 1);
        EXPECT_FALSE(user().checkPostInterbal(manual));
        wallClock::set(startTime + gap);
        EXPECT_TRUE(user().checkPostInterbal(manual));
    }
}

TEST_F(BackupTest, ACheckedBackupNeedsClearsAndUnlessManualThePermission)
{
    // Eight normal clears are too few and the next one is enough. With the normal count back at 0,
    // a single daily clear is enough as well.
    user().setClearCount_Normal(8);
    EXPECT_FALSE(user().canPostUserData(true));
    user().increamentClearCount(CollectionMode::Normal, false);
    EXPECT_TRUE(user().canPostUserData(true));
    user().setClearCount_Normal(0);
    user().increamentClearCount(CollectionMode::Daily, false);
    EXPECT_TRUE(user().canPostUserData(true));

    // Left empty until the callback runs, so a callback that was not called can be told from one
    // that got false. Nothing settles in between: the refusal has to come before the call returns.
    std::optional<bool> result;
    user().postUserDataToFireStore([&](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
    EXPECT_THAT(callsOf(write), IsEmpty());
}

TEST_F(BackupTest, TheOwnIdAndMalformedOnesAreAnsweredWithoutAQuery)
{
    user().restoreUserData(user().getUserID(), noteError);
    // An id becomes part of a folder's path in the cloud, so one with slashes would name another
    // place. Such ids are answered NotFound at once, as is the empty one.
    user().restoreUserData("../../SupportUsers", noteError);
    user().restoreUserData("", noteError);
    user().downloadUserData("123456789/001234", noteError);
    using enum RestoreError;
    EXPECT_THAT(errors, ElementsAre(OwnId, NotFound, NotFound, NotFound));
    EXPECT_THAT(callsOf(query), IsEmpty());
}

TEST_F(BackupTest, AFailedRestoreChangesNothing)
{
    data().recordValueForDataLists(dataFiles::titleRecords, "room_0", recordKeys::cleared, true);
    const std::string id = user().getUserID();
    user().restoreUserData(otherId, noteError);
    // An empty answer and a failed one are told apart: no document means NotFound, ok being false
    // means Failed.
    finishQuery({});
    user().restoreUserData(otherId, noteError);
    finishQuery({}, false);
    restoreFrom("no map");
    // A map, but without "userID_2". The backup further down also lacks the migration keys and
    // gets as far as writing, so it is the id that is missed here.
    restoreFrom(ValueMap{{"coins_free", 5}});
    // A plain file takes the place of the folder for room_2, so that title cannot be written. What
    // was prepared for room_1 must then not stay behind either.
    writable.write("Titles/Room_2", "a file where the folder belongs");
    const ValueMap played{{"flagData.plist", ValueMap{{"1", true}}}};
    restoreFrom(ValueMap{{"userID_2", otherId}, {"playDataMap", ValueMap{{"room_1", played}, {"room_2", played}}}});

    // Only a cloud that could not be read is the connection's fault, and only a lack of space the storage's.
    using enum RestoreError;
    EXPECT_THAT(errors, ElementsAre(NotFound, Failed, Unusable, Unusable, NotWritten));
    // After a restart the game knows just what its files hold, so a half finished restore would
    // show here.
    restart();
    EXPECT_EQ(user().getUserID(), id);
    EXPECT_TRUE(user().getRestorable());
    EXPECT_EQ(user().getClearCount_Normal(), 1);
    EXPECT_FALSE(writable.contains("Titles/Room_1"));
}

TEST_F(BackupTest, ABackupOfTheWrongShapeIsRefusedWholeAndTouchesNothing)
{
    // The player gets progress of their own in several files, so that a restore overwriting some
    // of them would be noticed.
    playTitle({}, "room_1");
    data().addNewItem(4);
    data().recordValueForDataLists(dataFiles::titleRecords, "tough_0", recordKeys::cleared, true);
    data().recordValueForDataLists(dataFiles::stageRecords, "tough", "preplay", true);
    user().addCoin(30, 0, true, "", LogType::StampMax);
    const std::string id = user().getUserID();
    settle();
    FileSystem::getInstance()->finishQueuedWrites();
    const auto before = folderContents(writable);
    const ValueMap records{{"room_0", ValueMap{{"cleargame", true}}}};
    // The base of all the faulty backups. Each row below replaces one key of it, so a refusal can
    // be laid to that key alone.
    const ValueMap sound{
        {"userID_2", otherId},
        {"coins_free", 12},
        {"titlerecord", records},
        {"stagerecord", ValueMap{{"room", ValueMap{{"alltitleclear", true}}}}},
        {"playDataMap", ValueMap{{"room_1", ValueMap{{"itemData.plist", ValueVector{7}}}}}},
        {"logs", ValueVector{ValueMap{{"type", "init"}, {"time", "202406151200"}}}},
    };
    // An array of pairs, because keys occur more than once. The rows go from a wrong container to
    // wrong contents deeper in, then to lists one past their budget. The last row needs whole
    // division plus one: with 10 entries a file and 105 values allowed, 105 / 10 + 1 = 11 titles
    // would hold 110.
    const std::pair<std::string_view, Value> faults[]{
        {"titlerecord", ValueVector{records}},
        {"stagerecord", "all cleared"},
        {"titlerecord", ValueMap{{"room_0", "cleared"}}},
        {"settingdata", 1},
        {"settingdata", ValueMap{{"StopBGM", ValueVector{}}}},
        {"playDataMap", ValueVector{}},
        {"playDataMap", ValueMap{{"room_1", "items"}}},
        {"playDataMap", ValueMap{{"room_1", ValueMap{{"itemData.plist", ValueMap{}}}}}},
        {"playDataMap", ValueMap{{"room_1", ValueMap{{"flagData.plist", ValueVector{1}}}}}},
        {"userID_2", 123456789},
        {"userID_2", ValueMap{}},
        {"coins_free", "plenty"},
        {"coins_paid", ValueVector{5}},
        {"launchCount", "twelve"},
        {"backup_count", ValueMap{}},
        {"timeStamp_backup", "yesterday"},
        {"logs", ValueMap{{"type", "init"}}},
        {"logs", ValueVector{"init"}},
        {"logs", ValueVector{ValueMap{{"coin_free", "ten"}}}},
        {"promotion", ValueVector{}},
        {"migration_coin", ValueMap{}},
        // Each list one entry past its budget
        {"titlerecord", manyRecords("t%d_0", progressBudget::mostTitles + 1, {{"cleargame", true}})},
        {"stagerecord", manyRecords("s%d", progressBudget::mostStages + 1, {{"alltitleclear", true}})},
        {"playDataMap", manyRecords("t%d_0", progressBudget::mostTitles + 1, {})},
        {"playDataMap",
         ValueMap{{"room_1", ValueMap{{"itemData.plist", itemsUpTo(progressBudget::mostEntriesOfAFile + 1)}}}}},
        {"playDataMap",
         ValueMap{{"room_1", ValueMap{{"flagData.plist", entriesUpTo(progressBudget::mostEntriesOfAFile + 1)}}}}},
        {"logs", logOf(backupShape::mostLogEntries + 1)},
        {"settingdata", entriesUpTo(progressBudget::mostEntriesOfAFile + 1)},
        {"promotion", entriesUpTo(progressBudget::mostEntriesOfAFile + 1)},
        // Every list within its budget, and more values than the whole may hold
        {"playDataMap", manyRecords("t%d_0", backupShape::mostValues / progressBudget::mostEntriesOfAFile + 1,
                                    {{"flagData.plist", entriesUpTo(progressBudget::mostEntriesOfAFile)}})},
    };
    for (const auto& [key, value] : faults) {
        ValueMap backup = sound;
        backup.set(key, value);
        errors.clear();
        restoreFrom(backup);
        EXPECT_THAT(errors, ElementsAre(RestoreError::Unusable)) << key << " = " << value.describe();
        // An assertion that ends the test, because back() below must not be called on an empty
        // list.
        ASSERT_THAT(warnings(), testing::Not(IsEmpty()));
        // The newest warning has to name the faulty key; being refused for some other reason would
        // not do.
        EXPECT_THAT(warnings().back(), testing::HasSubstr("The backup is refused: " + std::string(key))) << key;
        FileSystem::getInstance()->finishQueuedWrites();
        EXPECT_THAT(changedFiles(before, folderContents(writable)), IsEmpty()) << key << " = " << value.describe();
    }
    EXPECT_EQ(user().getUserID(), id);
    EXPECT_EQ(user().getTotalCoins(), 30);
    EXPECT_EQ(user().getClearCount_Hard(), 1);
    EXPECT_TRUE(user().getRestorable());
}

TEST_F(BackupTest, ABackupThatWouldKeepThePlayerWaitingForItsFilesIsRefused)
{
    const std::string id = user().getUserID();
    settle();
    FileSystem::getInstance()->finishQueuedWrites();
    const auto before = folderContents(writable);
    // Little in the cloud, yet each title costs the restore five files, and the player waits for all of them.
    ValueMap titles;
    // The loop ends with the first number of titles whose files exceed the limit. With a limit of
    // 100 it would add titles 0 to 20, and 21 x 5 = 105.
    for (int title = 0; title * dataFilesOfATitle <= backupShape::mostPlayFiles; ++title) {
        titles.set(formatText("room_%d", title), ValueMap{});
    }
    restoreFrom(migrated({{"playDataMap", titles}}));
    ValueMap oneTitle{{"room_1", ValueMap{}}};
    // The extra files alone come to exactly the limit; the five that belong to the title are on
    // top of them.
    for (int file = 0; file < backupShape::mostPlayFiles; ++file) {
        oneTitle.edit("room_1").editMap().set(formatText("extra_%d.plist", file), ValueMap{});
    }
    restoreFrom(migrated({{"playDataMap", oneTitle}}));

    EXPECT_THAT(errors, ElementsAre(RestoreError::Unusable, RestoreError::Unusable));
    EXPECT_TRUE(logged("The backup is refused: playDataMap"));
    FileSystem::getInstance()->finishQueuedWrites();
    EXPECT_THAT(changedFiles(before, folderContents(writable)), IsEmpty());
    EXPECT_EQ(user().getUserID(), id);
}

TEST_F(BackupTest, TitlesThatHoldNothingCostTheRestoreNoFile)
{
    // Little in the cloud, yet as many titles as the restore may write files for.
    ValueMap titles;
    // The largest number of titles whose five files still fit: a limit of 100 would give 20. One
    // of them is then given an item, so that a title with contents is restored among the empty
    // ones.
    for (int title = 0; title < backupShape::mostPlayFiles / dataFilesOfATitle; ++title) {
        titles.set(formatText("room_%d", title), ValueMap{});
    }
    titles.set("room_1", ValueMap{{"itemData.plist", ValueVector{4}}});
    restoreFrom(migrated({{"playDataMap", titles}}));

    EXPECT_THAT(errors, ElementsAre(RestoreError::None));
    EXPECT_THAT(FileSystem::getInstance()->listDirectory(writable.path("Titles")), ElementsAre("Room_1"));
    enterTitle("room_1");
    EXPECT_THAT(data().getOwnedItems(), ElementsAre(4));
}

TEST_F(BackupTest, ABackupWhoseRecordsCouldNotBeReadBackIsRefusedAndTouchesNothing)
{
    data().recordValueForDataLists(dataFiles::titleRecords, "room_0", recordKeys::cleared, true);
    const std::string id = user().getUserID();
    settle();
    FileSystem::getInstance()->finishQueuedWrites();
    const auto before = folderContents(writable);
    // Small enough for the cloud, yet each '<' takes four characters in the record list's file.
    const ValueMap note{{"note", std::string(20 << 20, '<')}};
    // The settings in this backup are in order. They are there to show that nothing is written
    // ahead of the check that fails on the records.
    restoreFrom(migrated({{"settingdata", ValueMap{{"StopBGM", 1}}}, {"titlerecord", ValueMap{{"room_1", note}}}}));

    EXPECT_THAT(errors, ElementsAre(RestoreError::Unusable));
    FileSystem::getInstance()->finishQueuedWrites();
    EXPECT_THAT(changedFiles(before, folderContents(writable)), IsEmpty());
    restart();
    EXPECT_EQ(user().getUserID(), id);
    EXPECT_EQ(user().getClearCount_Normal(), 1);
    EXPECT_TRUE(user().getRestorable());
}

TEST_F(BackupTest, ARestoreLeavesRoomToFetchATitleOrWritesNothing)
{
    int freeMegabytes = 0;
    // The host's answer is read from the local variable at the time of the call, so the test can
    // change the free space between restores without defining the method again.
    HostMethods::getInstance()->define({"NativeBridge", "availableStorageMB", "()I"},
                                       [&](const ValueVector&) { return freeMegabytes; });
    const std::string id = user().getUserID();
    settle();
    FileSystem::getInstance()->finishQueuedWrites();
    const auto before = folderContents(writable);
    // Some 3 MB of files in all
    ValueMap titles;
    for (int title = 0; title < 30; ++title) {
        titles.set(formatText("room_%d", title), ValueMap{{"flagData.plist", entriesUpTo(5000)}});
    }
    const ValueMap large = migrated({{"playDataMap", titles}});
    const auto fetching = static_cast<int>(freeStorage::leastToFetchATitle);
    // No space at all, then just enough for a title, then 2 MB more, which is still too little for
    // the 3 MB of files. The same id can be used in all rounds because no failed restore takes it
    // over.
    for (const int free : {0, fetching, fetching + 2}) {
        freeMegabytes = free;
        restoreFrom(large);
    }
    EXPECT_THAT(errors, ElementsAre(RestoreError::NoStorage, RestoreError::NoStorage, RestoreError::NoStorage));
    EXPECT_TRUE(logged("MB of storage are free"));
    FileSystem::getInstance()->finishQueuedWrites();
    EXPECT_THAT(changedFiles(before, folderContents(writable)), IsEmpty());
    EXPECT_FALSE(writable.contains("Titles"));
    EXPECT_EQ(user().getUserID(), id);

    errors.clear();
    // With 10 MB beyond what a title needs, the same backup fits.
    freeMegabytes = fetching + 10;
    restoreFrom(large);
    EXPECT_THAT(errors, ElementsAre(RestoreError::None));
    EXPECT_EQ(user().getUserID(), otherId);
}

TEST_F(BackupTest, ABackupsNumbersAreBroughtIntoTheRangeTheGameCountsIn)
{
    constexpr double farFuture = 1e15;
    restoreFrom(migrated({
        {"coins_free", -5e9},
        {"coins_paid", 5e9},
        {"usedCoins_paid", -7},
        {"launchCount", 1e12},
        {"timeStamp_backup", farFuture},
        {"LaunchCountDate", std::to_string(farFuture)},
        {"stagerecord", ValueMap{{"tough", ValueMap{{"unlockedtimestampforspecial", farFuture}}}}},
        {"logs", ValueVector{ValueMap{{"type", "getHint"}, {"coin_paid", -1e12}, {"time", "202406151200"}}}},
    }));

    EXPECT_THAT(errors, ElementsAre(RestoreError::None));
    constexpr int most = backupShape::mostCounted;
    // Balances are limited on both sides by the same amount and so may stay below 0. The used
    // coins below have 0 as their lower end: -7 becomes 0.
    EXPECT_EQ(UserDataManager::decodeCoinSt(user().getCoinFree()), -most);
    EXPECT_EQ(UserDataManager::decodeCoinSt(user().getCoinPaid()), most);
    EXPECT_EQ(user().getUsedCoinPaid(), 0);
    EXPECT_EQ(user().getLaunchCount(), most);
    // A time may lie ahead of the device's clock by no more than this drift; later ones are moved
    // back to it.
    const double latest = static_cast<double>(startTime) + backupShape::clockDrift;
    EXPECT_EQ(user().getLaunchDate(), latest);
    // The difference is the balance less the sum of the log. For free coins that is -most - 0. For
    // paid coins the log's -1e12 is first brought to -most, and most - (-most) gives 2 * most.
    EXPECT_EQ(user().getDifferenceWithLog(), (Coins{.free = -most, .paid = 2 * most}));
    EXPECT_EQ(data().getValueFromTitleRecordMapOrStageRecordMap(dataFiles::stageRecords, "tough",
                                                                "unlockedtimestampforspecial"),
              Value(latest));
    // One manual interval after the limited time a backup is possible again. Had 1e15 been kept,
    // that moment would not come.
    wallClock::set(static_cast<std::int64_t>(latest) + 259'200);
    EXPECT_TRUE(user().checkPostInterbal(true));
    for (const char* key : {"coins_free", "coins_paid", "usedCoins_paid", "launchCount", "timeStamp_backup",
                            "LaunchCountDate", "coin_paid", "unlockedtimestampforspecial"}) {
        EXPECT_TRUE(logged(formatText("%s ", key))) << key;
    }
}

TEST_F(BackupTest, WhatARealRecordMayHoldComesBackAsItIs)
{
    const auto startedAt = static_cast<double>(startTime);
    // A device clock that ran a few minutes ahead of this one
    const double aheadOfNow = startedAt + 300;
    // Items and flags are filled up to their budget, the counterpart of the rows elsewhere that
    // are one entry past it and get refused.
    const ValueMap playData{
        {"itemData.plist", itemsUpTo(progressBudget::mostEntriesOfAFile)},
        {"flagData.plist", entriesUpTo(progressBudget::mostEntriesOfAFile)},
        {"otherFlagData.plist", ValueMap{{"dial", "-3"}}},
        {"releasedHintData.plist", ValueMap{{"1", ValueVector{1, 2}}}},
        {"recordData.plist", ValueMap{{"recordtime", 86'400 * 365}, {"recordhint", 40}}},
    };
    // Keys occur more than once here too, and each row is restored by itself. The values sit at
    // the limits or are unusual but valid, so they must pass without being altered.
    const std::pair<std::string_view, Value> kept[]{
        {"settingdata", ValueMap{{"StopSE", true}, {"musicVolume", 0.5}, {"later", ValueMap{{"a", "b"}}}}},
        {"coins_free", -5},
        {"coins_paid", -backupShape::mostCounted},
        {"coins_free", backupShape::mostCounted},
        {"launchCount", backupShape::mostCounted},
        {"timeStamp", aheadOfNow},
        {"timeStamp_backup", aheadOfNow},
        {"LaunchCountDate", aheadOfNow},
        {"stagerecord", ValueMap{{"tough", ValueMap{{"starttimestampForFreeForSpecial", aheadOfNow},
                                                    {"unlockedtimestampforspecial", aheadOfNow},
                                                    {"preplay", true}}}}},
        {"titlerecord", manyRecords("t%d_0", progressBudget::mostTitles, {{"cleargame", true}})},
        {"stagerecord", manyRecords("s%d", progressBudget::mostStages, {{"alltitleclear", true}})},
        {"playDataMap", ValueMap{{"room_1", playData}}},
        {"logs", logOf(backupShape::mostLogEntries)},
    };
    // Fetches a value from where the game keeps it after the restore: settings and records from
    // their managers, play data from the five files of room_1, balances through decodeCoinSt since
    // they are not held as plain numbers, and the rest from the user record's file.
    const auto restored = [this](std::string_view key) -> Value {
        if (key == "settingdata") {
            return SettingDataManager::getInstance()->getSettingMap();
        }
        if (key == "titlerecord" || key == "stagerecord") {
            return data().getTitleRecordMapOrStageRecordMap(key == "titlerecord" ? dataFiles::titleRecords
                                                                                 : dataFiles::stageRecords);
        }
        if (key == "playDataMap") {
            ValueMap files;
            for (const std::string_view name : {dataFiles::items, dataFiles::flags, dataFiles::otherFlags,
                                                dataFiles::releasedHints, dataFiles::playRecord}) {
                const std::string path = writable.path("Titles/Room_1/PlayDataPlists/" + std::string(name));
                files.set(name, FileSystem::getInstance()->readValue(path));
            }
            return ValueMap{{"room_1", files}};
        }
        if (key == "coins_free" || key == "coins_paid") {
            return UserDataManager::decodeCoinSt(key == "coins_free" ? user().getCoinFree() : user().getCoinPaid());
        }
        return FileSystem::getInstance()->readMap(writable.path("DataLists/userRecordData.plist"))[key];
    };
    int row = 0;
    for (const auto& [key, value] : kept) {
        ValueMap backup;
        backup.set(key, value);
        backup = migrated(std::move(backup));
        // Each restore takes over the id of its backup, so the next comes from another.
        backup.set("userID_2", formatText("%09d-001234", ++row));
        errors.clear();
        restoreFrom(backup);
        ASSERT_THAT(errors, ElementsAre(RestoreError::None)) << key;
        FileSystem::getInstance()->finishQueuedWrites();
        const Value back = restored(key);
        // Compared whole, and described only in part: some are long.
        EXPECT_TRUE(isAlike(back, value)) << key << " comes back as " << back.describe().substr(0, 300);
    }
    // No warning in any of the rows means that no value was cut down or dropped on the way.
    EXPECT_THAT(warnings(), IsEmpty());
}

TEST_F(BackupTest, AnOldVersionsBalanceIsBroughtIntoRangeBeforeItsMigration)
{
    int backups = 0;
    // Each from another id, since a restore takes over the id of its backup.
    const auto restoreOld = [&](ValueMap record) {
        record.set("userID_2", formatText("%09d-001234", ++backups));
        restoreFrom(record);
    };
    // This record has no migration keys, so the migration runs on it. The single balance is a text
    // here and far too large, and has to be limited before it is divided up.
    restoreOld({{"coins", "99999999999"}});
    EXPECT_EQ(user().getTotalCoins(), backupShape::mostCounted);
    EXPECT_TRUE(logged("coins 99999999999"));
    // The limit applies to what a restore brings in. Coins earned afterwards may pass it.
    user().addCoin(5, 0, true, "", LogType::StampMax);
    EXPECT_EQ(user().getTotalCoins(), backupShape::mostCounted + 5);

    // Spending more than the total drives a balance below 0, and so it comes back.
    restoreOld({{"coins", -5}});
    EXPECT_EQ(user().getTotalCoins(), -5);

    // A version that split the balances but kept them plain
    restoreOld({{"migration_coin", true}, {"coins_free", 50}, {"coins_paid", 7}});
    EXPECT_EQ(UserDataManager::decodeCoinSt(user().getCoinFree()), 50);
    EXPECT_EQ(UserDataManager::decodeCoinSt(user().getCoinPaid()), 7);
    EXPECT_THAT(errors, ElementsAre(RestoreError::None, RestoreError::None, RestoreError::None));
}

TEST_F(BackupTest, NoSumOfCoinsWrapsAround)
{
    constexpr int largest = std::numeric_limits<int>::max();
    user().addCoin(largest, largest, true, "", LogType::Debug);
    // Both balances are already at the largest int. Adding 5 leaves them there, and their sum,
    // twice as much, is held to the same limit.
    user().addCoin(5, 5, true, "", LogType::StampMax);
    EXPECT_EQ(UserDataManager::decodeCoinSt(user().getCoinFree()), largest);
    EXPECT_EQ(user().getTotalCoins(), largest);
    // Two of these spends use up what is there and two more would lead to about -2 x largest,
    // which stops at the smallest int. The used amounts stop at the largest.
    for (int spend = 0; spend < 4; ++spend) {
        user().useCoin(largest);
    }
    EXPECT_EQ(user().getTotalCoins(), std::numeric_limits<int>::min());
    EXPECT_EQ(user().getUsedCoinFree(), largest);
    EXPECT_EQ(user().getUsedCoinPaid(), largest);
}

TEST_F(BackupTest, ALongCoinLogIsSummedWithoutOverflow)
{
    const ValueMap purchase{{"type", "getHint"}, {"coin_paid", -backupShape::mostCounted}, {"time", "202406151200"}};
    // Thirty purchases, each of them at the limit for one entry. The balance of 0 less their sum
    // would be 30 x mostCounted, past the range of an int, so the result has to stop at the
    // largest int.
    restoreFrom(migrated({
        {"logs", ValueVector(30, purchase)},
    }));

    EXPECT_THAT(errors, ElementsAre(RestoreError::None));
    EXPECT_EQ(user().getDifferenceWithLog().paid, std::numeric_limits<int>::max());
}

TEST_F(BackupTest, RestoredFilesStayInTheirFolders)
{
    const ValueMap contents{{"k", 1}};
    // Names that lead out of their folder are passed over, both for a title and for a file, and
    // the restore still succeeds. The flags next to the odd file name are written as usual.
    restoreFrom(ValueMap{
        {"userID_2", otherId},
        {"playDataMap", ValueMap{{"../up", ValueMap{{"a.plist", contents}}},
                                 {"room_0", ValueMap{{"../b.plist", contents}, {"flagData.plist", contents}}}}},
    });
    FileSystem* files = FileSystem::getInstance();
    EXPECT_THAT(errors, ElementsAre(RestoreError::None));
    EXPECT_FALSE(writable.contains("up"));
    EXPECT_THAT(files->listDirectory(writable.path("Titles/Room_0")), ElementsAre("PlayDataPlists"));
    EXPECT_THAT(files->listDirectory(writable.path("Titles/Room_0/PlayDataPlists")), ElementsAre("flagData.plist"));
}

TEST_F(BackupTest, TheSupportDownloadReadsTheReleaseFolderInEveryBuild)
{
    // A test build, yet the query below must name the release folder. Unlike a restore it asks for
    // up to five documents.
    DebugManager::getInstance()->setBuildMode(BuildMode::SemiDebug);
    user().downloadUserData(otherId, noteError);
    EXPECT_THAT(lastCallOf(query),
                ElementsAre("Modes/Release/Users/" + otherId + "/Backups_Release", "timeStamp", true, 5, testing::_));
    // The documents are saved under their position in the answer, so the older one goes to
    // dl_user_1.plist. The failed download after it must leave that file as it is.
    finishQuery({ValueMap{{"n", "newest"}}, ValueMap{{"n", "older"}}});
    user().downloadUserData(otherId, noteError);
    finishQuery({}, false);
    EXPECT_EQ(FileSystem::getInstance()->readMap(writable.path("dl_user_1.plist"))["n"], Value("older"));
    // A file that cannot be written is not the connection's fault.
    std::filesystem::remove(writable.path("dl_user_0.plist"));
    // Writing a file below dl_user_0.plist turns that name into a folder, and the download can no
    // longer write a file there.
    writable.write("dl_user_0.plist/in the way", "");
    user().downloadUserData(otherId, noteError);
    finishQuery({ValueMap{{"n", "newest"}}});

    using enum RestoreError;
    EXPECT_THAT(errors, ElementsAre(None, Failed, NotWritten));
}

TEST_F(BackupTest, CoinTotalsAreReportedOnlyForPaidCoinsInAJapaneseTestBuild)
{
    // The first addition happens before the test build is set and the second brings free coins
    // alone, so neither is reported. Spending is the first step that meets all the conditions.
    restartInLanguage("ja");
    user().addCoin(0, 5, false, "", LogType::Debug);
    DebugManager::getInstance()->setBuildMode(BuildMode::SemiDebug);
    user().addCoin(7, 0, false, "", LogType::Debug);
    EXPECT_THAT(callsOf(write), IsEmpty());

    user().useCoin(2);
    // Spending takes paid coins here: 5 - 2 = 3, while the 7 free ones stay. The log knows of the
    // 5 added but not of the 2 spent, so the paid difference is 3 - 5 = -2 and the free one 7 - 7
    // = 0.
    const ValueMap totals{
        {"coin_paid", 3}, {"coin_free", 7}, {"difference_paid", -2}, {"difference_free", 0}, {"language", "ja"}};
    EXPECT_THAT(lastCallOf(write), ElementsAre("Modes/Debug/Assets_Debug", user().getUserID(), totals, testing::_));
    finishWrite(true);
    EXPECT_FALSE(logged(user().getUserID()));
}

} // namespace
} // namespace obrin
