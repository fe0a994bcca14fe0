/*
 * Returns a handler that reads the flag each time it runs, not when the key table is built.
 */
#include "Classes/Stages/Shared/BlinkingArrows.h"

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

Handler blinkArrowsUntil(double doneFlag)
{
    return [=](Cue& cue) {
        if (!flag(doneFlag))
            cue.repeat(3, flash(cue.hidden("sup_%d_arrows.png"), 0.7, 0.5, 0.7));
    };
}

} // namespace obrin::rooms
