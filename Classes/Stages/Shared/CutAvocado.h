#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// In the pop-up: the avocado darkens, is cut in two behind the dark, and its seed comes away.
void cutAvocado(Cue& cue);

} // namespace obrin::rooms
