#pragma once

#include "Classes/Utils/CustomAlert.h"

namespace obrin {

enum class ConfirmAlertType {
    /// Only "close".
    Notice = 1,
    /// "ok" (button 0) and "close" (button 1).
    Confirmation = 2,
};

/// A dialog titled "information", with the buttons of its type.
class ConfirmAlertLayer : public CustomAlert {
public:
    static ConfirmAlertLayer* create(ConfirmAlertType type, std::string_view message, Callback callback);
    static ConfirmAlertLayer* create(ConfirmAlertType type, std::string_view message, bool isVertical,
                                     Callback callback);
    bool init(ConfirmAlertType type, std::string_view message, bool isVertical, Callback callback);

protected:
    ~ConfirmAlertLayer() override;
};

} // namespace obrin
