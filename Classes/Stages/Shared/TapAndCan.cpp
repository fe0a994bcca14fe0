/*
 * Turns a handle, then shows the running tap and takes the can away.
 */
#include "Classes/Stages/Shared/TapAndCan.h"

#include "Classes/Stages/Shared/Water.h"

namespace obrin::rooms {

void fillWateringCan(Cue& cue)
{
    Prop handle = cue.hidden("sup_68_handle.png");
    Prop tap = cue.hidden("back_67.png").dressWithoutGadgets(67);
    tap.shown("sup_67_handle.png");
    Prop clip = tap.clip("sup_67_clip.png");

    // The wait of 3.0 seconds covers the jet's 2.0 plus the longest life of a drop, 0.75 + 0.25,
    // before the can fades.
    cue.put(handle, 0.5, 0.5, "kapo.mp3")
        .wait(0.5)
        .repeat(2, sound("twist.mp3").rotateBy(handle, 0.3, 180, Ease::inOut(1.5)).wait(0.5))
        .wait(0.5)
        .put(tap, 0.7, 0.5)
        .sound("jaa.mp3")
        .emit(clip, waterJet({0.5_w, 0.5_h}, 270, 2.0), tap)
        .wait(3.0)
        .fadeOut(tap.child("sup_67_watering.png"), 0.5);
}

} // namespace obrin::rooms
