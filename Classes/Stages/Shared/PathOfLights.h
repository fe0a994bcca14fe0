#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The path of lights and the counter's button that the insect room and the statue room have alike.
namespace obrin::rooms {

/// Once the lights are on, they run along the path without end, coming back by light 2 and ending at light 0.
void runLightsAlongPath(Cue& cue);
/// The button goes in, and the third counter appears.
void pressCounterButton(Cue& cue);

} // namespace obrin::rooms
