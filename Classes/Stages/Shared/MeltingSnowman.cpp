/*
 * Plays the match on the current view, then shows back 33 for as long as the snowman takes to
 * change into its melted picture, and fades it out again.
 */
#include "Classes/Stages/Shared/MeltingSnowman.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

void meltSnowman(Cue& cue)
{
    cue.then(stock::matchAction(cue, cue.back(), backParticleData(cue.back(), 0))).wait(1.0);

    Prop view = cue.hidden("back_33.png").z(1).dressWithoutGadgets(33);
    Prop melted = view.hidden("sup_33_snowman_1.png");

    cue.fadeIn(view, 0.7)
        .wait(0.5)
        .change(0.7, 0.5, view.child("sup_33_snowman_0.png"), melted, "ice.mp3")
        .wait(0.5)
        .fadeOut(view, 0.5);
}

} // namespace obrin::rooms
