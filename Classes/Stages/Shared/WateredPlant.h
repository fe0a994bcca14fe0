#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// The can sprinkles a plant, which shoots up in two pops.
void waterPlant(Cue& cue);

} // namespace obrin::rooms
