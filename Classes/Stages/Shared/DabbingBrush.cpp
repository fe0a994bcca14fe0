/*
 * Sets a brush down, hops it twice by 2% of the view's height, and fades it out.
 */
#include "Classes/Stages/Shared/DabbingBrush.h"

namespace obrin::rooms {

void dabWithBrush(Cue& cue)
{
    Prop brush = cue.hidden("sup_%d_brush.png");
    cue.put(brush, 0.7, 0.2, "pop.mp3")
        .then(stock::jumpAction(0.02 * cue.height(), 0.2, brush, 1.5, 2))
        .fadeOut(brush, 0.5);
}

} // namespace obrin::rooms
