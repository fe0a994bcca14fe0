#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// Two boxes that the camp and the haunted room have in common.
namespace obrin::rooms {

/// The switch's cover opens on a cross.
void openCrossBox(Cue& cue);
/// In the pop-up: the cookie box opens on its cookies.
void openCookieBox(Cue& cue);

} // namespace obrin::rooms
