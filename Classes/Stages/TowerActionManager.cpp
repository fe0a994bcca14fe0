// The tower: a dark stair, a safe with a dial, a sleeping pig and a crow.

#include "Classes/Stages/Shared/PigWaterAndArms.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/ShieldAndScope.h"

namespace obrin::rooms {
namespace {

constexpr double firstWoodPlacedFlag = 22;
constexpr int stairFootBack = 7;
constexpr int stairDoorLockBack = 8;
constexpr int upstairsBack = 50;
constexpr int safeAnswerBack = 70;

// Footsteps in the dark: up through the opened door, or else to the foot of the stair.
Steps stairAction(const Prop& view, bool opened)
{
    Steps steps;
    if (opened)
        steps.sound("gacha.mp3").put(view.hidden("sup_7_open.png"), 0.3, 0.2);

    Prop arrival = view.overlay(opened ? upstairsBack : stairFootBack);
    return steps.then(behindCurtain(view.curtain(), 0.2, sound("stair.mp3").fadeIn(arrival, 0.5), 0.2));
}

// The dial turns right for an odd digit and left for an even one.
Steps safeAction(const Prop& safe, int digit, ShowType view)
{
    return sound("goro.mp3", {.view = view}).rotateBy(safe.child("sup_70_0.png"), 0.1, digit % 2 == 0 ? -45 : 45);
}

void blinkDialArrows(Cue& cue)
{
    if (!cue.isLive())
        return;

    Prop first = cue.hidden("sup_70_arrow_0.png");
    Prop second = cue.hidden("sup_70_arrow_1.png");
    cue.together({stock::supportAction(first), stock::supportAction(second)});
}

Handler openSafe(const char* picture, int back)
{
    return [=](Cue& cue) {
        Prop opened = cue.hidden(picture).dress(back);
        playNow("gacha.mp3");
        cue.put(opened, 0.3, 0.2);
    };
}

void moveStone(Cue& cue)
{
    Prop closed = cue.hidden("back_51.png");
    Prop opened = cue.hidden("back_52.png");
    cue.put(closed, 0.5, 0.5).sound("gogogo.mp3").fadeIn(opened, 1.0);
}

void openFence(Cue& cue)
{
    Prop view = cue.hidden("back_75.png").dress(75);
    cue.fadeIn(view, 0.5).sound("weeen.mp3").fadeOut(view.child("sup_75_fence.png"), 1.0);
}

// The bare back covers the lock again; behind the stair's door the player goes straight up.
void unlock(Cue& cue)
{
    cue.then(stock::keyAction(cue, cue.back()));
    Prop unlocked = cue.hidden("back_%d.png");
    if (cue.back() == stairDoorLockBack)
        cue.put(unlocked, 0.5, 1.0).then(stairAction(cue, true));
    else
        cue.sound("page.mp3").fadeIn(unlocked, 0.5);
}

void unboltBoard(Cue& cue)
{
    for (int bolt = 0; bolt < 2; ++bolt)
        cue.sound("kacha_2.mp3").fadeOut(cue.child("sup_18_bolt_%d.png", bolt), 0.5).wait(0.5);
    cue.fadeOut(cue.child("sup_18_board.png"), 0.5).wait(0.5);
}

// The pen scribbles across the page, and the hint comes through.
void shadePage(Cue& cue)
{
    const PointList path = zigzag({0.5, 0.35}, {0.067, 0}, {0, 0.15}, 8);
    Prop pen = cue.hidden("sup_21_pen.png").z(1).placeAt(path.front());
    Prop hint = cue.hidden("sup_21_hint.png");

    Steps scribble = sound("pen.mp3");
    for (std::size_t i = 1; i < path.size(); ++i)
        scribble.moveTo(pen, 0.2, cue.at(path[i]));
    cue.put(pen, 0.4, 0.7).together({scribble.fadeOut(pen, 0.3), wait(2.0).fadeIn(hint, 0.2)});
}

void unscrewBoard(Cue& cue)
{
    for (int screw = 0; screw < 2; ++screw)
        cue.sound("kacha_1.mp3").fadeOut(cue.child("sup_20_screw_%d.png", screw), 0.3).wait(0.3);
    cue.sound("pop.mp3").fadeOut(cue.child("sup_20_board.png"), 0.5).wait(0.5);
}

void fitLetterR(Cue& cue)
{
    logInfo("use_R");
    cue.put(cue.hidden("sup_29_4.png"), 0.5, 0.5, "kacha.mp3");
}

void fitWood(Cue& cue)
{
    cue.put(cue.hidden("sup_32_wood_%d.png", flag(firstWoodPlacedFlag) ? 1 : 0), 0.5, 0.5, "kacha.mp3");
}

// The card slips into its slot, and the crow comes.
void insertCard(Cue& cue)
{
    Prop card = cue.clip("sup_81_clip.png").anchored("sup_81_card.png", {0.5, 0.6});
    Prop crow = cue.hidden("sup_81_bird.png");

    cue.fadeIn(card, 0.5)
        .together({scaleBy(card, 0.5, 0.7), moveBy(card, 0.5, cue.at(0, 0.1))})
        .sound("koto.mp3")
        .fadeOut(card, 1.0)
        .together({fadeIn(crow, 1.0), sound("crow.mp3")});
}

// The stone egg falls, and breaks out of sight.
void dropEgg(Cue& cue)
{
    Prop stone = cue.clip("sup_52_clip.png").anchored("sup_52_stone.png", {0.5, 0.3});
    Steps fall = together({moveBy(stone, 0.5, cue.at(0, -0.3)), scaleBy(stone, 0.5, 0.5)});
    cue.put(stone, 0.5, 0.5).sound("fall.mp3").then(Ease::in(1.5)(fall)).wait(0.5).sound("stone-break.mp3");
}

void dialAnswer(Cue& cue)
{
    cue.wait(0.5);
    for (int digit : answerDigits(safeAnswerBack))
        cue.wait(0.5).then(safeAction(cue, digit, cue.view()));
    cue.wait(0.5);
}

const KeyTable backKeys{
    exact("water", rippleWater),
    exact("pig", letPigSnore),
    exact("safe", blinkDialArrows),
};

const KeyTable touchKeys{
    exact("openSafe", openSafe("back_30.png", 30)),
    exact("openSafe_1", openSafe("back_31.png", 31)),
    exact("stair", [](Cue& cue) { cue.then(stairAction(cue, true)); }),
    exact("openStone", moveStone),
    exact("openFence", openFence),
    exact("shield", openShield()),
    prefix("safe", [](Cue& cue) { cue.then(safeAction(cue, cue.number(), ShowType::Live)); }),
    exact("openScope", revealScope()),
    exact("clear", leaveByDoor("door.mp3", {.fade = 1, .hold = 1})),
    prefix("clear", leaveThroughBack()),
    usePrefix("lever", putNumberedPicture("sup_6_bar_%d_0.png", 0.5, 0.5, "kacha.mp3")),
    use("key", unlock),
    use("wrench", unboltBoard),
    use("pen", shadePage),
    use("driver", unscrewBoard),
    use("R", fitLetterR),
    use("wood", fitWood),
    use("card", insertCard),
    use("egg", dropEgg),
    use("scope", putPicture("sup_84_scope.png", 0.5, 0.5, "kacha.mp3")),
    use("arms", fitArms),
};

const KeyTable answerKeys{
    exact("safe", dialAnswer),
};

const KeyTable arrowKeys{
    exact("stair", [](Cue& cue) { cue.then(stairAction(cue, false)); }),
};

struct TowerActionManager final : RoomScript {
    TowerActionManager()
    {
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.answer = answerKeys;
        tables.arrow = arrowKeys;
    }
};

const StageRegistration<TowerActionManager> registration{"tower"};

} // namespace
} // namespace obrin::rooms
