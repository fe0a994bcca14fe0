#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The sea life that several rooms show alike.
namespace obrin::rooms {

/// Six fish hop in from the right, hop in place, hop out to the left, and come round again.
void swimFishesAcross(Cue& cue);
/// Once the dolphin is free, it blows rings of bubbles in the order of a code.
void blowBubbleRings(Cue& cue);
/// Once they are let out, the balloon fish puff up in the order of a code. Only close by are they heard.
void puffBalloonFish(Cue& cue);

} // namespace obrin::rooms
