// The pyramid: fires that burn a mark into the wall and crack a board, water that drains away, a stair, a hammer, two
// crosses, a plate, the pyramids and Anubis.

#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double waterDrainedFlag = 5;
constexpr double boardBrokenFlag = 25;
/// Each fire finds its mark, or its crack, only once its own flag is set.
constexpr double markFireFlags[]{11, 2};
constexpr double boardFireFlags[]{22, 24};
/// The lights come on when the other cross is already in place.
constexpr double crossLightFlags[]{19, 18};

constexpr int markBack = 41;
constexpr int boardBack = 60;
constexpr int plateBack = 61;
constexpr int pyramidsBack = 53;
constexpr int anubisBack = 16;

bool holdsFor(int index, const double (&flags)[2])
{
    return (index == 0 && flag(flags[0])) || (index == 1 && flag(flags[1]));
}

// The water waves, except on the side where it has already drained away, or not yet.
void waveWater(const Prop& view, int back)
{
    const bool drained = flag(waterDrainedFlag);
    if ((drained && back == 20) || (!drained && back == 63))
        return;
    stock::createWave3DSprite(view, view.name({"sup_%d_water.png", back}), 5.0, {0.05, 0.05}, 3, 0.02, endless);
}

void showMarkAndCrack(Cue& cue)
{
    if (allFlags({markFireFlags[0], markFireFlags[1]}) && cue.back() != boardBack)
        cue.shown("sup_%d_mark.png");
    if (allFlags({boardFireFlags[0], boardFireFlags[1]}) && !flag(boardBrokenFlag) && cue.back() != markBack)
        cue.child("sup_%d_board.png").shown("sup_%d_crack_1.png");
}

void breakWall(Cue& cue)
{
    Prop broken = cue.overlay(55);
    Prop hammer = cue.anchored("sup_51_hammer.png", {0.66, 0.6});
    cue.then(hammerBlow(cue, hammer, fadeIn(broken, 1.0)));
}

void breakBoard(Cue& cue)
{
    Prop board = cue.child("sup_60_board.png");
    Prop hammer = cue.anchored("sup_51_hammer.png", {0.66, 0.6});
    cue.then(hammerBlow(cue, hammer, fadeOut(board, 0.5)));
}

// With both crosses in place, the four pictures of the wall light up.
void placeCross(Cue& cue)
{
    const int cross = cue.number();
    cue.put(cue.anchored({"sup_18_cross_%d.png", cross}, {0.5, 0.5}), 0.5, 0.5, "kacha.mp3");
    if (!holdsFor(cross, crossLightFlags))
        return;

    ActionList lights;
    for (int i = 0; i < 4; ++i)
        lights.push_back(fadeIn(cue.hidden("sup_18_%d_1.png", i), 0.5));
    cue.together(lights);
}

void placePyramid(Cue& cue)
{
    cue.put(cue.hidden("sup_52_%d_0.png", cue.number() + 2), 0.5, 0.5, "kacha.mp3");
}

void placePlate(Cue& cue)
{
    cue.put(cue.anchored("sup_61_plate.png", {0.5, 0.5}), 0.5, 0.5, "kacha.mp3");
}

void turnKeyOfBack7(Cue& cue)
{
    cue.then(stock::keyAction(cue, 7));
}

void climbStair(Cue& cue)
{
    Prop lower = cue.hidden("back_30.png");
    Prop upper = cue.hidden("back_33.png");
    cue.fadeIn(lower, 0.7).wait(0.5).sound("zuzuzu.mp3").fadeIn(upper, 0.5);
}

void drainWater(Cue& cue)
{
    Prop pool = cue.overlay(20);
    waveWater(pool, 20);
    cue.fadeIn(pool, 0.7).wait(0.5).together({fadeOut(pool.child("sup_20_water.png"), 1.0), sound("jaa.mp3")});
}

// A fire is lit below the mark, or below the board; the right one burns the mark in, or cracks the board.
void lightFire(Cue& cue)
{
    const int fire = cue.number();
    const bool underMark = cue.back() == 42 || cue.back() == 43;
    const int target = underMark ? markBack : boardBack;
    Prop view = cue.overlay(target);
    if (cue.back() == plateBack)
        view.shown("sup_60_plate.png");

    cue.fadeIn(view, 0.7).wait(0.5).sound("huo.mp3");
    if (!holdsFor(fire, underMark ? markFireFlags : boardFireFlags))
        return;

    cue.emitEntry(view, target, fire).wait(0.5);
    if (underMark) {
        cue.fadeIn(view.hidden("sup_41_mark.png"), 0.5);
        return;
    }
    Prop board = view.child("sup_60_board.png").pivotAt({0.5, 0.695});
    Prop crack = board.hidden("sup_60_crack_1.png");
    cue.sound("stone.mp3")
        .together({
            fadeIn(crack, 0.5),
            stock::swingAction(5, 0.1, board, 1.5, Swing::TwoSided),
        });
}

void showPyramids(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", pyramidsBack);
    cue.sound("gogogo.mp3").fadeIn(view, 0.7).wait(0.5);
}

void swapAnubisHammer(Cue& cue)
{
    Prop view = cue.overlay(anubisBack);
    Prop oldHammer = view.child("sup_16_hammer_0.png");
    Prop newHammer = view.hidden("sup_16_hammer_1.png");
    cue.fadeIn(view, 0.7).wait(0.5).change(0.5, 0.5, oldHammer, newHammer, "goto.mp3").wait(0.5);
}

void openAnubis(Cue& cue)
{
    Prop view = cue.overlay(anubisBack);
    Prop opened = view.hidden("sup_16_open.png");
    opened.shown("sup_16_loupe.png");
    cue.fadeIn(view, 0.7).wait(0.5).sound("goto.mp3").fadeIn(opened, 0.5);
}

const KeyTable backKeys{
    exact("water", [](Cue& cue) { waveWater(cue, cue.back()); }),
    exact("mark", showMarkAndCrack),
};

const KeyTable touchKeys{
    usePrefix("cross", placeCross),
    use("loupe", putPicture("sup_7_loupe.png", 0.5, 0.5)),
    use("hammer", breakWall),
    use("hammer_1", breakBoard),
    usePrefix("pyramid", placePyramid),
    use("plate", placePlate),
    use("key", turnKeyOfBack7),
    exact("stair", climbStair),
    exact("water", drainWater),
    prefix("fire", lightFire),
    exact("pyramids", showPyramids),
    exact("anubis", swapAnubisHammer),
    exact("openAnubis", openAnubis),
    exact("clear", leaveByDoor("gacha.mp3", {.fade = 0.7, .hold = 1.0})),
    prefix("clear", leaveThroughBack({.fade = 0.7, .beforeDoor = 0.5, .afterDoor = 0.7})),
};

struct PyramidActionManager final : RoomScript {
    PyramidActionManager()
    {
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
    }
};

const StageRegistration<PyramidActionManager> registration{"pyramid"};

} // namespace
} // namespace obrin::rooms
