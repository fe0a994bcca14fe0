#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The stopper and the bombs that the pirates' ship and the observatory have in common.
namespace obrin::rooms {

/// The two screws come out, the stopper goes, and what it held moves.
void unscrewStopper(Cue& cue);
/// The view steps back from the bombs, and a door slides open on the screwdriver.
void openBehindBombs(Cue& cue);

} // namespace obrin::rooms
