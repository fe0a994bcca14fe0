#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The hints and the items that the Nordic room and the bakery have in common.
namespace obrin::rooms {

/// Marks, a turned picture, a pattern, a switch and a cube.
KeyTable patternAndCubeHintKeys();
/// In the pop-up: a device opens, and a key is put together.
KeyTable deviceAndKeyItemKeys();
/// The two parts of a key click together.
void assembleKey(Cue& cue);

} // namespace obrin::rooms
