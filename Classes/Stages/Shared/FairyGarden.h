#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The garden that the fairy's room and the sage's house both look out on.
namespace obrin::rooms {

/// The z's over the nest are named "z0", "z1" and so on.
inline constexpr int snoreCount = 3;

/// Until they are woken, the birds snore and z's rise from the nest.
void snoreInNest(Cue& cue);
/// Once the wind has been called, four dandelion clocks are blown in the order of a code.
void blowDandelions(Cue& cue);
/// Half a signboard is picked up and joined to the other, shown large.
void joinSignboard(Cue& cue);

} // namespace obrin::rooms
