// The hotel: a clock whose hands tell a code, a puzzle of two pieces, and a paper in a boot.

#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Maps the stage's action names to handlers and registers them as "hotel". The handlers queue
// their steps on the Cue they are given. The clock is the one scene here that repeats: it waits
// for two flags, then plays a fixed row of turns over and over. The remaining handlers answer a
// touch or an item once, and the puzzle pieces read each other's flags to find out which of them
// came last.
constexpr double firstHandFittedFlag = 4;
constexpr double secondHandFittedFlag = 5;
constexpr double firstPiecePlacedFlag = 14;
constexpr double secondPiecePlacedFlag = 15;
constexpr int clockBack = 121;

// One step of the clock, in which both hands turn at once for the same time. The angles are
// relative and independent of each other: in the first move the long hand makes 1080 / 360 = 3
// full turns while the short one goes 90 degrees, or three hours.
struct ClockMove {
    double longHandDegrees;
    double shortHandDegrees;
    double seconds;
};

// The last move brings both hands back to where they began.
constexpr ClockMove clockMoves[]{
    {1080, 90, 0.5}, {600, 30, 0.5},   {-150, -30, 0.5},  {-510, -30, 0.5},
    {660, 60, 0.5},  {-600, -30, 0.5}, {-1080, -90, 1.0},
};

void runClock(Cue& cue)
{
    // Until both hands are fitted nothing is queued, not even the loop.
    if (!allFlags({firstHandFittedFlag, secondHandFittedFlag}))
        return;

    Prop shortHand = cue.child("sup_%d_s.png");
    Prop longHand = cue.child("sup_%d_m.png");
    const char* tick = cue.back() == clockBack ? "clock_hand.mp3" : "";

    cue.wait(1.0);
    // Each column of angles must add up to zero, or the hands would start every round from a
    // different place. The long hand passes 1080, 1680, 1530, 1020, 1680, 1080 and 0, the short
    // one 90, 120, 90, 60, 120, 90 and 0.
    for (const ClockMove& move : clockMoves) {
        const Steps turn = together({
            rotateBy(longHand, move.seconds, move.longHandDegrees),
            rotateBy(shortHand, move.seconds, move.shortHandDegrees),
        });
        // The sound follows the turn, so it marks the moment the hands arrive. The second of rest
        // lets the player read them.
        cue.then(turn).sound(tick, {.view = cue.view()}).wait(1.0);
    }
    // With the wait after the last move and the one at the start, the hands rest for three seconds
    // between rounds.
    cue.wait(1.0).loop();
}

void rubWithEraser(Cue& cue)
{
    Prop erased = cue.hidden("back_%d_1.png");
    Prop eraser = cue.hidden("sup_%d_eraser.png");
    const SwipeWork rub{
        .path = zigzag({0.5, 0.45}, {0.05, 0}, {0, 0.15}, 10),
        .shown = {erased},
        .sounds = "eraser.mp3",
        .step = 0.15,
    };
    cue.then(stock::swipeAction(eraser, cue, rub)).fadeOut(eraser, 0.5);
}

void fitClockHand(Cue& cue)
{
    // The suffix goes straight into the picture name. With s or m it gives the very names under
    // which runClock looks for the hands.
    cue.put(cue.hidden("sup_%d_%s.png", cue.suffix()), 0.5, 0.5, "koto.mp3");
}

// The second of the two pieces opens the box.
void placePuzzlePiece(Cue& cue)
{
    const int piece = cue.number();
    cue.put(cue.hidden("sup_%d_puzzle_%d.png", piece), 0.5, 0.5, "koto.mp3");
    // Each piece looks at the other one's flag: piece 0 at flag 15, piece 1 at flag 14. So the
    // order of placing does not matter, and the piece's own flag need not be set yet.
    if ((piece == 0 && flag(secondPiecePlacedFlag)) || (piece == 1 && flag(firstPiecePlacedFlag)))
        cue.sound("box.mp3").put(cue.hidden("back_%d_1.png"));
}

void unscrewCover(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).sound("goto.mp3").put(opened);
}

void pullPaperFromBoot(Cue& cue)
{
    // The paper is nested in the clip picture, so it has to be looked up through it. It fades only
    // after it has been pulled up.
    Prop paper = cue.child("boot_clip.png").child("boot_paper.png");
    cue.sound("pop.mp3").moveBy(paper, 0.7, cue.at(0, 0.2), Ease::inOut(1.5)).fadeOut(paper, 0.5);
}

const KeyTable backKeys{
    exact("clock", runClock),
};

// An entry with brackets, such as turnKey(), calls a function while the table is built and stores
// the handler it returns. A bare name, such as rubWithEraser, stores the function itself.
const KeyTable touchKeys{
    use("key", turnKey()),
    usePrefix("button", putNumberedPicture("sup_%d_%d_0.png", 0.5, 0.5, "koto.mp3")),
    use("eraser", rubWithEraser),
    use("board", putPicture("back_%d_1.png", 0.5, 0.5, "goto.mp3")),
    usePrefix("hand", fitClockHand),
    usePrefix("puzzle", placePuzzlePiece),
    use("box", rattleBox),
    use("knife", slitOpen),
    use("driver", unscrewCover),
    use("wrench", unboltBoard),
    usePrefix("paper", putNumberedPicture("sup_%d_paper_%d.png")),
    use("boxhandle", windBox),
    exact("openLid", openCorkOrLid),
    exact("disable", refuseBriefly),
    exact("openLid_1",
          revealBack({.back = 130, .hold = 1.0, .sound = "kapa.mp3", .changedFade = 0.5, .changedHold = 0.5})),
    exact("showArrow", showArrow),
    exact("openShelf", openShelfOnKey),
    exact("drawer", refuse()),
    exact("openCards", openCardBox),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("getPaper", pullPaperFromBoot),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

struct HotelActionManager final : RoomScript {
    HotelActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        // The hint table comes ready-made from a shared function, so a change to it belongs there.
        tables.hint = bookAndAppleHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<HotelActionManager> registration{"hotel"};

} // namespace
} // namespace obrin::rooms
