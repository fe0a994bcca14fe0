#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The lights, the smoke and the two fires that the honey room has in common with others.
namespace obrin::rooms {

/// Arrows flash over the view until the player has followed them.
void flashGuidingArrows(Cue& cue);
/// Once they are on, eight lights blink a second apart, without end.
void chaseLights(Cue& cue);
/// The smoke dies down and uncovers a hint.
void stopSmoke(Cue& cue);
/// The fire that the key numbers is lit, the second from a torch. When both burn, the room changes.
void lightFire(Cue& cue);

// The same, where the view of the smoke or of the fires fades in with a sound (the valley's plays nothing).
Handler stopSmokeFadingInWith(std::string viewSound);
Handler lightFireFadingInWith(std::string viewSound);

} // namespace obrin::rooms
