#pragma once

#include "Host/Bridge.h"

namespace obrin::host {

/// Makes the host's objects of the game's numbers and texts. An object is a Value here, so little is left to do.
class Boxing {
public:
    Boxing();

private:
    Bridge bridge_{"ValueToObjectBridge"};
};

} // namespace obrin::host
