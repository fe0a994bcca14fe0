/*
 * Sets an object down on the view, then fades in a picture of what it brings about: an opened view
 * or a tipped scale. The screw is shown on the opened picture beforehand and comes in with it.
 */
#include "Classes/Stages/Shared/CupCrankAndScale.h"

namespace obrin::rooms {

void placeCupOverScrew(Cue& cue)
{
    Prop cup = cue.hidden("sup_%d_cup.png");
    Prop opened = cue.hidden("back_%d_1.png");
    opened.shown("sup_%d_screw.png");
    cue.put(cup, 0.5, 0.7, "koto.mp3").put(opened, 0.5, 0.5, "box_1.mp3");
}

void turnCrankOpen(Cue& cue)
{
    Prop handle = cue.hidden("sup_%d_handle.png");
    Prop opened = cue.hidden("back_%d_1.png");

    // Two half turns of 180 degrees bring the handle back to where it started before the view
    // opens.
    cue.put(handle, 0.5, 0.5, "goto.mp3")
        .repeat(2, sound("goro.mp3").rotateBy(handle, 1.0, 180, Ease::inOut(1.5)).wait(0.5))
        .wait(0.3)
        .put(opened, 0.5, 0.5, "box_1.mp3");
}

void weighNuts(Cue& cue)
{
    Prop nuts = cue.hidden("sup_%d_nuts.png");
    Prop tipped = cue.hidden("sup_%d_scale_1.png");
    cue.put(nuts, 0.5, 0.3, "goto.mp3").wait(0.3).put(tipped, 0.5, 0.5, "gear.mp3");
}

} // namespace obrin::rooms
