/*
 * Waters roses, seats birds and wipes stains, each as a sequence of queued steps. The birds also
 * touch the play state: the one that completes the set changes a switch for the rest of the play.
 */
#include "Classes/Stages/Shared/RosesAndBirds.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Classes/Stages/Shared/Water.h"

namespace obrin::rooms {

void waterRoses(Cue& cue)
{
    Prop leaves = cue.hidden("sup_46_leafs.png");
    Prop roses = cue.hidden("sup_46_roses.png");
    Prop can = cue.hidden("sup_46_watering.png");
    // The clip is a child of the can, so the spray moves along with it.
    Prop clip = can.clip("sup_46_clip.png");

    cue.put(can, 0.7, 0, "jaa.mp3")
        .emit(clip, wateringCanSpray(), can)
        .moveBy(can, 2.0, cue.at(0.45, 0), Ease::inOut(1.5))
        .wait(0.5)
        .fadeOut(can, 0.5)
        .change(0.7, 0.7, leaves, roses, "pop.mp3");
}

void perchBirdByKeyBox(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_bird_%d.png", cue.number()), 0.5, 0.5, "koto.mp3");
    // The birds may come in any order; only the one that completes 22, 23 and 24 goes on to the
    // box.
    if (!completesSet(cue.number(), {22, 23, 24}))
        return;

    // Set at once, not as a queued step. State 1 of switch 0 on back 39 matches the picture
    // "sup_39_0_1.png" shown below.
    setTemporaryFlag("switch_sup_39_0", 1);
    Prop box = cue.hidden("sup_39_0_1.png");
    box.shown("sup_39_key.png");
    cue.put(box, 0.3, 0.5, "su.mp3");
}

Handler towelOffStain(Name stain, Name hidden, Name towel)
{
    // The names are moved into the handler, which outlives this call; the pictures are made afresh
    // on each run.
    return [stain = std::move(stain), hidden = std::move(hidden), towel = std::move(towel)](Cue& cue) {
        Prop uncovered = cue.picture(hidden, Start::Hidden);
        Prop cloth = cue.picture(towel, Start::Hidden);
        const PointList path = zigzag({0.5, 0.5}, {0.05, 0}, {0, 0.1}, 10);

        cue.together({
            stock::swipeAction(cloth, cue, {.path = path, .sounds = "goshigoshi.mp3", .step = 0.2}),
            wait(2.4).change(0.2, 0.2, cue.childNamed(stain), uncovered),
        });
        cue.fadeOut(cloth, 0.5);
    };
}

} // namespace obrin::rooms
