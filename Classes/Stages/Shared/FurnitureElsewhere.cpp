/*
 * Makes a handler that lays the dressed back over the view, holds it, and then fades in the open
 * picture as its child.
 */
#include "Classes/Stages/Shared/FurnitureElsewhere.h"

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

Handler openFurnitureOnBack(int back, double hold, std::string sound)
{
    return [=, sound = std::move(sound)](Cue& cue) {
        Prop view = cue.overlay(back);
        Prop open = view.hidden("sup_%d_open.png", back);
        cue.put(view, 0.5, hold).put(open, 0.5, 0.5, sound);
    };
}

} // namespace obrin::rooms
