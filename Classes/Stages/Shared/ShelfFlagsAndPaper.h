#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The shelf, the button, the flags and the folded paper that the seaside and the Venetian room have in common.
namespace obrin::rooms {

/// The shelf of back 13 is seen, and its box opens.
void openShelfWithBox(Cue& cue);
/// The button goes down, and something is found.
void pressButton(Cue& cue);
/// A hint: a green bar stands by the flags, which wave one after another.
void waveFlags(Cue& cue);
/// A hint: the paper is laid out in three pairs; the first pair turns about its left, the last piece about its right.
void foldPaper(Cue& cue);

} // namespace obrin::rooms
