#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The ghosts of the second Halloween room and the hill: one behind the door, which a paper charm sends away, three
/// that flash a code, and a picture that turns in the order of another.
namespace obrin::rooms {

/// While the switch is on and the charm has not been used, a ghost bobs behind the door.
void hauntDoor(Cue& cue);
/// Three ghosts flash in the order of a code. The view that holds the picture turns it as well.
void flashGhostsInOrder(Cue& cue);
/// The picture turns to and fro in the order of a code.
void turnPictureInOrder(Cue& cue);
/// The charm sticks to the ghost, and both are gone.
void banishGhost(Cue& cue);

} // namespace obrin::rooms
