#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The horns and the cage that the camp and the elephant room have in common.
namespace obrin::rooms {

/// With both horns in place the view steps back, and a box gives up its lever.
void placeHorn(Cue& cue);
/// The cage of back 201 opens, and the squirrel runs off and leaves a screwdriver behind.
void openCage(Cue& cue);

} // namespace obrin::rooms
