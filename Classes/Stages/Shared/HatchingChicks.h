#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// The four eggs, which are the view's second to fifth children, hatch one after another, and shell flies.
void hatchEggs(Cue& cue);

} // namespace obrin::rooms
