#include "Classes/Utils/AlertBridge.h"

#include "Classes/Utils/HostClass.h"
#include "Engine/Base/Log.h"

namespace obrin::native_plugin {

namespace {

namespace java {
constexpr HostClass host{"AlertBridge"};
// The tag, the title, the message, the cancel button and two further buttons, which may be null.
constexpr auto showAlert = host.required(
    "showAlert", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");

// The tag, the button's index.
constexpr auto alertClosedCPP = host.native("alertClosedCPP", "(II)V");
} // namespace java

} // namespace

void AlertBridge::showAlert(AlertBridgeDelegate* delegate, int tag, const std::string& title,
                            const std::string& message, const std::string& cancelTitle,
                            const std::optional<std::string>& firstTitle, const std::optional<std::string>& secondTitle)
{
    logInfo("アラートを作るデーー");
    java::alertClosedCPP.define([delegate](NativeMethod::Arguments answer) {
        if (delegate) {
            delegate->alertClosed(answer[0].asInt(), answer[1].asInt());
        }
    });
    const Value first = firstTitle ? Value(*firstTitle) : Value();
    const Value second = firstTitle && secondTitle ? Value(*secondTitle) : Value();
    java::showAlert.call({tag, title, message, cancelTitle, first, second});
    logInfo("アラートを表示デーー");
}

} // namespace obrin::native_plugin
