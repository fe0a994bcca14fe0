#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The bobbing fish, the starfish lights and the gears of the seaside and the summer night.
namespace obrin::rooms {

/// Each fish bobs at its own pace. Seen from afar, on back 11, they bob half as far.
void bobFish(Cue& cue);
/// Once they are lit, the starfish lights blink in their order.
void blinkStarfish(Cue& cue);
/// The gear of the key's number goes in, with its mark.
void fitGear(Cue& cue);

} // namespace obrin::rooms
