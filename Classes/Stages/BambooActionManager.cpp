// The bamboo grove: a crow whose arrows flash, buckets on hooks and water from a pipe, a closet, torn papers that join,
// a brush, a screwdriver, a knob, a light, and an old door that opens at the end.

#include "Classes/Stages/Shared/CrowAndPaper.h"
#include "Classes/Stages/Shared/CrowArrowsAndCloset.h"
#include "Classes/Stages/Shared/CupCrankAndScale.h"
#include "Classes/Stages/Shared/DabbingBrush.h"
#include "Classes/Stages/Shared/DiamondLidAndLamp.h"
#include "Classes/Stages/Shared/LeverAndBuckets.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// The key winds back and forth twice, and the door of back 1201 opens on its handle.
void windKey(Cue& cue)
{
    Prop key = cue.hidden("sup_%d_key_0.png");
    Prop turned = cue.hidden("sup_%d_key_1.png");
    Prop door = cue.overlay(1201);
    Prop opened = cue.hidden("back_1201_1.png");
    opened.shown("sup_1201_handle.png");

    cue.put(key, 0.5, 0.5, "koto.mp3")
        .repeat(2, change(0.5, 0.3, key, turned, "kacha_2.mp3").change(0.5, 0.3, turned, key, "kacha_2.mp3"))
        .wait(0.7)
        .put(door, 0.7, 0.7)
        .put(opened, 0.5, 0.5, "olddoor_1.mp3");
}

const KeyTable backKeys{
    exact("crow", flashCrowArrows),
};

const KeyTable touchKeys{
    use("key", turnKey(0)),
    usePrefix("handle", putNumberedPicture("sup_%d_handle_%d.png", 0.5, 0.5, "koto.mp3")),
    use("screw", windKey),
    use("button", putPicture("sup_%d_2.png", 0.5, 0.3, "koto.mp3")),
    use("cup", placeCupOverScrew),
    use("brush", dabWithBrush),
    use("bucket", hangBucket),
    use("driver", unscrewCover),
    use("knob", putPicture("sup_%d_knob.png", 0.5, 0.7, "koto.mp3")),
    exact("water", fillAndTakeBucket),
    exact("lightup", lightLamp),
    exact("openCloset", openCloset),
    prefix("getPaper", takeHalfOfPaper),
    exact("openCrow", openCrowBox),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("brush", brushPaper()),
};

const KeyTable hintKeys{
    exact("paper", flashMark("paper_hint.png")),
    exact("hint", flashMark()),
};

struct BambooActionManager final : RoomScript {
    BambooActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<BambooActionManager> registration{"bamboo"};

} // namespace
} // namespace obrin::rooms
