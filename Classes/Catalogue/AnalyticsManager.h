#pragma once

#include "Engine/Base/Singleton.h"

#include <string>

namespace obrin {

enum class AnalyticsKeyType { ClearTitle = 0, GetStamp = 1, UnlockStage = 7, RegisterNotification = 8 };

/// Whether normal titles open one after another for good, or only until nine are cleared.
enum class NormalLockType { InOrder = 0, InOrderAtFirst = 1 };
/// Whether the hint list offers a jump to the place of a hint.
enum class HintJumpType { None = 0, Jump = 1 };
/// How the collection points at a title in its pre-release period: on its cell, or on its mode's button too.
enum class PromoteStageType { None = 0, Label = 1, LabelAndCloud = 2 };
/// Which text explains the camera.
enum class CameraType { Short = 0, Long = 1 };
/// Whether the side menu holds the switches themselves or a button for the settings.
enum class SideMenuType { Switches = 0, Settings = 1 };
/// What the loading scene shows in its panel.
enum class RectangleAdType { Promotion = 0, Rectangle = 1 };

/// Reports events and clear statistics, and holds the variants of the A/B tests.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    /// Sends "Name_append": as it is in a release build, behind "Debug_" in a semi-debug one, and never in a debug one.
    void sendAnalytics(AnalyticsKeyType key, std::string_view append = {});
    void sendFirebaseAnalyticsWithName(const std::string& name);
    void sendFirebaseAnalyticsWithNameForDebug(const std::string& name);
    void setUserProperty(const std::string& name, const std::string& value);
    /// Takes a variant over from the remote configuration.
    void fetchRemoteConfig(const std::string& key);
    /// Reports the play title's first clear. Call it before the clear is recorded.
    void sendClearData();
    /// The normal stages still to clear before the hard collection opens.
    int getRestCountForReleaseHard(bool countNext) const;

    NormalLockType getNormalLockType() const { return normalLockType_; }
    void setNormalLockType(NormalLockType value) { normalLockType_ = value; }
    HintJumpType getHintJumpType() const { return hintJumpType_; }
    void setHintJumpType(HintJumpType value) { hintJumpType_ = value; }
    PromoteStageType getPromoteStageType() const { return promoteStageType_; }
    void setPromoteStageType(PromoteStageType value) { promoteStageType_ = value; }
    CameraType getCameraType() const { return cameraType_; }
    void setCameraType(CameraType value) { cameraType_ = value; }
    SideMenuType getSideMenuType() const { return sideMenuType_; }
    void setSideMenuType(SideMenuType value) { sideMenuType_ = value; }
    RectangleAdType getRectangleAdType() const { return rectangleAdType_; }
    void setRectangleAdType(RectangleAdType value) { rectangleAdType_ = value; }

private:
    NormalLockType normalLockType_ = NormalLockType::InOrder;
    HintJumpType hintJumpType_ = HintJumpType::None;
    PromoteStageType promoteStageType_ = PromoteStageType::Label;
    CameraType cameraType_ = CameraType::Short;
    SideMenuType sideMenuType_ = SideMenuType::Switches;
    RectangleAdType rectangleAdType_ = RectangleAdType::Promotion;
};

} // namespace obrin
