/*
 * Two cue steps that open something by fading a picture of its open state in over the view.
 */
#include "Classes/Stages/Shared/LidAndDevice.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {

void openLidOverHint(Cue& cue)
{
    Prop opened = cue.hidden("sup_%d_0_1.png");
    opened.shown("sup_%d_hint.png");
    cue.wait(0.5).sound("box_1.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

void switchOnDevice(Cue& cue)
{
    // Both pictures carry this outer back in their file names, not the cue's own.
    const int back = parentBack(parentBack(cue.back()));
    Prop device = cue.hidden("sup_%d_0_1.png", back);
    Prop light = device.hidden("sup_%d_light.png", back);
    cue.wait(0.5).put(device, 1.0, 0.7).sound("electric.mp3").put(light, 0.7, 0.7).sound(mysterySound);
}

} // namespace obrin::rooms
