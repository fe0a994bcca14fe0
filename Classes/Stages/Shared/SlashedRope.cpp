/*
 * Cuts a rope with one stroke of a blade.
 */
#include "Classes/Stages/Shared/SlashedRope.h"

namespace obrin::rooms {

void slashRope(Cue& cue, const Name& bladePicture, Vec2 stroke)
{
    Prop rope = cue.child("sup_%d_rope.png");
    Prop blade = cue.anchored(bladePicture, {0.9, 0.4});

    // The stroke ends at 0.2 seconds, the rope starts to fade at 0.3 and the blade at 0.5.
    cue.put(blade, 0.7, 0.7)
        .sound("sword.mp3", {.volume = 0.7})
        .together({wait(0.3).fadeOut(rope, 0.5), moveBy(blade, 0.2, cue.at(stroke)).wait(0.3).fadeOut(blade, 0.5)});
}

} // namespace obrin::rooms
