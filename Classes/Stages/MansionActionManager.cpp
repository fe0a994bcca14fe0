// The mansion: two lamps that blink a pattern, dials that turn a quarter at a time, a pair of plates, a pair of
// pieces for the key box, a pencil that brings out a hint, and a fence that sinks away.

#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/WarpManager.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double lampsBlinkFlag = 4;
constexpr double firstPlateFlag = 8;
constexpr double secondPlateFlag = 9;
constexpr double firstPieceFlag = 20;
constexpr double secondPieceFlag = 21;

constexpr const char* lampSwitchKey = "switch_sup_55_0";
constexpr const char* keyBoxSwitchKey = "switch_sup_34_0";

constexpr int fenceBack = 5;
constexpr int dialsBack = 24;
constexpr int doorBack = 40;
constexpr int lampSwitchBack = 55;

constexpr int blinkPattern[]{0, 1, 1, 0, 0, 1, 1, 1};

// The lamps blink the pattern without end. Seen from backs 1 and 5 the lamps stand the other way round; back 55's stay
// dark in the room itself until their switch is on.
Steps lightUp(const Prop& view, int back, ShowType type)
{
    if (back == lampSwitchBack && temporaryFlag(lampSwitchKey) == 0 && type == ShowType::Live)
        return {};

    Prop first = view.hidden("sup_%d_light_0.png", back);
    Prop second = view.hidden("sup_%d_light_1.png", back);
    const bool seenFromFront = back == 1 || back == fenceBack;

    Steps blinks = wait(1.0);
    for (int value : blinkPattern) {
        const Prop& lamp = (value == 0) == seenFromFront ? first : second;
        blinks.flash(lamp, 0.3, 0.2, 0.1);
    }
    return blinks.wait(1.0).loop();
}

// A dial of back 24 turns a quarter.
Steps twistAction(const Prop& view, int dial, ShowType type)
{
    return together({rotateBy(view.child("sup_24_%d.png", dial), 0.1, 90), sound("twist.mp3", {.view = type})});
}

void showBlinkingLamps(Cue& cue)
{
    if (!flag(lampsBlinkFlag))
        return;
    cue.then(lightUp(cue, cue.back(), cue.view()));
}

// With the other plate in place, the door of back 40 opens to the player.
void setPlate(Cue& cue)
{
    const int plate = cue.number();
    cue.put(cue.hidden("sup_%d_plate_%d.png", plate), 0.7, 0.5, "kacha.mp3");
    if ((plate == 0 && flag(secondPlateFlag)) || (plate == 1 && flag(firstPlateFlag)))
        WarpManager::getInstance()->pushWarp(doorBack, ReplaceType::Default);
}

// The pencil shades the page from left to right, and the hint comes through.
void shadePage(Cue& cue)
{
    const PointList path = zigzag({0.5, 0.35}, {0.067, 0}, {0, 0.15}, 12);
    Prop pencil = cue.hidden("sup_31_pencil.png").z(1).placeAt(path.front());
    Prop hint = cue.hidden("sup_31_hint.png");

    Steps shading = sound("pen.mp3");
    for (std::size_t i = 1; i < path.size(); ++i)
        shading.moveTo(pencil, 0.2, cue.at(path[i]), Ease::in(1.0));
    shading.wait(0.5).fadeOut(pencil, 0.3);

    cue.fadeIn(pencil, 0.4).wait(0.7).together({shading, wait(2.0).fadeIn(hint, 0.2)});
}

// The handle goes onto the dial, where the back's data has its pivot.
void fitHandle(Cue& cue)
{
    const ValueMap& dial = backGadgetData("anchorSprites", dialsBack);
    Prop handle = cue.anchored("sup_24_0.png", {dial["x"].asDouble(), dial["y"].asDouble()});
    cue.put(handle, 0.5, 0.5, "kacha.mp3");
}

// With the other piece in place, the key box opens on its key.
void setPiece(Cue& cue)
{
    const int piece = cue.number();
    cue.put(cue.hidden("sup_34_piece_%d.png", piece), 0.5, 0.5, "kacha.mp3");
    if (!((piece == 0 && flag(secondPieceFlag)) || (piece == 1 && flag(firstPieceFlag))))
        return;

    setTemporaryFlag(keyBoxSwitchKey, 1);
    Prop box = cue.hidden("sup_34_0_1.png");
    box.shown("sup_34_key.png");
    cue.together({fadeIn(box, 0.2), sound("gacha.mp3")}).wait(0.5);
}

void lightUpFence(Cue& cue)
{
    Prop view = cue.hidden("back_5.png").dressWithoutGadgets(fenceBack);
    cue.fadeIn(view, 0.5).wait(0.5);
}

void openDoor(Cue& cue)
{
    playNow("gacha.mp3");
    cue.fadeIn(cue.hidden("sup_40_open.png"), 0.2).wait(0.3);
}

// The fence of back 5, as that back dresses it, sinks away.
void openFence(Cue& cue)
{
    Prop view = cue.hidden("back_5.png").dress(fenceBack);
    Prop sunk = view.hidden("sup_5_fence_1.png");
    cue.fadeIn(view, 0.5)
        .wait(0.5)
        .change(1.0, 0.5, view.child("sup_5_fence_0.png"), sunk, "weeen.mp3")
        .wait(0.5)
        .fadeOut(sunk, 0.5)
        .wait(0.5);
}

// The tap goes on at once, while the lamps of back 55 blink on.
void switchOnLamps(Cue& cue)
{
    cue.then(cue.closingStep()).then(lightUp(cue, lampSwitchBack, ShowType::Live));
}

void demonstrateDials(Cue& cue)
{
    cue.wait(1.0);
    for (int dial : answerDigits(dialsBack))
        cue.then(twistAction(cue, dial, cue.view())).wait(0.5);
    cue.wait(2.0).loop();
}

const KeyTable backKeys{
    exact("light", showBlinkingLamps),
};

const KeyTable touchKeys{
    usePrefix("plate", setPlate),
    use("pencil", shadePage),
    use("key", turnKey(0)),
    use("handle", fitHandle),
    usePrefix("piece", setPiece),
    prefix("handle", [](Cue& cue) { cue.then(twistAction(cue, cue.number(), ShowType::Live)); }),
    exact("lightup", lightUpFence),
    exact("openDoor", openDoor),
    exact("openFence", openFence),
    exact("light", switchOnLamps),
    exact("clear", leaveByDoor("gacha.mp3", {.fade = 1.0, .hold = 0.7})),
    prefix("clear", leaveThroughBack({.beforeDoor = 0.7})),
};

const KeyTable answerKeys{
    exact("handle", demonstrateDials),
};

struct MansionActionManager final : RoomScript {
    MansionActionManager()
    {
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<MansionActionManager> registration{"mansion"};

} // namespace
} // namespace obrin::rooms
