/*
 * Shows one face of a cube with its lever for a moment, and lights a menu's lines in an endless
 * loop.
 */
#include "Classes/Stages/Shared/CubeAndMenu.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

void showCubeFace(Cue& cue)
{
    const int face = cue.number();
    // The lever's picture follows the switch's temporary flag: face 2 in state 1 ends in
    // "_2_1.png".
    const int state = temporaryFlag(cue.name({"switch_sup_%d_%d", face}));
    const int zOrder = face == 0 ? 1 : 0;
    Prop side = cue.reused("sup_%d_rotate_%d.png", face).z(zOrder);
    Prop lever = cue.reused("sup_%d_rotate_sup_%d_%d.png", face, state).z(zOrder);
    // The fades of zero length hide both pictures again after 0.1 s, which leaves the view clear
    // for the next face.
    cue.together({put(side, 0, 0.1, "box.mp3"), put(lever, 0, 0.1)}).together({fadeOut(side, 0), fadeOut(lever, 0)});
}

void flashMenu(Cue& cue)
{
    cue.wait(0.5);
    for (int i = 0; i < 6; ++i)
        cue.then(stock::flashAction(cue.hidden("sup_%d_hint_%d.png", i), 0.5, 1.0, 0.5, 1.0)).wait(0.5);
    cue.loop();
}

} // namespace obrin::rooms
