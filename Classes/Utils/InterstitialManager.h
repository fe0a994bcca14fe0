#pragma once

#include "Engine/Base/Singleton.h"

#include <cstdint>
#include <functional>
#include <string>

namespace obrin {

/// Keeps a minute between full-screen ads.
class InterstitialManager : public Singleton<InterstitialManager> {
public:
    /// `done` runs when the ad has closed, or at once with false when none is ready or due.
    void showInterstitial(const std::string& unit, std::function<void(bool)> done = {});

private:
    std::int64_t lastShownTime_ = 0;
};

} // namespace obrin
