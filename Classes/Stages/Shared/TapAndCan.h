#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The tap of back 67 that the mushroom room and the garden have in common.
namespace obrin::rooms {

/// Two turns of the handle, and the tap fills the can.
void fillWateringCan(Cue& cue);

} // namespace obrin::rooms
