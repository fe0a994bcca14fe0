/*
 * Lets an ad through when it is ready and the last one is at least a minute old, and otherwise
 * answers false.
 */
#include "Classes/Utils/InterstitialManager.h"

#include "Classes/Utils/InterstitialBridge.h"
#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"

namespace obrin {

void InterstitialManager::showInterstitial(const std::string& unit, std::function<void(bool)> done)
{
    constexpr std::int64_t leastGapSeconds = 60;
    if (InterstitialBridge::isReady(unit)) {
        const std::int64_t now = wallClock::now();
        const std::int64_t gap = now - lastShownTime_;
        // After an ad at 1000, a request at 1059 has a gap of 59 and is refused; one at 1060
        // passes.
        if (gap >= leastGapSeconds) {
            lastShownTime_ = now;
            InterstitialBridge::showIS(unit, std::move(done));
            return;
        }
        logInfo("前回インステが表示されてから、%f秒しか経っていない。広告表示を拒否します。", static_cast<double>(gap));
    }
    if (done) {
        done(false);
    }
}

} // namespace obrin
