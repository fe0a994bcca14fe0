#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The plate of the ice puzzle and the hints that the ice-cream parlour and the observatory have in common.
namespace obrin::rooms {

/// The plate goes on, and the puzzle's view shows what the view's first switch now stands at.
void placePlateShowingPuzzle(Cue& cue);
/// The marks, the cube and the switches; the code that one hint spells out; and a rest on the bucket.
KeyTable codeAndBucketHintKeys();

} // namespace obrin::rooms
