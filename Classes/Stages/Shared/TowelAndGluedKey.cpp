/*
 * Wipes a view clean with a towel, and glues a key.
 */
#include "Classes/Stages/Shared/TowelAndGluedKey.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Wiping.h"

namespace obrin::rooms {

void wipeInSixStrokes(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop towel = cue.hidden("sup_%d_towel.png");

    // The towel must be put first, since wipeClean moves and removes it but doesn't show it.
    cue.put(towel);
    // Six drifts of 0.4 / 6 carry the towel 0.4 of the width, while the strokes of 0.1 cancel out
    // in pairs.
    wipeClean(cue, towel, clean, {0.4 / 6, 0}, {0, -0.1});
    cue.sound(mysterySound);
}

void glueKey(Cue& cue)
{
    Prop glued = cue.hidden("key_anim_0.png");
    Prop key = cue.hidden("key.png");
    cue.put(glued, 0.7, 1.0, "pop_slime.mp3").sound("kacha_3.mp3").put(key, 0.7, 0.7, ".mp3");
}

} // namespace obrin::rooms
