#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// The rudder that several rooms have alike. Once its handle is fitted, the handle sits on the dial, and until the
/// rudder has been turned, arrows beside it keep flashing.
void showRudder(Cue& cue);
/// The handle goes onto the dial.
void fitRudderHandle(Cue& cue);

} // namespace obrin::rooms
