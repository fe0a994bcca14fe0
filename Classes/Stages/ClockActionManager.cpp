// The clock room: a clockwork short of one gear, a bell, a figure with two eyes, and a pigeon clock.

#include "Classes/Stages/Shared/Room.h"

#include <array>

namespace obrin::rooms {
namespace {

// Animates the clock room: loops that start once their flag is set, parts that are fitted by hand,
// and a bell that also plays back a code. Helpers that return Steps only build a motion, so one
// bell stroke or one second of gears can serve both a tap and an endless replay. Functions that
// take a Cue read the flags, pick the pictures and append those motions in playing order. The
// tables at the end tie keys to these functions for the script registered as "clock".
constexpr double clockworkRunningFlag = 7;
constexpr double firstEyeFlag = 12;
constexpr double secondEyeFlag = 13;
constexpr double handsSetFlag = 15;
constexpr double armsButtonFlag = 19;
constexpr double armsTurningFlag = 21;
constexpr int bellBack = 102;
// The same number is written out in the picture names in fitEye, so the two have to change
// together.
constexpr int figureBack = 1310;
constexpr int markedButtonsBack = 1410;

// One second of the clockwork.
Steps pinionAction(const Prop& scene, ShowType view)
{
    // Gear 2 turns the opposite way at half the speed, like a meshed wheel twice the size. The
    // rotations are relative, so when this second is looped each pass carries on from where the
    // last one stopped.
    return together({
        sound("gear_small.mp3", {.view = view}),
        rotateBy(scene.child("sup_%d_gear_%d.png", 0), 1.0, -50),
        rotateBy(scene.child("sup_%d_gear_%d.png", 1), 1.0, -50),
        rotateBy(scene.child("sup_%d_gear_%d.png", 2), 1.0, 25),
    });
}

// The bell is struck from one side, and its chain follows a little.
Steps bellAction(const Prop& scene, int side, ShowType view)
{
    // Side 0 swings the bell by -15 degrees first, and any other value by 15. The chain gets a
    // fifth of that, 3 degrees, in the same direction.
    const double angle = side == 0 ? -15 : 15;
    return sound("hammer.mp3", {.view = view})
        .together({
            stock::swingAction(angle / 5, 0.2, scene.child("sup_%d_chain.png"), 1.5),
            stock::swingAction(angle, 0.2, scene.child("sup_%d_bell.png"), 1.5),
        });
}

// A gear ticks round: its teeth alternate between two pictures while a mark moves on.
Steps tickGear(const Prop& scene, int gear)
{
    constexpr int markCount = 16;
    constexpr double tick = 0.3;

    Prop teeth = scene.hidden("sup_%d_gear_%d_1.png", gear);
    std::array<Prop, markCount> marks;
    // The picture names count from 1 while the array counts from 0, so marks[0] is mark 1. It
    // alone starts visible.
    for (int i = 0; i < markCount; ++i)
        marks[i] = scene.picture({"sup_%d_mark_%d_%d.png", gear, i + 1}, i == 0 ? Start::Shown : Start::Hidden);

    Steps round;
    // Even ticks fade the second teeth picture in and odd ones fade it out. With 16 ticks the last
    // is odd, so the teeth end hidden, and the last change leads from mark 16 back to mark 1. The
    // round thus ends as it began and can loop without a jump; an odd markCount would break that.
    for (int i = 0; i < markCount; ++i) {
        Steps turnTeeth = i % 2 == 0 ? fadeIn(teeth, tick) : fadeOut(teeth, tick);
        round.together({turnTeeth, change(tick, tick, marks[i], marks[(i + 1) % markCount])}).wait(tick);
    }
    return round;
}

void tickGears(Cue& cue)
{
    if (!flag(clockworkRunningFlag))
        return;

    // Backs 1 and 13 get a second gear. Both rounds have the same ticks and share one loop, so the
    // gears stay in step.
    ActionList gears{tickGear(cue, 0)};
    if (cue.back() == 1 || cue.back() == 13)
        gears.push_back(tickGear(cue, 1));
    cue.together(gears).loop();
}

// Pointers go round without end, each at its own speed.
void spinPointers(Cue& cue, const char* pattern, std::initializer_list<double> degreesPerSecond)
{
    // The length of the speed list sets how many pointers are looked up, and a speed's place in
    // the list is its pointer's number.
    ActionList turns;
    int pointer = 0;
    for (double degrees : degreesPerSecond)
        turns.push_back(rotateBy(cue.child(pattern, pointer++), 1.0, degrees));
    cue.together(turns).loop();
}

void spinButtonArrows(Cue& cue)
{
    // Each arrow is twice as fast as the one before: arrow 0 needs 24 seconds for a round, arrow 4
    // only 1.5.
    spinPointers(cue, "sup_%d_arrow_%d.png", {15, 30, 60, 120, 240});
}

void runClockwork(Cue& cue)
{
    if (flag(clockworkRunningFlag))
        cue.then(pinionAction(cue, cue.view())).loop();
}

void showSetTime(Cue& cue)
{
    if (!flag(handsSetFlag))
        return;
    // These are the angles at which windPigeonClock leaves the hands, so the clock looks the same
    // on a later visit. Change them together.
    cue.child("sup_111_0.png").setRotation(60);
    cue.child("sup_111_1.png").setRotation(-60);
}

void spinArms(Cue& cue)
{
    // The speeds are those of the button arrows dealt out in another order: 30 degrees belongs to
    // arrow 1 but to arm 3. The order is therefore not free to be sorted.
    if (flag(armsTurningFlag))
        spinPointers(cue, "sup_%d_arm_%d.png", {15, 60, 120, 30, 240});
}

void fitButton(Cue& cue)
{
    Prop button = cue.hidden("sup_%d_button_%d.png", cue.number());
    // On this back the button carries an extra picture, chosen by the button's own number.
    if (cue.back() == markedButtonsBack)
        button.shown("sup_%d_%d_1.png", cue.number());
    cue.put(button, 0.5, 0.3, "koto.mp3");
}

// The clockwork never stops again, so the tap completes as it starts.
void fitMissingGear(Cue& cue)
{
    // pinionAction looks up this same picture as gear 2, so the gear has to be fetched before that
    // call.
    cue.put(cue.hidden("sup_%d_gear_2.png"), 0.5, 0.5, "koto.mp3");
    // The closing step sits inside the group because the looped gears never finish; a step chained
    // after the group would wait for them without end.
    cue.together({
        pinionAction(cue, ShowType::Live).loop(),
        sound("gogogo.mp3"),
        stock::swingAction(cue.at(0, 0.01), 0.2, cue, 1.5, Swing::OneSided, 5),
        cue.closingStep(),
    });
}

// With both eyes in, the figure opens on a screw.
void fitEye(Cue& cue)
{
    const int eye = cue.number();
    cue.put(cue.hidden("sup_%d_eye_%d.png", eye), 0.5, 0.5, "koto.mp3");
    // The eye in hand is known by its number and the other by its flag: eye 0 with flag 13 set
    // counts as the second. A first eye stops at the return below.
    const bool isSecond = (eye == 0 && flag(secondEyeFlag)) || (eye == 1 && flag(firstEyeFlag));
    if (!isSecond)
        return;

    Prop view = cue.hidden("back_1310.png");
    view.shown("sup_1310_eye_%d.png", 0);
    view.shown("sup_1310_eye_%d.png", 1);
    Prop opened = cue.hidden("sup_1310_open.png");
    opened.shown("sup_1310_screw.png");
    cue.put(view, 0.5, 0.5).put(opened, 0.5, 0.5, "box_1.mp3");
    // Goes to the same back that the picture above has just shown, and is reached only when both
    // eyes are in.
    queueWarp(figureBack);
}

// Two turns of the screw set the hands, and the pigeon comes out.
void windPigeonClock(Cue& cue)
{
    Prop screw = cue.hidden("sup_%d_screw_0.png");
    Prop turned = cue.hidden("sup_%d_screw_1.png");
    // The screw's two pictures alternate, 0 to 1 and back to 0, so it is the first picture that is
    // visible at the end and has to be faded out.
    cue.put(screw, 0.5, 0.5, "koto.mp3")
        .change(0.7, 0.5, screw, turned, "gear.mp3")
        .wait(0.5)
        .change(0.7, 0.5, turned, screw, "gear.mp3")
        .wait(0.5)
        .fadeOut(screw, 0.5);

    Prop clock = cue.overlay(111);
    Prop pigeon = clock.hidden("sup_111_open.png");
    // Both hands turn within the same three seconds. From upright, 660 degrees is two full rounds
    // less 60, so the second hand comes to rest at -60. The pigeon follows in the chain and waits
    // for both.
    cue.put(clock, 0.5, 1.0)
        .sound("clock.mp3")
        .together({rotateBy(clock.child("sup_111_0.png"), 3.0, 60), rotateBy(clock.child("sup_111_1.png"), 3.0, 660)})
        .sound("clock.mp3")
        .wait(0.5)
        .put(pigeon, 0.5, 0.5, "pigeon.mp3");
}

void unscrewPanel(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).put(opened, 0.5, 0.5, "stone.mp3");
}

// The bell opens one clock; the other, which holds an eye, is opened from elsewhere.
void openClock(Cue& cue)
{
    // The back where the tap happens decides which clock opens. From back 102 it is
    // sup_10_open.png; from elsewhere it is sup_142_1_1.png, with the eye added to it.
    const bool byBell = cue.back() == bellBack;
    const int clockBack = byBell ? 10 : 142;
    Prop view = cue.overlay(clockBack);
    Prop opened = view.hidden(byBell ? "sup_%d_open.png" : "sup_%d_1_1.png", clockBack);
    if (!byBell)
        opened.shown("sup_%d_eye.png", clockBack);
    cue.put(view, 0.5, 0.5).put(opened, 0.5, 0.5, "box_1.mp3");
}

void showArms(Cue& cue)
{
    Prop view = cue.overlay(141);
    view.shown(flag(armsButtonFlag) ? "sup_141_button_2.png" : "sup_141_button_0.png");
    cue.put(view, 0.7, 1.0);
}

void ringBellCode(Cue& cue)
{
    // The scene is tied to the bell's back, so the strokes address its pictures and not those of
    // whichever back the cue is for.
    const Prop scene{cue, bellBack};
    // A stroke's place in the list is its side number, the same number that the hammer key passes
    // to bellAction.
    const ActionList strokes{bellAction(scene, 0, cue.view()), bellAction(scene, 1, cue.view())};
    cue.wait(0.5).then(stock::backActionForAnswer(bellBack, "useInput", 1.0, 0.5, strokes, 1)).loop();
}

// Four of these test a flag and do nothing while it is unset; the button arrows turn from the
// start.
const KeyTable backKeys{
    exact("gear", tickGears),      exact("buttons", spinButtonArrows),
    exact("device", runClockwork), exact("pegion", showSetTime),
    exact("arms", spinArms),
};

// The number in a hammer key is the side of the bell that is struck, so one entry covers both
// sides.
const KeyTable touchKeys{
    use("key", turnKey(0)),
    usePrefix("button", fitButton),
    use("gear", fitMissingGear),
    usePrefix("eye", fitEye),
    use("screw", windPigeonClock),
    use("driver", unscrewPanel),
    prefix("hammer", [](Cue& cue) { cue.then(bellAction(cue, cue.number(), ShowType::Live)); }),
    exact("openClock", openClock),
    exact("startArms", showArms),
    exact("clear", leaveBySlowDoor("olddoor.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("paper", turnItemInto("paper_1.png", "paper_round.mp3")),
};

const KeyTable hintKeys{
    exact("paint", turnPicture(-90)),
    exact("dish", [](Cue& cue) { cue.shown("back_1400_1.png").setRotation(-180); }),
    exact("card", flashMark("card_hint.png")),
};

const KeyTable answerKeys{
    exact("bell", ringBellCode),
};

struct ClockActionManager final : RoomScript {
    ClockActionManager()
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

const StageRegistration<ClockActionManager> registration{"clock"};

} // namespace
} // namespace obrin::rooms
