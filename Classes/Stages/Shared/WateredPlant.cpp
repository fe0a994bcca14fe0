/*
 * Waters a plant and shows it growing in two stages.
 */
#include "Classes/Stages/Shared/WateredPlant.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {

void waterPlant(Cue& cue)
{
    const Particles spray{
        .base = ParticleBase::Water,
        .count = 100,
        .duration = 1.0,
        .position = {0.54_w, 0.57_h},
        .angle = {180},
        .speed = {0.05_w},
        .gravity = {0, -1.0_h},
        .life = {0.4},
        .startSize = {0.05_w},
        .endSize = {0.05_w},
    };
    // Raised to z 1, the can stays in front of the plant pictures created after it.
    Prop can = cue.hidden("sup_%d_watering.png").z(1);
    Prop sprouting = cue.hidden("anim_%d.png");
    Prop grown = cue.hidden("back_%d_1.png");

    // Spraying for 1.0 second with drops that live 0.4 is over after 1.4, so the wait of 1.5 lets
    // the last drop go before the can fades.
    cue.put(can, 0.5, 1.0)
        .sound("watering.mp3")
        .emit(cue, spray)
        .wait(1.5)
        .fadeOut(can, 0.7)
        .put(sprouting, 0.7, 1.5, "pop.mp3")
        .put(grown, 0.7, 1.0, "pop.mp3")
        .sound(mysterySound);
}

} // namespace obrin::rooms
