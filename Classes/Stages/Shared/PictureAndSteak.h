#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The picture that opens, the steak under its lid and the handle's arrows of the festival and the hill; the second
/// Halloween room has the arrows too.
namespace obrin::rooms {

/// Once the handle is fitted, its arrows flash.
void flashHandleArrows(Cue& cue);
/// The picture of back 130 is seen, and then opened.
void openHangingPicture(Cue& cue);
/// The lid of back 1301 comes off the steak.
void uncoverSteak(Cue& cue);
/// A hint: the picture lies on its side, scaled so that its height fits where its width was.
void turnOnSide(Cue& cue);

} // namespace obrin::rooms
