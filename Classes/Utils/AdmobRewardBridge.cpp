/*
 * Passes the host's reward ad events to one delegate and asks for the next ad after each close.
 * Requests go out through loadingAdmobReward(), isReady() and show(), and answers come back
 * through the handlers that setDelegate() defines. The reload sits in one of those handlers, so it
 * needs setDelegate() to have been called, though a null delegate is enough.
 */
#include "Classes/Utils/AdmobRewardBridge.h"

#include "Classes/Utils/HostClass.h"
#include "Classes/Utils/SettingKeys.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/AppSettings.h"

namespace obrin {

namespace {

namespace java {
constexpr HostClass host{"AdmobRewardBridge"};
constexpr auto loadRewardAd = host.optional("loadRewardAd", "(Ljava/lang/String;)V");
constexpr auto isReady = host.optional("isReady", "()Z");
constexpr auto show = host.optional("show", "()V");

constexpr auto didStart = host.native("didStart", "()V");
constexpr auto didClose = host.native("didClose", "(Z)V");
constexpr auto didFail = host.native("didFail", "(I)V");
constexpr auto didLoadSuccess = host.native("didLoadSuccess", "()V");
} // namespace java

using Arguments = NativeMethod::Arguments;

} // namespace

void AdmobRewardBridge::setDelegate(AdmobRewardBridgeDelegate* delegate)
{
    // The raw pointer is copied into all four handlers and nothing here owns it, so the delegate
    // has to outlive their use.
    const auto tell = [delegate](auto operation, auto... arguments) {
        if (delegate) {
            (delegate->*operation)(arguments...);
        }
    };
    using Delegate = AdmobRewardBridgeDelegate;
    java::didStart.define([tell](Arguments) { tell(&Delegate::didStart); });
    java::didFail.define([tell](Arguments answer) { tell(&Delegate::didFailReward, answer[0].asInt()); });
    java::didLoadSuccess.define([tell](Arguments) { tell(&Delegate::didLoadSuccess); });
    java::didClose.define([tell](Arguments answer) {
        logInfo("Admobのとじました1");
        tell(&Delegate::didClose, answer[0].asBool());
        logInfo("Admobのとじました2");
        // Runs after the delegate has heard of the close, and also when there is no delegate.
        loadingAdmobReward();
        logInfo("Admobのとじました3");
    });
}

void AdmobRewardBridge::loadingAdmobReward()
{
    java::loadRewardAd.call({appSetting(setting::admobRewardUnit)});
}

bool AdmobRewardBridge::isReady()
{
    const bool ready = java::isReady.ask().asBool();
    logInfo("動画広告の準備状況%d", ready);
    return ready;
}

bool AdmobRewardBridge::show()
{
    return java::show.call();
}

} // namespace obrin
