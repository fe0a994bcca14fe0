#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The ducks, boxes and tools that the gallery and the bathroom have in common.
namespace obrin::rooms {

/// The duck is set down on the switch that the key numbers.
void placeDuck(Cue& cue);
/// The screws come out in this close-up and in its twin, and the box that they held opens.
void unscrewBothSides(Cue& cue);
/// The knife comes down through the view in one stroke.
void slashDownwards(Cue& cue);
/// The view steps back from the lock, and the box opens.
void openUnlockedBox(Cue& cue);
/// In the pop-up: the hammer is raised over the bottle, and the blow falls in the dark.
void smashBottle(Cue& cue);
/// In the pop-up: an ice box opens, a hammer breaks a bottle, a screwdriver is put together.
KeyTable iceBoxAndBottleKeys();

} // namespace obrin::rooms
