/*
 * Adds the stock key action for the cue's own back, then asks for the chime.
 */
#include "Classes/Stages/Shared/ChimingKey.h"

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

Handler turnKeyWithChime()
{
    return [](Cue& cue) {
        cue.then(stock::keyAction(cue, cue.back()));
        cue.chime();
    };
}

} // namespace obrin::rooms
