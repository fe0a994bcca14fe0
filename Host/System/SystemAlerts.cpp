/*
 * Shows an alert panel for each showAlert call and answers with alertClosedCPP, passing back the
 * call's tag so that the game can tell which alert was closed.
 */
#include "Host/System/SystemAlerts.h"

#include "Engine/Scene/Director.h"
#include "Host/Overlay/AlertPanel.h"

namespace obrin::host {

SystemAlerts::SystemAlerts()
{
    bridge_.offer("showAlert", [this](int tag, const Text& title, const Text& message, const Text& cancel,
                                      const Text& second, const Text& third) {
        // The texts are copied, as the references may be gone when the main thread gets here.
        Director::getInstance()->runOnMainThread([=, this] {
            const auto closed = [=, this](int buttonIndex) { bridge_.answer("alertClosedCPP", tag, buttonIndex); };
            Node* panel = AlertPanel::create(title, message, {cancel, second, third}, closed);
            Director::getInstance()->overlay()->addChild(panel);
        });
    });
}

} // namespace obrin::host
