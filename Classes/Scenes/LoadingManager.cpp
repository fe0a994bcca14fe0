/*
 * Sets up the ads, and loads or releases the sprite atlases of the collection screens. loadAds
 * hands setUpAds to the banner bridge as a callback, and that requests the other kinds of ads as
 * well. manageIconsCache notes in cachedFileNames_ which icon atlases are loaded, so that asking
 * for one twice loads it once; the shared collection pictures are not noted there.
 */
#include "Classes/Scenes/LoadingManager.h"

#include "Classes/Core/Common.h"
#include "Classes/Core/DebugManager.h"
#include "Classes/Utils/BannerBridge.h"
#include "Classes/Utils/InterstitialBridge.h"
#include "Classes/Utils/NativeAdManager.h"
#include "Classes/Utils/NativeBridge.h"
#include "Classes/Utils/RewardMovieManager.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"

#include <algorithm>

namespace obrin {
namespace {

// In the order of CollectionMode, which is the index: two names swapped would load one
// collection's icons for another.
constexpr PerCollection<std::string_view> iconAtlases{
    {"obrin_icons_normal", "obrin_icons_hard", "obrin_icons_monthly", "obrin_icons_daily"}};
constexpr std::string_view collectionAtlas = "collectionAtlas_p";

} // namespace

void LoadingManager::loadAds()
{
    BannerBridge::configure([this] { setUpAds(); });
}

void LoadingManager::setUpAds()
{
    // Set before the debug switch is looked at, so with noAds the ads count as loaded although
    // none is requested.
    setLoadedAds(true);
    if (DebugManager::getInstance()->noAds)
        return;

    BannerBridge::createBanner(
        NativeBridge::judgeID(appSetting(setting::bannerUnit), appSetting(setting::tabletBannerUnit)),
        BannerPosition::Bottom);
    BannerBridge::loadingAllNativeAdvanceAd();
    InterstitialBridge::loadingIS(appSetting(setting::stageInterstitialUnit));
    InterstitialBridge::loadingIS(appSetting(setting::collectionInterstitialUnit));
    NativeAdManager::getInstance()->configureNativeAd();
    NativeAdManager::getInstance()->loadingNativeAd();
    RewardMovieManager::sharedManager()->loading();
}

void LoadingManager::manageIconsCache(bool load, const std::vector<CollectionMode>& modes,
                                      const std::function<void()>& done)
{
    for (const CollectionMode mode : modes) {
        const std::string_view atlas = iconAtlases[mode];
        if (!load) {
            // The name has to go along with the frames, or the next load would take the atlas for
            // present and skip it.
            removeCachedFile(atlas);
            Common::removeSpriteFramesWithFile(atlas, false);
            logInfo("%s :%s削除", "manageIconsCache", atlas);
        } else if (isExistCachedFile(atlas)) {
            logInfo("%s :%s追加済み", "manageIconsCache", atlas);
        } else {
            logInfo("%s :%s追加", "manageIconsCache", atlas);
            pushCachedFineName(atlas);
            Common::addSpriteFrameCacheWithFile(atlas, false);
        }
    }
    // Once for the whole list, and also when every atlas was there already: ModeSprite::reload
    // makes its change of collection in this callback.
    if (done && !modes.empty())
        done();
}

void LoadingManager::manageCollectionPictures(bool load)
{
    if (load)
        Common::addSpriteFrameCacheWithFile(collectionAtlas, true);
    else
        Common::removeSpriteFramesWithFile(collectionAtlas, true);
}

void LoadingManager::pushCachedFineName(std::string_view name)
{
    if (!isExistCachedFile(name))
        cachedFileNames_.emplace_back(name);
}

bool LoadingManager::isExistCachedFile(std::string_view name) const
{
    return std::ranges::find(cachedFileNames_, name) != cachedFileNames_.end();
}

void LoadingManager::removeCachedFile(std::string_view name)
{
    std::erase(cachedFileNames_, name);
}

} // namespace obrin
