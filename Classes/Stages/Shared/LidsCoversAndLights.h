#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The fittings that the boutique, the ninja room, the villa and the tropical room have in common.
namespace obrin::rooms {

/// Back 133 is seen with its cover lifted.
void liftCover(Cue& cue);
/// The view lights up at the press of a key.
void lightUpView(Cue& cue);
/// A lid opens on what lies beneath: on backs 2120, 2130 and 2140 the lid of the back a level out, elsewhere back
/// 131's, on its battery.
void openLidOnFind(Cue& cue);
/// The view opens on a key.
void openBoxOnKey(Cue& cue);

} // namespace obrin::rooms
