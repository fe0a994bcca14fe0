// The submarine: fish and bubbles outside its windows, signal lamps, a radar, pressure needles, handles to turn and a
// robot's screen.

#include "Classes/Core/ReplaceType.h"
#include "Classes/Stages/Shared/CoinLidAndTrunk.h"
#include "Classes/Stages/Shared/CutAvocado.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SignalLamps.h"
#include "Classes/Stages/Shared/Trunk.h"

#include <algorithm>
#include <array>

namespace obrin::rooms {
namespace {

constexpr double radarFlag = 9;
constexpr double bubbleFlag = 25;
constexpr int bubbleAnswerBack = 221;
constexpr int tunaAnswerBack = 1330;
constexpr int smallTunaBack = 2;
constexpr int windowBack = 11;
constexpr int screenBack = 12;
constexpr int pipeBack = 21;
constexpr int needleBack = 111;
constexpr int burstBack = 112;
constexpr double riseSeconds = 1.75;
constexpr Vec2 middle{0.5, 0.5};

// Where the eleven bubbles of a burst rise, as fractions of the view's width.
constexpr std::array<double, 11> burstColumns{0.4, 0.6, 0.55, 0.4, 0.6, 0.425, 0.475, 0.6, 0.45, 0.525, 0.5};

// A bubble in the window's mask. Through the window of back 11 they are small and start by the fish; elsewhere they
// start at the bottom. The number picks one of three sizes.
Prop makeBubble(const Prop& view, const Prop& mask, int back, int number)
{
    const int size = number % 3;
    Prop bubble = mask.shown("sup_112_bubble.png");
    if (back == windowBack)
        return bubble.setPosition(view.at(0.8, 0.45)).scaled(0.1 * size + 0.1);
    return bubble.setPosition({bubble.position().x, 0}).scaled(0.375 * size + 0.25);
}

// Index 0 to 2: one bubble of that size rises and starts again from below; through the window of back 11 it rises
// less, and is not heard. Index 3: a burst of eleven bubbles that rise one after another.
Action bubbleAction(const Prop& view, int back, int index, ShowType type)
{
    constexpr int burst = 3;
    Prop mask = view.clip({"sup_%d_clip.png", back});
    if (index != burst) {
        Prop bubble = makeBubble(view, mask, back, index);
        const bool seenFromWindow = back == windowBack;
        return on(bubble, act::sequence({
                              stock::createSoundAction(seenFromWindow ? "" : "bubble.mp3", type),
                              act::moveBy(riseSeconds, {0, (seenFromWindow ? 0.28 : 1.0) * view.height()}),
                              act::place(bubble.position()),
                          }));
    }

    ActionList bubbles{stock::createSoundAction("bubble_1.mp3")};
    for (int i = 0; i < std::ssize(burstColumns); ++i) {
        Prop bubble = makeBubble(view, mask, back, i);
        bubble.setPosition({burstColumns[i] * view.width(), bubble.position().y});
        bubbles.push_back(
            on(bubble, act::sequence({act::wait(0.3 * i), act::moveBy(riseSeconds, {0, view.height()})})));
    }
    return act::group(bubbles);
}

// Three columns of bubbles rise in the order of a code, without end.
Action bubblesAction(const Prop& view, int back, ShowType type)
{
    ActionList columns;
    for (int column = 0; column < 3; ++column)
        columns.push_back(bubbleAction(view, back, column, type));
    return stock::backActionForAnswer(bubbleAnswerBack, "useInput", 1.0, 0.5, columns);
}

void letBubblesRise(const Prop& view, int back, ShowType type)
{
    if (flag(bubbleFlag))
        view.run(bubblesAction(view, back, type));
}

// A fish sways up and down without end, each starting at its own moment so that they are out of step.
void swayFish(const Prop& fish, const Prop& view, double share)
{
    fish.run(act::sequence({
        act::wait(0.05 * randomInt(0, 20)),
        stock::swingAction(view.at(0, share), 1.0, fish, 1.3, Swing::TwoSided, endless, 0),
    }));
}

// Through the window of back 11 a school of fish sways over the bubbles; elsewhere five single fish.
void swimFishes(const Prop& view, int back, ShowType type)
{
    if (back == windowBack) {
        letBubblesRise(view, back, type);
        Prop school = view.clip({"sup_%d_clip.png", back}).shown("sup_%d_fishes.png", back);
        swayFish(school, view, 0.003);
        return;
    }
    for (int k = 0; k < 5; ++k) {
        Prop fish = view.shown("sup_%d_fish_%d.png", back, std::min(k, 2));
        if (k == 3)
            fish.setPosition(view.at(0.33, 0.4));
        else if (k == 4)
            fish.setPosition(view.at(0.67, 0.6));
        swayFish(fish, view, 0.005);
    }
}

// A handle goes once round.
Steps handleAction(const Prop& view, int back, int index, ShowType type)
{
    return on(view.childNamed({"sup_%d_handle_%d.png", back, index}),
              act::group({stock::createSoundAction("twist.mp3", type), Ease::inOut(1.3)(act::rotateBy(0.5, 360))}));
}

// The back hook

void showFishes(Cue& cue)
{
    swimFishes(cue, cue.back(), cue.view());
}

void showBubbles(Cue& cue)
{
    letBubblesRise(cue, cue.back(), cue.view());
}

// The sweep goes round the screen while the mark keeps its place.
void sweepRadar(Cue& cue)
{
    if (!flag(radarFlag))
        return;

    Prop screen = cue.clip("sup_%d_clip.png");
    stock::transformToAnchorSprite(cue, screen, middle);
    if (cue.back() == screenBack)
        screen.setPosition(cue.at(0.256, 0.538));
    Prop light = screen.hidden("sup_%d_light.png");
    Prop mark = screen.shown("sup_%d_mark.png");

    cue.put(light, 0.7, 0)
        .together({rotateBy(screen, 5, 360, Ease::inOut(1.3)), rotateBy(mark, 5, -360, Ease::inOut(1.3))})
        .loop();
}

// The tuna glides, jumps, dips, or dips and jumps, in the order of a code. On back 2 it is far off and small.
void swimTuna(Cue& cue)
{
    Prop tuna = cue.clip("sup_%d_clip.png").shown("sup_23_tuna.png");
    Vec2 stretch = cue.at(0.7, 0.1);
    if (cue.back() == smallTunaBack) {
        tuna.scaled(0.33).setPosition({1.1 * cue.width(), tuna.position().y});
        stretch = cue.at(0.37, 0.025);
    } else {
        tuna.setPosition(cue.at(0.85, 0.65));
    }
    const Vec2 across{-stretch.x, 0};
    const Action backToStart = act::place(tuna.position());

    const ActionList motions{
        on(tuna, act::sequence({act::moveBy(2.5, across), backToStart})),
        on(tuna, act::sequence({act::jumpBy(2.5, across, stretch.y, 1), backToStart})),
        on(tuna, act::sequence({act::jumpBy(2.5, across, -stretch.y, 1), backToStart})),
        on(tuna, act::sequence({
                     act::jumpBy(1.25, across / 2, -stretch.y, 1),
                     act::jumpBy(1.25, across / 2, stretch.y, 1),
                     backToStart,
                 })),
    };
    cue.then(stock::backActionForAnswer(tunaAnswerBack, "switchSprites", 1.5, 0.75, motions));
}

// Items used on the room

// The lever is fitted and pulled, and water runs through the pipe.
void runWaterThroughPipe(Cue& cue)
{
    Prop lever = cue.hidden("sup_%d_handle.png");
    Prop pulled = cue.hidden("back_%d_1.png");
    Prop pipes = cue.hidden("back_%d.png", pipeBack);
    pipes.shown("sup_%d_handle.png", pipeBack);
    Prop flowing = pipes.hidden("sup_%d_pipe_1.png", pipeBack);

    cue.put(lever, 0.5, 1.0, "goro.mp3")
        .sound("gacha_1.mp3")
        .put(pulled, 0.7, 0.7)
        .put(pipes, 1.0, 0.7)
        .sound("watering.mp3")
        .put(flowing, 1.0, 0.5)
        .sound(mysterySound);
}

// With the plug in, the robot's screen comes on.
void plugInRobot(Cue& cue)
{
    Prop plugged = cue.anchored("back_%d_1.png", middle);
    Prop robot = cue.anchored({"back_%d.png", screenBack}, middle).dress(screenBack);
    robot.shown("sup_%d_plug.png", screenBack);
    Prop screen = robot.hidden("sup_%d_screen_1.png", screenBack);

    cue.put(plugged, 0.5, 0.7, "goto.mp3")
        .put(robot, 0.7, 1.0)
        .sound("robot_start.mp3")
        .put(screen, 0.7, 0.7)
        .sound(mysterySound);
}

void fitHandle(Cue& cue)
{
    cue.put(cue.anchored("back_%d_1.png", middle), 0.7, 1.0, "goro.mp3");
}

// Taps

void turnHandleByKey(Cue& cue)
{
    cue.then(handleAction(cue, cue.back(), cue.number(), ShowType::Live));
}

// The three needles of the gauges swing round together.
void readNeedles(Cue& cue)
{
    Prop gauges = cue.overlay(needleBack);
    ActionList swings;
    int needle = 0;
    for (double angle : {300.0, 120.0, 240.0})
        swings.push_back(rotateBy(gauges.child("needle_%d", needle++), angle * 0.7 / 60, angle, Ease::inOut(1.5)));

    cue.wait(0.3).put(gauges, 0.7, 0.7).sound("weeen.mp3").together(swings).sound(mysterySound);
}

void showScreen(Cue& cue)
{
    Prop robot = cue.overlay(screenBack);
    Prop screen = robot.hidden("sup_%d_screen_%d.png", screenBack, cue.number());

    cue.wait(0.3).put(robot, 0.7, 0.7).sound("robot_start.mp3").put(screen, 0.7, 0.7).sound(mysterySound);
}

// Bubbles burst up past the porthole, and from then on the player looks out of the window of back 11, where the fish
// swim and the bubbles go on rising after the tap has ended. The view is not redrawn for it.
void blowBubbles(Cue& cue)
{
    Prop porthole = cue.hidden("back_%d.png", burstBack);
    const Action burst = bubbleAction(porthole, burstBack, 3, ShowType::Live);
    Prop window = cue.hidden("back_%d.png", windowBack).dress(windowBack);
    swimFishes(window, windowBack, ShowType::Live);

    cue.wait(0.3)
        .put(porthole, 1.0, 0.7)
        .then(burst)
        .wait(1)
        .put(window, 1.0, 0.7)
        .sound(mysterySound)
        .then(cue.closingStep())
        .then(bubblesAction(window, windowBack, ShowType::Live));
    moveSilentlyTo(windowBack);
}

// Close-ups and previews

void turnHandlesByCode(Cue& cue)
{
    ActionList turns;
    for (int handle = 0; handle < 2; ++handle)
        turns.push_back(handleAction(cue, cue.id(), handle, cue.view()));
    cue.then(stock::backActionForAnswer(cue.id(), "useInput", 1.5, 0.7, turns));
}

const KeyTable backKeys{
    exact("signal", blinkSignalLamps), exact("fishes", showFishes), exact("bubble", showBubbles),
    exact("radar", sweepRadar),        exact("tuna", swimTuna),
};

const KeyTable touchKeys{
    use("key", turnKey()),
    use("lever", runWaterThroughPipe),
    use("gear", putPicture("sup_%d_gear.png", 0.7, 0.5, "koto.mp3")),
    use("plug", plugInRobot),
    use("handle", fitHandle),
    prefix("cloud", speechBubble({0.68, 0.65})),
    exact("disable", refuse()),
    prefix("handle", turnHandleByKey),
    exact("needles", readNeedles),
    prefix("screen", showScreen),
    exact("bubble", blowBubbles),
    exact("openShelf", openShelfOnTrunk),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle()),
};

const KeyTable itemKeys{
    exact("openBox", openItemTrunk),
    exact("avocado", cutAvocado),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashItemMark()),
    exact("rotation", turnPicture(180)),
    exact("map", flashMarksInTurn({.pattern = "map_up_hint_%d.png", .count = 3, .hold = 1.5})),
    exact("cards", cycleCountedStates),
};

const KeyTable answerKeys{
    exact("handles", turnHandlesByCode),
};

struct SubmarineActionManager final : RoomScript {
    SubmarineActionManager()
    {
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<SubmarineActionManager> registration{"submarine"};

} // namespace
} // namespace obrin::rooms
