#include "Classes/Core/SettingDataManager.h"

#include "Classes/Core/DataFiles.h"
#include "Classes/Core/ObrinCommon.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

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
    switches_ = FileSystem::getInstance()->readMap(settingsPath());
}

void SettingDataManager::saveSettingData() const
{
    const std::string path = settingsPath();
    const bool saved = FileSystem::getInstance()->writeValue(path, switches_);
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
