#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The sleeping pig, the running water and the pair of arms that the tower and the town have in common.
namespace obrin::rooms {

/// Once the water runs, "sup_%d_water.png" ripples without end, in every view.
void rippleWater(Cue& cue);
/// While the pig of back 11 sleeps, its balloon swells and shrinks with its snores.
void letPigSnore(Cue& cue);
/// The arms go on under their cover.
void fitArms(Cue& cue);

} // namespace obrin::rooms
