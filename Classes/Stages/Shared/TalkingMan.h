#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// The man who stands on back 7 of several rooms bounces and speaks. On any other back nothing happens, and the tap
/// goes on with the closing step.
void letManSpeak(Cue& cue);
/// The same, but on any other back the tap goes on at once, before the hook returns.
void letManSpeakOrGoOnAtOnce(Cue& cue);

} // namespace obrin::rooms
