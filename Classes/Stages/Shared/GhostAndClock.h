#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The haunted picture and the clock that spells a code, which the zombie room and the country house both keep.
namespace obrin::rooms {

/// Once both letters hang, the picture rattles. Only a photo, or a hint, shows the ghost who does it.
void hauntPicture(Cue& cue);
/// Three pictures appear while the hand runs forwards, and vanish while it runs back. From afar there is no hand.
void runClock(Cue& cue);

} // namespace obrin::rooms
