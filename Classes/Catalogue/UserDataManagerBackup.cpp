#include "Classes/Catalogue/UserDataManager.h"

#include "Classes/Catalogue/BackupShape.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/FileBatch.h"
#include "Classes/Catalogue/FreeStorage.h"
#include "Classes/Catalogue/SafeNames.h"
#include "Classes/Catalogue/ServerTime.h"
#include "Classes/Catalogue/UserRecordKeys.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Core/SettingDataManager.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/Device.h"

#include <utility>

namespace obrin {

namespace {

constexpr std::string_view anyBackupTime = "timeStamp";
constexpr std::string_view manualBackupTime = "timeStamp_backup";
constexpr std::string_view restoreTime = "timeStamp_restored";

// What a backup holds besides the record
constexpr std::string_view settingsKey = "settingdata";
constexpr std::string_view titleRecordsKey = "titlerecord";
constexpr std::string_view stageRecordsKey = "stagerecord";
constexpr std::string_view playDataKey = "playDataMap";

constexpr std::int64_t manualBackupGap = 3 * secondsPerDay;
constexpr std::int64_t automaticBackupGap = 10 * secondsPerDay;
constexpr int normalClearsWorthABackup = 9;
constexpr int backupsForSupport = 5;

ValueMap emptyPlayFiles()
{
    ValueMap files;
    files.set(dataFiles::items, ValueVector{});
    for (const auto name : {dataFiles::flags, dataFiles::otherFlags, dataFiles::releasedHints, dataFiles::playRecord}) {
        files.set(name, ValueMap{});
    }
    return files;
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
        for (const auto& [name, empty] : emptyPlayFiles()) {
            const Value saved = files->readValue(folder + name);
            title.set(name, saved.type() == empty.type() ? saved : empty);
        }
    });
    return playData;
}

bool isFileName(std::string_view name)
{
    return !name.empty() && name != "." && isPlainName(name);
}

// False when a file would be too large to be read back.
bool addPlayData(FileBatch& batch, ValueMap playData)
{
    bool isReadable = true;
    for (const auto& [title, backedUp] : playData) {
        if (!isFileName(title)) {
            continue;
        }
        // An empty file crosses to the cloud as nothing at all, yet it has to replace what this device holds.
        ValueMap files = emptyPlayFiles();
        for (const auto& [name, contents] : backedUp.asMap()) {
            if (isFileName(name) && (contents.isVector() || contents.isMap())) {
                files.set(name, std::move(playData.edit(title).editMap().edit(name)));
            }
        }
        for (const auto& [name, contents] : files) {
            std::string path = EscapeDataManager::getTitleDataPlistsDirWithTitleName(title) + name;
            // A missing file reads as empty, so an empty one is written only where it replaces a file.
            const bool isEmpty = contents.asMap().empty() && contents.asVector().empty();
            if (!isEmpty || FileSystem::getInstance()->fileExists(path)) {
                isReadable = batch.add(std::move(path), std::exchange(files.edit(name), Value())) && isReadable;
            }
        }
    }
    return isReadable;
}

Value take(ValueMap& map, std::string_view key)
{
    Value value = std::move(map.edit(key));
    map.erase(key);
    return value;
}

// Asks for the id's newest backups, and answers with what `use` makes of them.
void withBackups(const std::string& id, const std::string& ownId, const std::string& collection, int limit,
                 std::function<RestoreError(const ValueVector&)> use, const UserDataManager::RestoreDone& done)
{
    const auto answer = [done](RestoreError error) {
        if (done) {
            done(error);
        }
    };
    if (id == ownId || !isUserId(id)) {
        answer(id == ownId ? RestoreError::OwnId : RestoreError::NotFound);
        return;
    }
    const auto found = [answer, use = std::move(use)](bool ok, const Value& backups) {
        if (!ok) {
            answer(RestoreError::Failed);
        } else {
            answer(backups.asVector().empty() ? RestoreError::NotFound : use(backups.asVector()));
        }
    };
    FireBaseBridge::getInstance()->getOrderedValueFromFireStore(collection, std::string(anyBackupTime),
                                                                /*descending=*/true, limit, found);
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
    if (check && !canPostUserData(manual)) {
        done(false);
        return;
    }

    const Coins difference = getDifferenceWithLog();
    record_.set("difference_paid", difference.paid);
    record_.set("difference_free", difference.free);
    record_.set("os", "android");
    record_.set("version_app", Device::getInstance()->appVersion);
    record_.set("language", Common::getLocalizeCode());

    const std::int64_t now = serverTime();
    const std::string document = support ? userId_ : std::to_string(Common::dateWithTimeStamp(TimeUnit::Second, now));
    const auto posted = [this, now, manual, done](bool ok) {
        if (ok) {
            noteBackup(static_cast<double>(now), manual);
        }
        save();
        done(ok);
    };
    FireBaseBridge::getInstance()->setValueToFireStore(getBackupsCollectionDirectory(userId_, support), document,
                                                       makeBackup(static_cast<double>(now)), posted);
}

