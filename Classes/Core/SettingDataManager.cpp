/*
 * Keeps the player's switches in one map, filled from a file when the manager is built and written
 * back by saveSettingData. A setter changes only the map unless a save is asked for, so a change
 * without a later save is lost when the app ends. The map is saved whole, with entries that have
 * no getter here.
 */
#include "Classes/Core/SettingDataManager.h"

#include "Classes/Core/DataFiles.h"
#include "Classes/Core/ObrinCommon.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"

namespace obrin {
namespace {

constexpr std::string_view stopBgmKey = "StopBGM";
constexpr std::string_view stopSeKey = "StopSE";
constexpr std::string_view stopVibeKey = "StopVibe";
constexpr std::string_view hideProgressKey = "hideProgress";

std::string settingsPath()
{
    return ObrinCommon::getDataListPath().append(dataFiles::settings);
}

} // namespace

void SettingDataManager::init()
{
    // Replaces the whole map, so changes not yet saved are dropped.
    switches_ = FileSystem::getInstance()->readMap(settingsPath());
}

void SettingDataManager::saveSettingData() const
{
    const std::string path = settingsPath();
    std::optional<std::string> text = propertyList::serializeReadable(switches_, path);
    if (!text) {
        // What else the file brought along would make it too large to read again: the player's switches are kept.
        ValueMap switches;
        // A new switch has to be added to this list, or it is lost when the file is cut down.
        for (std::string_view key : {stopBgmKey, stopSeKey, stopVibeKey, hideProgressKey}) {
            // A switch that was never set stays absent instead of being written with a value.
            if (switches_.has(key))
                switches.set(key, switches_[key]);
        }
        logWarning("%s keeps only the switches", dataFiles::settings);
        text = propertyList::serializeReadable(switches, path);
    }
    // The second attempt can fail too; then nothing is written and the earlier file stays.
    const bool saved = text && FileSystem::getInstance()->writeBytes(path, *text);
    logInfo("saveを行う success?%d path: %s", saved, path);
}

void SettingDataManager::setBoolValue(std::string_view key, bool value, bool save)
{
    switches_.set(key, value);
    if (save)
        saveSettingData();
}

bool SettingDataManager::getStopBgm() const
{
    return switches_[stopBgmKey].asBool();
}

void SettingDataManager::setStopBgm(bool stop)
{
    setBoolValue(stopBgmKey, stop);
}

bool SettingDataManager::getStopSe() const
{
    return switches_[stopSeKey].asBool();
}

void SettingDataManager::setStopSe(bool stop)
{
    setBoolValue(stopSeKey, stop);
}

bool SettingDataManager::getStopVibe() const
{
    return switches_[stopVibeKey].asBool();
}

void SettingDataManager::setStopVibe(bool stop)
{
    setBoolValue(stopVibeKey, stop);
}

bool SettingDataManager::getHideProgress() const
{
    return switches_[hideProgressKey].asBool();
}

void SettingDataManager::setHideProgress(bool hide)
{
    setBoolValue(hideProgressKey, hide);
}

} // namespace obrin
