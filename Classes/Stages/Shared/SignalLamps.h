#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// Two signal lamps blink the code of back 1111 without end: a 0 on the first, a 1 on the second.
void blinkSignalLamps(Cue& cue);

} // namespace obrin::rooms
