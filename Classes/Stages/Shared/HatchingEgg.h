#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// The hen of back 120 sits on the egg, and a chick hatches.
void hatchEgg(Cue& cue);

} // namespace obrin::rooms
