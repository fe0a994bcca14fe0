#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// Two finds of the autumn garden and the holiday house.
namespace obrin::rooms {

/// The key's number is the item. The two halves of the paper join when the second is picked up.
void takeHalfOfPaper(Cue& cue);
void openCrowBox(Cue& cue);

} // namespace obrin::rooms
