#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The bag of seeds that the park room and the pub have alike.
namespace obrin::rooms {

/// The bag is shaken twice, the seeds are strewn, and the back changes.
void strewSeeds(Cue& cue);

} // namespace obrin::rooms
