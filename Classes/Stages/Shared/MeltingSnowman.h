#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// A match is struck, and the snowman of back 33 melts in its warmth.
void meltSnowman(Cue& cue);

} // namespace obrin::rooms
