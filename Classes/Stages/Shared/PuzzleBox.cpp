/*
 * Shows the finished puzzle as a lid on a box, takes the lid off and then moves to the box's back.
 */
#include "Classes/Stages/Shared/PuzzleBox.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

void liftPuzzleLid(Cue& cue, int back)
{
    Prop box = cue.hidden("back_%d.png", back);
    Prop hint = box.hidden("sup_%d_hint.png", back);
    Prop lid = box.shown("sup_%d_lid.png", back);
    // Both pieces sit on the lid, so they leave with it.
    lid.shown("sup_%d_puzzle_0.png", back);
    lid.shown("sup_%d_puzzle_1.png", back);

    // The move comes last, when the box is already fully in view. The number is captured by value
    // because the call runs after this function has returned.
    cue.wait(0.5).put(box, 0.7, 0.5).change(0.5, 0.3, lid, hint, "box.mp3").wait(0.5).call([back] {
        moveSilentlyTo(back);
    });
}

} // namespace obrin::rooms
