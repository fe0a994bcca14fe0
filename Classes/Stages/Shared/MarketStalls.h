#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The lanterns, birds and sweets that the market and the picnic have in common.
namespace obrin::rooms {

/// The birds are "sup_%d_bird_%d.png", from 0.
inline constexpr int perchedBirdCount = 4;

/// Once they are lit, the lanterns blink in the order of a code.
void blinkLanterns(Cue& cue);
/// The row of lanterns pops up where the back's data places them.
void hangLanterns(Cue& cue);
void startleBirds(Cue& cue);
void waterPlants(Cue& cue);
/// The candy that the key numbers takes the place of its bar.
void placeCandy(Cue& cue);
/// The button that the key numbers shows pressed for an instant.
void blinkButton(Cue& cue);
void takeCable(Cue& cue);
/// An answer picture that keeps the beat of the handle's code, and shows nothing.
void beatHandleCode(Cue& cue);

} // namespace obrin::rooms
