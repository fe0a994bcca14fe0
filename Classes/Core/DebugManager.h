#pragma once

#include "Classes/Catalogue/CatalogueTypes.h"
#include "Engine/Base/Singleton.h"

#include <functional>
#include <string>
#include <string_view>

namespace obrin {

class Node;

enum class BuildMode { Release, SemiDebug, Debug };

/// Unless it is off, the debug stage is played from the local test folder.
enum class LocalTestMode { Off, Atlases, LooseImages };

enum class RemoteFetchMode { None, WithoutWaiting, Waiting };

/// What a developer may change by hand. A release build turns the first five off.
struct DebugSwitches {
    LocalTestMode localTestMode = LocalTestMode::Off;
    /// Always reads the catalogue that came with the app.
    bool localCatalogue = false;
    /// Closing the hint dialog raises the hint flag.
    bool hintAdvance = false;
    bool noAds = true;
    bool debugSprites = false;

    std::string debugStage = "housecleaning_0";
    RemoteFetchMode remoteFetchMode = RemoteFetchMode::WithoutWaiting;
    /// How many titles of each collection `setClearStage` marks as cleared.
    PerCollection<int> clearCounts{{3, 0, 0, 0}};
    int debugBack = 1;
};

/// The build mode (the OBRIN_BUILD_MODE option), the developer's switches, and shortcuts that act in debug mode only.
class DebugManager : public Singleton<DebugManager>, public DebugSwitches {
public:
    DebugManager();

    BuildMode getBuildMode() const { return buildMode_; }
    /// For tests: as if the game had been built in that mode, with the switches as they would be at its start.
    void setBuildMode(BuildMode mode);

    void setClearStage();
    /// Calls `chooseBack`, and then overrides its choice with the debug back.
    void setDebugNowBack(const std::function<void()>& chooseBack);
    void setDebugGameData();
    void addDebugCoin();
    void addDebugLabel(Node* node, std::string_view text, bool atBottom);

    void advanceTips() {}
    int getDefaultOpenHintNum() const { return 0; }
    bool showOpeningStory() const { return false; }

private:
    void init();
    bool isDebug() const { return buildMode_ == BuildMode::Debug; }

    BuildMode buildMode_; // NOLINT(modernize-use-default-member-init): only DebugManager.cpp is built with the mode
    bool clearsRecorded_ = false;
};

} // namespace obrin
