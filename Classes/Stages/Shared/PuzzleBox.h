#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The two-piece puzzle that the America room and Wonderland have in common.
namespace obrin::rooms {

/// With both pieces in, back `back` fades in, its lid comes off the hint, and the view is that back from then on.
void liftPuzzleLid(Cue& cue, int back);

} // namespace obrin::rooms
