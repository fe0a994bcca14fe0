#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// The man who stands on back 7 of several rooms bounces and speaks. On any other back nothing happens.
void letManSpeak(Cue& cue);

} // namespace obrin::rooms
