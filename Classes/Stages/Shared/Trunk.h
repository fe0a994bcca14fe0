#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// In an answer picture: the switches of the trunk on back 1110 stand solved, under a flashing mark.
void showTrunkAnswer(Cue& cue);
/// In the pop-up: the closed trunk fades in, and with a bang the open one.
void openItemTrunk(Cue& cue);

} // namespace obrin::rooms
