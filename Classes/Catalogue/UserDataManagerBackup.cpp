#include "Classes/Catalogue/UserDataManager.h"

#include "Classes/Catalogue/BackupShape.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/RestoreJob.h"
#include "Classes/Catalogue/SafeNames.h"
#include "Classes/Catalogue/ServerTime.h"
#include "Classes/Catalogue/UserRecordKeys.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/SettingDataManager.h"
#include "Classes/Utils/AndroidHelper.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Json.h"
#include "Engine/Platform/Device.h"
#include "Engine/Scene/Director.h"

#include <span>

#include <utility>

namespace obrin {

namespace {

constexpr std::string_view anyBackupTime = "timeStamp";
constexpr std::string_view manualBackupTime = "timeStamp_backup";

constexpr std::int64_t manualBackupGap = 3 * secondsPerDay;
constexpr std::int64_t automaticBackupGap = 10 * secondsPerDay;
constexpr int normalClearsWorthABackup = 9;
constexpr int backupsForSupport = 5;

/// What every backup notes in the record, made or not.
constexpr std::string_view backupAttemptKeys[]{"difference_paid", "difference_free", "os", "version_app", "language"};
/// What a backup that is made notes besides.
constexpr std::string_view backupMadeKeys[]{anyBackupTime, manualBackupTime, userRecord::backupCount};

/// Those of the keys that the record holds, with their values.
ValueMap valuesOf(const ValueMap& record, std::span<const std::string_view> keys)
{
    ValueMap values;
    for (const std::string_view key : keys) {
        if (record.has(key)) {
            values.set(key, record[key]);
        }
    }
    return values;
}

/// The keys as they were in `before`: those that it lacks go.
void putBack(ValueMap& record, std::span<const std::string_view> keys, const ValueMap& before)
{
    for (const std::string_view key : keys) {
        record.erase(key);
    }
    for (const auto& [key, value] : before) {
        record.set(key, value);
    }
}

/// A backup on its way: the host's object, and what a restore would refuse it for.
struct Sending {
    Value object;
    BackupRefusal refusal = BackupRefusal::None;
    std::string reason;
};

// Counted up to a byte past `most`, and not further: the text is never held.
std::uintmax_t jsonBytesOf(const Value& value, std::uintmax_t most)
{
    std::uintmax_t bytes = 0;
    json::writeCompact(value, [&](std::string_view piece) {
        bytes += piece.size();
        return bytes <= most;
    });
    return bytes;
}

// What a restore on a fresh installation would make of the backup, given as the host's object: the cloud keeps it as
// compact JSON, and gives it back with its whole numbers as reals.
BackupRefusal refusalOf(const Value& object, double now, std::string& reason)
{
    if (jsonBytesOf(object, backupShape::mostDocumentBytes) > backupShape::mostDocumentBytes) {
        reason = formatText("it would take more than the %d bytes that the cloud keeps of a document",
                            backupShape::mostDocumentBytes);
        return BackupRefusal::TooLarge;
    }
    Value received = AndroidHelper::transformToValue(object);
    const BackupRefusal refusal = RestoreJob::check(std::move(received.editMap()), now, reason);
    if (refusal != BackupRefusal::None) {
        reason = "a restore would refuse the backup, for " + reason;
    }
    return refusal;
}

ValueMap readAllPlayData()
{
    EscapeDataManager* catalogue = EscapeDataManager::getInstance();
    FileSystem* files = FileSystem::getInstance();
    ValueMap playData;
    catalogue->performAllTitleAction([&](CollectionMode, int index) {
        const std::string folder = catalogue->getTitleDataPlistsDirWithIndex(index);
        if (!files->directoryExists(folder)) {
            return;
        }
        ValueMap& title = playData.edit(catalogue->getTitleNameWithIndex(index)).editMap();
        for (const auto& [name, empty] : backupShape::emptyPlayFiles()) {
            const Value saved = files->readValue(folder + name);
            title.set(name, saved.type() == empty.type() ? saved : empty);
        }
    });
    return playData;
}

// Asks for the id's newest backups, and hands them to `use`, which answers. They are converted on the worker thread:
// each may be large.
void withBackups(const std::string& id, const std::string& ownId, const std::string& collection, int limit,
                 std::function<void(ValueVector backups, const UserDataManager::RestoreDone& answer)> use,
                 const UserDataManager::RestoreDone& done)
{
    const UserDataManager::RestoreDone answer = [done](RestoreError error) {
        if (done) {
            done(error);
        }
    };
    if (id == ownId || !isUserId(id)) {
        answer(id == ownId ? RestoreError::OwnId : RestoreError::NotFound);
        return;
    }
    const auto found = [answer, use = std::move(use)](bool ok, Value backups) {
        if (!ok) {
            answer(RestoreError::Failed);
        } else if (backups.asVector().empty()) {
            answer(RestoreError::NotFound);
        } else {
            use(std::move(backups.editVector()), answer);
        }
    };
    FireBaseBridge::getInstance()->getOrderedValueFromFireStore(collection, std::string(anyBackupTime),
                                                                /*descending=*/true, limit, found,
                                                                Conversion::OnWorkerThread);
}

RestoreError writeForSupport(const ValueVector& backups)
{
    int number = 0;
    for (const Value& backup : backups) {
        const std::string path = EscapeDataManager::getWritableFileDir(formatText("dl_user_%d.plist", number++));
        const bool ok = backup.isMap() && FileSystem::getInstance()->writeValue(path, backup);
        logInfo("%s Dlしたuserdataを[%s]にValueMapを書き出しました。%d", "downloadUserData", path, ok);
        if (!ok) {
            return backup.isMap() ? RestoreError::NotWritten : RestoreError::Unusable;
        }
    }
    return RestoreError::None;
}

} // namespace

void UserDataManager::postUserDataToFireStore(Done done)
{
    postUserDataToFireStore(true, std::move(done));
}

void UserDataManager::postUserDataToFireStore(bool check, Done done)
{
    postUserDataToFireStore(check, false, std::move(done));
}

void UserDataManager::postUserDataToFireStore(bool check, bool manual, Done done)
{
    postUserDataToFireStore(check, manual, false, std::move(done));
}

void UserDataManager::postUserDataToFireStore(bool check, bool manual, bool support, Done done)
{
    if (!done) {
        done = [](bool) {};
    }
    backupRefusal_ = BackupRefusal::None;
    if (check && !canPostUserData(manual)) {
        done(false);
        return;
    }

    const std::int64_t now = serverTime();
    const bool fits = noteBackupAttempt(static_cast<double>(now), manual);
    const std::string document = support ? userId_ : std::to_string(Common::dateWithTimeStamp(TimeUnit::Second, now));
    const auto posted = [this, now, manual, fits, done](bool ok) {
        // A support copy goes where the record has no room for its note, and leaves the record as it was.
        if (ok && fits) {
            noteBackup(static_cast<double>(now), manual);
        }
        save();
        done(ok);
    };
    const std::string collection = getBackupsCollectionDirectory(userId_, support);
    const auto sending = std::make_shared<Sending>();
    const auto post = [this, sending, collection, document, posted] {
        // What a restore would refuse is no backup, and is never told as one.
        backupRefusal_ = sending->refusal;
        if (backupRefusal_ != BackupRefusal::None) {
            logWarning("Cannot back up: %s", sending->reason);
            posted(false);
            return;
        }
        FireBaseBridge::getInstance()->setValueToFireStore(collection, document, std::move(sending->object), posted,
                                                           Conversion::Done);
    };

    // No restore could read it back; the support desk reads it all the same.
    if (!fits && !support) {
        sending->refusal = BackupRefusal::TooLarge;
        sending->reason = "the user record would be too large to be read back";
        Director::getInstance()->runOnMainThread(post);
        return;
    }
    // Converted and checked on a worker thread: a long-time player's backup holds a million values.
    sending->object = makeBackup(static_cast<double>(now));
    const auto convert = [sending, support, now] {
        sending->object = AndroidHelper::transformToJObject(std::move(sending->object));
        // A support copy is read by people, and shows them a record as it is, fault and all.
        if (!support) {
            sending->refusal = refusalOf(sending->object, static_cast<double>(now), sending->reason);
        }
    };
    Director::getInstance()->runInBackground(convert, post, WorkQueue::Lane::Dear);
}

bool UserDataManager::noteBackupAttempt(double now, bool manual)
{
    const ValueMap attempted = valuesOf(record_, backupAttemptKeys);
    const ValueMap made = valuesOf(record_, backupMadeKeys);
    const Coins difference = getDifferenceWithLog();
    record_.set("difference_paid", difference.paid);
    record_.set("difference_free", difference.free);
    record_.set("os", "android");
    record_.set("version_app", Device::getInstance()->appVersion);
    record_.set("language", Common::getLocalizeCode());
    // Measured with what the backup notes once it is made, too: one told as made leaves a record that still saves.
    record_.set(anyBackupTime, now);
    if (manual) {
        record_.set(manualBackupTime, now);
    }
    record_.set(userRecord::backupCount, backupCount_ + 1);
    // A grant of this frame, or the note itself, may have taken the record past what is read back, before the save
    // that would fold its log.
    const bool fits = makeRoomInTheRecord();
    putBack(record_, backupMadeKeys, made);
    // The note does not take the last room of a record that could still be saved.
    if (!fits) {
        putBack(record_, backupAttemptKeys, attempted);
    }
    return fits;
}

ValueMap UserDataManager::makeBackup(double now) const
{
    const DataManager* data = DataManager::getInstance();
    const Coins held = balances();
    ValueMap backup = record_;
    backup.set(anyBackupTime, now);
    backup.set(userRecord::freeCoins, held.free);
    backup.set(userRecord::paidCoins, held.paid);
    backup.set(userRecord::settingsInBackup, SettingDataManager::getInstance()->getSettingMap());
    backup.set(userRecord::titleRecordsInBackup, data->getTitleRecordMapOrStageRecordMap(dataFiles::titleRecords));
    backup.set(userRecord::stageRecordsInBackup, data->getTitleRecordMapOrStageRecordMap(dataFiles::stageRecords));
    backup.set(userRecord::playDataInBackup, readAllPlayData());
    return backup;
}

void UserDataManager::noteBackup(double time, bool manual)
{
    record_.set(anyBackupTime, time);
    if (manual) {
        record_.set(manualBackupTime, time);
    }
    store(backupCount_, userRecord::backupCount, backupCount_ + 1);
}

bool UserDataManager::canPostUserData(bool manual) const
{
    if (!manual && !EscapeDataManager::getInstance()->getPostableFromVersionPlist()) {
        logInfo("Error: postaleがtrueじゃないよ");
        return false;
    }
    return checkClearState() && checkPostInterbal(manual);
}

bool UserDataManager::checkClearState() const
{
    return getClearCount_Normal() >= normalClearsWorthABackup || getClearCount_Hard() > 0 ||
           getClearCount_Monthly() > 0 || getClearCount_Daily() > 0;
}

bool UserDataManager::checkPostInterbal(bool manual) const
{
    const double gap =
        static_cast<double>(serverTime()) - record_[manual ? manualBackupTime : anyBackupTime].asDouble();
    if (gap < static_cast<double>(manual ? manualBackupGap : automaticBackupGap)) {
        logInfo("Error: ポストintervalが充分じゃないよ dif:%f", gap);
        return false;
    }
    return true;
}

std::int64_t UserDataManager::getTimeStampOfBackUp() const
{
    return record_[manualBackupTime].asInt64();
}

std::string UserDataManager::getBackupsCollectionDirectory(std::string_view id, bool support)
{
    const std::string mode = EscapeDataManager::getFirebaseDownloadDir();
    return support
               ? formatText("%s/%s%s", "Modes", mode, "SupportUsers")
               : formatText("%s/%s%s/%s/%s", "Modes", mode, "Users", id, EscapeDataManager::getFirebaseBackupsDir());
}

bool UserDataManager::getRestorable() const
{
    return !record_.has(userRecord::restoreTime);
}

void UserDataManager::restoreUserData(const std::string& id, const RestoreDone& done)
{
    const auto restoreNewest = [this](ValueVector backups, const RestoreDone& answer) {
        // The cloud has a backup there, but one of which nothing can be read.
        if (!backups.front().isMap()) {
            logWarning("The backup is refused: the cloud holds it, but cannot read it");
            answer(RestoreError::Unusable);
            return;
        }
        restore(std::move(backups.front()), answer);
    };
    withBackups(id, userId_, getBackupsCollectionDirectory(id, false), 1, restoreNewest, done);
}

void UserDataManager::restore(Value newest, const RestoreDone& answer)
{
    // A worker checks, writes and reads back; the main thread only takes in what it read. That takes seconds for a
    // large backup, so it has a lane of its own, and the screen's pictures and reads go on meanwhile.
    const auto job = std::make_shared<RestoreJob>(std::move(newest), static_cast<double>(serverTime()),
                                                  DataManager::getAllTitleNames(), restoreStopped_);
    isRestoring_ = true;
    Director::getInstance()->runInBackground(
        [job] { job->run(); }, [this, job, answer] { answer(finishRestore(*job)); }, WorkQueue::Lane::Dear);
}

RestoreError UserDataManager::finishRestore(RestoreJob& job)
{
    isRestoring_ = false;
    if (job.error != RestoreError::None) {
        if (isSaveDue_) {
            save();
        }
        return job.error;
    }
    // What was saved meanwhile belonged to the record that the restored one replaces.
    isSaveDue_ = false;
    RestoredRecords& restored = job.restored;
    if (restored.settings) {
        SettingDataManager::getInstance()->setSettingMap(std::move(*restored.settings));
    }
    DataManager::getInstance()->adoptRecords(std::move(restored.playRecords), std::move(restored.titleRecords),
                                             std::move(restored.stageRecords));
    logInfo("ユーザーデータのロード %s", "loadUserData");
    adoptRecord(std::move(restored.userRecord));
    return RestoreError::None;
}

void UserDataManager::onShutdown()
{
    writeBeforeLeaving();
    // Its report reaches the main thread's queue, which is still there now.
    FileSystem::getInstance()->finishQueuedWrites();
    if (backgroundListener_ != noListener) {
        Events::getInstance()->remove(std::exchange(backgroundListener_, noListener));
    }
    // A restore under way stops before any of its files is in place, or once all are.
    restoreStopped_->store(true);
}

void UserDataManager::downloadUserData(const std::string& id, const RestoreDone& done) const
{
    const std::string collection = formatText("%s/%s/%s/%s/%s", "Modes", "Release", "Users", id, "Backups_Release");
    const auto write = [](ValueVector backups, const RestoreDone& answer) { answer(writeForSupport(backups)); };
    withBackups(id, userId_, collection, backupsForSupport, write, done);
}

void UserDataManager::postAssetsToFireStore(Done done) const
{
    if (!getPostableAssets()) {
        return;
    }
    const Coins held = balances();
    const Coins difference = getDifferenceWithLog();
    const ValueMap totals{
        {"coin_paid", held.paid},
        {"coin_free", held.free},
        {"difference_paid", difference.paid},
        {"difference_free", difference.free},
        {"language", Common::getLocalizeCode()},
    };
    const auto posted = [done = std::move(done)](bool ok) {
        logInfo("ポスト終了 success?%d dir_document:%s", ok, userRecord::hiddenId);
        if (done) {
            done(ok);
        }
    };
    FireBaseBridge::getInstance()->setValueToFireStore(getAssetsCollectionDirectory(userId_), userId_, totals, posted);
}

bool UserDataManager::getPostableAssets()
{
    return DebugManager::getInstance()->getBuildMode() != BuildMode::Release && Common::getLocalizeCode() == "ja";
}

std::string UserDataManager::getAssetsCollectionDirectory(std::string_view /*id*/)
{
    const bool isRelease = DebugManager::getInstance()->getBuildMode() == BuildMode::Release;
    return formatText("%s/%s%s%s", "Modes", EscapeDataManager::getFirebaseDownloadDir(), "Assets",
                      isRelease ? "_Production" : "_Debug");
}

} // namespace obrin
