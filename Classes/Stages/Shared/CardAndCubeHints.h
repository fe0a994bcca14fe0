#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// Hint pictures of the gallery, the bathroom and the pirates' ship.
namespace obrin::rooms {

/// The three marks on a card flash in turn.
void flashCardMarks(Cue& cue);
/// Six marks flash in turn, in the hint for back 102 alone.
void flashSixMarks(Cue& cue);
/// An item's switch shows its states in turn, each with the arrow that points up on it.
void cycleCubeFaces(Cue& cue);
/// Lets time pass, and shows nothing.
void restOnBucket(Cue& cue);

} // namespace obrin::rooms
