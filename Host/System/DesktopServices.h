#pragma once

#include "Host/Bridge.h"

namespace obrin::host {

/// What the game asks of the machine: addresses, the clipboard, the language, free storage and the like.
class DesktopServices {
public:
    DesktopServices();

private:
    void offerActions();
    void offerFacts();

    Bridge bridge_{"NativeBridge"};
};

} // namespace obrin::host
