/*
 * Sends reward-video requests to the host and passes its answers to a delegate. The handlers that
 * setDelegate defines carry the cycle: a close reaches the delegate first and then starts the next
 * load. Nothing here loads before the first close, so the first loadReward must come from a
 * caller.
 */
#include "Classes/Utils/FluctRewardBridge.h"

#include "Classes/Utils/HostClass.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"

namespace obrin {

namespace {

namespace java {
constexpr HostClass host{"FluctRewardBridge"};
// The group, the unit.
constexpr auto loadFluctReward = host.optional("loadFluctReward", "(Ljava/lang/String;Ljava/lang/String;)V");
constexpr auto isReady = host.optional("isReady", "()Z");
constexpr auto show = host.optional("show", "()V");

constexpr auto didStart = host.native("didStart", "()V");
constexpr auto didClose = host.native("didClose", "(Z)V");
} // namespace java

} // namespace

void FluctRewardBridge::setDelegate(FluctRewardBridgeDelegate* delegate)
{
    // Both handlers keep the bare pointer, so the delegate must stay alive for as long as they can
    // run.
    java::didStart.define([delegate](NativeMethod::Arguments) {
        logInfo("Fluctを表示開始します");
        if (delegate) {
            delegate->didStartFluctReward();
        }
    });
    java::didClose.define([delegate](NativeMethod::Arguments answer) {
        logInfo("Fluctを閉じますいいい");
        if (delegate) {
            delegate->didCloseFluctReward(answer[0].asBool());
        }
        // Stands outside the check, so the next video is loaded with a null delegate too.
        loadReward();
    });
}

void FluctRewardBridge::loadReward()
{
    java::loadFluctReward.call({appSetting(setting::fluctRewardGroup), appSetting(setting::fluctRewardUnit)});
}

bool FluctRewardBridge::isReady()
{
    return java::isReady.ask().asBool();
}

bool FluctRewardBridge::show()
{
    return java::show.call();
}

} // namespace obrin
