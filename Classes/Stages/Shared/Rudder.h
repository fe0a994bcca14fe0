#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// The rudder of the sky land and of the plant house. Once its handle is fitted, the handle sits on the dial, and
/// until the rudder has been turned, arrows beside it keep flashing.
void showRudder(Cue& cue);

} // namespace obrin::rooms
