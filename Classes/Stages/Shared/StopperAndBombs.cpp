/*
 * Takes out a screwed stopper, and opens what lies behind the bombs.
 */
#include "Classes/Stages/Shared/StopperAndBombs.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {

void unscrewStopper(Cue& cue)
{
    cue.then(stock::driverAction(cue.back(), 2, cue, false))
        .fadeOut(cue.child("sup_%d_stopper.png"), 0.5)
        .wait(0.5)
        .sound("goto.mp3")
        .put(cue.hidden("anim_%d.png"), 0.7, 0.7);
}

void openBehindBombs(Cue& cue)
{
    // The scene plays on the parent of the current back, so its pictures take the parent's number.
    const int back = parentBack(cue.back());
    Prop view = cue.hidden("back_%d.png", back);
    Prop opened = cue.hidden("sup_%d_0_1.png", back);
    // Attached to the opened door, the screwdriver comes into sight with it.
    opened.shown("sup_%d_driver.png", back);
    cue.wait(0.5).put(view, 1.0, 0.7).sound("su.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

} // namespace obrin::rooms
