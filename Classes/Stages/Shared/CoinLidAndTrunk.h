#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The lid over the coin and the shelf on the trunk, which the dome, the book house and the house to be cleaned have
/// in common, with a box and a hint of theirs.
namespace obrin::rooms {

/// The lid of back 1211 lifts, and a coin lies under it.
void openLidOnCoin(Cue& cue);
/// The view steps back to the shelf, with its things as the player has ordered them, and it opens on a trunk.
void openShelfOnTrunk(Cue& cue);
/// In the pop-up: the box's lid comes off.
void liftLidOfItemBox(Cue& cue);
/// A hint: the states of the back's first switch show in turn, as many as its data counts.
void cycleCountedStates(Cue& cue);

} // namespace obrin::rooms
