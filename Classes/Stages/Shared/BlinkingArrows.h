#pragma once

#include "Classes/Stages/Shared/Kit/KeyTable.h"

namespace obrin::rooms {

/// Until the flag is set, "sup_%d_arrows.png" blinks three times to show the way.
Handler blinkArrowsUntil(double doneFlag);

} // namespace obrin::rooms
