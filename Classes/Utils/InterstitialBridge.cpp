/*
 * Loads and shows full-screen ads through the host, with the game's sound stopped meanwhile. In
 * showIS the host's close answer and a call that the host lacks end in the same closure, which
 * brings the music back before it tells the caller.
 */
#include "Classes/Utils/InterstitialBridge.h"

#include "Classes/Core/AudioManager.h"
#include "Classes/Utils/HostClass.h"
#include "Engine/Base/Log.h"

namespace obrin {

namespace {

namespace java {
constexpr HostClass host{"InterstitialBridge"};
constexpr auto loadingInterstitial = host.optional("loadingInterstitial", "(Ljava/lang/String;)V");
constexpr auto isReady = host.optional("isReady", "(Ljava/lang/String;)Z");
constexpr auto showIS = host.optional("showIS", "(Ljava/lang/String;)V");

constexpr auto didClose = host.native("didClose", "(Z)V");
} // namespace java

} // namespace

void InterstitialBridge::loadingIS(const std::string& unit)
{
    java::loadingInterstitial.call({unit});
}

bool InterstitialBridge::isReady(const std::string& unit)
{
    const bool ready = java::isReady.ask({unit}).asBool();
    logInfo("インターステイシャルの準備状況%d", ready);
    return ready;
}

void InterstitialBridge::showIS(const std::string& unit, std::function<void(bool)> done)
{
    const auto closed = [done = std::move(done)](bool result) {
        AudioManager::getInstance()->resumeBGM();
        if (done) {
            done(result);
        }
    };
    AudioManager::getInstance()->allFreeze();
    // Defined before the host is asked to show, so that a close finds its handler, and anew for
    // each ad, because the handler carries that call's `done`.
    java::didClose.define([closed](NativeMethod::Arguments answer) { closed(answer[0].asBool()); });
    if (!java::showIS.call({unit})) {
        // No close follows here, so without this the sound would stay frozen and `done` would not
        // run.
        closed(false);
    }
}

} // namespace obrin
