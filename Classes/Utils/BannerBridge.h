#pragma once

#include "Engine/Base/Geometry.h"

#include <functional>
#include <map>
#include <string>

namespace obrin {

enum class BannerPosition { Bottom = 0, Top = 1 };

/// Banners, rectangles and still panel ads, which the host draws over the scene. Sizes are in the scene's points.
class BannerBridge {
public:
    /// `done` runs on the main thread once the host is ready for the calls below.
    static void configure(std::function<void()> done);

    static void createBanner(const std::string& unit, BannerPosition position, int value = 0);
    static void createBanner(const std::string& unit, Vec2 center, int value);
    /// The position is the host's: measured from the top left corner.
    static void createRectangle(const std::string& unit, Vec2 position);
    static void hideBanner(const std::string& unit);
    static void removeBanner(const std::string& unit);
    static void removeAllBanner();
    static double getBannerWidth();
    static double getBannerHeight();
    static double getRectangleHeight();

    static void createNativeAd(const std::string& name, Vec2 position, Size size);
    static void showPanelAd(const std::string& name);
    static void hidePanelAd(const std::string& name);
    static void hideAllPanelAd();
    static void removeAllPanelAd();

    // These have work to do only on other platforms.

    static void configureMovieNative() {}
    static void loadingMovieNativeAd() {}
    static void showMovieNativeAd(Vec2 /*position*/, Size /*size*/) {}
    static void hideMovieNativeAd() {}
    static void loadingAllNativeAdvanceAd();
    static void loadingNativeAdvanceAd(const std::map<std::string, std::string>& /*layoutsByUnit*/) {}
    static void showNativeAdvanceAd(const std::string& /*name*/, Vec2 /*position*/, Size /*size*/) {}
    static void hideNativeAdvanceAd(const std::string& /*name*/) {}
    static void hideAllNativeAdvanceAd() {}
};

} // namespace obrin
