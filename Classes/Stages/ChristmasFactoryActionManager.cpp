// The Christmas factory: a wreath whose lights blink a code, a fire put out with a bucket, gears and a lever, a key
// card, a heart, toys that are wrapped, presents, a robot, glowing mushrooms, and a button that starts the machine.

#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/WarpManager.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/CrossAndCookieBoxes.h"
#include "Classes/Stages/Shared/DucksAndBoxes.h"
#include "Classes/Stages/Shared/MushroomsKettleAndSaw.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TowelAndGluedKey.h"

namespace obrin::rooms {
namespace {

constexpr double wreathLitFlag = 30;

constexpr int machineBack = 20;
constexpr int robotBack = 21;
constexpr int robotArmBack = 2100;
constexpr int wreathAnswerBack = 2200;
constexpr int marksBack = 223;

// Once lit, the wreath blinks its code light by light.
void blinkWreath(Cue& cue)
{
    if (!flag(wreathLitFlag))
        return;

    cue.wait(1.0);
    for (int light : answerDigits(wreathAnswerBack, "pattern"))
        cue.flash(cue.hidden("sup_%d_light_%d.png", light), 0.3, 0.5, 0.3);
    cue.wait(1.0).loop();
}

// The lever starts the machine one level out, and its monitor and snowman light up.
void pullLever(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop pulling = cue.hidden("anim_%d_0.png");
    Prop pulled = cue.hidden("anim_%d_1.png");
    Prop view = cue.hidden("back_%d.png", back);
    Prop running = view.hidden("anim_%d.png", back);
    Prop started = view.hidden("back_%d_1.png", back);
    started.shown("sup_%d_monitor_0.png", back);
    started.shown("sup_%d_snowman_0.png", back);
    view.shown("sup_%d_lever_1.png", back);

    cue.put(pulling, 0.7, 0.7, "gacha_3.mp3")
        .sound("goro.mp3")
        .put(pulled, 0.7, 0.7, ".mp3")
        .put(view, 1.0, 0.7, ".mp3")
        .sound("weeen.mp3")
        .put(running, 0.5, 0.7, ".mp3")
        .put(started, 0.5, 0.7, ".mp3")
        .sound(mysterySound);
}

// The match lights the stove, and one level out the fire catches.
void lightStove(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop match = cue.hidden("sup_%d_match.png");
    const Action strike = stock::matchAction(cue, match, backParticleData(cue.back(), 0), {.sound = "huo.mp3"});
    Prop view = cue.hidden("back_%d.png", back).z(1);
    Prop burning = view.hidden("anim_%d.png", back).z(1);
    Prop lit = view.hidden("back_%d_1.png", back).z(1);

    cue.then(strike)
        .wait(1.0)
        .together({put(view, 1.0, 1.0), wait(0.5).emitEntry(view, back, 0)})
        .sound("ban.mp3")
        .put(burning, 0.7, 0.5)
        .put(lit, 0.7, 0.7)
        .sound(mysterySound);
}

// The gear is fitted and turns four times, and one level out the machine runs.
void fitGear(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop fitting = cue.hidden("anim_%d_0.png");
    Prop turning = cue.hidden("anim_%d_1.png");
    Prop view = cue.hidden("back_%d.png", back);
    view.shown("sup_%d_gear.png", back);
    Prop running = view.hidden("anim_%d.png", back);
    Prop done = view.hidden("back_%d_1.png", back);
    view.dress(back);

    cue.put(fitting, 0.5, 1.0, "gacha_3.mp3")
        .repeat(4, sound("gears.mp3").flash(turning, 0.25, 0.25, 0.25).wait(0.25))
        .put(view, 1.0, 0.7, ".mp3")
        .sound("weeen.mp3")
        .put(running, 0.5, 0.5, "gatan.mp3")
        .put(done, 0.7, 0.7, ".mp3")
        .sound(mysterySound);
}

/// The fire of the live view, the first system that its back's data lit, dies down.
void letFireDie()
{
    if (const auto fires = liveParticles(); !fires.empty() && fires.front())
        adjustParticles(fires.front(), nullptr, {.duration = 0.5});
    logInfo("setduration");
}

const Particles splash{
    .base = ParticleBase::Water,
    .count = 100,
    .duration = 0.75,
    .position = {0.5_w, 0.5_h},
    .positionVariance = {0.05_w, 0},
    .angle = {90, 10},
    .speed = {0.5_h, 0.05_h},
    .gravity = {0, -1.0_h},
    .life = {1.0, 0.25},
    .startSize = {0.04_w, 0.02_w},
    .endSize = {0.08_w, 0.02_w},
};

// The bucket is thrown over the fire, which dies down, and the key card is free.
void douseFire(Cue& cue)
{
    Prop bucket = cue.hidden("sup_%d_bucket.png").z(1);
    const Vec2 lift = cue.at(0, 0.05);

    // The whole throw eases, from the lift to the drop.
    const Steps toss = moveBy(bucket, 0.2, -lift).wait(0.7).moveBy(bucket, 0.2, lift);

    cue.put(bucket)
        .then(Ease::inOut(1.5)(toss))
        .sound("bashaa.mp3")
        .emit(cue, splash)
        .wait(0.5)
        .call(letFireDie)
        .wait(1.0)
        .together({fadeOut(bucket, 0.5), moveBy(bucket, 0.5, -lift)})
        .wait(0.5)
        .fadeOut(cue.child("sup_%d_keycard.png"), 0.5);
}

void swipeKeyCard(Cue& cue)
{
    Prop swiped = cue.anchored("anim_%d.png", {0.5, 0.5});
    const int back = parentBack(cue.back());
    Prop view = cue.anchored({"back_%d.png", back}, {0.5, 0.5}).dress(back);
    cue.put(swiped, 0.7, 0.7, "pi.mp3").fadeOut(swiped, 0.5).put(view, 0.7, 0.7, ".mp3").sound(mysterySound);
}

void hangWreath(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", {0.5, 0.5}), 0.7, 0.7, "bohu.mp3").sound(mysterySound);
}

// The heart is set in, and the machine of back 2320 makes its frame.
void setHeart(Cue& cue)
{
    constexpr Vec2 grip{0.75, 0.85};
    Prop heart = cue.anchored("sup_%d_heart.png", grip);
    Prop frame = cue.anchored("anim_%d_1.png", grip);
    Prop machine = cue.anchored("back_2320.png", grip);

    cue.put(heart, 0.7, 0.7, "goto.mp3")
        .sound("batan.mp3")
        .put(machine, 0.3, 2.5, "weeen.mp3")
        .discard(heart)
        .fadeIn(frame, 0)
        .sound("gacha_3.mp3")
        .fadeOut(machine, 0.7)
        .wait(0.5)
        .fadeOut(frame, 0.5);
}

// A toy is wrapped up. From a close-up the view it belongs to is shown first.
Handler wrapToy(const char* firstSound)
{
    return [=](Cue& cue) {
        int back = cue.back();
        if (back >= 1000) {
            back = parentBack(back);
            cue.put(cue.hidden("back_%d.png", back), 0.7, 0.7);
        }
        Prop boxed = cue.hidden("anim_%d_0.png", back);
        Prop closing = cue.hidden("anim_%d_1.png", back);
        Prop closed = cue.hidden("anim_%d_2.png", back);
        Prop wrapped = cue.hidden("back_%d_1.png", back);
        cue.put(boxed, 0.7, 1.0, firstSound)
            .put(closing, 0.5, 0.5, ".goto.mp3")
            .sound("gasagoso.mp3")
            .put(closed, 0.7, 1.0, ".mp3")
            .put(wrapped, 0.5, 0.7, ".goto.mp3");
    };
}

// The last present sets the sleigh going, and the title ends as its slider shrinks away. The tap still goes on once
// the title has ended.
void sendSleigh(Cue& cue)
{
    Prop loaded = cue.hidden("anim_%d_1.png");
    Prop landed = cue.hidden("anim_%d_2.png");
    Prop opened = cue.hidden("anim_%d_3.png");
    Prop frame = cue.hidden("anim_%d_4.png");
    Prop slider = frame.shown("sup_%d_slider.png").pivotAt({0.5, 0.57});

    cue.sound("pop.mp3")
        .put(loaded, 0.7, 0.7, ".mp3")
        .sound("landing.mp3")
        .put(landed, 0.7, 1.0, ".mp3")
        .sound("door.mp3")
        .put(opened, 0.5, 0.7, ".mp3")
        .put(frame, 0.5, 0, "bell_1.mp3")
        .together({scaleBy(slider, 1.5, 0.5, Ease::out(1.5)), wait(0.5).fadeOut(slider, 1.0)})
        .wait(1.0);
    cue.endTitle();
    cue.then(cue.closingStep());
}

/// Presents 0 to 2 each set a flag, 33 to 35, once they are in place.
bool isLastPresent(int present)
{
    return completesSet(present, {33, 34, 35});
}

// The present that the key numbers goes into the sack; the last of the three ends the title.
void packPresent(Cue& cue)
{
    const int present = cue.number();
    cue.put(cue.hidden("anim_%d_present_%d.png", present), 0.7, 0.7, "pop.mp3");
    Prop packed = cue.hidden("anim_%d_0.png");
    cue.sound("gasagoso.mp3").put(packed, 0.7, 0.7, ".mp3");

    if (isLastPresent(present)) {
        sendSleigh(cue);
        return;
    }
    cue.put(cue.hidden("back_%d.png"), 0.7, 0.7, ".mp3").sound(mysterySound);
}

// The box opens, one level out, on the game.
void openGameBox(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop opening = cue.hidden("anim_%d.png");
    Prop outer = cue.hidden("anim_%d.png", back);
    Prop opened = outer.hidden("sup_%d_0_1.png", back);
    Prop game = opened.shown("sup_%d_game.png", back);

    cue.wait(0.5)
        .sound("robot_start.mp3")
        .put(opening, 0.7, 0.7)
        .put(outer, 0.7, 0.7)
        .sound("batan.mp3")
        .put(opened, 0.7, 0.7)
        .fadeOut(game, 0.7);
}

// The robot walks three steps, and its arm reaches up.
void walkRobot(Cue& cue)
{
    Prop view = cue.overlay(robotBack);
    cue.wait(0.5).put(view, 0.7, 0.7).sound("weeen.mp3");
    for (int step = 0; step < 3; ++step) {
        Prop walked = cue.hidden("anim_%d_%d.png", robotBack, step);
        cue.then(stock::putAction(walked, step == 2 ? "robot_step.mp3" : "", 0.4, 0.4, 0.1, ShowType::Live));
    }
    cue.wait(0.7);

    Prop reaching = cue.hidden("anim_%d_0.png", robotArmBack);
    Prop reached = cue.hidden("anim_%d_1.png", robotArmBack);
    Prop holding = cue.hidden("anim_%d_2.png", robotArmBack);
    Prop done = cue.hidden("back_%d.png", robotArmBack);
    cue.put(reaching, 1.0, 0.7)
        .sound("robot_arm.mp3")
        .put(reached, 0.7, 0.7)
        .sound("kapa.mp3")
        .put(holding, 0.7, 0.7)
        .put(done, 0.7, 0.7);
}

// In the hand: the button is pressed, and the machine of back 20 starts. Pressed by the machine, the player is
// taken there; from anywhere else the machine is only seen to start.
void pressButton(Cue& cue)
{
    PopUpLayer* popUp = cue.popUp();
    Prop button = cue.hidden("button_anim.png");
    cue.sound("keyboard.mp3").flash(button, 0.5, 0.5, 0.5);
    if (popUp)
        cue.then(popUp->fadeOutAll(1.0));

    const int back = cue.back();
    Prop main = cue.prop(SupplementsManager::getMainSprite());
    Prop machine;
    if (back != machineBack) {
        logInfo("replace back");
        machine = main.hidden("%s", DataManager::getInstance()->getBackName(machineBack)).z(99).dress(machineBack);
        cue.put(machine, 1.0, 1.0);
    }
    Prop started = main.hidden("back_%d_1.png", machineBack).z(99);
    cue.sound("weeen.mp3").put(started, 1.0, 1.5, "gatan.mp3");
    if (machine)
        cue.discard(machine);

    if (const std::string number = formatText("%d", back); number.size() >= 2 && number.starts_with("20"))
        queueWarp(machineBack);
    if (WarpManager::getInstance()->pending().empty())
        cue.fadeOut(started, 1.0);
    cue.sound(mysterySound);
}

void flashFiveMarks(Cue& cue)
{
    flashMarksInTurn(cue, {.count = cue.id() == marksBack ? 5 : 0});
}

const KeyTable backKeys{
    exact("wreath", blinkWreath),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("towel", wipeInSixStrokes),
    use("lever", pullLever),
    use("match", lightStove),
    use("gear", fitGear),
    use("bucket", douseFire),
    use("keycard", swipeKeyCard),
    use("wreath", hangWreath),
    use("heart", setHeart),
    use("bear", wrapToy("bohu.mp3")),
    use("robot", wrapToy("goto.mp3")),
    use("game", wrapToy("goto.mp3")),
    usePrefix("present", packPresent),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("openBox", openGameBox),
    exact("openSwitch", openCrossBox),
    exact("screen", changeInParentBack({.before = 0.5, .sound = "robot_start.mp3", .changedFade = 1.0})),
    exact("robot", walkRobot),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openCookieBox),
    exact("bottle", smashBottle),
    exact("key", glueKey),
    exact("button", pressButton),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("hints_item", flashCardMarks),
    prefix("rotation", turnByKey()),
    exact("hints", flashFiveMarks),
    exact("switches", cycleSwitchStates()),
    exact("switches_item", cycleCubeFaces),
    exact("mushroom", explainMushrooms),
    exact("boots", showBoots),
};

const KeyTable answerKeys{
    exact("skull", demonstrateWithoutPictures(1.0, 0.5)),
};

struct ChristmasFactoryActionManager final : RoomScript {
    ChristmasFactoryActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<ChristmasFactoryActionManager> registration{"christmasfactory"};

} // namespace
} // namespace obrin::rooms
