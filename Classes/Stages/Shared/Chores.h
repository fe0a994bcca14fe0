#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The housework that the valley and the house to be cleaned have in common.
namespace obrin::rooms {

/// A roller zigzags over the lint, and the cloth is shaken out.
void rollOffLint(Cue& cue);
/// Two pictures show the tool being made ready.
void getReadyToClean(Cue& cue);
void scrubInTheDark(Cue& cue);
/// The bottle sweeps over the dirt three times, in a fine mist.
void sprayClean(Cue& cue);
/// In the pop-up: the brush is dipped, and comes out wet.
void wetBrush(Cue& cue);
/// A hint: three books flash, and the first two slide into line with the third.
void slideTwoBooksIntoLine(Cue& cue);

} // namespace obrin::rooms
