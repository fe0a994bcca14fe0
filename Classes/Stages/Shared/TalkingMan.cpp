/*
 * Builds the shared bouncing speaker and runs it at once on the same cue.
 */
#include "Classes/Stages/Shared/TalkingMan.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {

void letManSpeak(Cue& cue)
{
    constexpr int manBack = 7;
    if (cue.back() == manBack)
        bouncingSpeaker("sup_7_man_0.png", {0.48, 0.31}, "sup_7_cloud.png", {0.6, 0.57})(cue);
}

} // namespace obrin::rooms
