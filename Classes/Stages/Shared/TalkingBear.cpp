/*
 * Sets up the shared bouncing speaker with the bear and its bubble.
 */
#include "Classes/Stages/Shared/TalkingBear.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {

Handler letBearSpeak()
{
    return bouncingSpeaker("sup_142_bear.png", {0.5, 0.33}, "sup_142_cloud.png", {0.645, 0.65});
}

} // namespace obrin::rooms
