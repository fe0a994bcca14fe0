/*
 * Fades the heart in, holds it, and waits another half second.
 */
#include "Classes/Stages/Shared/GoldenHeart.h"

namespace obrin::rooms {

void fitGoldenHeart(Cue& cue)
{
    cue.put(cue.hidden("heart_gold.png"), 0.5, 0.5, "kapo.mp3").wait(0.5);
}

} // namespace obrin::rooms
