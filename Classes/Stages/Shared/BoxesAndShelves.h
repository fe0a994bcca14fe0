#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The furniture and the hints that the party room and its kin have in common.
namespace obrin::rooms {

/// Two bolts come out, and the book behind the board is taken.
void unboltBoard(Cue& cue);
/// The handle goes once round, and the lid comes off.
void windBox(Cue& cue);
void showArrow(Cue& cue);
void openShelfOnKey(Cue& cue);
void openCardBox(Cue& cue);
/// Marks, a row of books and an apple.
KeyTable bookAndAppleHintKeys();
/// Four kites, each at its own pace, so that they drift out of step.
void swayKites(Cue& cue);
/// The box rattles, is lifted and rattles again.
void rattleBox(Cue& cue);
/// A knife goes across the view from left to right.
void slitOpen(Cue& cue);
/// One of the two lids is a cork, with an eraser under it.
void openCorkOrLid(Cue& cue);
/// Like `refuse`, but the blink takes half as long.
void refuseBriefly(Cue& cue);

} // namespace obrin::rooms
