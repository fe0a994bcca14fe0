#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The lit windows, the moon buttons and the shelf with the scissors, which the snow village and the fancy room share.
namespace obrin::rooms {

/// The windows light up in three groups, one after another, without end.
void blinkWindows(Cue& cue);
/// For `prefix("moon")`: the press counts while the button is still down.
void pressMoon(Cue& cue);
/// Back 31 comes forward, and its shelf slides open on the scissors.
void openScissorsShelf(Cue& cue);

} // namespace obrin::rooms
