#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// Places of the room that a tap shows from close by, without going there.
namespace obrin::rooms {

/// The box of back 220 is seen opening, and then open.
void openFarBox(Cue& cue);
/// The house of back 21 is seen, with the sound of a discovery.
void lookIntoHouse(Cue& cue);

} // namespace obrin::rooms
