/*
 * Turns the game's requests for banners, rectangles and panel ads into calls on the host, which
 * does the drawing. configure() comes first, and its callback tells when the other calls may
 * follow. The two createBanner() overloads form a chain: a named edge becomes a centre in the
 * scene, which then becomes the left and top distances that the host receives. Other positions and
 * sizes are passed on unchanged.
 */
#include "Classes/Utils/BannerBridge.h"

#include "Classes/Utils/AdConstants.h"
#include "Classes/Utils/HostClass.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

namespace obrin {

namespace {

namespace java {
constexpr HostClass host{"BannerBridge"};
constexpr auto configure = host.required("configure", "()V");
constexpr auto createBanner = host.required("createBanner", "(Ljava/lang/String;FFI)V");
constexpr auto createRectangle = host.required("createRectangle", "(Ljava/lang/String;FF)V");
constexpr auto hideBanner = host.required("hideBanner", "(Ljava/lang/String;)V");
constexpr auto removeBanner = host.required("removeBanner", "(Ljava/lang/String;)V");
constexpr auto removeAllBanner = host.required("removeAllBanner", "()V");
constexpr auto getBannerWidth = host.optional("getBannerWidth", "()F");
constexpr auto getBannerHeight = host.optional("getBannerHeight", "()F");
constexpr auto getRectangleHeight = host.optional("getRectangleHeight", "()F");
constexpr auto createNativeAd = host.required("createNativeAd", "(Ljava/lang/String;FFFF)V");
constexpr auto showPanelAd = host.required("showPanelAd", "(Ljava/lang/String;)V");
constexpr auto hidePanelAd = host.required("hidePanelAd", "(Ljava/lang/String;)V");
constexpr auto hideAllPanelAd = host.required("hideAllPanelAd", "()V");
constexpr auto removeAllPanelAd = host.required("removeAllPanelAd", "()V");

constexpr auto callbackConfigure = host.native("callbackConfigure", "()V");
} // namespace java

} // namespace

void BannerBridge::configure(std::function<void()> done)
{
    // Shared by both ways in which configuring can end, the host's answer and a call that fails;
    // an empty `done` is allowed.
    const auto configured = [done = std::move(done)] {
        if (done) {
            done();
        }
    };
    // Defined before the host is called, so that even an immediate answer finds its handler.
    java::callbackConfigure.define([configured](NativeMethod::Arguments) { configured(); });
    // The start of the game waits for this.
    if (!java::configure.call()) {
        // No answer follows a failed call, so `done` is run from here, queued for the main thread
        // as the header promises.
        Director::getInstance()->runOnMainThread(configured);
    }
}

void BannerBridge::createBanner(const std::string& unit, BannerPosition position, int value)
{
    // Another value, such as one cast from an int, is only logged, and no banner is created.
    if (position != BannerPosition::Bottom && position != BannerPosition::Top) {
        logWarning("Classes/Utils/BannerBridge %s: TOPとBOTTOM以外を指定したので、強制クラッシュさせる。", __func__);
        return;
    }
    // Half the banner's height keeps it just inside the window. With a banner 100 high in a window
    // 2000 high, the centre is at 50 for Bottom and at 1950 for Top.
    const double margin = getBannerHeight() / 2;
    const double y = position == BannerPosition::Bottom ? margin : windowSize.height - margin;
    logInfo("%s : バナーを表示します", __func__);
    createBanner(unit, Vec2{windowSize.width / 2, y}, value);
}

void BannerBridge::createBanner(const std::string& unit, Vec2 center, int value)
{
    const double left = center.x - getBannerWidth() / 2;
    // The scene counts y upwards and the host counts down from the top, so the banner's upper edge
    // is taken from the window's height. With the same numbers, Top gives 2000 - (1950 + 50) = 0
    // and Bottom gives 2000 - (50 + 50) = 1900.
    const double belowTop = windowSize.height - (center.y + getBannerHeight() / 2);
    java::createBanner.call({unit, left, belowTop, value});
}

void BannerBridge::createRectangle(const std::string& unit, Vec2 position)
{
    java::createRectangle.call({unit, position.x, position.y});
}

void BannerBridge::hideBanner(const std::string& unit)
{
    logInfo("%s バナー広告を隠します", __func__);
    java::hideBanner.call({unit});
}

void BannerBridge::removeBanner(const std::string& unit)
{
    java::removeBanner.call({unit});
}

void BannerBridge::removeAllBanner()
{
    java::removeAllBanner.call();
}

double BannerBridge::getBannerWidth()
{
    return java::getBannerWidth.ask().asDouble();
}

double BannerBridge::getBannerHeight()
{
    return java::getBannerHeight.ask().asDouble();
}

double BannerBridge::getRectangleHeight()
{
    return java::getRectangleHeight.ask().asDouble();
}

void BannerBridge::createNativeAd(const std::string& name, Vec2 position, Size size)
{
    java::createNativeAd.call({name, position.x, position.y, size.width, size.height});
}

void BannerBridge::showPanelAd(const std::string& name)
{
    java::showPanelAd.call({name});
}

void BannerBridge::hidePanelAd(const std::string& name)
{
    java::hidePanelAd.call({name});
}

void BannerBridge::hideAllPanelAd()
{
    java::hideAllPanelAd.call();
}

void BannerBridge::removeAllPanelAd()
{
    java::removeAllPanelAd.call();
}

void BannerBridge::loadingAllNativeAdvanceAd()
{
    loadingNativeAdvanceAd(AdConstants::getNativeUnitIdAndNibNameMap());
}

} // namespace obrin
