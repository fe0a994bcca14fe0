// The basement: signal lamps, a coin dial, wine for a capsule, two eyes, a handle that turns twice, ropes to pull
// and a device that switches on the lights.

#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/CoinLidAndTrunk.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SignalLamps.h"
#include "Classes/Stages/Shared/Trunk.h"

#include <cmath>

namespace obrin::rooms {
namespace {

// Each eye opens the way only when the other is already in place.
constexpr double firstEyeSetFlag = 5;
constexpr double secondEyeSetFlag = 6;
// With these set, the heart or the spade is the last of its pair.
constexpr double heartCompletesFlag = 7;
constexpr double spadeCompletesFlag = 8;
constexpr double coinDialTurnsFlag = 13;

constexpr int handleBack = 100;
constexpr int lidBack = 103;
constexpr int bulbBack = 110;
constexpr int spotlightBack = 111;
constexpr int cardsAnswerBack = 112;
constexpr int eyesOpenBack = 122;
constexpr int lightsBack = 130;
constexpr int firstEyeBack = 1210;
constexpr int secondEyeBack = 1211;
constexpr int tickingDialBack = 1320;
constexpr Vec2 middle{0.5, 0.5};

// The coin turns to and fro; close by, each turn ticks.
void turnCoinDial(Cue& cue)
{
    if (!flag(coinDialTurnsFlag))
        return;

    Prop coin = cue.child("sup_%d_coin.png");
    cue.wait(0.7);
    for (double turn : {200, -40, 280, -160, -280}) {
        cue.rotateBy(coin, std::abs(turn) / 360 * 4, turn, Ease::inOut(1.3));
        if (cue.back() == tickingDialBack)
            cue.sound("clock_hand.mp3", {.view = cue.view()});
        cue.wait(0.7);
    }
    cue.wait(1.0).loop();
}

const Particles wine{
    .base = ParticleBase::Water,
    .duration = 1.7,
    .position = {0.54_w, 0.72_h},
    .positionVariance = {0.01_w, 0},
    .angle = {245, 8},
    .speed = {0.2_w},
    .gravity = {0.05_w, -0.33_h},
    .life = {1.2},
    .startSize = {0.04_w},
    .endSize = {0.04_w},
    .startColor = {0.7, 0.2, 0.5, 0.33},
    .endColor = {0.7, 0.2, 0.5, 0},
};

// The glass fills, and the capsule in it is gone.
void pourWine(Cue& cue)
{
    Prop view = cue.hidden("back_%d_1.png");
    Prop capsule = view.shown("sup_%d_capsule_1.png");
    Prop bottle = cue.hidden("sup_%d_bottle.png").z(1);
    Prop cover = cue.hidden("sup_%d_cover.png").z(1);

    cue.put(bottle, 0.5, 0.7, ".mp3")
        .sound("glass-wine1.mp3")
        .emit(cue, wine)
        .wait(1.0)
        .together({put(view, 1.0, 1.0), put(cover, 1.0, 1.0)})
        .fadeOut(bottle, 0.7)
        .fadeOut(capsule, 0.7);
}

// The capsule swings on its rope until it drops open, and the coin in it is taken.
void swingCapsule(Cue& cue)
{
    Prop hanging = cue.hidden("sup_%d_capsule_0.png");
    Prop dropped = cue.hidden("sup_%d_capsule_1.png");
    Prop coin = dropped.shown("sup_%d_coin.png");
    const Steps swing = wait(0.2).then(stock::swingAction(cue.at(-0.01, 0), 0.2, hanging, 1.1, Swing::OneSided));

    cue.put(hanging, 0.7, 0.7, "koto.mp3")
        .sound("rope.mp3")
        .repeat(3, swing)
        .wait(0.5)
        .sound("kapo.mp3")
        .change(0.5, 0.3, hanging, dropped)
        .wait(0.7)
        .fadeOut(coin, 0.5);
}

void wipeWithTowel(Cue& cue)
{
    Prop clean = cue.anchored("back_%d_1.png", middle);
    Prop towel = cue.hidden("sup_%d_towel.png");
    const SwipeWork wipe{
        .path = zigzag({0.5, 0.5}, {0.05, 0}, {0, -0.2}, 10),
        .shown = {clean},
        .hidden = {towel},
        .sounds = "towel.mp3",
        .step = 0.175,
    };

    cue.then(stock::swipeAction(towel, cue, wipe)).sound(mysterySound);
}

// The knife cuts, and a heart is found beneath.
void cutOutHeart(Cue& cue)
{
    Prop view = cue.hidden("back_%d_1.png");
    view.shown("sup_%d_heart.png");
    Prop knife = cue.hidden("sup_%d_knife.png");

    cue.put(knife, 0.5, 0.5)
        .sound("cutter.mp3")
        .moveBy(knife, 0.3, cue.at(0.27, -0.31), Ease::inOut(1.3))
        .put(view, 0.5, 0.3, "box_1.mp3")
        .fadeOut(knife, 0.5)
        .sound(mysterySound);
}

void placeSuit(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_%s.png", cue.word()), 0.5, 0.5, "koto.mp3");
    if (flag(cue.word() == "spade" ? spadeCompletesFlag : heartCompletesFlag))
        cue.sound(mysterySound);
}

const Particles tallFlame{
    .file = "fire.plist",
    .duration = 1.0,
    .position = {0.53_w, 0.68_h},
    .angle = {120, 5},
    .speed = {0.3_w, 0.015_w},
    .life = {0.5, 0},
    .startSize = {0.1_w},
    .endSize = {0.14_w, 0.014_w},
    .endColor = {0.2, 0.2, 1.0, 0},
};

const Particles smallFlame{
    .file = "fire.plist",
    .duration = 4.0,
    .position = {0.5_w, 0.7_h},
    .speed = {0.08_w, 0.008_w},
    .startSize = {0.05_w},
    .endSize = {0.07_w, 0.007_w},
};

// The lighter flares up, and what the heat shows slowly appears.
void flickLighter(Cue& cue)
{
    Prop lighter = cue.hidden("sup_%d_lighter.png");
    Prop view = cue.hidden("back_%d_1.png").z(1);

    cue.put(lighter, 0.5, 0.5, "kapo")
        .sound("huo.mp3")
        .emit(cue, tallFlame)
        .emit(cue, smallFlame)
        .wait(1.5)
        .fadeOut(lighter, 1.0)
        .wait(1.5)
        .put(view, 1.0, 1.0, ".mp3")
        .sound(mysterySound);
}

// The bulb goes in, and across the room a lamp lights up.
void screwInBulb(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_bulb.png"), 0.5, 0.5, "koto.mp3");
    Prop lamp = cue.hidden("back_%d.png", bulbBack);
    Prop lit = cue.hidden("back_%d_1.png", bulbBack);

    cue.sound("pop.mp3")
        .put(lamp, 0.7, 0.7, ".mp3")
        .sound("spotlight_0.mp3")
        .put(lit, 1.0, 0.7, ".mp3")
        .sound(mysterySound);
}

// The second eye in place opens the view of back 122 for a moment.
void setEye(Cue& cue)
{
    const bool both = (cue.back() == firstEyeBack && flag(secondEyeSetFlag)) ||
                      (cue.back() == secondEyeBack && flag(firstEyeSetFlag));
    cue.put(cue.hidden("sup_%d_eye.png"), 0.7, 0.7, "koto.mp3");
    if (both) {
        Prop opened = cue.hidden("back_%d.png", eyesOpenBack);
        cue.put(opened, 0.7, 1.0, ".mp3").sound("key_1.mp3").wait(0.5).fadeOut(opened, 0.7).wait(0.5);
    }
    cue.sound(mysterySound);
}

// Frames 1 to 3 show in turn over frame 0, twice round; then the device behind the handle appears.
void turnHandle(Cue& cue)
{
    cue.put(cue.hidden("anim_%d_0.png"), 0.5, 0.7, "goro.mp3");
    for (int i = 1; i <= 8; ++i) {
        const int frame = i % 4;
        Prop picture = cue.reused("anim_%d_%d.png", frame);
        if (i % 2 == 1)
            cue.sound("twist.mp3");
        if (frame == 0) {
            cue.fadeOut(cue.child("anim_%d_3.png"), 0.3).wait(0.3);
            continue;
        }
        cue.put(picture, 0.3, 0.3);
        if (frame >= 2)
            cue.fadeOut(cue.child("anim_%d_%d.png", frame - 1), 0);
    }
    cue.wait(0.7);

    Prop view = cue.hidden("back_%d.png", handleBack);
    view.shown("sup_%d_handle.png", handleBack);
    Prop opened = cue.hidden("back_%d_1.png", handleBack);
    opened.shown("sup_%d_device.png", handleBack);
    cue.put(view, 0.7, 0.7, ".mp3").sound("jaa.mp3").put(opened, 1.0, 1.0, ".mp3").sound(mysterySound);
}

void perchBird(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_bird.png"), 0.7, 0.7, "koto.mp3");
    Prop opened = cue.hidden("back_%d_1.png");
    cue.sound("gacha_1.mp3").put(opened, 1.0, 0.7).sound(mysterySound);
}

void liftCushion(Cue& cue)
{
    Prop cushion = cue.child("sup_%d_cushion.png");
    cue.sound("bohu.mp3").together({fadeOut(cushion, 0.2), moveBy(cushion, 0.2, cue.at(0, 0.1))});
}

// The lid opens in close-up on a towel; when the close-up fades, the lid in the room stands open too.
void openLidOnTowel(Cue& cue)
{
    Prop closed = cue.child("sup_%d_lid_0.png");
    Prop open = cue.hidden("sup_%d_lid_1.png");
    open.shown("sup_%d_towel.png");
    Prop view = cue.hidden("back_%d.png", lidBack);
    Prop opened = cue.hidden("back_%d_1.png", lidBack);
    opened.shown("sup_%d_towel.png", lidBack);

    cue.wait(0.3)
        .put(view, 1.0, 0.7)
        .discard(closed)
        .put(open, 0, 0)
        .sound("kapa.mp3")
        .put(opened, 1.0, 1.0)
        .discard(view)
        .fadeOut(opened, 1.0)
        .sound(mysterySound);
}

// The button goes down, and one level out a panel rolls aside from a key.
void pushButton(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop button = cue.hidden("sup_%d_push.png");
    cue.put(button, 0.2, 0.3, "kacha_3.mp3").fadeOut(button, 0.3).wait(0.7);

    Prop view = cue.hidden("back_%d.png", back);
    Prop opened = view.hidden("back_%d_1.png", back);
    opened.shown("sup_%d_key.png", back);
    cue.put(view, 1.0, 1.0).sound("rolling_1.mp3").put(opened, 1.0, 0.7).sound(mysterySound);
}

// One pull on a rope, which springs back.
Steps ropeAction(const Prop& view, int index, ShowType type)
{
    Prop rope = view.child("sup_%d_clip.png").child("sup_%d_%d.png", index);
    return sound("kacha_3.mp3", {.view = type})
        .then(stock::swingAction(view.at(0, -0.08), 0.1, rope, 1.3, Swing::OneSided));
}

void pullRope(Cue& cue)
{
    cue.then(ropeAction(cue, cue.number(), ShowType::Live));
}

void lightUpSpotlight(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", spotlightBack);
    Prop beam = view.hidden("anim_%d.png", spotlightBack);
    Prop lit = view.hidden("back_%d_1.png", spotlightBack);
    cue.put(view, 0.7, 1.0).sound("spotlight_0.mp3").put(beam, 0.7, 0).put(lit, 2.5, 0.5).sound(mysterySound);
}

// The screw goes into the cork, which pops out.
void uncorkBottle(Cue& cue)
{
    cue.sound("pa.mp3");
    Prop bottle = cue.hidden("bottle_up.png");
    Prop neck = bottle.clip("bottle_up_clip.png");
    Prop cork = neck.shown("bottle_up_cork.png");
    cue.put(bottle, 0.7, 0.7);
    Prop screw = cork.hidden("bottle_up_screw.png");

    cue.put(screw, 0.5, 0.3, "koto.mp3")
        .sound("rope.mp3")
        .wait(1.0)
        .sound("cork.mp3")
        .moveBy(cork, 0.1, cork.at(0, 0.2))
        .wait(0.7);
}

// The close-up fades, and the lights of back 130 come on; on backs 1 and 13 the room's own lights come on with them.
void switchOnLights(Cue& cue)
{
    Prop pushed = cue.hidden("device_pushed.png");
    cue.sound("kacha_3.mp3").flash(pushed, 0.5, 0.5, 0.5);
    if (PopUpLayer* popUp = cue.popUp())
        cue.then(popUp->fadeOutAll(1.0));

    const int back = cue.back();
    Prop main = cue.prop(SupplementsManager::getMainSprite());
    Prop target = main;
    if (back != lightsBack) {
        target = main.hidden("back_%d.png", lightsBack).z(1);
        cue.put(target, 0.7, 0.7);
        if (back == 1 || back == 13)
            cue.put(main.hidden("sup_%d_lights.png", back), 0, 0);
    }

    cue.wait(0.7);
    Prop lights = target.hidden("sup_%d_lights.png", lightsBack);
    cue.sound("spotlight_0.mp3").put(lights, 0.7, 0.7);
    if (back != lightsBack)
        cue.fadeOut(target, 0.7).wait(0.5);
    cue.sound(mysterySound);
}

// One card for each digit of the code of back 112, flashing in turn.
void flashCardsOfCode(Cue& cue)
{
    const int count = static_cast<int>(answerText(cardsAnswerBack).size());
    cue.wait(0.7);
    for (int i = 0; i < count; ++i)
        cue.flash(cue.hidden("card_hint_%d.png", i), 0.5, 1.5, 0.5);
    cue.loop();
}

// The states of the switch show in turn; the last lingers as it fades, and the round soon begins again.
void cycleSwitchStatesSlowly(Cue& cue)
{
    const int count = backGadgetData("switchSprites", cue.id())["count"].asInt();
    cue.wait(0.7);
    for (int state = 1; state < count; ++state) {
        cue.put(cue.hidden("sup_%d_0_%d.png", state), 0.5, 0.7);
        if (state > 1)
            cue.fadeOut(cue.child("sup_%d_0_%d.png", state - 1), 0);
    }
    cue.fadeOut(cue.child("sup_%d_0_%d.png", count - 1), 0.7).wait(0.3).loop();
}

void pullRopesInOrder(Cue& cue)
{
    const ActionList pulls{ropeAction(cue, 0, cue.view()), ropeAction(cue, 1, cue.view())};
    cue.then(stock::backActionForAnswer(cue.id(), "useInput", 1.5, 0.7, pulls));
}

const KeyTable backKeys{
    exact("signal", blinkSignalLamps),
    exact("coin", turnCoinDial),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("bottle", pourWine),
    use("capsule", swingCapsule),
    use("towel", wipeWithTowel),
    use("knife", cutOutHeart),
    use("spade", placeSuit),
    use("heart", placeSuit),
    use("lighter", flickLighter),
    use("bulb", screwInBulb),
    use("eye", setEye),
    use("handle", turnHandle),
    use("coin", withMystery(putPicture("back_%d_1.png", 0.7, 0.7, "koto.mp3"))),
    use("bird", perchBird),
    prefix("cloud", speechBubble({0.68, 0.65})),
    exact("disable", refuse()),
    exact("cushion", liftCushion),
    exact("openLid", openLidOnTowel),
    exact("push", pushButton),
    prefix("ramp", pullRope),
    exact("lightup", lightUpSpotlight),
    exact("openShelf", openShelfOnTrunk),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle(NeedleMissing::AddsNothing)),
};

const KeyTable itemKeys{
    exact("openBox", openItemTrunk),
    exact("openBox1", openItemBox(0.7)),
    exact("opener", uncorkBottle),
    exact("pushDevice", switchOnLights),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),       exact("hint_item", flashItemMark()),        exact("rotation", turnPicture(180)),
    exact("hints", flashCardsOfCode), exact("switches", cycleSwitchStatesSlowly),
};

const KeyTable answerKeys{
    exact("ramp", pullRopesInOrder),
};

struct BasementActionManager final : RoomScript {
    BasementActionManager()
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

const StageRegistration<BasementActionManager> registration{"basement"};

} // namespace
} // namespace obrin::rooms
