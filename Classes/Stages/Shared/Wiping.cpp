/*
 * Moves a cloth over a view while the clean picture fades in.
 */
#include "Classes/Stages/Shared/Wiping.h"

namespace obrin::rooms {

void wipeClean(Cue& cue, const Prop& cloth, const Prop& clean, Vec2 drift, Vec2 stroke)
{
    const Steps strokes = wipingStrokes(cue, cloth, drift, stroke);
    // The strokes take 6 × 0.3 = 1.8 seconds and the clean picture 2.0, so the cloth fades after
    // both.
    cue.together({strokes, wait(0.5).put(clean, 1.0, 0.5)}).fadeOut(cloth, 0.5).discard(cloth);
}

Steps wipingStrokes(const Prop& view, const Prop& cloth, Vec2 drift, Vec2 stroke)
{
    Steps strokes;
    for (int i = 0; i < 6; ++i) {
        // The sound starts at strokes 0 and 3, once for every three.
        if (i % 3 == 0)
            strokes.sound("towel.mp3");
        strokes.moveBy(cloth, 0.3, view.at(i % 2 == 0 ? drift + stroke : drift - stroke));
    }
    return strokes;
}

} // namespace obrin::rooms
