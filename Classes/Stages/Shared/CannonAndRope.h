#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The sword, the rope and the cannon that the pirates' ship and the ice-cream parlour have in common.
namespace obrin::rooms {

/// The sword cuts the rope, and the view steps back to the ball that has come free.
void cutRopeFreeingBall(Cue& cue);
/// The ball is loaded and shot into the sky, and the blast reshapes the cloud. The player is left in the wider view.
void fireCannon(Cue& cue);

} // namespace obrin::rooms
