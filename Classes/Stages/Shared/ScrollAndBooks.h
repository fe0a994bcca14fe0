#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The scroll and the hints of the rooms by the waterfall: the spring and China.
namespace obrin::rooms {

/// In the pop-up: the scroll is unrolled.
void unrollScroll(Cue& cue);
/// Marks, the scroll's mark, a row of books and an apple.
KeyTable scrollBookAndAppleHintKeys();

} // namespace obrin::rooms
