/*
 * Starts two endless effects, each behind its own flag, and plays one fitting of a part. The flags
 * are read once, when the handler runs, so a later change shows only when it runs again.
 */
#include "Classes/Stages/Shared/PigWaterAndArms.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr double pigAsleepFlag = 12;
constexpr double waterRunningFlag = 18;

} // namespace

void rippleWater(Cue& cue)
{
    if (flag(waterRunningFlag))
        stock::createWave3DSprite(cue, cue.name("sup_%d_water.png"), 5.0, {0.05, 0.05}, 3, 0.02, endless);
}

void letPigSnore(Cue& cue)
{
    // The half-second wait is inside the loop, so it also parts one snore from the next.
    if (flag(pigAsleepFlag))
        cue.wait(0.5).then(stock::balloonAction(cue, "sup_11_balloon.png", {0.5, 0.5}, 2.0, cue.view())).loop();
}

void fitArms(Cue& cue)
{
    Prop arms = cue.hidden("sup_27_0.png");
    // The cover belongs to the arms and fades in with them.
    arms.shown("sup_27_cover.png");
    cue.put(arms, 0.5, 0.3, "kacha.mp3");
}

} // namespace obrin::rooms
