#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The towel and the glued key that the camp and the Christmas factory have in common.
namespace obrin::rooms {

/// Six strokes of the towel, down and up, wipe the view clean, and something is found.
void wipeInSixStrokes(Cue& cue);
/// In the pop-up: the key is glued together.
void glueKey(Cue& cue);

} // namespace obrin::rooms
