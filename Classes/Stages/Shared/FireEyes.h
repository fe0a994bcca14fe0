#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The view with two eyes and two fires that the fire room and the park room have alike.
namespace obrin::rooms {

/// With both eyes in, back `back` shows them, its fires flare, and its hint shows. The player is left there.
void flareFiresBehindEyes(Cue& cue, int back);

} // namespace obrin::rooms
