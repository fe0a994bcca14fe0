#pragma once

#include <functional>
#include <string>

namespace obrin {

/// Full-screen ads, through the host.
class InterstitialBridge {
public:
    static void loadingIS(const std::string& unit);
    static bool isReady(const std::string& unit);
    /// The game is silent until the ad closes; then `done` runs, with false when nothing could be shown.
    static void showIS(const std::string& unit, std::function<void(bool)> done = {});
};

} // namespace obrin
