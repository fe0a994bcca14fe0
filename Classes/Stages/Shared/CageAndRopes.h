#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The fittings that the museum and the holiday house have in common.
namespace obrin::rooms {

/// True when the other rope is cut already: what they held comes down and shows for `hold`, and the knife has done
/// its work.
bool cutOneOfTwoRopes(Cue& cue, double hold);
void unscrewFallingPanel(Cue& cue);
void undoSingleBolt(Cue& cue);
void slideOutDriver(Cue& cue);
void takeEggFromBird(Cue& cue);
void openBirdCage(Cue& cue);
/// Three eggs that change in turn, and a mark.
KeyTable eggHintKeys();

} // namespace obrin::rooms
