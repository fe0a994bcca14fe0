/*
 * Gives out a screwdriver in two parts that join when the second is found, and lights a spotlight
 * by fading a lit picture in over the dark one.
 */
#include "Classes/Stages/Shared/DriverAndSpotlight.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Base/Log.h"

namespace obrin::rooms {

void takeDriverPart(Cue& cue)
{
    constexpr int firstPartItem = 2;
    constexpr int secondPartItem = 3;
    constexpr int wholeDriverItem = 4;

    const int part = cue.number();
    logInfo("get driver %d", part);

    // A key without a part number names no item, so alone it gives none.
    const int otherPart = part == firstPartItem ? secondPartItem : firstPartItem;
    // Taking part 3 while holding item 2 removes 2 and gives 4; part 3 itself is not queued.
    if (holdsItem(otherPart)) {
        queueItemRemoval(otherPart);
        queueItem(wholeDriverItem);
    } else if (part > 0) {
        queueItem(part);
    }
}

void switchOnSpotlight(Cue& cue)
{
    Prop dark = cue.hidden("back_1310.png");
    Prop lit = cue.hidden("back_1310_1.png");
    cue.put(dark, 1.0, 0.7).sound("spotlight_0.mp3").fadeIn(lit, 0.7);
}

} // namespace obrin::rooms
