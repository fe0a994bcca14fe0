// The clay room: blinking owls, a cloud that drops a thunderbolt, and a row of animals to put in order.

#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/OwlAndScales.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Gives the clay room its behaviour as functions that each append steps to a Cue, looking up their
// pictures first and then chaining the motion, so the order of calls is the order of playback. The
// key tables at the bottom choose which function runs, and the script registered as "clay" holds
// those tables. Progress reaches the functions as flags: they decide when both thunderbolts are in
// and whether the cloud may still drop one. The cloud also keeps a temporary count of its taps.
// Keys without a function here go to handlers from the shared headers.
constexpr double thunderboltFallenFlag = 1;
constexpr double firstThunderboltSetFlag = 7;
constexpr double secondThunderboltSetFlag = 8;
constexpr int thunderBack = 13;

void turnBallKey(Cue& cue)
{
    // turnKey() returns a handler, which is called at once on the same cue so that the key's steps
    // come before the opened picture.
    turnKey()(cue);
    Prop opened = cue.hidden("back_%d_1.png");
    opened.shown("sup_%d_bar.png");
    cue.put(opened, 0.3, 0.3, "kapo.mp3");
}

void dipBrush(Cue& cue)
{
    Prop brush = cue.clip("sup_%d_clip.png").anchored("sup_%d_brush.png", {0.85, 0.3});

    cue.put(brush)
        .moveBy(brush, 0.7, cue.at(0, -0.03), Ease::inOut(1.5))
        .sound("bubble_short.mp3")
        .then(stock::swingAction(cue.at(0, -0.0075), 0.2, brush, 1.3, Swing::TwoSided))
        .wait(0.5)
        .together({moveBy(brush, 0.7, cue.at(0, 0.03)), fadeOut(brush, 0.7)})
        .wait(0.5);
}

void paint(Cue& cue)
{
    Prop painted = cue.hidden("back_%d_1.png");
    Prop brush = cue.anchored("sup_%d_brush.png", {0.5, 0.5});
    // The painted picture and the brush are handed over as shown and hidden, so no put or fade for
    // them follows the swipe.
    const SwipeWork strokes{
        .path = zigzag({0.5, 0.4}, {0.075, 0}, {0, 0.1}, 9),
        .shown = {painted},
        .hidden = {brush},
        .sounds = {"brush.mp3", "brush_1.mp3"},
        .every = 0,
        .step = 0.15,
    };

    cue.then(stock::swipeAction(brush, cue, strokes));
}

void unbolt(Cue& cue)
{
    cue.then(stock::wrenchAction(cue, cue.back(), 2, true));
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 0.5, "goto.mp3");
}

void showBothThunderbolts(Cue& cue, int lastSet)
{
    Prop view = cue.overlay(thunderBack);
    view.shown("sup_%d_thunder_%d.png", thunderBack, lastSet).z(1);
    Prop opened = view.hidden("back_%d_1.png", thunderBack);

    cue.put(view, 0.5, 1.0).sound(mysterySound).put(opened);
    // The move is a step of the cue, not a direct call, so it waits until the opened picture is
    // in.
    cue.call([] { moveSilentlyTo(thunderBack); });
}

void setThunderbolt(Cue& cue)
{
    const int bolt = cue.number();
    cue.put(cue.reused("sup_%d_thunder_%d.png", bolt), 0.5, 0.5, "koto.mp3");
    // The bolt being set is known by its number and only the other one by its flag. Setting bolt 0
    // looks at flag 8, and setting bolt 1 looks at flag 7; if that flag is unset, this was the
    // first bolt and the tap ends with it in place.
    if ((bolt == 0 && flag(secondThunderboltSetFlag)) || (bolt == 1 && flag(firstThunderboltSetFlag)))
        showBothThunderbolts(cue, bolt);
}

// The handle goes once round, and two rows of cups move on.
void crankCups(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_handle_0.png"), 0.5, 0.7, "goto.mp3");

    Steps crank;
    for (int position = 0; position < 3; ++position) {
        Prop from = cue.reused("sup_%d_handle_%d.png", position);
        // The remainder closes the circle: 0 to 1, 1 to 2, then 2 to 0, so the handle ends on the
        // picture it started with.
        Prop to = cue.reused("sup_%d_handle_%d.png", (position + 1) % 3);
        crank.sound("twist.mp3").change(0.7, 0.3, from, to).wait(0.5);
    }

    // Pairs the cups of both rows at one position, so that changeAll swaps the two rows in the
    // same step.
    const auto cupsAt = [&](int position) {
        return NodeList{cue.reused("sup_%d_cup_0_%d.png", position), cue.reused("sup_%d_cup_1_%d.png", position)};
    };
    // This chain starts together with the crank, so its opening wait is what holds the cups back
    // while the handle begins to turn.
    Steps moveCups = wait(1.5).sound("gogogo.mp3");
    // Three positions need two moves, 0 to 1 and 1 to 2. Unlike the handle, the cups do not return
    // to 0.
    for (int position = 0; position < 2; ++position) {
        const NodeList from = cupsAt(position);
        moveCups.changeAll(0.6, 0.3, from, cupsAt(position + 1)).wait(0.5);
    }
    cue.together({crank, moveCups});
}

