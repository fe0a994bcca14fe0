#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The wall of back 12, with its fireplace, its gnomes and its cage, as several rooms have it.
namespace obrin::rooms {

/// The wall is seen, and the fireplace's fence slides down.
void lowerFence(Cue& cue);
/// The wall is seen, and the gnomes on it wake one after another.
void wakeGnomes(Cue& cue);
/// The wall is seen, the cage vanishes, and the man in it is free.
void freeCagedMan(Cue& cue);

} // namespace obrin::rooms
