// The second holiday house: a fan whose blades blink a code, a dial that starts the propeller, a goldfish and its net,
// glasses, an eraser, a lemon, two vegetables for a key, a television, and a brush for the ink.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/LidAndDevice.h"
#include "Classes/Stages/Shared/LockedBook.h"
#include "Classes/Stages/Shared/Room.h"

#include <algorithm>

namespace obrin::rooms {
namespace {

constexpr double fanRunsFlag = 4;
constexpr double glassesSeenFlag = 17;
constexpr double cucumberPlacedFlag = 32;
constexpr double eggplantPlacedFlag = 33;

constexpr int keyItem = 13;
constexpr int codeAnswerBack = 110;
constexpr int fanAnswerBack = 114;
constexpr int propellerBack = 122;
constexpr int glassesBack = 2010;
constexpr int televisionBack = 3200;
constexpr Vec2 middle{0.5, 0.5};

/// The pictures of the far back that stay out of the view that the key opens.
constexpr std::string_view leftOutOfKeyView[]{"sup_12_key.png", "sup_12_fan_rotate.png", "sup_12_dial.png"};

// The blades blink the code of back 114. On the propeller's own back the propeller is heard; elsewhere the turning fan
// gives way to each blade in turn.
void blinkFanBlades(Cue& cue)
{
    if (!flag(fanRunsFlag))
        return;

    Prop turning;
    if (cue.back() != propellerBack)
        turning = cue.child("sup_%d_fan_rotate.png");
    else if (cue.isLive())
        playNow("propeller.mp3", {.loop = true, .volume = 0.6, .noOverlap = true});

    ActionList blades;
    for (int i = 0; i < 2; ++i) {
        Prop blade = cue.hidden("sup_%d_fan_%d.png", i);
        if (turning)
            blades.push_back(change(0.8, 0.5, turning, blade).wait(0.7).change(0.8, 0.5, blade, turning));
        else
            blades.push_back(together({flash(blade, 1.0, 0.5, 0.7), sound(".mp3")}));
    }
    cue.then(stock::backActionForAnswer(fanAnswerBack, "useInput", 1.5, 0.5, blades));
}

// The dial turns, and the view steps back to the propeller, which starts.
void turnDial(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop fitted = cue.hidden("anim_%d_0.png");
    Prop turned = cue.hidden("anim_%d_1.png");
    Prop view = cue.hidden("back_%d.png", back);
    Prop started = view.hidden("back_%d_1.png", back);
    view.shown("sup_%d_dial.png", back);
    view.dress(back);

    cue.put(fitted, 0.5, 0.7, "kacha_3.mp3")
        .sound("gear.mp3")
        .put(turned, 0.5, 0.7, ".mp3")
        .put(view, 1.0, 0.5, ".mp3")
        .sound("propeller.mp3", {.loop = true, .volume = 0.8, .noOverlap = true})
        .put(started, 1.0, 0.7, ".mp3")
        .sound(mysterySound);
}

void shineLight(Cue& cue)
{
    Prop lit = cue.hidden("sup_%d_lightup.png");
    Prop changed = cue.hidden("back_%d_1.png");
    Prop light = cue.hidden("sup_%d_light.png");
    cue.put(light, 0.7, 0.5)
        .sound("spotlight_0.mp3")
        .put(lit, 0.7, 0)
        .put(changed, 0.5, 0.5)
        .fadeOut(light, 0.7)
        .sound(mysterySound);
}

// The net goes down over the can, and both are lifted out of the view.
void dipNet(Cue& cue)
{
    Prop can = cue.child("sup_%d_can.png");
    Prop net = cue.hidden("sup_%d_net.png");
    const Vec2 down = cue.at(0, -0.05);
    cue.put(net, 0.7, 0.5, ".mp3")
        .sound("gasagoso.mp3")
        .moveBy(net, 0.5, down)
        .wait(0.5)
        .together({fadeOut(can, 0.5), moveBy(can, 0.5, down), fadeOut(net, 0.5), moveBy(net, 0.5, down)})
        .wait(0.5);
}

// Put on for the first time, the glasses come up to the eyes before back 2010 is seen through them.
void putOnGlasses(Cue& cue)
{
    Prop seen = cue.anchored({"back_%d.png", glassesBack}, middle);
    Prop glasses = cue.hidden("sup_%d_glasses.png");
    if (flag(glassesSeenFlag)) {
        cue.put(seen, 0.7, 0, "pop.mp3");
        return;
    }

    cue.put(glasses)
        .together({
            scaleBy(glasses, 1.0, 3),
            moveBy(glasses, 1.0, cue.at(0, -0.05)),
            wait(0.33).fadeOut(glasses, 0.66),
            wait(0.33).put(seen, 1.0, 0.7),
        })
        .sound(mysterySound);
}

void eraseDrawing(Cue& cue)
{
    Prop erased = cue.hidden("back_%d_1.png");
    Prop eraser = cue.hidden("sup_%d_eraser.png");
    const SwipeWork rubbing{
        .path = zigzag({0.2, 0.575}, {0.075, 0}, {0, -0.15}, 7),
        .shown = {erased},
        .sounds = "goshigoshi.mp3",
        .step = 0.2,
    };
    cue.then(stock::swipeAction(eraser, cue, rubbing)).fadeOut(eraser, 0.5).sound(mysterySound);
}

// The knife comes down on the lemon, and the cut is made in the dark.
void cutLemon(Cue& cue)
{
    Prop cut = cue.anchored("back_%d_1.png", {0.75, 0.77});
    Prop knife = cue.anchored("sup_%d_knife.png", middle).placeY(0.35);
    Prop dark = cue.curtain();
    cue.put(knife, 0.7, 0.5)
        .together({rotateBy(knife, 0.7, 15), moveTo(knife, 0.7, cue.center())})
        .put(dark, 1.0, 0.5)
        .sound("swing_0.mp3")
        .put(cut, 0.5, 0, "cut_lemon.mp3")
        .discard(knife)
        .fadeOut(dark, 1.0)
        .wait(0.5)
        .sound(mysterySound);
}

// With the other vegetable in place, the lid lifts off the key, and the key is taken.
void placeVegetable(Cue& cue)
{
    const bool isLast = cue.word() == "eggplant" ? flag(eggplantPlacedFlag) : flag(cucumberPlacedFlag);
    Prop placed = isLast ? cue.hidden("back_%d_1.png") : cue.hidden("sup_%d_%s.png", cue.word());
    cue.put(placed, 0.5, 0.7, "goto.mp3");
    if (!isLast)
        return;

    Prop opened = cue.hidden("sup_%d_0_1.png");
    Prop key = opened.shown("sup_%d_key.png");
    cue.sound("su.mp3").put(opened, 0.5, 0.7).fadeOut(key, 0.7);
    queueItem(keyItem);
}

// The key opens the view a level out and, two levels out, the back with what the player has set there.
void openWithKey(Cue& cue)
{
    const int back = parentBack(cue.back());
    const int farBack = parentBack(back);
    Prop view = cue.hidden("back_%d.png", back);
    Prop turning = cue.hidden("anim_%d.png", back);
    Prop farView = cue.hidden("back_%d.png", farBack);
    Prop opened = cue.hidden("back_%d_1.png", farBack);
    for (const Value& entry : DataManager::getInstance()->getBackData(farBack)["supplements_custom"].asVector()) {
        const std::string name = entry.asMap()["name"].asString();
        if (std::ranges::find(leftOutOfKeyView, name) == std::end(leftOutOfKeyView))
            opened.picture(Name(name), Start::Shown);
    }

    cue.wait(0.5)
        .put(view, 0.7, 0.7)
        .sound("key_1.mp3")
        .put(turning, 0.5, 0.7)
        .put(farView, 1.0, 0.7)
        .sound("su.mp3")
        .put(opened, 0.5, 0.7)
        .sound(mysterySound);
}

void switchOnTelevision(Cue& cue)
{
    Prop starting = cue.hidden("anim_%d.png", televisionBack);
    Prop view = cue.hidden("back_%d.png", televisionBack);
    cue.wait(0.5).put(starting, 0.7, 0.7).sound("robot_start.mp3").put(view, 0.7, 0.7).sound(mysterySound);
}

// The marks flash in the order of the code of back 110.
void flashCodeMarks(Cue& cue)
{
    cue.wait(0.7);
    for (char mark : answerText(codeAnswerBack))
        cue.flash(cue.hidden("sup_%d_hint_%s.png", std::string(1, mark)), 0.5, 1.0, 0.5);
    cue.loop();
}

void openCan(Cue& cue)
{
    Prop can = cue.hidden("can.png");
    cue.put(can, 0.7, 1.0);
    Prop opened = cue.hidden("can_open.png");
    cue.sound("kapo.mp3").put(opened, 0.7, 1.0);
}

const KeyTable backKeys{
    exact("fan", blinkFanBlades),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("dial", turnDial),
    use("light", shineLight),
    use("net", dipNet),
    use("goldfish", withMystery(putPicture("anim_%d.png", 0.5, 0.7, "koto.mp3"))),
    use("glasses", putOnGlasses),
    use("eraser", eraseDrawing),
    use("knife", cutLemon),
    use("eggplant", placeVegetable),
    use("cucumber", placeVegetable),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    exact("open_Lid", openLidOverHint),
    exact("openKey", openWithKey),
    exact("tv", switchOnTelevision),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_slide_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openCan),
    exact("book", unlockBook),
    exact("driver", putPicture("driver.png", 0.7, 1.0, "kacha_3.mp3")),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),     exact("hint_item", flashItemMark()),    prefix("rotation", turnByKey()),
    exact("hints", flashCodeMarks), exact("switches", cycleSwitchStates()), exact("switches_item", cycleCubeFaces),
};

const KeyTable answerKeys{
    exact("handle", demonstrateWithoutPictures(1.0, 0.5)),
};

struct VacationTwoActionManager final : RoomScript {
    VacationTwoActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<VacationTwoActionManager> registration{"vacation2"};

} // namespace
} // namespace obrin::rooms
