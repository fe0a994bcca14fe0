// The flower room: three roses for a box, butterflies, a watering can, and a handle that comes off.

#include "Classes/Stages/Shared/ButtonDoorAndHandle.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingBear.h"
#include "Classes/Stages/Shared/Water.h"

namespace obrin::rooms {
namespace {

// Answers the flower room's keys with handlers that chain steps onto a Cue, picked from four
// tables that the constructor hands to RoomScript. The clover lights and the butterflies appear
// only once their flags are set. Several touch handlers prepare a hidden picture with its parts
// already attached and then bring it in, so that the parts arrive together with it.
constexpr double fourButterfliesFlag = 5;
constexpr double cloverPlacedFlag = 12;
constexpr double fiveButterfliesFlag = 17;
constexpr int lightsAnswerBack = 1401;

void flashCloverLights(Cue& cue)
{
    if (!flag(cloverPlacedFlag))
        return;
    cue.then(demonstrateWithLamps(cue, {.answerBack = lightsAnswerBack,
                                        .pattern = "sup_%d_light_%d.png",
                                        .count = 4,
                                        .in = 0.3,
                                        .hold = 0.4,
                                        .out = 0.3,
                                        .interval = 1.0,
                                        .wait = 0.5}))
        .wait(0.5)
        .loop();
}

int butterfliesOn(int back)
{
    // A back whose flag is not set yet counts 0, which leaves flutterButterflies with nothing to
    // build.
    if ((back == 140 || back == 1400) && flag(fourButterfliesFlag))
        return 4;
    if ((back == 142 || back == 1420) && flag(fiveButterfliesFlag))
        return 5;
    return 0;
}

// Each starts a little late, so that they do not beat in step.
void flutterButterflies(Cue& cue)
{
    const int count = butterfliesOn(cue.back());
    ActionList flutters;
    for (int i = 0; i < count; ++i) {
        Prop first = cue.shown("sup_%d_buterfly_%d_0.png", i);
        Prop second = cue.hidden("sup_%d_buterfly_%d_1.png", i);
        Steps beat = change(0.1, 0.1, first, second).wait(0.1).change(0.1, 0.1, second, first).wait(0.1).loop();
        // The wait stands outside the loop, so a butterfly takes its delay of at most 0.15 once
        // and stays out of step by that much.
        flutters.push_back(wait(randomInt(0, 3) * 0.05).then(beat));
    }
    cue.together(flutters);
}

void fillCan(Cue& cue)
{
    Prop can = cue.anchored("sup_%d_watering.png", {0.5, 0.5});
    cue.put(can, 0.5, 1.0, "bubble.mp3").fadeOut(can, 0.5);
}

// The last of the three roses lifts the lid off a button.
void setRose(Cue& cue)
{
    const int rose = cue.number();
    cue.put(cue.hidden("sup_%d_rose_%d.png", rose), 0.5, 0.5, "koto.mp3");
    // A rose that does not complete the set of flags 24 to 26 is still put in place, but the lid
    // stays shut.
    if (!completesSet(rose, {24, 25, 26}))
        return;

    Prop openLid = cue.hidden("sup_%d_lid_1.png");
    openLid.shown("sup_%d_button.png");
    cue.change(0.5, 0.5, cue.child("sup_%d_lid.png"), openLid, "kacha.mp3");
}

void cutRope(Cue& cue)
{
    cue.then(stock::knifeAction(cue, cue.back(), {0, -0.4}, {}, {cue.child("sup_%d_rope.png")})).wait(0.5);

    // Dressing the view brings the rope back with the other supplements, so it is taken out before
    // the fade; otherwise the rope just cut would show again.
    Prop view = cue.hidden("back_132.png").dressWithoutGadgets(132);
    view.child("sup_132_rope.png").removeNow();
    cue.fadeIn(view, 0.5);
}

void dig(Cue& cue)
{
    Prop dug = cue.hidden("back_%d_1.png");
    // The cover is already showing when the digging starts, and it is handed over as the part to
    // hide while the dug picture is the part to show.
    Prop cover = cue.shown("sup_%d_cover.png");
    cue.then(stock::scopAction(cue.back(), {0.5, 0.6}, cue, {.spot = {0.5, 0.5}, .shown = {dug}, .hidden = {cover}}));
}

Particles longShower()
{
    Particles shower = wateringCanSpray({0.4_w, 0.55_h});
    // Kept below the 3.5 that waterFlowerBed gives the can for its way across.
    shower.duration = 3.0;
    shower.gravity = {0.1_w, -0.5_h};
    shower.life = {0.75, 0.25};
    return shower;
}

void waterFlowerBed(Cue& cue)
{
    Prop inBloom = cue.hidden("back_120_1.png");
    Prop can = cue.hidden("sup_120_watering.png").placeX(0.2);
    // The clip hangs on the can, so the spray travels with it from 0.2 to 0.2 + 0.75 = 0.95 of the
    // width.
    Prop clip = can.clip("sup_120_clip.png");

    cue.put(can, 0.7, 0, "jaa.mp3")
        .emit(clip, longShower(), can)
        .moveBy(can, 3.5, cue.at(0.75, 0), Ease::inOut(1.5))
        .wait(0.5)
        .fadeOut(can, 0.5)
        .put(inBloom, 0.7, 0.3, "pop.mp3");
}

void flashMarkUpsideDown(Cue& cue)
{
    // The view itself is turned, and the hint turns with it as its child.
    cue.setRotation(180);
    cue.flash(cue.hidden("sup_12_hint.png"), 0.5, 0.5, 0.5).loop();
}

const KeyTable backKeys{
    exact("clover", flashCloverLights),
    exact("door", [](Cue& cue) { cue.then(stock::supportAction(cue.hidden("sup_%d_arrows.png"))); }),
    exact("buterfly", flutterButterflies),
};

// The key clear is entered twice: the bare key leaves by the door, and a longer key that begins
// with it leaves through a back.
const KeyTable touchKeys{
    use("key", turnKey(0)),
    use("water", fillCan),
    use("button", putPicture("sup_%d_1.png", 0.5, 0.5, "koto.mp3")),
    usePrefix("rose", setRose),
    use("knife", cutRope),
    use("clover", putPicture("sup_111_clover.png", 0.7, 1.0, "koto.mp3")),
    use("scop", dig),
    use("watering", waterFlowerBed),
    exact("pushButton", pushDoorButton("goro.mp3")),
    exact("openWindow", openWindow),
    exact("handle", loosenHandle),
    exact("cloud", letBearSpeak()),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("driver", turnItemInto("driver.png", "kapo.mp3")),
};

const KeyTable hintKeys{
    exact("flower", flashMarkUpsideDown),
};

struct FlowerActionManager final : RoomScript {
    FlowerActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<FlowerActionManager> registration{"flower"};

} // namespace
} // namespace obrin::rooms
