/*
 * Flashes arrows as a hint, takes a screw out of a cover, and leads through a closet by fading in
 * two dressed backs one after the other.
 */
#include "Classes/Stages/Shared/CrowArrowsAndCloset.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

void flashCrowArrows(Cue& cue)
{
    constexpr double crowFollowedFlag = 19;
    // Without this exit the arrows would go on flashing after flag 19 is set.
    if (!cue.isLive() || flag(crowFollowedFlag))
        return;
    cue.repeat(4, flash(cue.hidden("sup_%d_arrows.png"), 0.5, 0.3, 0.5));
}

void unscrewCover(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::driverAction(cue.back(), 1, cue, false)).wait(0.5).put(opened, 0.5, 0.5, "goto.mp3");
}

void openCloset(Cue& cue)
{
    Prop closet = cue.hidden("back_13_1.png").dress(13);
    Prop through = cue.hidden("back_14.png").dress(14);
    cue.put(closet, 0.7, 0.5).sound("olddoor.mp3").put(through, 0.7, 0.5);
}

} // namespace obrin::rooms
