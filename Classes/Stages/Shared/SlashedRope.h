#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// The blade darts by `stroke`, a fraction of the view, and fades away with "sup_%d_rope.png".
void slashRope(Cue& cue, const Name& bladePicture, Vec2 stroke);

} // namespace obrin::rooms
