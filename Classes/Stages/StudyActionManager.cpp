// The study: a shelf, a spotlight, a talking bear, a screwdriver in two parts, three batteries that light a row of
// lamps, a chess board, a pen that writes, keys, a hammer and a handle.

#include "Classes/Stages/Shared/DriverAndSpotlight.h"
#include "Classes/Stages/Shared/FurnitureElsewhere.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TalkingBear.h"

namespace obrin::rooms {
namespace {

constexpr std::initializer_list<double> batteryFlags{24, 25, 26};
constexpr int batteriesBack = 142;

// With all three batteries in, the lamps light in their order, without end.
void lightLamps(Cue& cue)
{
    if (!allFlags(batteryFlags))
        return;

    cue.wait(0.5);
    for (int lamp : {0, 1, 2, 3, 2, 1, 1, 5, 6})
        cue.flash(cue.reused("sup_%d_light_%d.png", lamp), 0.5, 0.5, 0.5);
    cue.wait(0.5).loop();
}

const KeyTable backKeys{
    exact("lights", lightLamps),
};

void unboltCover(Cue& cue)
{
    Prop opened = cue.hidden("back_126_1.png");
    cue.then(stock::wrenchAction(cue, cue.back(), 4, true)).wait(0.5).sound("goro.mp3").fadeIn(opened, 0.7);
}

// The chess piece is put on the board, and the other pieces turn.
void moveChessPiece(Cue& cue)
{
    Prop piece = cue.anchored("sup_132_1_0.png", {0.5, 0.5});
    ActionList turning{stock::createSoundAction("reel.mp3")};
    for (int other : {0, 2, 3}) {
        Prop turned = cue.hidden("sup_132_%d_1.png", other);
        turning.push_back(stock::createChangeAction(1.0, 0.5, cue.child("sup_132_%d_0.png", other), turned));
    }
    cue.put(piece, 0.5, 1.0, "koto.mp3").together(turning);
}

void openWithKey(Cue& cue)
{
    cue.then(stock::keyAction(cue, cue.back())).put(cue.hidden("back_130_1.png"), 0.7, 0.5, "page.mp3");
}

void unscrewPanel(Cue& cue)
{
    Prop opened = cue.hidden("back_101_1.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).sound("goto.mp3").fadeIn(opened, 0.5);
}

// The pen writes along the paper, and what it wrote shows.
void writeWithPen(Cue& cue)
{
    Prop writing = cue.hidden("sup_1400_hint.png");
    Prop pen = cue.hidden("sup_1400_pen.png");
    const SwipeWork stroke{
        .path = zigzag({0.5, 0.45}, {0.025, 0}, {0, 0.05}, 12),
        .sounds = "pen.mp3",
        .step = 0.1,
    };
    cue.then(stock::swipeAction(pen, cue, stroke)).together({put(writing, 0.5, 0), fadeOut(pen, 0.5)});
}

// The hammer breaks the case, and the battery in it is taken.
void breakCase(Cue& cue)
{
    Prop broken = cue.hidden("back_102_1.png");
    Prop battery = broken.shown("sup_102_battery.png");
    const HammerWork blow{
        .grip = {0.7, 0.6},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.5, 0.2},
        .shown = {broken},
        .angle = -70,
    };

    cue.then(stock::hammerAction(cue.back(), cue, blow)).fadeOut(battery, 0.7);
}

// The handle goes on, and the box it opens shows its button.
void fitHandle(Cue& cue)
{
    Prop handle = cue.hidden("sup_1221_handle.png");
    Prop opened = cue.hidden("back_1221_1.png");
    opened.shown("sup_1221_button.png");
    cue.put(handle, 0.5, 0.7, "koto.mp3").together({sound("gacha.mp3"), fadeIn(opened, 0.5)});
}

void fitButton(Cue& cue)
{
    Prop button = cue.hidden("sup_1211_button.png");
    button.shown("sup_1211_1_1.png");
    cue.put(button, 0.5, 0.7, "koto.mp3");
}

// The battery that the key numbers goes in. The last of the three lights the row on back 142, which is shown next.
void insertBattery(Cue& cue)
{
    const int battery = cue.number();
    cue.put(cue.hidden("sup_%d_battery_%d.png", battery), 0.5, 0.5, "kacha.mp3");
    if (!completesSet(battery, batteryFlags))
        return;

    Prop row = cue.overlay(batteriesBack);
    row.shown("sup_142_battery_%d.png", battery);
    cue.put(row, 0.7, 0.7);
    queueWarp(batteriesBack);
}

const KeyTable touchKeys{
    use("loope", putPicture("sup_103_loope.png", 0.7, 0.3)),
    use("wrench", unboltCover),
    use("key", turnKey(0)),
    use("chess", moveChessPiece),
    use("bar", putPicture("sup_%d_bar.png", 0.7, 0.3, "goto.mp3")),
    use("key_1", openWithKey),
    use("driver", unscrewPanel),
    usePrefix("key2", putNumberedPicture("sup_%d_key_%d_0.png", 0.5, 0.3, "koto.mp3")),
    use("pen", writeWithPen),
    use("hammer", breakCase),
    use("handle", fitHandle),
    use("button", fitButton),
    usePrefix("battery", insertBattery),
    exact("openShelf", openFurnitureOnBack(13, 1.0, "olddoor.mp3")),
    prefix("driver", takeDriverPart),
    exact("lighting", switchOnSpotlight),
    exact("cloud", letBearSpeak()),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("driver", turnItemInto("driver.png", "kapo.mp3")),
};

struct StudyActionManager final : RoomScript {
    StudyActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
    }
};

const StageRegistration<StudyActionManager> registration{"study"};

} // namespace
} // namespace obrin::rooms
