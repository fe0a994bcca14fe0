#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The mushrooms, the kettle, the saw and the screwed board that the camp and the New Year room of 2024 have in
/// common, and their hints. The Christmas factory's hints show the mushrooms and the boots too. The elephant room has
/// the saw, the board and the boots.
namespace obrin::rooms {

/// Once they are lit, the three mushrooms glow in the orders of the code, without end.
void glowMushrooms(Cue& cue);
/// Hot water pours from the kettle, and steam rises from the back's first particles.
void pourKettle(Cue& cue);
/// The saw sinks a little with every stroke.
void sawLog(Cue& cue);
/// The two screws come out and leave their holes, and the board opens.
void unscrewBoardLeavingHoles(Cue& cue);
/// The back's own glow gives way to one that marks each order.
void explainMushrooms(Cue& cue);
/// The boots are shown after a moment.
void showBoots(Cue& cue);
/// The marks, the cards, the cube, the switches, the mushrooms with the mark of each order, and the boots.
KeyTable mushroomAndBootsHintKeys();

} // namespace obrin::rooms
