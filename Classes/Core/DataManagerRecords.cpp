/*
 * Keeps the player's progress on two levels: a play record for each title, with play time and hint
 * count, and two lists with one record per title and per stage. The play records are loaded
 * together, the current one is picked from them, and recordPlayData writes it back to both memory
 * and file. Reads and writes of the lists take a file name that selects titles or stages, and
 * every write ends in the one recordValueForDataLists that takes a map. The totals and clear
 * checks at the end are worked out from these lists on each call.
 */
#include "Classes/Core/DataManager.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Catalogue/UserDataManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/ValueHelper.h"
#include "Classes/Utils/FireBaseBridge.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"

#include <algorithm>
#include <cassert>

namespace obrin {
namespace {

EscapeDataManager* catalogue()
{
    return EscapeDataManager::getInstance();
}

} // namespace

void DataManager::loadAllPlayData()
{
    logInfo("%s", "loadAllPlayData");
    allPlayRecords_ = readPlayRecords(getAllTitleNames());
}

// Titles without a name are left out, so the result can be shorter than the catalogue and its
// positions are not title indexes.
std::vector<std::string> DataManager::getAllTitleNames()
{
    std::vector<std::string> titles;
    catalogue()->performAllTitleAction([&titles](CollectionMode, int index) {
        if (std::string title = catalogue()->getTitleNameWithIndex(index); !title.empty())
            titles.push_back(std::move(title));
    });
    return titles;
}

// Works from the names alone and changes no record held in memory; the caller decides where the
// result goes, as loadAllPlayData and adoptRecords do.
ValueMap DataManager::readPlayRecords(const std::vector<std::string>& titles)
{
    ValueMap records;
    for (const std::string& title : titles) {
        const std::string path =
            EscapeDataManager::getTitleDataPlistsDirWithTitleName(title).append(dataFiles::playRecord);
        records.set(title, FileSystem::getInstance()->readMap(path));
    }
    return records;
}

// Replaces all three collections with records that were read beforehand. playRecord_ is left as it
// is, so loadRecordDataFromAllRecordData has to follow before the new play records count for the
// current title.
void DataManager::adoptRecords(ValueMap playRecords, ValueMap titleRecords, ValueMap stageRecords)
{
    allPlayRecords_ = std::move(playRecords);
    titleRecords_ = std::move(titleRecords);
    stageRecords_ = std::move(stageRecords);
}

// Prefers the records already in memory and reads the title's own file only if the title is not
// among them.
void DataManager::loadRecordDataFromAllRecordData()
{
    const std::string title = catalogue()->getPlayTitleName();
    playRecord_ = (allPlayRecords_.has(title) ? allPlayRecords_[title] : readPlayData(dataFiles::playRecord)).asMap();
    logInfo("記録データをローディングしました。%s", title);
}

// Timing is kept as banked seconds plus the moment the running span began. With 50 seconds banked
// and a span begun at 1000, a call at 1030 banks 80; with the clock set back to 900 the sum would
// be -50 and is held at 0. StartTiming during a running span banks that span and begins a new one,
// so no second counts twice. StopTiming removes the start, so stopping again adds nothing.
void DataManager::recordPlayData(RecordType type)
{
    if (type == RecordType::StartTiming || type == RecordType::StopTiming) {
        const std::int64_t now = wallClock::now();
        const std::int64_t since = playRecord_[recordKeys::timingSince].asInt64();
        std::int64_t total = playRecord_[recordKeys::playSeconds].asInt64();
        // The player may have set the clock back in the meantime.
        if (since > 0)
            total = std::max<std::int64_t>(total + now - since, 0);
        playRecord_.set(recordKeys::playSeconds, total);

        if (type == RecordType::StartTiming)
            playRecord_.set(recordKeys::timingSince, now);
        else
            playRecord_.erase(recordKeys::timingSince);
    } else {
        playRecord_.set(recordKeys::hintCount, playRecord_[recordKeys::hintCount].asInt() + 1);
    }

    // The copy among all records must follow each change, or loading this title again from
    // allPlayRecords_ would bring back the older numbers.
    allPlayRecords_.set(catalogue()->getPlayTitleName(), playRecord_);
    savePlayData(dataFiles::playRecord, playRecord_);
}

Value DataManager::getRecordData(RecordType type) const
{
    return playRecord_[transformRecordTypeToKey(type)];
}

// Both timing types lead to the banked seconds, so asking for either gives the same value, without
// the span still running. The code after the switch is reached only by a number outside the enum.
std::string DataManager::transformRecordTypeToKey(RecordType type)
{
    switch (type) {
    case RecordType::StartTiming:
    case RecordType::StopTiming:
        return std::string(recordKeys::playSeconds);
    case RecordType::HintUsed:
        return std::string(recordKeys::hintCount);
    }
    logWarning("引数が意図していないタイプ。要確認%d", type);
    assert(!"Classes/DataManager");
    return {};
}

void DataManager::loadTitleDataAndStageData()
{
    FileSystem* files = FileSystem::getInstance();
    titleRecords_ = files->readMap(catalogue()->getDataListsDirWithFile(dataFiles::titleRecords));
    stageRecords_ = files->readMap(catalogue()->getDataListsDirWithFile(dataFiles::stageRecords));
}

// The answer chooses the list for all the methods below. A file name that is neither of the two is
// logged and then handled as the stage list.
bool DataManager::isTitleDataList(std::string_view file)
{
    if (file != dataFiles::titleRecords && file != dataFiles::stageRecords) {
        logWarning("意図しないファイルパス[%s]が投げられました。", file);
        Common::performProcessForDebug([] { assert(!"Classes/DataManager"); });
    }
    return file == dataFiles::titleRecords;
}

// The index means different things by file: a title's index for the title list, a stage's row for
// the stage list.
std::string DataManager::getProperName(std::string_view file, int index)
{
    return isTitleDataList(file) ? catalogue()->getTitleNameWithIndex(index)
                                 : catalogue()->getStageNameWithRowIndex(index);
}

std::string DataManager::getPlayingProperName(std::string_view file)
{
    return isTitleDataList(file) ? catalogue()->getPlayTitleName() : catalogue()->getPlayStageName();
}

const ValueMap& DataManager::getTitleRecordMapOrStageRecordMap(std::string_view file) const
{
    return isTitleDataList(file) ? titleRecords_ : stageRecords_;
}

ValueMap DataManager::getValueMapFromTitleRecordMapOrStageRecordMap(std::string_view file, std::string_view name) const
{
    return getTitleRecordMapOrStageRecordMap(file)[name].asMap();
}

Value DataManager::getValueFromTitleRecordMapOrStageRecordMap(std::string_view file, std::string_view name,
                                                              std::string_view key) const
{
    return getTitleRecordMapOrStageRecordMap(file)[name][key];
}

Value DataManager::getValueFromTitleRecordMapOrStageRecordMap(std::string_view file, int index,
                                                              std::string_view key) const
{
    return getValueFromTitleRecordMapOrStageRecordMap(file, getProperName(file, index), key);
}

Value DataManager::getPlayingRecordValueFromDataLists(std::string_view file, std::string_view key) const
{
    return getValueFromTitleRecordMapOrStageRecordMap(file, getPlayingProperName(file), key);
}

// Merges the values into the record, so keys not named in them keep what they had. The whole list
// is then turned into text, and only text that can be read again is saved; otherwise memory is put
// back to match the file.
void DataManager::recordValueForDataLists(std::string_view file, std::string_view name, const ValueMap& values)
{
    // Placeholder rows all go by the empty name: a record for one would count for every one of them.
    if (name.empty())
        return;

    ValueMap& list = isTitleDataList(file) ? titleRecords_ : stageRecords_;
    Value& record = list.edit(name);
    // Must be taken before the merge, as it is what a refused write restores. If it is null the
    // name had no record before, and the new entry is erased rather than left behind empty.
    const Value former = record;
    for (const auto& [key, value] : values)
        record.editMap().set(key, value);
    // A record that would make the list too large to read again is not kept, so that every other one still is.
    const std::optional<std::string> text = propertyList::serializeReadable(list, file);
    if (!text) {
        logWarning("A record is not kept in %s: the list would be too large to read again", file);
        if (former.isNull())
            list.erase(name);
        else
            record = former;
        return;
    }
    // Saves the very text that was just checked, so what reaches the file is what passed.
    catalogue()->saveDataListText(file, *text);
}

void DataManager::recordValueForDataLists(std::string_view file, std::string_view name, std::string_view key,
                                          Value value)
{
    recordValueForDataLists(file, name, ValueMap{{std::string(key), std::move(value)}});
}

void DataManager::recordValueForDataLists(std::string_view file, int index, std::string_view key, Value value)
{
    recordValueForDataLists(file, getProperName(file, index), key, std::move(value));
}

void DataManager::recordValueForDataListsOnPlay(std::string_view file, const ValueMap& values)
{
    recordValueForDataLists(file, getPlayingProperName(file), values);
}

void DataManager::recordValueForDataListsOnPlay(std::string_view file, std::string_view key, Value value)
{
    recordValueForDataLists(file, getPlayingProperName(file), key, std::move(value));
}

// Called for the title being played, and may be called again for one already cleared: the records
// are set to the same values and the user's clear count does not grow.
void DataManager::recordOnClear()
{
    // Columns count from zero: in a stage of three, the title in column 2 is the last, and
    // clearing it marks the stage.
    if (catalogue()->getPlayTitleColumn() + 1 == catalogue()->getSelectedStageColumnCount())
        recordValueForDataListsOnPlay(dataFiles::stageRecords, recordKeys::allTitlesCleared, true);
    // Must come before the title is marked below. Once the mark is set this test fails, and a
    // first clear would not be counted.
    if (!getPlayingRecordValueFromDataLists(dataFiles::titleRecords, recordKeys::cleared).asBool())
        UserDataManager::getInstance()->increamentClearCount(catalogue()->getSelectedCollectionMode(), true);
    recordValueForDataListsOnPlay(dataFiles::titleRecords, recordKeys::cleared, true);
}

bool DataManager::isClearTitle(int index, std::string_view key) const
{
    return getValueFromTitleRecordMapOrStageRecordMap(dataFiles::titleRecords, index, key).asBool();
}

bool DataManager::isClearStage(int row) const
{
    return getValueFromTitleRecordMapOrStageRecordMap(dataFiles::stageRecords, row, recordKeys::allTitlesCleared)
        .asBool();
}

// Each title adds 0 or 1, whatever key is asked for, so this counts titles with a true value under
// the key and does not sum numbers.
int DataManager::getTotalTitleRecord(std::string_view key) const
{
    int total = 0;
    catalogue()->performAllTitleAction([&](CollectionMode, int index) { total += isClearTitle(index, key); });
    return total;
}

// The mode goes along with the index because here indexes run from 0 within the given collection.
int DataManager::getTotalTitleRecordForCollectionMode(CollectionMode mode, std::string_view key) const
{
    int total = 0;
    const auto titleCount = std::ssize(catalogue()->getTitleDataVector(mode));
    for (int index = 0; index < titleCount; ++index)
        total += titleRecords_[catalogue()->getTitleNameWithIndex(index, mode)][key].asBool();
    return total;
}

// A cleared stage whose titleInfo lists no titles is not counted.
int DataManager::getTotalClearedStage() const
{
    int total = 0;
    catalogue()->performAllStageAction([&](CollectionMode, int row) {
        total += isClearStage(row) && !catalogue()->getStageMapWithRowIndex(row)["titleInfo"].asVector().empty();
    });
    return total;
}

// Placeholder rows are skipped because no record can be written under their empty name; a single
// one would otherwise keep the result false for good.
bool DataManager::isClearAllStage() const
{
    bool allCleared = true;
    catalogue()->performAllStageAction([&](CollectionMode, int row) {
        if (catalogue()->getStageConditionWithRowIndex(row) != StageCondition::Placeholder && !isClearStage(row))
            allCleared = false;
    });
    return allCleared;
}

// Relies on the tutorial stages standing first: the walk begins at row 0 and ends at the first row
// of another condition. If row 0 is no tutorial, the result is true.
bool DataManager::isClearTutorial() const
{
    for (int row = 0; catalogue()->getStageConditionWithRowIndex(row) == StageCondition::Tutorial; ++row) {
        if (!isClearStage(row))
            return false;
    }
    return true;
}

// A title never played has no version above 0 and so is not reported as updated. Last played at
// version 1 with version 2 in the catalogue gives true; 2 and 2 gives false.
bool DataManager::isUpdateCondition(int index) const
{
    const int current = catalogue()->getTitleMapWithIndex(index)["title_version"].asInt();
    const int played =
        getValueFromTitleRecordMapOrStageRecordMap(dataFiles::titleRecords, index, recordKeys::lastPlayedVersion)
            .asInt();
    return 0 < played && played < current;
}

// Asking also records the date: after a true result, further calls on the same day return false,
// so a caller must act on the first. Server time is used, and a time of 0 counts as not known,
// which leaves the stored date alone.
bool DataManager::isNewLaunchDate()
{
    const std::int64_t now = FireBaseBridge::getInstance()->getServerTimestamp();
    if (now == 0)
        return false;

    UserDataManager* user = UserDataManager::getInstance();
    // Both times are turned into dates before they are compared, so two launches on one day are
    // equal however many hours lie between them.
    const int today = Common::transformTimeToDate(now);
    if (Common::transformTimeToDate(static_cast<std::int64_t>(user->getLaunchDate())) >= today)
        return false;

    logInfo("%s :true sd : %lld", "isNewLaunchDate", today);
    user->setLaunchDate(static_cast<double>(now));
    return true;
}

// Marks the titles of every cleared stage as cleared, for records where the two lists disagree.
// Only the title list is written, so the stage list can be walked meanwhile. The user's clear
// count is not touched.
void DataManager::fixInconsistenceData()
{
    const auto& normalStages = catalogue()->getStageNamesVector(CollectionMode::Normal);
    for (const auto& [stage, record] : stageRecords_) {
        if (!record[recordKeys::allTitlesCleared].asBool())
            continue;
        // A Normal stage named "a" with three columns gives the titles "a_0", "a_1" and "a_2"; a
        // stage of any other collection gives only "a_0".
        const bool isNormal = ValueHelper::isContainsValue(normalStages, stage);
        const int columns = isNormal ? catalogue()->getStageColumnCount(CollectionMode::Normal) : 1;
        for (int column = 0; column < columns; ++column)
            recordValueForDataLists(dataFiles::titleRecords, formatText("%s_%d", stage, column), recordKeys::cleared,
                                    true);
    }
}

} // namespace obrin
