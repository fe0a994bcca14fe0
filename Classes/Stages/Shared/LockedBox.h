#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

namespace obrin::rooms {

/// The key turns, and a box is heard to open.
void unlockBox(Cue& cue);
/// In the pop-up: a key opens the box. Every tap ends with a pause of 0.5 s.
KeyTable lockedBoxItemKeys();

} // namespace obrin::rooms
