#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The button of the automatic door, the window of back 144 and the loose handle, which the flower room and the star
/// house share.
namespace obrin::rooms {

/// The first press opens the automatic door of back 101; later ones only move the button, and stop the tap.
Handler pushDoorButton(std::string pressSound);
void openWindow(Cue& cue);
/// The handle gives more with each tap and comes off at the fourth. Its angle tells how far the player has got.
void loosenHandle(Cue& cue);

} // namespace obrin::rooms
