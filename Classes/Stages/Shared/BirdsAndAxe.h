#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The birds and the axe that the carrot room, the bakery and the workshop have in common.
namespace obrin::rooms {

/// Once they are awake, the two birds sing the code of back 1310 in turn, without end.
void singBirdCode(Cue& cue);
/// The axe comes down on the wood, which splits.
void splitWood(Cue& cue);

} // namespace obrin::rooms
