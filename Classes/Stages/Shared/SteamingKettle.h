#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// The kettle pours, the steam rises, and when it clears a pencil lies there.
void pourKettleOnPencil(Cue& cue);

} // namespace obrin::rooms
