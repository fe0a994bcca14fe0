#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// In the pop-up: the golden heart snaps onto the item.
void fitGoldenHeart(Cue& cue);

} // namespace obrin::rooms
