#pragma once

#include "Host/Bridge.h"

namespace obrin::host {

/// The ads that a desktop has no network for. The banner keeps its room, nothing is shown and nothing is ever ready;
/// whoever asks to see one all the same is told at once that it has closed.
class AbsentAds {
public:
    AbsentAds();

private:
    void offerBanners();
    void offerFullScreenAds();
    void offerKit();

    Bridge banners_{"BannerBridge"};
    Bridge interstitials_{"InterstitialBridge"};
    Bridge secondRewardNetwork_{"FluctRewardBridge"};
    Bridge kitRewards_{"ADFMovieReward"};
    Bridge kitPanels_{"ADFMovieNative"};
};

} // namespace obrin::host
