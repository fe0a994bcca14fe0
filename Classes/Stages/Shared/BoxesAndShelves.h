#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The furniture and the hints that the party and the nostalgic room have in common.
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

} // namespace obrin::rooms
