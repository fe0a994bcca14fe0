// The festival: five floating skulls, a pair of blinking eyes, two crosses, and a guitar beside a frame.

#include "Classes/Stages/Shared/LockedBox.h"
#include "Classes/Stages/Shared/MarketStalls.h"
#include "Classes/Stages/Shared/PictureAndSteak.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double leftCrossFlag = 8;
constexpr double rightCrossFlag = 9;
constexpr double skullTwoFlag = 16;
constexpr double skullThreeFlag = 17;
constexpr double eyesAwakeFlag = 22;
constexpr double framePlacedFlag = 25;
constexpr double guitarPlacedFlag = 26;

constexpr int altarBack = 22;
constexpr int eyesAnswerBack = 101;
constexpr int skullsAnswerBack = 133;
constexpr int crossesBack = 141;

// How far a skull floats for each unit of its digit, in heights of the view: the nearer, the higher.
double skullStepOn(int back)
{
    if (back == 2)
        return 0.01;
    return back == 220 ? 0.05 : 0.025;
}

// The skulls' heights spell a code. They rise to them, or else start there and bob without end.
Steps skullsAction(const Prop& view, bool animate)
{
    constexpr int skullCount = 5;
    const double unit = skullStepOn(view.back());
    std::vector<int> heights = answerDigits(skullsAnswerBack, "switchSprites");
    heights.resize(skullCount);

    ActionList motions;
    for (int i = 0; i < skullCount; ++i) {
        Prop skull = view.child("sup_%d_skull_%d.png", i);
        const Vec2 raised = skull.position() + view.at(0, heights[i] * unit);
        if (animate) {
            motions.push_back(moveTo(skull, 1.0, raised, Ease::inOut(1.5)));
        } else {
            skull.setPosition(raised);
            motions.push_back(stock::swingAction(view.at(0, 0.1 * unit), 0.5, skull, 1.5, Swing::TwoSided, endless));
        }
    }
    return together(motions);
}

void floatSkulls(const Prop& view)
{
    if (allFlags({skullTwoFlag, skullThreeFlag}))
        view.run(skullsAction(view, false));
}

void blinkEyes(Cue& cue)
{
    constexpr LampRow eyes{
        .answerBack = eyesAnswerBack,
        .pattern = "sup_%d_eye_%d.png",
        .count = 2,
        .in = 0.3,
        .hold = 0.5,
        .out = 0.3,
        .interval = 0.7,
        .wait = 0.7,
    };
    if (flag(eyesAwakeFlag))
        cue.then(demonstrateWithLamps(cue, eyes));
}

void wipeWithTowel(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop towel = cue.hidden("sup_%d_towel.png");
    const SwipeWork strokes{
        .path = zigzag({0.5, 0.5}, {0.05, 0}, {0, -0.2}, 12),
        .shown = {clean},
        .sounds = "goshigoshi.mp3",
        .step = 0.15,
    };
    cue.then(stock::swipeAction(towel, cue, strokes)).fadeOut(towel, 0.5);
}

// With both the frame and the guitar in place, the altar gives up a key.
Steps openCompartment(const Prop& altar)
{
    Prop compartment = altar.hidden("sup_22_0_1.png");
    compartment.shown("sup_22_key.png");
    setTemporaryFlag("switch_sup_22_0", 1);
    return put(compartment, 0.5, 0.5, "box.mp3");
}

// When the frame comes last, the player is left in the wider view of the altar.
void placeFrame(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_frame.png"), 0.5, 0.5, "koto.mp3");
    if (!flag(guitarPlacedFlag))
        return;

    Prop altar(cue.hidden("back_22.png").dress(altarBack), altarBack);
    floatSkulls(altar);
    altar.shown("sup_22_frame.png");
    moveSilentlyTo(altarBack);
    cue.put(altar).then(openCompartment(altar));
}

void placeGuitar(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_guiter.png"), 0.5, 0.5, "goto.mp3");
    if (flag(framePlacedFlag))
        cue.then(openCompartment(cue));
}

// The second cross leads on to the view of both.
void placeCross(Cue& cue)
{
    const std::string side = cue.suffix();
    cue.put(cue.hidden("sup_%d_cross_%s.png", side), 0.5, 0.7, "koto.mp3");
    if ((side == "left" && flag(rightCrossFlag)) || (side == "right" && flag(leftCrossFlag))) {
        Prop view = cue.hidden("back_141.png");
        view.shown("sup_141_cross_left.png");
        view.shown("sup_141_cross_right.png");
        cue.put(view);
        queueWarp(crossesBack);
    }
}

// Once the row is complete, all the skulls rise.
void placeSkull(Cue& cue)
{
    const int skull = cue.number();
    cue.put(cue.hidden("sup_%d_skull_%d.png", skull), 0.5, 0.7, "koto.mp3");
    if ((skull == 2 && flag(skullThreeFlag)) || (skull == 3 && flag(skullTwoFlag)))
        cue.sound("pop.mp3").then(skullsAction(cue, true));
}

void dropCoin(Cue& cue)
{
    Prop coin = cue.clip("sup_132_clip.png").hidden("sup_%d_coin.png");
    cue.put(coin).moveBy(coin, 0.2, cue.at(0, -0.1), Ease::in(1.5)).sound("chalin.mp3").wait(0.5);
}

const KeyTable backKeys{
    exact("skulls", floatSkulls),
    exact("eyes", blinkEyes),
    exact("handle", flashHandleArrows),
};

const KeyTable touchKeys{
    use("key", unlockBox),
    use("towel", wipeWithTowel),
    use("frame", placeFrame),
    use("guiter", placeGuitar),
    usePrefix("cross", placeCross),
    usePrefix("skull", placeSkull),
    use("coin", dropCoin),
    usePrefix("candy", placeCandy),
    exact("openPicture", openHangingPicture),
    exact("openSteak", uncoverSteak),
    prefix("button", blinkButton),
    exact("drawer", refuse()),
    exact("get_cable", takeCable),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("gii.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("rotate", turnOnSide),
    exact("stone", flashMarksInTurn({.count = 3, .before = 0})),
};

const KeyTable answerKeys{
    exact("handle", beatHandleCode),
};

struct FestivalActionManager final : RoomScript {
    FestivalActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = lockedBoxItemKeys();
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<FestivalActionManager> registration{"festival"};

} // namespace
} // namespace obrin::rooms
