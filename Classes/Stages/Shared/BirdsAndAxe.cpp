/*
 * Two separate scenes: an endless birdsong that depends on a flag, and a single axe blow whose
 * details go to stock::hammerAction.
 */
#include "Classes/Stages/Shared/BirdsAndAxe.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

void singBirdCode(Cue& cue)
{
    constexpr double birdsAwakeFlag = 4;
    constexpr int codeBack = 1310;
    // Until the flag is set the cue gets no actions from here.
    if (!flag(birdsAwakeFlag))
        return;

    ActionList birds;
    for (int i = 0; i < 2; ++i) {
        Prop bird = cue.hidden("sup_%d_bird_%d.png", i);
        birds.push_back(together({sound("pigeon.mp3", {.view = cue.view()}), flash(bird, 0.5, 0.7, 0.5)}));
    }
    cue.then(stock::backActionForAnswer(codeBack, 1.0, 0.5, birds));
}

void splitWood(Cue& cue)
{
    // One point serves as both the axe's anchor and the blow's grip, so the two cannot drift
    // apart.
    constexpr Vec2 grip{0.9, 0.44};
    Prop split = cue.hidden("back_%d_1.png");
    Prop axe = cue.anchored("sup_%d_axe.png", grip);
    const HammerWork blow{
        .grip = grip,
        .smokeAt = {0.5, 0.44},
        .smokeSpread = {0.4, 0.25},
        .shown = {split},
        .hidden = {axe},
        .angle = -60,
        .zOrder = 1,
        .sounds = "firewood_4.mp3",
    };
    cue.put(axe).then(stock::hammerAction(axe, cue, blow)).wait(0.5).sound(mysterySound);
}

} // namespace obrin::rooms
