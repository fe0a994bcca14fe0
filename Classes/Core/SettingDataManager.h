#pragma once

#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

namespace obrin {

/// The player's switches. The setters change them in memory; the menus save them when they close.
class SettingDataManager : public Singleton<SettingDataManager> {
public:
    static SettingDataManager* sharedManager() { return getInstance(); }
    SettingDataManager() { init(); }

    /// Reads the file.
    void init();
    void saveSettingData() const;
    const ValueMap& getSettingMap() const { return switches_; }
    /// In place of what memory holds, without saving.
    void setSettingMap(ValueMap switches) { switches_ = std::move(switches); }

    bool getStopBgm() const;
    void setStopBgm(bool stop);
    bool getStopSe() const;
    void setStopSe(bool stop);
    bool getStopVibe() const;
    void setStopVibe(bool stop);
    bool getHideProgress() const;
    void setHideProgress(bool hide);

    void setBoolValue(std::string_view key, bool value, bool save = false);

private:
    ValueMap switches_;
};

} // namespace obrin
