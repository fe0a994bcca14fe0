// The robot station: screens that flash a code, toy machines to set going, and a door that takes a card.

#include "Classes/Stages/Shared/LidsAndLevers.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/UfoAndCoins.h"

namespace obrin::rooms {
namespace {

// Plays the scenes of one room as chains of fades, sounds and waits. A handler receives a Cue for
// the view in question, prepares its pictures as Props and then queues the steps that bring them
// up in order. The key tables further down pair the game's key words with these handlers, and the
// script at the end hands the tables to the room and registers it under "robotstation". The two
// battery flags are read here but not set, to learn whether the other battery is already in.
constexpr double firstBatteryFittedFlag = 17;
constexpr double secondBatteryFittedFlag = 18;
constexpr int exitBack = 11;
constexpr int screensBack = 31;
constexpr int poweredBack = 32;
constexpr int screensAnswerBack = 1110;
constexpr Vec2 middle{0.5, 0.5};

enum class Marks { Hidden, Shown };

// Each digit of the code is a run of screens that flash one after another.
Action screensAction(const Prop& view, Marks marks)
{
    // One digit of the code: the screens to flash, in order, and how long the digit's own mark
    // stays up beside them.
    struct Run {
        std::vector<int> screens;
        double markHold;
    };
    // A flash takes 0.2 + 0.3 + 0.2 = 0.7 seconds, so two screens last 1.4 and four last 2.8. The
    // marks take 0.2 + 0.8 + 0.2 = 1.2 and 0.2 + 2.2 + 0.2 = 2.6, so each goes out 0.2 seconds
    // before its run ends. Change the flash times and these holds must change too.
    const Run runs[]{{{0, 3}, 0.8}, {{1, 2}, 0.8}, {{1, 3, 2, 0}, 2.2}, {{2, 0, 1, 3}, 2.2}};

    ActionList digits;
    for (int i = 0; i < std::ssize(runs); ++i) {
        Steps run;
        // Each screen turns up in three of the four runs, so the same pictures are asked for again
        // and again.
        for (int screen : runs[i].screens)
            run.flash(view.reused("sup_%d_screen_%d.png", screen), 0.2, 0.3, 0.2);
        // The mark plays beside the whole run, not after it, so the finished run is wrapped in a
        // group with it. The digit's index picks the picture, and backs other than 31 get no mark
        // even when marks are asked for.
        if (marks == Marks::Shown && view.back() == screensBack)
            run = together({run, flash(view.reused("sup_%d_hint_%d.png", i).z(1), 0.2, runs[i].markHold, 0.2)});
        digits.push_back(run);
    }
    // Position in the list is the only link between a run and its digit, so reordering the runs
    // changes the code that is shown.
    return stock::backActionForAnswer(screensAnswerBack, "switchSprites", 2.0, 1.0, digits);
}

Handler flashScreens(Marks marks)
{
    // Marks is captured by value because the key table keeps this handler long after flashScreens
    // has returned.
    return [=](Cue& cue) { cue.then(screensAction(cue, marks)); };
}

void fitHeart(Cue& cue)
{
    Prop heart = cue.anchored("sup_%d_heart.png", middle);
    Prop lights = cue.anchored("sup_%d_lights.png", middle);
    Prop awake = cue.anchored("back_%d_1.png", middle);

    cue.put(heart, 0.5, 1.0, "key_2.mp3").put(lights, 0.5, 0.5).put(awake, 0.5, 0.5);
}

void runDozer(Cue& cue)
{
    Prop placed = cue.anchored("anim_%d_0.png", middle);
    Prop pushing = cue.anchored("anim_%d_1.png", middle);
    Prop cleared = cue.anchored("back_%d_1.png", middle);

    cue.put(placed, 0.5, 1.0, "goto.mp3")
        .sound("weeen.mp3")
        .put(pushing, 0.5, 0.5)
        .put(cleared, 0.5, 0.5)
        .sound(mysterySound)
        .wait(0.5);
}

// The bolts come out on this side and then on the other, which frees the key.
void unboltBothSides(Cue& cue)
{
    // From 140 the other side is 141, and from any other back it is 140, so this handler belongs
    // on those two backs alone.
    const int otherBack = cue.back() == 140 ? 141 : 140;
    Prop otherSide = cue.overlay(otherBack);
    Prop front = cue.hidden("back_14.png");
    Prop opened = cue.hidden("back_14_1.png");
    // The key hangs on the opened front, so it comes into view with that picture and needs no step
    // of its own.
    opened.shown("sup_14_key.png");

    cue.then(stock::wrenchAction(cue, cue.back(), 2, true)).wait(0.7).put(otherSide, 0.7, 0.5);
    // The second round of bolts works on the overlay, so it needs the other back's number passed
    // in; cue.back() would still name the side touched.
    cue.then(stock::wrenchAction(otherSide, otherBack, 2, true)).wait(0.7).put(front, 0.7, 0.5);
    cue.sound("goto.mp3").put(opened, 0.7, 0);
}

void stopFirstEmitter()
{
    // An empty list is skipped, as front() may not be called on one. The crane's chain runs this
    // as a step, so it looks for emitters at that moment and not when the chain is built.
    if (const auto emitters = liveParticles(); !emitters.empty())
        adjustParticles(emitters.front(), nullptr, {.duration = 0});
}

// The crane fishes up the fallen key.
void runCrane(Cue& cue)
{
    Prop crane = cue.hidden("sup_%d_crane.png");
    Prop lowered = cue.hidden("anim_%d.png");
    // The key belongs to the crane and not to the view, so it can take the place of the lowered
    // picture at the end while the crane stays up.
    Prop key = crane.hidden("sup_%d_key.png");

    cue.put(crane, 0.5, 0.7, "goto.mp3")
        .sound("weeen.mp3")
        .put(lowered, 0.5, 0.7)
        .discard(cue.child("sup_%d_key_fall.png"))
        .call(stopFirstEmitter)
        .change(0.7, 0.7, lowered, key)
        .wait(1.0)
        .fadeOut(key, 0.5);
}

void powerUp(Cue& cue)
{
    // The pictures of back 32 are laid over the present view with both batteries attached, so the
    // machine appears complete whichever battery came last.
    Prop machine = cue.hidden("sup_%d_0_1.png", poweredBack);
    machine.shown("sup_%d_battery_0.png", poweredBack);
    machine.shown("sup_%d_battery_1.png", poweredBack);
    Prop lights = machine.hidden("sup_%d_lights.png", poweredBack);

    cue.put(machine, 0.5, 0.7).sound(mysterySound).put(lights, 0.5, 0);
    // This is a direct call and not a step of the cue, so it runs while the chain is still being
    // put together.
    moveSilentlyTo(poweredBack);
}

void fitBattery(Cue& cue)
{
    const int battery = cue.number();
    cue.put(cue.hidden("sup_%d_battery_%d.png", battery), 0.5, 0.5, "koto.mp3");
    // Only the other battery's flag is asked for: battery 0 needs flag 18, battery 1 needs flag
    // 17. The test therefore does not depend on when this battery's own flag is set.
    if ((battery == 0 && flag(secondBatteryFittedFlag)) || (battery == 1 && flag(firstBatteryFittedFlag)))
        powerUp(cue);
}

void turnHandle(Cue& cue)
{
    Prop handle = cue.anchored("sup_%d_handle.png", middle);
    Prop turned = cue.anchored("back_%d_1.png", middle);

    cue.put(handle, 0.7, 1.0, "goto.mp3").sound("goro.mp3").put(turned, 1.0, 0.5).sound(mysterySound).wait(0.5);
}

// The gear appears where its dial will be.
void fitGear(Cue& cue)
{
    // The place comes from the entry that the key's number picks in this back's rotateSprites
    // data, so moving the dial there moves the gear too.
    const ValueMap& dial = backGadgetData("rotateSprites", cue.back(), cue.number());
    Prop gear = dial.empty() ? Prop() : cue.hidden("sup_%d_gear_1.png");

    cue.put(gear.placeAt(dial["pos_x"].asDouble(), dial["pos_y"].asDouble()), 0.7, 0.5, "koto.mp3");
}

void moveByController(Cue& cue)
{
    Steps pushed = pushController(cue);
    cue.then(pushed).put(cue.hidden("back_%d_1.png"));
}

void leaveWithCard(Cue& cue)
{
    Prop card = cue.hidden("sup_%d_card.png");
    // Back 11 is drawn over the present view, first shut and then open, and the title ends after
    // those steps are queued.
    Prop door = cue.overlay(exitBack);
    Prop opened = cue.hidden("back_%d_1.png", exitBack);

    cue.put(card).scaleBy(card, 0.7, 0.8).sound("pi.mp3");
    cue.put(door, 0.7, 0.7).sound("auto_door.mp3").put(opened, 0.7, 0.7);
    cue.endTitle();
}

const KeyTable backKeys{
    exact("screens", flashScreens(Marks::Hidden)),
};

// Entries with brackets, such as turnKey(), call a function that makes the handler; the others
// name the handler itself. Bare "clear" fits both its exact rule and the prefix rule at the end,
// so the exact one has to win for the title to end.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("heart", fitHeart),
    use("dozer", runDozer),
    use("wrench", unboltBothSides),
    use("crane", runCrane),
    usePrefix("battery", fitBattery),
    use("handle", turnHandle),
    usePrefix("gear", fitGear),
    use("controller", moveByController),
    use("card", leaveWithCard),
    exact("clear", [](Cue& cue) { cue.endTitle(); }),
    exact("openDoor", openAutomaticDoor),
    exact("bar_disable", rattleBar),
    exact("bar", pullBar),
    exact("openLadder", lowerLadder),
    exact("openLid", openGearLid()),
    exact("lever", pullLever),
    exact("lightup", switchOnLight),
    exact("pot", rummageInPot),
    exact("openShelf2", openKeyShelf),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBoxBriskly(0.7, 1.0)),
};

// "screens" is also a key of the back table. There the digits flash without marks, here with them.
const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("screens", flashScreens(Marks::Shown)),
    exact("lamp", flashLampCode),
};

const KeyTable answerKeys{
    exact("shelf", pressShelfInOrder()),
};

struct RobotStationActionManager final : RoomScript {
    RobotStationActionManager()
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

// Objects at namespace scope in one file are set up from top to bottom, so with the registration
// last the key tables already exist when it is made.
const StageRegistration<RobotStationActionManager> registration{"robotstation"};

} // namespace
} // namespace obrin::rooms
