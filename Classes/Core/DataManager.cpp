/*
 * Holds the state of the title being played in memory, and moves its items between the bar, the
 * title's files and the listeners. loadPlayingData fills the state on entering a title and
 * resetAllData empties it. Changes to the items end in itemsChanged, which saves the list and then
 * posts the event that shows it. The files are named here without their title, whose folder
 * EscapeDataManager supplies.
 */
#include "Classes/Core/DataManager.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Core/ObrinCommon.h"
#include "Classes/Core/ProgressBudget.h"
#include "Classes/Runtime/WarpManager.h"
#include "Classes/Utils/NativeBridge.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Scene/Events.h"

#include <algorithm>
#include <unordered_set>

namespace obrin {
namespace {

constexpr int firstBack = 1;

std::string playDataPath(std::string_view file)
{
    return EscapeDataManager::getInstance()->getPlayTitleDataPlistsDirWithFile(file);
}

} // namespace

void DataManager::onCreated()
{
    loadAllPlayData();
    loadTitleDataAndStageData();
}

void DataManager::loadPlayingData()
{
    // A lookup made between two titles must not leave the last one's data behind.
    forgetTitleFiles();
    // The hint flag belongs to the title before; 0 stands for none until it is worked out again.
    hintFlagID_ = 0;

    loadItemData();
    loadFlagData();
    loadOtherFlagData();
    loadReleasedHintData();
    loadRecordDataFromAllRecordData();
    setFlagCount();
    // Both start anew with each load, so that neither the time spent nor an offer made in an
    // earlier title counts in this one.
    enFlagTime_ = wallClock::now();
    isAutoPromoteHint_ = false;
}

Value DataManager::readPlayData(std::string_view file)
{
    return FileSystem::getInstance()->readValue(playDataPath(file));
}

void DataManager::savePlayData(std::string_view file, Value data)
{
    EscapeDataManager::getInstance()->saveDataOnPlay(file, std::move(data));
}

void DataManager::resetAllData(bool deleteFiles)
{
    AnswerManager::getInstance()->resetPasscode();
    AnswerManager::getInstance()->clear();
    WarpManager::getInstance()->clear();

    // This call and the next post their events; the fields below are set without one.
    setNowBack(firstBack, ReplaceType::InPlace);
    setSelectedItemID(0);
    showingItemID_ = 0;
    showingAngle_ = 0;
    showingPhotoID_ = 0;
    isShowingSideBar_ = false;

    // The members are emptied directly, past the functions that save. The files therefore still
    // hold the progress, and unless they are deleted below, loadPlayingData can bring it back.
    ownedItems_.clear();
    flags_.clear();
    temporaryFlags_.clear();
    photoTemporaryFlags_.clear();
    otherFlags_.clear();
    playRecord_.clear();
    releasedHints_.clear();
    hintFlagID_ = 0;
    forgetTitleFiles();

    if (!deleteFiles)
        return;
    // The file of the released hints is not among these, so the next load restores what was
    // cleared from memory above.
    for (std::string_view file : {dataFiles::flags, dataFiles::items, dataFiles::otherFlags, dataFiles::playRecord})
        FileSystem::getInstance()->remove(playDataPath(file));
}

bool DataManager::isExistItemData() const
{
    // Tells of the file, not of its content: a bar saved with no items left in it counts as well.
    return FileSystem::getInstance()->fileExists(playDataPath(dataFiles::items));
}

bool DataManager::isExistFlagData() const
{
    return FileSystem::getInstance()->fileExists(playDataPath(dataFiles::flags));
}

void DataManager::setNowBack(int back, ReplaceType type, bool notify)
{
    // Set before the reload, which reads it, and before the event, so that listeners already find
    // the new back. Without `notify` the type has no effect.
    nowBack_ = back;
    reloadBackAndTouch();
    if (notify)
        Events::getInstance()->post(events::willChangeBack, static_cast<int>(type));
}

void DataManager::reloadBackAndTouch(int back)
{
    // Moves just the loaded backs. With a back other than the present one, getNowBackData speaks
    // of that back while getNowBack stays as it was.
    reloadTouchVector(back);
    reloadNowBack(back);
    AnswerManager::getInstance()->resetPasscode();
}

void DataManager::loadItemData()
{
    ownedItems_.clear();
    const Value saved = readPlayData(dataFiles::items);
    // The bar makes a box for every item held, and holds each item once.
    std::unordered_set<int> held;
    for (const Value& entry : saved.asVector()) {
        // Checked before each entry, so a file with exactly the greatest number of items loads
        // without the warning.
        if (std::ssize(ownedItems_) == progressBudget::mostEntriesOfAFile) {
            logWarning("%s holds more than %d items; the rest are left out", dataFiles::items,
                       progressBudget::mostEntriesOfAFile);
            break;
        }
        // The insertion fails for an id seen before: 3, 5, 3 loads as 3, 5, in the order of the
        // file.
        if (const int id = entry.asInt(); held.insert(id).second)
            ownedItems_.push_back(id);
    }
}

void DataManager::saveItemData() const
{
    savePlayData(dataFiles::items, ValueVector(ownedItems_.begin(), ownedItems_.end()));
}

void DataManager::itemsChanged() const
{
    // Saved first, so that the file already agrees with the list when listeners hear of the
    // change.
    saveItemData();
    Events::getInstance()->post(events::reloadItems);
}

bool DataManager::findItemWithItemID(int id) const
{
    return std::ranges::find(ownedItems_, id) != ownedItems_.end();
}

void DataManager::addNewItem(int id)
{
    // An item already held returns here, before the vibration, the save and the event. The caller
    // is not told.
    if (findItemWithItemID(id)) {
        logInfo("すでに持ってるあいてむです");
        return;
    }
    // The file keeps no more than the bar holds: an item past that would be gone at the next start.
    if (std::ssize(ownedItems_) >= progressBudget::mostEntriesOfAFile) {
        logWarning("The item %d is not gained: %d items are held, as many as %s keeps", id,
                   progressBudget::mostEntriesOfAFile, dataFiles::items);
        return;
    }
    NativeBridge::vibration3D();
    ownedItems_.push_back(id);
    itemsChanged();
}

void DataManager::changeItemWithIDs(int from, int to)
{
    // Here `from` stays in the bar and `to` goes to its end, under the limits of addNewItem.
    if (getItemData(from)["notRemoveByCombine"].asBool()) {
        addNewItem(to);
        return;
    }
    // With 3, 5, 7 held, changing 5 to 9 gives 3, 9, 7, and changing 5 to 7 gives 3, 7, so no item
    // appears twice. Were `from` equal to `to`, the item would find itself held and be erased. The
    // list never grows here, so its limit needs no check.
    if (const auto place = std::ranges::find(ownedItems_, from); place != ownedItems_.end() && from != to) {
        if (findItemWithItemID(to))
            ownedItems_.erase(place);
        else
            *place = to;
    }
    itemsChanged();
}

void DataManager::separateItemWithIDs(int id, const ValueVector& parts)
{
    // Removed first, which frees a place for a part when the bar is full. The parts then join at
    // the end of the bar.
    removeItemWithID(id);
    for (const Value& part : parts)
        addNewItem(part.asInt());
    // Listeners hear of it even when the item was not held and no part was new.
    itemsChanged();
}

void DataManager::removeItemWithID(int id)
{
    const auto place = std::ranges::find(ownedItems_, id);
    // An id of 0 means that no item is selected or shown, so it must not pass for an item.
    if (id == 0 || place == ownedItems_.end())
        return;

    ownedItems_.erase(place);
    // Removing the shown item also drops the selection, whichever item that is. With 5 selected
    // and 8 shown, removing 5 leaves 8 on show, while removing 8 clears both.
    if (id == selectedItemID_ || id == showingItemID_)
        setSelectedItemID(0);
    // The item in hand may be used up on another that stays in the close-up.
    if (id == showingItemID_) {
        showingItemID_ = 0;
        showingAngle_ = 0;
    }
    itemsChanged();
}

void DataManager::setSelectedItemID(int id)
{
    // Stored before the event, so that listeners read the new id. The event goes out even when the
    // id is the same.
    selectedItemID_ = id;
    Events::getInstance()->post(events::changeSelectedItemID);
}

std::string DataManager::getNotificationString() const
{
    const std::string stage = EscapeDataManager::getInstance()->getPlayStageLocalName();
    // The progress is rounded to a whole number, 66.7 to 67. The wide percent sign is plain text
    // to the format and needs no doubling. The system message for the stage is itself a format,
    // which takes the stage's name.
    return formatText("[%s:%.0f％] %s", ObrinCommon::getSystemMessage("progress"), getProgress(),
                      formatText(ObrinCommon::getSystemMessage("localPush_stage"), stage));
}

void DataManager::dispatchCollectionBadgeNotification(NotificationCollectionBadge badge)
{
    Events::getInstance()->post(events::collectionBadge, static_cast<int>(badge));
}

} // namespace obrin
