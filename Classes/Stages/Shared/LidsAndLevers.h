#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The fittings of the robot station and the night camp, some of which stand in other rooms too.
namespace obrin::rooms {

void openAutomaticDoor(Cue& cue);
/// The bar is still locked.
void rattleBar(Cue& cue);
/// The bar gives way, and the room shakes.
void pullBar(Cue& cue);
void lowerLadder(Cue& cue);
/// A gear lies under the lid.
Handler openGearLid();
/// The lever turns a page elsewhere in the room.
void pullLever(Cue& cue);
void switchOnLight(Cue& cue);
/// Something rummages in the pot, and a ball turns up.
void rummageInPot(Cue& cue);
void openKeyShelf(Cue& cue);

/// In the pop-up: the closed box fades in, and after "box_1.mp3" the open one; each takes 0.5 s and then holds.
Handler openItemBoxBriskly(double closedHold, double openHold);
/// A hint: four lamps flash the code of back 110.
void flashLampCode(Cue& cue);

} // namespace obrin::rooms
