// The toy factory: a blade that turns, three lamps, a coin machine with a robot arm, a belt, a crane, a doll to cut
// free, doors that a bar forces in pairs, and a game that is unscrewed in the hand.

#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/AnchorSprite.h"
#include "Classes/Stages/Shared/BirdsAndAxe.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/DoorsAndDesk.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double bladeStoppedFlag = 6;

constexpr int hallBack = 1;
constexpr int craneBack = 13;
constexpr int coinBoxBack = 100;
constexpr int dollBack = 143;
constexpr int lampsAnswerBack = 1211;

// Until it is stopped the blade turns; from across the hall it only flickers.
void spinBlade(Cue& cue)
{
    if (flag(bladeStoppedFlag))
        return;
    if (cue.back() == hallBack) {
        Prop blade = cue.hidden("sup_%d_brade_1.png");
        cue.run(flash(blade, 0.05, 0.1, 0.05).loop());
    } else {
        cue.run(rotateBy(cue.child("sup_%d_brade.png"), 0.1, 360).loop());
    }
}

// Beside the blade, the three lamps blink the code.
void blinkLamps(Cue& cue)
{
    spinBlade(cue);
    cue.then(demonstrateWithLamps(cue, {.answerBack = lampsAnswerBack,
                                        .pattern = "sup_%d_light_%d.png",
                                        .count = 3,
                                        .in = 0.5,
                                        .hold = 0.5,
                                        .out = 0.5,
                                        .interval = 1.5,
                                        .wait = 0.5}));
}

// The innermost picture is the paper: it comes to the middle of the view, and goes back.
Steps paperAction(const Prop& view, ShowType type)
{
    Prop paper = view;
    while (Prop below = paper.firstChild())
        paper = below;
    const Vec2 home = paper.position();
    return sound("zipper.mp3", {.view = type})
        .moveTo(paper, 0.3, view.center(), Ease::in(1.3))
        .wait(0.5)
        .moveTo(paper, 0.7, home, Ease::out(1.3));
}

/// A gadget's picture, laid out as the back's data has it, and transparent until it is put in.
Prop gadgetPicture(Cue& cue, const ValueMap& entry)
{
    return cue.prop(AnchorSprite::create(entry, cue, {}, ShowType::Live)).setOpacity(0).moveInto(cue);
}

void fitHandle(Cue& cue)
{
    const ValueVector& pictures = DataManager::getInstance()->getBackData(cue.back())["supplements_custom"].asVector();
    Prop handle = gadgetPicture(cue, valueAt(pictures, 1).asMap());
    cue.put(handle, 0.7, 0.7, "koto.mp3").sound(mysterySound);
}

void cutChain(Cue& cue)
{
    Prop closing = cue.hidden("anim_%d_0.png");
    Prop closed = cue.hidden("anim_%d_1.png");
    Prop cut = cue.hidden("back_%d_1.png");
    cue.put(closing, 0.7, 0.7).sound("sword_2.mp3").put(closed, 0.3, 0.7).put(cut, 0.7, 0.7).sound(mysterySound);
}

// The battery goes into the slot that the key numbers, and that switch lights up.
void fitBattery(Cue& cue)
{
    Prop battery = cue.hidden("sup_%d_%s.png", cue.word());
    ValueMap entry = backGadgetData("switchSprites", cue.back(), cue.number());
    entry.set("name", cue.name("sup_%d_0.png"));
    Prop lit = gadgetPicture(cue, entry);
    cue.put(battery, 0.5, 0.3, "kacha_2.mp3").put(lit, 0.5, 0.2, ".mp3").sound(mysterySound);
}

// The knife cuts the doll free, or slits the wrapping open.
void cutWithKnife(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    Prop knife = cue.hidden("sup_%d_knife.png").z(1);
    cue.put(knife, 0.7, 0.7, ".mp3").sound("cutter.mp3");

    if (cue.back() == dollBack) {
        Prop doll = opened.shown("sup_%d_doll.png");
        cue.moveBy(knife, 0.3, cue.at(0, -0.4))
            .sound("box_1.mp3")
            .put(opened, 0.5, 0.7, ".mp3")
            .fadeOut(knife, 0.5)
            .fadeOut(doll, 0.5);
        return;
    }
    cue.moveBy(knife, 0.3, cue.at(0.5, 0)).put(opened, 0.5, 0.7, ".mp3").fadeOut(knife, 0.5).sound(mysterySound);
}

// The coin drops, and one level out the robot arm brings up what it paid for.
void insertCoin(Cue& cue)
{
    struct Frame {
        const char* sound;
        double fade;
        double hold;
    };
    constexpr Frame frames[]{
        {"robot_arm.mp3", 0.7, 0.7}, {"pop.mp3", 0.5, 0.5}, {"robot_arm_1.mp3", 0.3, 0.3}, {"", 0.3, 0.3},
        {"bohu.mp3", 0.3, 0.7},
    };

    const int machine = parentBack(cue.back());
    Prop coin = cue.anchored("sup_%d_coin.png", {0.5, 0.5});
    Prop view = cue.overlay(machine);

    cue.put(coin, 0.7, 0.5, "coin_insert.mp3").sound("coin_fall.mp3").fadeOut(coin, 0.5).wait(0.7);
    cue.put(view, 1.0, 0.7, ".mp3");
    for (int i = 0; const Frame& frame : frames) {
        Prop picture = cue.hidden("anim_%d_%d.png", machine, i++);
        cue.sound(frame.sound).put(picture, frame.fade, frame.hold);
    }
    cue.put(cue.hidden("sup_%d_cover.png", machine), 0.5, 0.5);
}

