// The old house: a man who sets the wall clock, a lid to be axed, two plates, toy trains and a prison.

#include "Classes/Runtime/WarpManager.h"
#include "Classes/Stages/Shared/DustCloud.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingMan.h"

namespace obrin::rooms {
namespace {

constexpr double clockSetFlag = 3;
constexpr double firstPlateFlag = 7;
constexpr double secondPlateFlag = 8;
constexpr int bothPlatesBack = 5;

// Used as a final rotation in showSetClock but as an amount to turn by in giveBarToMan, and so is
// the minute angle. The two agree only if the hands start from rotation 0.
constexpr double hourHandAngle = 105;
constexpr double minuteHandAngle = 270;

void showSetClock(Cue& cue)
{
    if (!flag(clockSetFlag))
        return;
    cue.child("sup_9_hour.png").setRotation(hourHandAngle);
    cue.child("sup_9_minute.png").setRotation(minuteHandAngle);
}

// The man takes the bar and cranks it, and the hands of the clock grind round.
void giveBarToMan(Cue& cue)
{
    Prop bar = cue.hidden("sup_7_bar.png");
    Prop standing = cue.child("sup_7_man_0.png");
    Prop heldBar = cue.hidden("sup_7_bar_0.png");
    Prop holding = cue.hidden("sup_7_man_1.png");
    Prop crankedBar = cue.hidden("sup_7_bar_1.png");
    Prop cranking = cue.hidden("sup_7_man_2.png");
    Prop clock = cue.overlay(9);

    // The bar and the man are separate pictures, so both changeAll steps swap them as a pair. At
    // the end only the man is set back, in no time and before the clock fades, so he already
    // stands again when it is gone.
    cue.then(stock::giveAction(bar, 0.5, 0.8, true, "pa.mp3"))
        .changeAll(0.7, 0.3, {bar, standing}, {heldBar, holding}, "pop.mp3")
        .wait(0.5)
        .changeAll(0.7, 0.3, {heldBar, holding}, {crankedBar, cranking}, "goro.mp3")
        .wait(0.5)
        .fadeIn(clock, 0.5)
        .wait(0.5)
        .together({
            rotateBy(clock.child("sup_9_hour.png"), 3.0, hourHandAngle, Ease::inOut(1.5)),
            rotateBy(clock.child("sup_9_minute.png"), 3.0, minuteHandAngle, Ease::inOut(1.5)),
            sound("gigigi.mp3"),
        })
        .wait(0.5)
        .change(0, 0, cranking, standing)
        .fadeOut(clock, 0.5)
        .wait(0.5);
}

void breakLid(Cue& cue)
{
    playNow("pa.mp3");
    Prop axe = cue.anchored("sup_3_axe.png", {0.8, 0.45});
    Prop plate = cue.hidden("sup_3_plate.png");

    // The two turns of 0.5 fill the lift of 1.0. In all the axe goes up 0.1 and down 0.1, and
    // turns by -15, 30 and -50, which leaves it at -35 from its starting angle. The dust and the
    // plate wait for the end of the blow.
    cue.fadeIn(axe, 0.5)
        .together({
            moveBy(axe, 1.0, cue.at(0, 0.1)),
            rotateBy(axe, 0.5, -15, Ease::out(1.5)).rotateBy(axe, 0.5, 30, Ease::out(1.5)),
        })
        .wait(0.5)
        .together({
            moveBy(axe, 0.3, cue.at(0, -0.1), Ease::in(1.5)),
            sound("swing_1.mp3"),
            rotateBy(axe, 0.3, -50, Ease::in(1.5)),
        })
        .emit(cue, dustCloud())
        .together({fadeOut(axe, 0.5), change(0.5, 0.25, cue.child("sup_3_lid.png"), plate), sound("firewood.mp3")})
        .wait(0.5);
}

// With the other plate in place, the player is taken to see what has changed.
void placePlate(Cue& cue)
{
    playNow("pa.mp3");
    const int plate = cue.digit();
    cue.put(cue.hidden("sup_6_plate_%d.png", plate), 0.7, 1.0, "koto.mp3");
    // Each plate asks for the other's flag: plate 0 for flag 8, plate 1 for flag 7. If plate 1 is
    // laid while flag 7 is unset, the chain ends with the put. The warp sits in a call so that it
    // waits until the plate is down.
    if ((plate == 0 && flag(secondPlateFlag)) || (plate == 1 && flag(firstPlateFlag)))
        cue.call([] { WarpManager::getInstance()->pushWarp(bothPlatesBack, ReplaceType::Default); });
}

// The bar is fitted and thrown, and its train rolls in on back 2.
void callTrain(Cue& cue)
{
    playNow("pa.mp3");
    // Reads the single character after the prefix, so bar_1 gives 1. The prefix row in touchKeys
    // ensures that the word has at least those four characters; with fewer, substr would throw.
    const int bar = numberAt(cue.word().substr(std::string_view("bar_").size(), 1), 0);
    Prop fitted = cue.hidden("sup_3_bar_%d_0.png", bar);
    Prop thrown = cue.hidden("sup_3_bar_%d_1.png", bar);
    Prop track = cue.overlay(2);
    track.shown("sup_2_bar_%d.png", bar);
    // Starts at -0.25, beyond the left edge of the clip, so that it comes into sight only as it
    // rolls in.
    Prop train = track.clip("sup_2_clip.png").shown("sup_2_train_%d.png", bar).placeX(-0.25);

    cue.put(fitted, 0.5, 0.5, "goro.mp3")
        .change(0.7, 0.3, fitted, thrown, "gacha_1.mp3")
        .wait(0.5)
        .fadeIn(track, 0.5)
        .wait(0.5)
        .sound("train.mp3")
        .moveTo(train, 2.0, track.center(), Ease::inOut(1.5))
        .wait(0.5)
        .fadeOut(track, 0.5)
        .wait(0.5);
}

void openPrison(Cue& cue)
{
    // The bars open in two changes, from bar_0 to bar_1 and then to bar_2. No step here fades the
    // view out, so it is still up when the chain ends.
    Prop prison = cue.overlay(11);
    Prop halfOpen = prison.hidden("sup_11_bar_1.png");
    Prop open = prison.hidden("sup_11_bar_2.png");

    cue.fadeIn(prison, 1.0)
        .change(0.7, 0.3, prison.child("sup_11_bar_0.png"), halfOpen, "weeen.mp3")
        .wait(0.5)
        .change(0.7, 0.3, halfOpen, open)
        .wait(1.0);
}

const KeyTable backKeys{
    exact("clock", showSetClock),
};

// The underscore in the prefix bar_ leaves the bare word bar to giveBarToMan, while words such as
// bar_0 go to callTrain.
const KeyTable touchKeys{
    exact("cloud", letManSpeak),
    exact("bar", giveBarToMan),
    exact("axe", breakLid),
    prefix("plate", placePlate),
    prefix("bar_", callTrain),
    exact("prison", openPrison),
    exact("key", turnKey(0)),
    exact("clear", leaveByJoltingDoor("gacha.mp3")),
    prefix("clear", leaveThroughBack({.fade = 0.5, .beforeDoor = 0.5, .afterDoor = 0.5})),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
};

struct OldHouseActionManager final : RoomScript {
    OldHouseActionManager()
    {
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<OldHouseActionManager> registration{"oldhouse"};

} // namespace
} // namespace obrin::rooms
