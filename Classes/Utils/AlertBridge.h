#pragma once

#include <optional>
#include <string>

namespace obrin::native_plugin {

class AlertBridgeDelegate {
public:
    virtual ~AlertBridgeDelegate() = default;
    virtual void alertClosed(int tag, int buttonIndex) = 0;
};

/// An alert drawn by the system. Only the delegate of the latest one hears which button was pressed.
class AlertBridge {
public:
    /// A second further button counts only together with a first.
    static void showAlert(AlertBridgeDelegate* delegate, int tag, const std::string& title, const std::string& message,
                          const std::string& cancelTitle, const std::optional<std::string>& firstTitle = {},
                          const std::optional<std::string>& secondTitle = {});
};

} // namespace obrin::native_plugin
