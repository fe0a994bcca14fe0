#pragma once

#include <map>
#include <string>

namespace obrin {

/// The ad slots. On this platform the host knows a panel by its name, so every unit id is empty.
class AdConstants {
public:
    /// The ad kit's ids for reward and panel videos.
    static constexpr const char* rewardAppId = "";
    static constexpr const char* nativeAppId = "";
    /// The interstitial on coming back to a stage from the background.
    static constexpr const char* stageReturnUnitId = "";

    /// Empty also for an unknown slot.
    static std::string getPanelID(std::string_view name);
    static std::map<std::string, std::string> getNativeUnitIdAndNibNameMap();
    static std::string getNativeAdvanceUnitId(std::string_view name);
};

} // namespace obrin
