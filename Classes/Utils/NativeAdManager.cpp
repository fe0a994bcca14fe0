/*
 * Shows panel ads from one of two sources, chosen by language and panel name: BannerBridge's still
 * pictures or the ad kit's movies. For the movies, configureNativeAd prepares the kit and
 * registers this object, loadingNativeAd fetches, and showNativeAd places and plays. The kit's
 * callbacks write to the log and change no state.
 */
#include "Classes/Utils/NativeAdManager.h"

#include "Classes/Core/Common.h"
#include "Classes/Utils/AdConstants.h"
#include "Classes/Utils/BannerBridge.h"
#include "Engine/Base/Log.h"

namespace obrin {

using Adfurikun::ADFMovieNative;

// Writes a log line and nothing more; the delegate is registered in configureNativeAd.
void NativeAdManager::initialize()
{
    logInfo("ネイティブ広告のデリゲートをセットします。%s", AdConstants::nativeAppId);
}

void NativeAdManager::configureNativeAd()
{
    constexpr int layout = 1;
    ADFMovieNative::initialize(AdConstants::nativeAppId, layout, {});
    // Registers this object when no delegate is set yet, so a repeated call leaves the present one
    // in place.
    if (!ADFMovieNative::getDelegate(AdConstants::nativeAppId)) {
        ADFMovieNative::setDelegate(AdConstants::nativeAppId, this);
        logInfo("ネイティブ広告のデリゲートをセット");
    }
}

void NativeAdManager::loadingNativeAd()
{
    logInfo("ネイティブ広告のローディングを開始します。");
    ADFMovieNative::load(AdConstants::nativeAppId);
}

void NativeAdManager::showNativeAd(const std::string& name, Vec2 position, Size size)
{
    // Both conditions must hold: an empty name goes on to the movie ad even when the language is
    // "ja".
    if (!name.empty() && Common::getLocalizeCode() == "ja") {
        logInfo("国内androidなので、アドフリくん静止画パネル広告を表示します。");
        BannerBridge::createNativeAd(name, position, size);
        BannerBridge::showPanelAd(name);
        return;
    }

    logInfo("海外androidなので、アドフリくん動画パネル広告を表示します。");
    logInfo("ネイティブ広告を表示します。%f,%f,%f,%f", position.x, position.y, size.width, size.height);
    // The casts drop the fraction, so a position of 10.9 becomes 10.
    const ADFMovieNative::Frame frame{static_cast<int>(position.x), static_cast<int>(position.y),
                                      static_cast<int>(size.width), static_cast<int>(size.height)};
    ADFMovieNative::setFrame(AdConstants::nativeAppId, frame);
    ADFMovieNative::show(AdConstants::nativeAppId);
    ADFMovieNative::play(AdConstants::nativeAppId);
}

void NativeAdManager::hideNativeAd()
{
    // Which kind was shown is not recorded, so each kind is hidden.
    BannerBridge::hideAllPanelAd();
    ADFMovieNative::hide(AdConstants::nativeAppId);
    BannerBridge::hideAllNativeAdvanceAd();
}

void NativeAdManager::onNativeMovieAdViewLoadFinish(const std::string& appId)
{
    logInfo("ネイティブ広告のローディングに成功しました。%s", appId);
}

// A failed load is logged and not tried again from here; another attempt takes a new
// loadingNativeAd.
void NativeAdManager::onNativeMovieAdViewLoadError(const std::string& appId, int /*code*/)
{
    logInfo("ネイティブ広告のローディングに失敗しました。%s", appId);
}

void NativeAdManager::onNativeMovieAdViewPlayStart(const std::string& appId)
{
    logInfo("ネイティブ広告を再生開始しました。%s", appId);
}

void NativeAdManager::onNativeMovieAdViewPlayFinish(const std::string& appId, bool /*isVideo*/)
{
    logInfo("ネイティブ広告を再生完了しました。%s", appId);
}

void NativeAdManager::onNativeMovieAdViewPlayFail(const std::string& appId, int /*code*/)
{
    logInfo("ネイティブ広告を再生失敗しました。%s", appId);
}

} // namespace obrin
