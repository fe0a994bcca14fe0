#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// Two finds that the autumn garden, the holiday house, the second island and the bamboo grove have in common.
namespace obrin::rooms {

/// The key's number is the item. The two halves of the paper join when the second is picked up.
void takeHalfOfPaper(Cue& cue);
void openCrowBox(Cue& cue);

} // namespace obrin::rooms
