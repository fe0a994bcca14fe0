/*
 * Cuts an avocado in the pop-up: a curtain darkens it first, so the change to halves happens out
 * of sight, and the seed fades once the curtain has lifted.
 */
#include "Classes/Stages/Shared/CutAvocado.h"

namespace obrin::rooms {

void cutAvocado(Cue& cue)
{
    Prop whole = cue.hidden("avocado_anim_0.png");
    Prop halves = whole.hidden("avocado_anim_1.png");
    Prop seed = halves.shown("avocado_seed.png");
    Prop dark = whole.curtain();

    cue.sound("pa.mp3")
        .put(whole, 0.7, 0.3)
        .put(dark, 1.0, 0.5)
        .sound("knife.mp3")
        .put(halves, 1.0, 0.5)
        .fadeOut(dark, 1.0)
        .wait(0.5)
        .fadeOut(seed, 0.7)
        .wait(0.5);
}

} // namespace obrin::rooms
