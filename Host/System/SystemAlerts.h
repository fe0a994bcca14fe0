#pragma once

#include "Host/Bridge.h"

namespace obrin::host {

/// Shows system alerts over the game. The cancel button has the index 0, and the others follow.
class SystemAlerts {
public:
    SystemAlerts();

private:
    Bridge bridge_{"AlertBridge"};
};

} // namespace obrin::host
