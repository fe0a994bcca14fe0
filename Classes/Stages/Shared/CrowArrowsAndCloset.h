#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The crow's arrows, a screwed cover and the closet that the doll's house and the bamboo grove have in common.
namespace obrin::rooms {

/// Until the crow's hint is followed, its arrows flash four times whenever the view is built.
void flashCrowArrows(Cue& cue);
/// The screw comes out, and the cover opens.
void unscrewCover(Cue& cue);
/// The closet opens, and the view goes through to back 14.
void openCloset(Cue& cue);

} // namespace obrin::rooms
