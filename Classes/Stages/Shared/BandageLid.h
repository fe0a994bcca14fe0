#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// The lid comes off, and the bandage under it is taken.
void liftLidOffBandage(Cue& cue);

} // namespace obrin::rooms
