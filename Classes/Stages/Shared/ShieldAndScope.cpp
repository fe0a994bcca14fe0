/*
 * Builds two handlers that pause, play a sound and fade in an opened picture; they capture
 * nothing, so they can be reused freely.
 */
#include "Classes/Stages/Shared/ShieldAndScope.h"

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

Handler openShield()
{
    return [](Cue& cue) { cue.wait(0.5).sound("goro.mp3").fadeIn(cue.hidden("sup_%d_open.png"), 0.5); };
}

Handler revealScope()
{
    return [](Cue& cue) {
        Prop opened = cue.hidden("sup_%d_open.png");
        // The telescope belongs to the opened picture, so it appears only as the hatch opens.
        opened.shown("sup_6_scope.png");
        cue.wait(0.5).sound("su.mp3").fadeIn(opened, 0.5);
    };
}

} // namespace obrin::rooms