// The box holds a coin on back 100, and a knife anywhere else.
void openBox(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.wait(0.3);
    if (cue.back() == coinBoxBack) {
        Prop coin = opened.shown("sup_%d_coin.png");
        cue.sound("goto.mp3").put(opened, 0.5, 0.5).fadeOut(coin, 0.7);
        return;
    }
    opened.shown("sup_%d_knife.png");
    cue.sound("box_1.mp3").put(opened, 0.5, 0.5).sound(mysterySound);
}

// The handle that bears the key's name spins once.
void spinHandle(Cue& cue)
{
    cue.childNamed(cue.word()).run(act::rotateBy(0.3, 360));
    cue.sound("twist.mp3").wait(0.15);
}

void runBelt(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop view = cue.hidden("back_%d.png", back);
    Prop moving = view.hidden("anim_%d_0.png", back);
    Prop moved = view.hidden("back_%d_1.png", back);
    view.dress(back);

    cue.wait(0.3)
        .put(view, 0.7, 0.7)
        .sound("weeen.mp3")
        .put(moving, 0.7, 0.7)
        .put(moved, 0.7, 0.7, "doon.mp3")
        .sound(mysterySound);
}

void runCrane(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", craneBack);
    Prop lowering = view.hidden("anim_%d_0.png", craneBack);
    Prop gripping = view.hidden("anim_%d_1.png", craneBack);
    Prop lifting = view.hidden("anim_%d_2.png", craneBack);
    Prop done = view.hidden("back_%d_1.png", craneBack);

    cue.wait(0.3)
        .put(view, 0.7, 0.7)
        .sound("weeen.mp3")
        .put(lowering, 0.7, 0.7)
        .put(gripping, 0.7, 0.7, "doon.mp3")
        .sound("weeen.mp3")
        .put(lifting, 0.7, 0.7)
        .put(done, 0.7, 0.7)
        .sound(mysterySound);
}

void pullLever(Cue& cue)
{
    Prop pulled = cue.hidden("sup_%d_anim.png");
    Prop lit = cue.hidden("back_%d_2.png");
    cue.sound("goro.mp3").put(pulled, 0.5, 0.7).sound("spotlight_0.mp3").put(lit, 1.0, 0.7).sound(mysterySound);
}

// In the hand: the two screws come out, and the game opens.
void unscrewGame(Cue& cue)
{
    Prop game = cue.hidden("game_driver_0.png");
    Prop firstScrew = game.shown("game_screw_0.png");
    Prop secondScrew = game.shown("game_screw_1.png");
    Prop driver = game.hidden("driver.png");
    Prop opening = cue.hidden("game_driver_1.png");
    Prop opened = cue.hidden("game_driver_2.png");
    const auto unscrew = [&](const Prop& screw) {
        return together({
            sound("kacha_1.mp3"),
            stock::swingAction(game.at(0, 0.01), 0.1, driver, 1.2, Swing::OneSided),
            fadeOut(screw, 0.5),
        });
    };

    cue.put(game, 0.7, 0.3)
        .put(driver, 0.5, 0.5)
        .then(unscrew(firstScrew))
        .moveBy(driver, 0.5, game.at(0.197, -0.04))
        .then(unscrew(secondScrew))
        .wait(0.5)
        .fadeOut(driver, 0.5)
        .wait(0.5)
        .sound("kapo.mp3")
        .put(opening, 0.7, 0.5)
        .put(opened, 0.7, 0.7);
}

const KeyTable backKeys{
    exact("brade", spinBlade),
    exact("light", blinkLamps),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("handle", fitHandle),
    use("boltcutter", cutChain),
    usePrefix("battery", fitBattery),
    use("knife", cutWithKnife),
    use("coin", insertCoin),
    use("bar", forceDoors),
    use("wrench", forceDoors),
    use("axe", splitWood),
    prefix("cloud", speechBubble({0.57, 0.58})),
    exact("disable", refuse()),
    exact("openBox", openBox),
    prefix("handle", spinHandle),
    exact("belt", runBelt),
    exact("crane", runCrane),
    exact("paper", [](Cue& cue) { cue.then(paperAction(cue, ShowType::Live)); }),
    exact("lever", pullLever),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
    exact("driver", unscrewGame),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    prefix("rotation", turnByKey()),
    exact("hints", flashPatternMarks()),
    exact("switches", cycleSwitchStates()),
    exact("switches_item", cycleCubeFaces),
    exact("paper", [](Cue& cue) { cue.wait(0.7).then(paperAction(cue, cue.view())).loop(); }),
};

const KeyTable answerKeys{
    exact("brush", demonstrateWithoutPictures(1.0, 0.5, 1)),
};

struct ToyFactoryActionManager final : RoomScript {
    ToyFactoryActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<ToyFactoryActionManager> registration{"toyfactory"};

} // namespace
} // namespace obrin::rooms
