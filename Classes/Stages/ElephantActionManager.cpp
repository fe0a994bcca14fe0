// The elephant room: an elephant that trades an apple for a mouse or a device, two gears that set three wheels turning,
// mice that run beside flickering gears, a diamond, a fence pushed off a stone, ropes, a squirrel in a cage, and a
// stone that a hammer opens.

#include "Classes/Core/DataManager.h"
#include "Classes/Gadgets/AnchorSprite.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/CrossAndCookieBoxes.h"
#include "Classes/Stages/Shared/DucksAndBoxes.h"
#include "Classes/Stages/Shared/HornsAndCage.h"
#include "Classes/Stages/Shared/MushroomsKettleAndSaw.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/TowelAndGluedKey.h"

namespace obrin::rooms {
namespace {

constexpr double firstGearFlag = 5;
constexpr double secondGearFlag = 6;
constexpr double firstMiceFlag = 15;
constexpr double secondMiceFlag = 16;
/// The player's back is drawn with this flag behind the opened stone.
constexpr double stoneOpenedFlag = 31;

constexpr int diamondBack = 10;
constexpr int stoneBack = 13;
constexpr int soundingGearsBack = 200;
constexpr int flickeringGearsBack = 20;
constexpr int miceAnswerBack = 1120;

/// The first mouse among the back's own pictures; the gears come before it.
constexpr int firstMouseEntry = 3;
constexpr int wheelCount = 3;
constexpr int ropeCount = 3;
/// How far each wheel turns once both gears are in.
constexpr double turnAngles[wheelCount]{-45, 45, 180};
/// The mice and the gears keep to this beat.
constexpr double beat = 0.7;

// An entry of the back's own pictures, placed as the back's data says and not yet seen.
Prop customPicture(Cue& cue, int entry)
{
    const ValueVector& entries = DataManager::getInstance()->getBackData(cue.back())["supplements_custom"].asVector();
    const ValueMap& data = valueAt(entries, entry).asMap();
    Prop picture = cue.prop(AnchorSprite::create(data, cue, {}, ShowType::Live, AnchorSprite::Conditions::Skip));
    return picture.setOpacity(0).moveInto(cue);
}

// A wheel turns a quarter of a circle a second, and never in less than a second.
Steps turnWheel(const Prop& view, int wheel)
{
    const double degrees = turnAngles[wheel];
    const double seconds = degrees / 90 > 1 ? degrees / 90 : 1;
    return rotateBy(view.child("p%d", wheel), seconds, degrees, Ease::inOut(1.3));
}

// One pull on a rope in the back's mask, which springs back.
Steps ropeAction(const Prop& view, int back, int index, ShowType type)
{
    Prop rope = view.childNamed({"sup_%d_clip.png", back}).child("r%d", index);
    return sound("bohu.mp3", {.view = type})
        .then(stock::swingAction(view.at(0, -0.04), 0.1, rope, 1.3, Swing::OneSided));
}

// The back hook

// A picture that stands where another does across the view.
Prop alignedWith(const Prop& picture, const Prop& other)
{
    if (other)
        picture.setPosition({other.position().x, picture.position().y});
    return picture;
}

// A mouse runs through its two frames and back, and on the gear backs its gear flickers twice meanwhile.
Steps runMouse(const Prop& view, int back, int mouse, ShowType type)
{
    ActionList parts;
    if (back == soundingGearsBack)
        parts.push_back(sound("gears.mp3", {.view = type}));
    if (back == soundingGearsBack || back == flickeringGearsBack) {
        Prop gear = view.child("g%d", mouse);
        Prop turned = alignedWith(view.hidden("sup_%d_gear_1.png", back), gear);
        parts.push_back(repeat(2, change(beat / 4, beat / 8, gear, turned)
                                      .wait(beat / 3)
                                      .change(beat / 4, beat / 8, turned, gear)
                                      .wait(beat / 3)));
    }

    Prop resting = view.child("m%d", mouse);
    Prop running = resting;
    Steps run;
    for (int frame = 1; frame <= 2; ++frame) {
        Prop next =
            alignedWith(view.hidden("sup_%d_mouse_%d.png", back, frame), resting).named({"m%d%d", mouse, frame});
        run.change(beat / 2, beat / 3, running, next).wait(beat / 2);
        running = next;
    }
    run.change(beat / 2, beat / 3, running, resting).wait(beat / 2);
    parts.push_back(run);
    return together(parts);
}

// Once both are let out, the mice run in the order of the code, without end.
void runMice(Cue& cue)
{
    if (!allFlags({firstMiceFlag, secondMiceFlag}))
        return;

    ActionList mice;
    for (int mouse = 0; mouse < 3; ++mouse)
        mice.push_back(runMouse(cue, cue.back(), mouse, cue.view()));
    cue.then(stock::backActionForAnswer(miceAnswerBack, "useInput", 2.0, 0.5, mice));
}

// Items used on the room

// A gear goes in; with the other one already in, the three wheels turn.
void placeGear(Cue& cue)
{
    const int gear = cue.number();
    cue.put(customPicture(cue, gear), 0.5, 1.0, "koto.mp3");
    if ((gear == 1 && flag(secondGearFlag)) || (gear == 2 && flag(firstGearFlag))) {
        ActionList turns;
        for (int wheel = 0; wheel < wheelCount; ++wheel)
            turns.push_back(turnWheel(cue, wheel));
        cue.sound("gears.mp3").together(turns).sound(mysterySound);
    }
}

// The diamond goes in, and the two eyes of back 10 open something.
void setDiamond(Cue& cue)
{
    Prop diamond = cue.anchored("sup_%d_diamond.png", {0.85, 0.85});
    Prop eyes = cue.hidden("back_%d.png", diamondBack);
    eyes.shown("sup_%d_eye_%d.png", diamondBack, 0);
    eyes.shown("sup_%d_eye_%d.png", diamondBack, 1);
    Prop moving = cue.hidden("anim_%d.png", diamondBack);
    Prop moved = cue.hidden("back_%d_1.png", diamondBack);

    cue.put(diamond, 0.7, 0.7, "koto.mp3")
        .put(eyes, 1.2, 0.5)
        .sound("gogogo.mp3")
        .put(moving, 0.7, 0.7)
        .put(moved, 0.7, 0.7, "doon.mp3")
        .sound(mysterySound);
}

// The elephant takes the apple with its trunk, rummages, and brings back a mouse for apple 0 and a device for any
// other.
void tradeApple(Cue& cue)
{
    const std::string apple = cue.word();
    const bool bringsMouse = cue.number() == 0;

    Prop offered = cue.hidden("sup_%d_%s.png", apple);
    Prop scene = cue.hidden("anim_%d.png");
    Prop held = scene.shown("anim_%d_%s.png", apple);
    Prop reaching = scene.hidden("anim_%d_elephant_0.png");
    Prop catchInTrunk = reaching.hidden(bringsMouse ? "anim_%d_mouse_catch.png" : "anim_%d_device_catch.png");
    Prop taken = reaching.hidden("anim_%d_%s_catch.png", apple);
    Prop standing = scene.hidden("anim_%d_elephant_1.png");
    Prop brought = scene.hidden(bringsMouse ? "anim_%d_mouse.png" : "anim_%d_device.png");

    cue.put(offered, 0.7, 0.7, "goto.mp3")
        .put(scene, 0.7, 0.7, ".mp3")
        .sound("elephant.mp3", {.volume = 0.1})
        .put(reaching, 0.7, 0.7, ".mp3")
        .change(0.7, 0.3, reaching, standing, "pop.mp3")
        .wait(0.7)
        .changeAll(0.7, 0.5, {standing, held}, {reaching, taken})
        .wait(0.7)
        .fadeOut(reaching, 0.5)
        .discard(taken)
        .sound("gasagoso.mp3")
        .wait(1.5)
        .fadeIn(catchInTrunk, 0)
        .put(reaching, 0.5, 0.5, "pop.mp3")
        .sound("goto.mp3")
        .changeAll(0.7, 0.5, {reaching}, {standing, brought})
        .wait(0.5)
        .fadeOut(standing, 0.5)
        .wait(0.7)
        .fadeOut(brought, 0.5)
        .wait(0.5);
}

void placeMouse(Cue& cue)
{
    cue.put(customPicture(cue, firstMouseEntry + cue.number()), 0.7, 0.7, "koto.mp3").sound(mysterySound);
}

// The elephant leans on the fence of the view one level out, and pushes it off the stone.
void pushFence(Cue& cue)
{
    const int back = parentBack(cue.back());
    Prop elephant = cue.hidden("sup_%d_elephant.png");
    Prop leaning = cue.hidden("back_%d_1.png");
    Prop view = cue.overlay(back);
    view.shown("sup_%d_elephant.png", back);
    Prop fence = view.child("sup_%d_fence_0.png", back);
    Prop pushed = view.hidden("sup_%d_fence_1.png", back);
    pushed.shown("sup_%d_stone.png", back);

    cue.put(elephant, 0.7, 0.7, "goto.mp3")
        .put(leaning, 0.7, 0.7, "gatan.mp3")
        .put(view, 0.7, 1.0)
        .sound("weeen.mp3")
        .change(1.0, 0.5, fence, pushed)
        .sound("doon.mp3")
        .wait(0.5)
        .sound(mysterySound);
}

// The hammer comes down on the stone, and the paper under it shows.
void hammerStone(Cue& cue)
{
    Prop broken = cue.anchored("back_%d_1.png", {0.5, 0.5});
    Prop paper = broken.anchored("sup_%d_paper.png", {0.5, 0.5}, Start::Shown);
    Prop hammer = cue.anchored("sup_%d_hammer.png", {0.9, 0.3});
    const HammerWork blow{
        .grip = hammer.anchor(),
        .smokeAt = {0.5, 0.4},
        .smokeSpread = {0.3, 0.15},
        .shown = {broken},
        .angle = -45,
        .zOrder = 1,
        .sounds = "firewood_4.mp3",
    };

    cue.put(hammer, 0.7, 0.0).then(stock::hammerAction(hammer, cue, blow)).wait(1.0).fadeOut(paper, 0.7);
}

// Taps

void pullRope(Cue& cue)
{
    cue.then(ropeAction(cue, cue.back(), cue.number(), ShowType::Live));
}

// The item pop-up

// The close-up fades, and the stone of back 13 opens on a hammer behind it. Elsewhere the player's own back then
// comes back, as it looks once the stone is open.
void openStone(Cue& cue)
{
    DataManager& data = *DataManager::getInstance();
    const int now = cue.back();
    const bool onStone = now == stoneBack;

    cue.wait(0.5);
    if (PopUpLayer* popUp = cue.popUp())
        cue.then(popUp->fadeOutAll(1.0));

    Prop main = cue.prop(SupplementsManager::getMainSprite());
    Prop stone = main.picture(Name(data.getBackName(stoneBack)), Start::Hidden).z(99).dress(stoneBack);
    cue.put(stone, onStone ? 0.0 : 1.5, onStone ? 0.5 : 1.0);

    Prop closed = stone.child("sup_%d_close.png", stoneBack);
    Prop opened = stone.hidden("sup_%d_open.png", stoneBack);
    opened.shown("sup_%d_hammer.png", stoneBack);
    cue.sound("gogogo.mp3").together({put(opened, 1.0, 1.5, "doon.mp3"), fadeOut(closed, 0.7)});

    if (!onStone) {
        // The flag is raised for the drawing alone, and only when the player has not earned it yet.
        const bool earned = data.getEnableFlagWithFlagID(stoneOpenedFlag);
        if (!earned)
            data.setEnableFlag(stoneOpenedFlag);
        Prop player = stone.overlay(now);
        if (!earned)
            data.setDisableFlag(stoneOpenedFlag);
        cue.put(player, 1.0, 0.7);
    }
    cue.sound(mysterySound);
}

// Previews

void flashNumberedItemMarks(Cue& cue)
{
    logInfo("%s", cue.word());
    flashMarksInTurn(cue, {.pattern = "hint_item_%d_%d.png", .count = cue.number()});
}

void flashNumberedMarks(Cue& cue)
{
    flashMarksInTurn(cue, {.count = cue.number()});
}

// The ropes are pulled in the order of the code, without end.
void pullRopesInOrder(Cue& cue)
{
    ActionList pulls;
    for (int rope = 0; rope < ropeCount; ++rope)
        pulls.push_back(ropeAction(cue, cue.id(), rope, cue.view()));
    cue.then(stock::backActionForAnswer(cue.id(), "useInput", 1.0, 0.5, pulls));
}

const KeyTable backKeys{
    exact("gears", runMice),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    usePrefix("gear", placeGear),
    use("diamond", setDiamond),
    usePrefix("apple", tradeApple),
    usePrefix("mouse", placeMouse),
    use("elephant", pushFence),
    use("hammer", hammerStone),
    use("saw", sawLog),
    use("horn", placeHorn),
    use("lever", withMystery(putPicture("back_2011.png", 0.7, 0.7, "kacha_3.mp3"))),
    use("driver", unscrewBoardLeavingHoles),
    use("knife", slashDownwards),
    prefix("cloud", speechBubble({0.61, 0.67})),
    exact("disable", refuse()),
    prefix("rope", pullRope),
    exact("picture", revealBack({.before = 0.5, .hold = 1.0, .sound = mysterySound})),
    exact("openBox", openUnlockedBox),
    exact("openSwitch", openCrossBox),
    exact("openCage", openCage),
    exact("combine", combineBrushAndInk()),
    exact("clear", leaveByJoltingDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openCookieBox),
    exact("key", glueKey),
    exact("openStone", openStone),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    prefix("hints_item", flashNumberedItemMarks),
    prefix("hints", flashNumberedMarks),
    prefix("rotation", turnByKey()),
    exact("switches", cycleSwitchStates()),
    exact("switches_item", cycleCubeFaces),
    exact("boots", showBoots),
};

const KeyTable answerKeys{
    exact("ropes", pullRopesInOrder),
};

struct ElephantActionManager final : RoomScript {
    ElephantActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<ElephantActionManager> registration{"elephant"};

} // namespace
} // namespace obrin::rooms
