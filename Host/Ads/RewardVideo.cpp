/*
 * Stands in for a reward network: loading succeeds at once, and showing puts a panel on the
 * overlay whose end is reported as didClose.
 */
#include "Host/Ads/RewardVideo.h"

#include "Engine/Scene/Director.h"
#include "Host/Overlay/RewardPanel.h"

namespace obrin::host {

RewardVideo::RewardVideo()
{
    bridge_.offer("loadRewardAd", [this](const Text& /*unit*/) {
        isLoaded_ = true;
        bridge_.answer("didLoadSuccess");
    });
    bridge_.offer("isReady", [this] { return isLoaded_.load(); });
    bridge_.offer("show", [this] { show(); });
}

void RewardVideo::show()
{
    // Takes the loaded state in one step, so each load allows one show even when calls come from
    // several threads.
    if (!isLoaded_.exchange(false)) {
        bridge_.answer("didClose", false);
        return;
    }
    bridge_.answer("didStart");
    Director::getInstance()->runOnMainThread([this] {
        const auto closed = [this](bool rewarded) { bridge_.answer("didClose", rewarded); };
        Director::getInstance()->overlay()->addChild(make<RewardPanel>(closed));
    });
}

} // namespace obrin::host