ValueMap UserDataManager::makeBackup(double now) const
{
    const DataManager* data = DataManager::getInstance();
    const Coins held = balances();
    ValueMap backup = record_;
    backup.set(anyBackupTime, now);
    backup.set(userRecord::freeCoins, held.free);
    backup.set(userRecord::paidCoins, held.paid);
    backup.set(settingsKey, SettingDataManager::getInstance()->getSettingMap());
    backup.set(titleRecordsKey, data->getTitleRecordMapOrStageRecordMap(dataFiles::titleRecords));
    backup.set(stageRecordsKey, data->getTitleRecordMapOrStageRecordMap(dataFiles::stageRecords));
    backup.set(playDataKey, readAllPlayData());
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
    return !record_.has(restoreTime);
}

void UserDataManager::restoreUserData(const std::string& id, const RestoreDone& done)
{
    const auto restoreNewest = [this](const ValueVector& backups) { return restore(backups.front().asMap()); };
    withBackups(id, userId_, getBackupsCollectionDirectory(id, false), 1, restoreNewest, done);
}

RestoreError UserDataManager::restore(const ValueMap& newest)
{
    // Checked whole before anything is copied or written: a field of the wrong type would otherwise read as empty,
    // and replace the player's records with nothing.
    if (const std::string fault = backupShape::faultIn(newest); !fault.empty()) {
        logWarning("The backup is refused: %s", fault);
        return RestoreError::Unusable;
    }
    ValueMap backup = newest;
    const double now = static_cast<double>(serverTime());
    backupShape::bringIntoRange(backup, now);

    FileBatch batch;
    bool isReadable = true;
    const auto addList = [&](std::string_view file, Value list) {
        if (!list.isMap()) {
            list = ValueMap();
        }
        isReadable = batch.add(EscapeDataManager::getDataListsDirWithFile(file), list) && isReadable;
    };
    Value settings = take(backup, settingsKey);
    const bool hasSettings = settings.isMap();
    if (hasSettings) {
        addList(dataFiles::settings, std::move(settings));
    }
    addList(dataFiles::titleRecords, take(backup, titleRecordsKey));
    addList(dataFiles::stageRecords, take(backup, stageRecordsKey));
    isReadable = addPlayData(batch, std::move(take(backup, playDataKey).editMap())) && isReadable;
    // The record of a version before the balances were encoded keeps them plain: its migration encodes them.
    if (backup["migration_4_4"].asBool()) {
        for (const std::string_view balance : {userRecord::freeCoins, userRecord::paidCoins}) {
            backup.set(balance, encodeCoinSt(backup[balance].asInt()));
        }
    }
    backup.set(restoreTime, now);
    // Last, so that a restore that is cut off can be asked for again.
    addList(userRecord::file, std::move(backup));
    if (!isReadable) {
        logWarning("The backup is refused: a file of it would be too large to be read back");
        return RestoreError::Unusable;
    }
    // Nothing is written unless all of it fits, and a title can still be fetched afterwards.
    if (!freeStorage::leavesRoomFor(batch.bytesOnDisk())) {
        return RestoreError::NoStorage;
    }
    if (!batch.writeAll()) {
        return RestoreError::NotWritten;
    }

    if (hasSettings) {
        SettingDataManager::getInstance()->init();
    }
    DataManager::getInstance()->loadTitleDataAndStageData();
    DataManager::getInstance()->loadAllPlayData();
    loadUserData();
    return RestoreError::None;
}

void UserDataManager::downloadUserData(const std::string& id, const RestoreDone& done) const
{
    const std::string collection = formatText("%s/%s/%s/%s/%s", "Modes", "Release", "Users", id, "Backups_Release");
    withBackups(id, userId_, collection, backupsForSupport, writeForSupport, done);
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
