/*
 * Fades in the hen, then swaps hen and whole egg together for their second pictures, so both
 * change in the same moment.
 */
#include "Classes/Stages/Shared/HatchingEgg.h"

namespace obrin::rooms {

void hatchEgg(Cue& cue)
{
    Prop hen = cue.hidden("sup_120_chicken_0.png");
    Prop mother = cue.hidden("sup_120_chicken_1.png");
    Prop hatched = cue.hidden("sup_120_egg_1.png");

    cue.put(hen, 0.7, 1.0, "pop.mp3")
        .changeAll(0.7, 0.5, {hen, cue.child("sup_120_egg_0.png")}, {mother, hatched}, "egg_break.mp3")
        .sound("piyo.mp3")
        .wait(1.0);
}

} // namespace obrin::rooms
