/*
 * Answers the game's calls for ads where there are none. The constructor registers methods on five
 * bridges: those that need no reply are merely accepted, questions about readiness get false, and
 * requests to show or play get their closing or failure callbacks. Those answers are posted to the
 * main thread, so they arrive after the game's own call.
 */
#include "Host/Ads/AbsentAds.h"

namespace obrin::host {

namespace {

// In points, about as large as on a phone.
constexpr float bannerWidth = 840;
// These are floats because the return type of the lambdas that hand them out becomes part of the
// signature: a double would be offered as D instead of F.
constexpr float bannerHeight = 132;
constexpr float rectangleHeight = 656;

/// The ad kit's code for having nothing to show.
constexpr int noAdError = 0;

} // namespace

AbsentAds::AbsentAds()
{
    offerBanners();
    offerFullScreenAds();
    offerKit();
}

void AbsentAds::offerBanners()
{
    banners_.offer("configure", [this] { banners_.answer("callbackConfigure"); });
    banners_.offer("getBannerWidth", [] { return bannerWidth; });
    banners_.offer("getBannerHeight", [] { return bannerHeight; });
    banners_.offer("getRectangleHeight", [] { return rectangleHeight; });
    banners_.accept<Text, float, float, int>("createBanner");
    banners_.accept<Text, float, float>("createRectangle");
    banners_.accept<Text, float, float, float, float>("createNativeAd");
    // These share one signature, a single text; the names in the next loop take nothing.
    for (const char* name : {"hideBanner", "removeBanner", "showPanelAd", "hidePanelAd"}) {
        banners_.accept<Text>(name);
    }
    for (const char* name : {"removeAllBanner", "hideAllPanelAd", "removeAllPanelAd"}) {
        banners_.accept<>(name);
    }
}

void AbsentAds::offerFullScreenAds()
{
    interstitials_.accept<Text>("loadingInterstitial");
    // The unused parameter has to stay: it makes the signature take a text, where the second
    // network's isReady takes nothing.
    interstitials_.offer("isReady", [](const Text& /*unit*/) { return false; });
    interstitials_.offer("showIS", [this](const Text& /*unit*/) { interstitials_.answer("didClose", false); });

    secondRewardNetwork_.accept<Text, Text>("loadFluctReward");
    secondRewardNetwork_.offer("isReady", [] { return false; });
    secondRewardNetwork_.offer("show", [this] { secondRewardNetwork_.answer("didClose", false); });
}

void AbsentAds::offerKit()
{
    kitRewards_.offer("isPrepared", [](const Text& /*appId*/) { return false; });
    kitRewards_.offer("play", [this](const Text& appId) {
        // Two answers, the failure posted before the close, and both carry the id that the game
        // passed in.
        kitRewards_.answer("failedPlaying", appId);
        kitRewards_.answer("adClose", appId);
    });

    kitPanels_.accept<Text, int, int, int, int, int>("initialize");
    // One int fewer than initialize; the parameter lists are part of what the game looks up.
    kitPanels_.accept<Text, int, int, int, int>("setFrame");
    kitPanels_.accept<Text>("show");
    kitPanels_.accept<Text>("hide");
    kitPanels_.offer(
        "load", [this](const Text& appId) { kitPanels_.answer("onNativeMovieAdViewLoadError", appId, noAdError); });
    kitPanels_.offer("play",
                     [this](const Text& appId) { kitPanels_.answer("onNativeMovieAdViewPlayFail", appId, noAdError); });
}

} // namespace obrin::host
