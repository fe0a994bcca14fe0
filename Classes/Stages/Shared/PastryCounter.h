#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The towel box and the scale that the patisserie has in common with other rooms.
namespace obrin::rooms {

/// The view steps back, and the lid lifts off the towel.
void liftLidOffTowel(Cue& cue);
/// A still hint: the pastry that the key names lies on the scale, and the needle shows its weight.
void showPastryOnScale(Cue& cue);

} // namespace obrin::rooms
