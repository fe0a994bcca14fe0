#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The doors that a bar forces in pairs, and the desk, that the workshop, the toy factory and the music house have in
/// common.
namespace obrin::rooms {

/// The bar forces this view's door and its twin's, and one of the two boards on back 11 is gone.
void forceDoors(Cue& cue);
/// The desk one level out opens.
void openDesk(Cue& cue);

} // namespace obrin::rooms
