#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The four lamps and the chocolate mould that the patisserie and the old school have in common.
namespace obrin::rooms {

/// Once the lights are on, four lamps blink the code of back 2110.
void blinkLightsInOrder(Cue& cue);
/// In the pop-up: chocolate is poured into the mould, and sets.
void fillMold(Cue& cue);

} // namespace obrin::rooms
