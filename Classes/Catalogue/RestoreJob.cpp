#include "Classes/Catalogue/RestoreJob.h"

#include "Classes/Catalogue/BackupShape.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/FileBatch.h"
#include "Classes/Catalogue/FreeStorage.h"
#include "Classes/Catalogue/SafeNames.h"
#include "Classes/Catalogue/UserRecordKeys.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

#include <utility>

namespace obrin {

namespace {

bool isFileName(std::string_view name)
{
    return !name.empty() && name != "." && isPlainName(name);
}

/// The files of a backup, as a restore writes them.
struct Files {
    FileBatch batch;
    bool hasSettings = false;
    /// The first file that would be too large to be read back.
    std::string tooLarge;

    void add(std::string path, const Value& contents)
    {
        // Named as within the data folder.
        const std::string folder = FileSystem::getInstance()->writablePath();
        std::string name = path.starts_with(folder) ? path.substr(folder.size()) : path;
        if (!batch.add(std::move(path), contents) && tooLarge.empty()) {
            tooLarge = std::move(name);
        }
    }
};

void addPlayData(Files& files, ValueMap playData)
{
    for (const auto& [title, backedUp] : playData) {
        if (!isFileName(title)) {
            continue;
        }
        // An empty file crosses to the cloud as nothing at all, yet it has to replace what this device holds.
        ValueMap ofTitle = backupShape::emptyPlayFiles();
        for (const auto& [name, contents] : backedUp.asMap()) {
            if (isFileName(name) && (contents.isVector() || contents.isMap())) {
                ofTitle.set(name, std::move(playData.edit(title).editMap().edit(name)));
            }
        }
        for (const auto& [name, contents] : ofTitle) {
            std::string path = EscapeDataManager::getTitleDataPlistsDirWithTitleName(title) + name;
            // A missing file reads as empty, so an empty one is written only where it replaces a file.
            const bool isEmpty = contents.asMap().empty() && contents.asVector().empty();
            if (!isEmpty || FileSystem::getInstance()->fileExists(path)) {
                files.add(std::move(path), std::exchange(ofTitle.edit(name), Value()));
            }
        }
    }
}

Value take(ValueMap& map, std::string_view key)
{
    Value value = std::move(map.edit(key));
    map.erase(key);
    return value;
}

/// Checks the backup whole before anything is copied or written: a field of the wrong type would otherwise read as
/// empty, and replace the player's records with nothing. Then brings it into range and adds its files. Gives what a
/// restore would refuse it for, with the reason.
BackupRefusal prepare(ValueMap backup, double now, Files& files, std::string& reason)
{
    if (reason = backupShape::faultInSize(backup); !reason.empty()) {
        return BackupRefusal::TooLarge;
    }
    if (reason = backupShape::faultInShape(backup); !reason.empty()) {
        return BackupRefusal::Unusable;
    }
    backupShape::bringIntoRange(backup, now);

    const auto addList = [&](std::string_view file, Value list) {
        if (!list.isMap()) {
            list = ValueMap();
        }
        files.add(EscapeDataManager::getDataListsDirWithFile(file), list);
    };
    Value settings = take(backup, userRecord::settingsInBackup);
    files.hasSettings = settings.isMap();
    if (files.hasSettings) {
        addList(dataFiles::settings, std::move(settings));
    }
    addList(dataFiles::titleRecords, take(backup, userRecord::titleRecordsInBackup));
    addList(dataFiles::stageRecords, take(backup, userRecord::stageRecordsInBackup));
    addPlayData(files, std::move(take(backup, userRecord::playDataInBackup).editMap()));
    // The record of a version before the balances were encoded keeps them plain: its migration encodes them.
    if (backup["migration_4_4"].asBool()) {
        for (const std::string_view balance : {userRecord::freeCoins, userRecord::paidCoins}) {
            backup.set(balance, UserDataManager::encodeCoinSt(backup[balance].asInt()));
        }
    }
    backup.set(userRecord::restoreTime, now);
    // Last, so that a restore that is cut off can be asked for again.
    addList(userRecord::file, std::move(backup));
    if (!files.tooLarge.empty()) {
        reason = formatText("%s would be too large to be read back", files.tooLarge);
        return BackupRefusal::TooLarge;
    }
    return BackupRefusal::None;
}

} // namespace

RestoreJob::RestoreJob(Value newest, double now, std::vector<std::string> titles,
                       std::shared_ptr<const std::atomic<bool>> stopped)
    : newest_(std::move(newest)), now_(now), titles_(std::move(titles)), stopped_(std::move(stopped))
{
}

void RestoreJob::run()
{
    // Let go here: the job itself is let go on the main thread.
    ValueMap backup = std::move(std::exchange(newest_, Value()).editMap());
    error = write(std::move(backup));
    if (error == RestoreError::None && !*stopped_) {
        readBack();
    }
}

RestoreError RestoreJob::write(ValueMap backup)
{
    Files files;
    std::string reason;
    if (prepare(std::move(backup), now_, files, reason) != BackupRefusal::None) {
        logWarning("The backup is refused: %s", reason);
        return RestoreError::Unusable;
    }
    hasSettings_ = files.hasSettings;
    // Nothing is written unless all of it fits, and a title can still be fetched afterwards.
    if (!freeStorage::leavesRoomFor(files.batch.bytesOnDisk())) {
        return RestoreError::NoStorage;
    }
    if (!files.batch.writeAll([this] { return !*stopped_; })) {
        return RestoreError::NotWritten;
    }
    return RestoreError::None;
}

BackupRefusal RestoreJob::check(ValueMap backup, double now, std::string& reason)
{
    Files files{.batch = FileBatch(FileBatch::Use::Measuring)};
    return prepare(std::move(backup), now, files, reason);
}

void RestoreJob::readBack()
{
    FileSystem* files = FileSystem::getInstance();
    const auto list = [files](std::string_view file) {
        return files->readMap(EscapeDataManager::getDataListsDirWithFile(file));
    };
    if (hasSettings_) {
        restored.settings = list(dataFiles::settings);
    }
    restored.titleRecords = list(dataFiles::titleRecords);
    restored.stageRecords = list(dataFiles::stageRecords);
    restored.playRecords = DataManager::readPlayRecords(titles_);
    restored.userRecord = list(userRecord::file);
}

} // namespace obrin
