/*
 * Declares the one object that both drives the panel ads and listens to the ad kit. Callers use
 * the configure, load, show and hide methods, while the kit reports back through the overrides.
 */
#pragma once

#include "Classes/Utils/Adfurikun.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Singleton.h"

namespace obrin {

/// The ads in a stage's panels: still pictures in Japan, the ad kit's videos elsewhere.
class NativeAdManager : public Singleton<NativeAdManager>, public Adfurikun::ADFMovieNativeDelegate {
public:
    void onCreated() { initialize(); }
    void initialize();

    // Hands this object to the kit as its delegate, so the overrides below depend on it.
    void configureNativeAd();
    void loadingNativeAd();
    void showNativeAd(const std::string& name, Vec2 position, Size size);
    void hideNativeAd();

    void onNativeMovieAdViewLoadFinish(const std::string& appId) override;
    void onNativeMovieAdViewLoadError(const std::string& appId, int code) override;
    void onNativeMovieAdViewPlayStart(const std::string& appId) override;
    void onNativeMovieAdViewPlayFinish(const std::string& appId, bool isVideo) override;
    void onNativeMovieAdViewPlayFail(const std::string& appId, int code) override;
};

} // namespace obrin