void pullHandle(Cue& cue)
{
    Prop handle = cue.hidden("sup_%d_handle.png");
    Prop opened = cue.hidden("back_%d_1.png");

    cue.put(handle, 0.6, 1.0, "koto.mp3").sound("goto.mp3").put(opened, 1.0, 0.5);
}

void uncorkBall(Cue& cue)
{
    Prop opener = cue.hidden("sup_%d_opener.png");
    Prop opened = cue.hidden("back_%d_1.png");

    cue.put(opener, 0.5, 1.0)
        .sound("cork.mp3")
        .put(opened, 0.7, 1.0)
        .sound("pop.mp3")
        .fadeOut(cue.child("sup_%d_ball.png"), 0.7);
}

void dropThunderbolt(Cue& cue)
{
    // Two pictures play one bolt: this one is visible from the start and does the falling, while
    // the landed one stays hidden until the bounce.
    Prop falling = cue.shown("sup_%d_thunder_0.png");
    Prop landed = cue.hidden("sup_%d_thunder_1.png");

    // The bolt turns 180 degrees as it falls, then spins back a full 360 over the half second of
    // the bounce. The change of pictures starts 0.25 seconds into that spin, so the swap is
    // covered by the motion.
    cue.wait(0.5)
        .sound("fall.mp3", {.volume = 0.3})
        .together({moveBy(falling, 0.5, cue.at(0, -0.25)), rotateBy(falling, 0.5, 180)})
        .sound("kon.mp3", {.volume = 0.3})
        .together({
            stock::jumpAction(0.1 * cue.height(), 0.25, falling, 1.3),
            rotateBy(falling, 0.5, -360, Ease::out(1.5)),
            wait(0.25).change(0.25, 0.25, falling, landed),
        })
        .wait(0.7)
        .fadeOut(landed, 0.7);
}

// Every tap rocks the cloud. The third, and only that one, shakes the thunderbolt loose.
void rockCloud(Cue& cue)
{
    // The new count is stored before any step is added. A stored 2 becomes 3 and meets the test
    // below; the next tap makes 4 and does not.
    const int taps = temporaryFlag("cloud") + 1;
    setTemporaryFlag("cloud", taps);

    cue.sound("gata.mp3", {.volume = 0.5})
        .then(stock::swingAction(10, 0.15, cue.child("sup_%d_cloud.png"), 1.3, Swing::TwoSided));
    // The flag is tested besides the count, so that reaching three again after the bolt has fallen
    // drops no other. Taps that loosen nothing answer false.
    if (taps == 3 && !flag(thunderboltFallenFlag))
        dropThunderbolt(cue);
    else
        cue.answer(false);
}

const KeyTable backKeys{
    exact("owl", blinkOwls),
    exact("scale", showScales),
};

// Some keys fit two entries: ballkey also begins with ball, and clear fits both its exact and its
// prefix entry. In each case the narrower entry is listed first.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("ballkey", turnBallKey),
    use("brush", dipBrush),
    use("paint", paint),
    use("knob", putPicture("back_%d_1.png", 0.7, 0.7, "key_1.mp3")),
    use("wrench", unbolt),
    usePrefix("thunder", setThunderbolt),
    use("handle", crankCups),
    use("handle2", pullHandle),
    use("opener", uncorkBall),
    usePrefix("ball", tradeBallForAnimal),
    use("towel", wipeWithTowel),
    exact("openBox", openDriverBox),
    exact("swing", rockCloud),
    exact("openShelf", openShelfWithKey),
    exact("disable", refuse()),
    prefix("reload", updateScales),
    exact("fallHandle", dropHandle),
    exact("openDoor", openFrontDoor),
    exact("picture", shiftPicture),
    exact("pot", rummageInPot),
    exact("openShelf2", openKeyShelf),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

// An entry with parentheses calls a factory when the table is built and stores the handler it
// returns; a bare function name is stored as it is.
const KeyTable itemKeys{
    exact("handle", attachHandle()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("light", turnPicture(180)),
};

const KeyTable answerKeys{
    exact("shelf", pressShelfInOrder()),
};

struct ClayActionManager final : RoomScript {
    ClayActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

// Objects at namespace scope are initialised from top to bottom within a file, so the tables above
// are ready before this one is constructed.
const StageRegistration<ClayActionManager> registration{"clay"};

} // namespace
} // namespace obrin::rooms
