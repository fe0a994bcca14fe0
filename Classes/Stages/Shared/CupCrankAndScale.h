#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The cup, the crank and the scale that the land of paper, the second island and the bamboo grove have in common.
namespace obrin::rooms {

/// The cup is set down, and the view opens on a screw.
void placeCupOverScrew(Cue& cue);
/// The crank goes round twice, and the view opens.
void turnCrankOpen(Cue& cue);
/// The nuts tip the scale.
void weighNuts(Cue& cue);

} // namespace obrin::rooms
