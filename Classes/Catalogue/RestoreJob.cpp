#include "Classes/Catalogue/RestoreJob.h"

#include "Classes/Catalogue/BackupShape.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/FileBatch.h"
#include "Classes/Catalogue/FreeStorage.h"
#include "Classes/Catalogue/SafeNames.h"
#include "Classes/Catalogue/UserRecordKeys.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

#include <utility>

namespace obrin {

namespace {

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
        ValueMap files = backupShape::emptyPlayFiles();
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
    // Checked whole before anything is copied or written: a field of the wrong type would otherwise read as empty,
    // and replace the player's records with nothing.
    if (const std::string fault = backupShape::faultIn(backup); !fault.empty()) {
        logWarning("The backup is refused: %s", fault);
        return RestoreError::Unusable;
    }
    backupShape::bringIntoRange(backup, now_);

    FileBatch batch;
    bool isReadable = true;
    const auto addList = [&](std::string_view file, Value list) {
        if (!list.isMap()) {
            list = ValueMap();
        }
        isReadable = batch.add(EscapeDataManager::getDataListsDirWithFile(file), list) && isReadable;
    };
    Value settings = take(backup, userRecord::settingsInBackup);
    hasSettings_ = settings.isMap();
    if (hasSettings_) {
        addList(dataFiles::settings, std::move(settings));
    }
    addList(dataFiles::titleRecords, take(backup, userRecord::titleRecordsInBackup));
    addList(dataFiles::stageRecords, take(backup, userRecord::stageRecordsInBackup));
    isReadable = addPlayData(batch, std::move(take(backup, userRecord::playDataInBackup).editMap())) && isReadable;
    // The record of a version before the balances were encoded keeps them plain: its migration encodes them.
    if (backup["migration_4_4"].asBool()) {
        for (const std::string_view balance : {userRecord::freeCoins, userRecord::paidCoins}) {
            backup.set(balance, UserDataManager::encodeCoinSt(backup[balance].asInt()));
        }
    }
    backup.set(userRecord::restoreTime, now_);
    // Last, so that a restore that is cut off can be asked for again.
    addList(userRecord::file, std::move(backup));
    if (!isReadable) {
        logWarning("The backup is refused: a file of it would be too large to be read back");
        return RestoreError::Unusable;
    }
    // Nothing is written unless all of it fits, and a title can still be fetched afterwards.
    const auto keepGoing = [this] { return !*stopped_; };
    if (!freeStorage::leavesRoomFor(batch.bytesOnDisk())) {
        return RestoreError::NoStorage;
    }
    if (!batch.writeAll(keepGoing)) {
        return RestoreError::NotWritten;
    }
    return RestoreError::None;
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
