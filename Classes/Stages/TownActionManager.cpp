// The town: a pig that is fed coins, coins handed out one at a time, a sword for the rope, a hammer for the stone,
// watering cans for the plants, a handle for another rope, a pillow, and a lamp that steps through four pictures.

#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/DustCloud.h"
#include "Classes/Stages/Shared/PigWaterAndArms.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/Water.h"

#include <algorithm>

namespace obrin::rooms {
namespace {

constexpr double secondBatteryFlag = 32;

constexpr int firstCoinItem = 2;
constexpr int secondCoinItem = 3;
constexpr int thirdCoinItem = 4;

constexpr int pillowBack = 24;
constexpr int boardBack = 54;
constexpr int ropeBack = 57;
constexpr Vec2 middle{0.5, 0.5};

constexpr const char* lampKey = "lamp";
constexpr int lampStates = 5;
/// How far a raised pillow stands above the middle of the view, in heights of the view.
constexpr double pillowRise = 0.15;

std::string pillowKey(int back)
{
    return formatText("pillow_%d", back == pillowBack ? 1 : 0);
}

// Drawn, a pillow that has been raised stays up in every view; touched, it is raised.
Steps pillowAction(const Prop& view, int back, bool animate, ShowType type)
{
    Prop pillow = view.child("sup_%d_pillow.png", back);
    if (animate)
        return sound("bohu.mp3").moveBy(pillow, 0.3, view.at(0, pillowRise), Ease::inOut(1.5));

    if (temporaryFlag(SupplementsManager::appendKey(pillowKey(back), type)) != 0)
        pillow.placeY(0.5 + pillowRise);
    return {};
}

// The money goes in, and the pig changes: the last coin makes it one picture, anything else the other.
void feedPig(Cue& cue)
{
    Prop money = cue.hidden("sup_11_%s.png", cue.word());
    cue.then(stock::giveAction(money, 0.5, 0.7, true));

    Prop pig = cue.child("sup_11_pig_0.png");
    const bool isLastCoin = DataManager::getInstance()->getSelectedItemID() == thirdCoinItem;
    Prop fedPig = cue.anchored(isLastCoin ? "sup_11_pig_1.png" : "sup_11_pig_2.png", pig.anchor());
    cue.together({change(0.5, 0.3, pig, fedPig, "pop.mp3"), step(stock::createBounceAction(fedPig, 0.3))}).wait(0.5);
}

// The sword is drawn back and slashes down through the rope. On back 54 the board that the rope held falls.
void cutRope(Cue& cue)
{
    Prop sword = cue.anchored("sup_43_sword.png", {0.43, 0.3});
    Prop rope = cue.child("sup_%d_rope.png");

    const Steps drawBack = together({moveBy(sword, 0.5, cue.at(0.2, 0.2)), rotateBy(sword, 0.5, -10)});
    const Steps slash = together({
        moveBy(sword, 0.3, cue.at(-0.8, -0.5)),
        rotateBy(sword, 0.21, 60),
        sound("sword_1.mp3"),
        on(sword, act::scaleBy(0.3, 0.5, 1.0)),
    });
    cue.fadeIn(sword, 0.5)
        .wait(0.5)
        .sound("sword.mp3")
        .then(Ease::inOut(1.5)(drawBack))
        .wait(0.5)
        .then(Ease::inOut(1.5)(slash))
        .fadeOut(sword, 0.5);

    if (cue.back() != boardBack) {
        cue.fadeOut(rope, 0.3);
        return;
    }
    Prop board = cue.child("sup_%d_board.png", boardBack);
    cue.together({fadeOut(rope, 0.3), moveBy(board, 0.3, cue.at(0, -0.5)), fadeOut(board, 0.3)}).sound("goto.mp3");
}

// The hammer breaks the stone, and back 23 shows the coin that was inside.
void breakStone(Cue& cue)
{
    const double swing = 0.125 * cue.width();
    Prop opened = cue.hidden("back_23.png");
    Prop coin = opened.shown("sup_23_coin.png");
    Prop hammer = cue.anchored("sup_22_hammer.png", {0.8, 0.66}).z(1);
    Particles dust = dustCloud(150, {0.5_w, 0.5_h}, {0.2_w, 0.15_h});
    dust.zOrder = 1;

    cue.fadeIn(hammer, 0.5)
        .wait(0.5)
        .together({rotateBy(hammer, 0.3, 10), moveBy(hammer, 0.3, {swing, swing})})
        .wait(0.2)
        .sound("swing_0.mp3")
        .together({rotateBy(hammer, 0.2, -55), moveBy(hammer, 0.2, {-swing, -swing})})
        .sound("stone-break.mp3")
        .emit(cue, dust)
        .together({fadeIn(opened, 1.0), rotateBy(hammer, 0.3, 25).wait(0.3).fadeOut(hammer, 0.5)})
        .wait(1.0)
        .fadeOut(coin, 0.5);
}

void fillMet(Cue& cue)
{
    Prop met = cue.hidden("sup_37_met.png");
    cue.put(met, 0.5, 0.5, "kacha.mp3");
    Prop water = cue.hidden("sup_37_water.png");
    cue.sound("jaa.mp3").fadeIn(water, 1.0);
}

const Particles canShower = pouredWater(100, {0.57_w, 0.56_h}, 180);

// The can is tipped over the bed, and the plants come up.
void waterPlants(Cue& cue)
{
    Prop can = cue.anchored("sup_44_watering.png", middle).z(1).placeAt(0.7, 0.6);
    Prop plants = cue.hidden("sup_%d_plants.png");
    cue.fadeIn(can, 0.5)
        .wait(0.5)
        .rotateBy(can, 0.5, -30)
        .call([view = cue.node()] {
            playNow("jaa.mp3");
            addParticles(view, canShower);
        })
        .wait(3.0)
        .together({fadeOut(can, 0.5), rotateBy(can, 0.5, 45), moveBy(can, 0.5, cue.at(0, 0.1))})
        .wait(0.5)
        .together({sound("pop.mp3"), fadeIn(plants, 0.5)});
}

void fillWateringCan(Cue& cue)
{
    Prop can = cue.anchored("sup_36_watering.png", middle);
    cue.put(can, 0.5, 1.0, "bubble.mp3").fadeOut(can, 1.0);
}

// The handle winds twice, and back 57's rope is pulled up.
void windRope(Cue& cue)
{
    Prop handle = cue.hidden("sup_59_handle.png");
    Prop view = cue.hidden("back_57.png").dress(ropeBack);
    Prop hanging = view.child("sup_57_rope_0.png");
    Prop wound = cue.hidden("sup_57_rope_1.png");

    cue.put(handle, 0.5, 0.5, "kacha.mp3")
        .repeat(2, sound("gigigi.mp3").rotateBy(handle, 1.0, 180, Ease::inOut(1.5)).wait(0.5))
        .fadeIn(view, 1.0)
        .wait(0.5)
        .change(0.7, 0.5, hanging, wound, "weeen.mp3");
}

void unscrewBoard(Cue& cue)
{
    for (int screw = 0; screw < 2; ++screw)
        cue.sound("kacha_1.mp3").fadeOut(cue.child("sup_19_screw_%d.png", screw), 0.3).wait(0.3);
    Prop hint = cue.hidden("sup_19_hint.png");
    cue.change(0.7, 0.7, cue.child("sup_19_board.png"), hint, "pop.mp3");
}

void fitBattery(Cue& cue)
{
    cue.put(cue.hidden("sup_21_battery_%d.png", flag(secondBatteryFlag) ? 1 : 0), 0.5, 0.3, "kacha.mp3");
}

// Each coin taken from the stand is exchanged for the next; after the third the first comes round again.
void handOutCoin(Cue&)
{
    if (holdsItem(firstCoinItem)) {
        queueItemRemoval(firstCoinItem);
        queueItem(secondCoinItem);
    } else if (holdsItem(secondCoinItem)) {
        queueItemRemoval(secondCoinItem);
        queueItem(thirdCoinItem);
    } else {
        queueItem(firstCoinItem);
    }
}

void pokePig(Cue& cue)
{
    playNow("pop.mp3");
    cue.then(stock::createBounceAction(cue.child("sup_11_pig_0.png"), 0.3));
}

void refuseDoor(Cue& cue)
{
    Prop locked = cue.shown("sup_53_disable.png");
    cue.sound("doc.mp3").wait(0.2).discard(locked);
}

// Each tap steps the lamp on to its next picture; after the fourth it goes out.
void switchLamp(Cue& cue)
{
    playNow("pop.mp3");
    const int state = temporaryFlag(lampKey) % lampStates;
    const int next = (state + 1) % lampStates;

    if (state == lampStates - 1) {
        Prop lamp = cue.child("sup_20_lamp_%d.png", state);
        cue.fadeOut(lamp, 0.5).discard(lamp);
    } else if (state == 0) {
        cue.fadeIn(cue.hidden("sup_20_lamp_%d.png", next), 0.5);
    } else {
        Prop lamp = cue.hidden("sup_20_lamp_%d.png", next);
        Prop previous = cue.child("sup_20_lamp_%d.png", state);
        cue.change(0.5, 0.25, previous, lamp).discard(previous);
    }
    setTemporaryFlag(lampKey, next);
}

// The lamp steps through its pictures 1 to 4 and goes out, without end.
void stepLampInHint(Cue& cue)
{
    for (int i = 0; i < lampStates; ++i) {
        const int previous = std::max((i + lampStates - 1) % lampStates, 1);
        Prop before = cue.reused("sup_%d_lamp_%d.png", previous);
        if (i == 0) {
            cue.fadeOut(before, 1.0).wait(0.5);
        } else if (i == 1) {
            cue.put(before, 0.8, 0);
        } else {
            Prop after = cue.reused("sup_%d_lamp_%d.png", i);
            cue.change(1.0, 0.5, before, after);
        }
        cue.wait(1.0);
    }
    cue.loop();
}

const KeyTable backKeys{
    exact("water", rippleWater),
    exact("pillow", [](Cue& cue) { pillowAction(cue, cue.back(), false, cue.view()); }),
    exact("pig", letPigSnore),
};

const KeyTable touchKeys{
    use("coins", feedPig),
    use("bill", feedPig),
    use("sword", cutRope),
    use("hammer", breakStone),
    use("shield", putPicture("sup_53_shield.png", 0.5, 0.2, "goto.mp3")),
    use("met", fillMet),
    use("watering_1", waterPlants),
    use("watering", fillWateringCan),
    use("handle", windRope),
    use("driver", unscrewBoard),
    use("battery", fitBattery),
    use("arms", fitArms),
    exact("pillow", [](Cue& cue) { cue.then(pillowAction(cue, cue.back(), true, ShowType::Live)); }),
    exact("getCoin", handOutCoin),
    exact("pig", pokePig),
    exact("disable_door", refuseDoor),
    exact("lamp", switchLamp),
    exact("clear", leaveByDoor("door.mp3", {.fade = 1.0, .hold = 1.0})),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", stepLampInHint),
};

struct TownActionManager final : RoomScript {
    TownActionManager()
    {
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<TownActionManager> registration{"town"};

} // namespace
} // namespace obrin::rooms
