/*
 * Brings in the bag, shakes it, strews the seeds and fades in the changed back, all in one chain
 * of steps.
 */
#include "Classes/Stages/Shared/SeedBag.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Engine/Actions/Actions.h"

namespace obrin::rooms {

void strewSeeds(Cue& cue)
{
    Prop seeds = cue.hidden("sup_%d_seeds.png");
    Prop bag = cue.anchored("sup_%d_bag.png", {0.5, 0.5});
    Prop strewn = cue.hidden("back_%d_1.png");
    cue.put(bag, 0.7, 0.7, ".mp3")
        .repeat(2, on(bag, act::jumpBy(0.3, {0, 0}, 0.05 * cue.height(), 1)).sound("sa.mp3").wait(0.25))
        .put(seeds, 0.7, 0.7)
        .sound("basabasa.mp3")
        .put(strewn, 0.7, 0.5)
        .sound(mysterySound);
}

} // namespace obrin::rooms
