/*
 * Two handlers that queue their steps on the cue: one passes a fixed lamp row on, the other shows
 * two pictures in turn.
 */
#include "Classes/Stages/Shared/LampsAndMold.h"

#include "Classes/Stages/Shared/Answers.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

void blinkLightsInOrder(Cue& cue)
{
    constexpr double lightsOnFlag = 23;
    constexpr LampRow lights{
        .answerBack = 2110,
        .pattern = "sup_%d_light_%d.png",
        .count = 4,
        .in = 0.5,
        .hold = 0.7,
        .out = 0.5,
        .interval = 1.0,
        .wait = 0.5,
    };
    // While the flag is unset, no step is added.
    if (flag(lightsOnFlag))
        cue.then(demonstrateWithLamps(cue, lights));
}

void fillMold(Cue& cue)
{
    Prop pouring = cue.hidden("chocolate_3.png");
    // Made second, so it is drawn above the pouring picture, which is never faded out.
    Prop filled = cue.hidden("chocolate_4.png");
    cue.sound("bubble_short.mp3").put(pouring, 0.7, 1.0).sound("koto.mp3").put(filled, 0.7, 1.0);
}

} // namespace obrin::rooms
