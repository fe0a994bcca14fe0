#pragma once

#include "Host/Overlay/Panel.h"

namespace obrin::host {

/// A system alert: a title, a message and a column of buttons, each named after its title.
class AlertPanel : public Panel {
public:
    /// An empty title after the first makes no button, and the others keep their indexes.
    static AlertPanel* create(std::string_view title, std::string_view message, const std::vector<std::string>& buttons,
                              const std::function<void(int buttonIndex)>& closed);
    explicit AlertPanel(double cardHeight) : Panel(cardHeight) {}
};

} // namespace obrin::host
