// The cottage: a clock whose face is pushed apart piece by piece, an oven, a sea urchin and a balloon.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Stages/Shared/PondAndGate.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

// Runs the cottage's puzzles, of which two carry state between taps. The clock face uses the
// passcode in AnswerManager as its memory of which pieces are out, and the player's pushes and the
// replay of the answer share the same two motions. The oven needs fire and dough in either order,
// so each of the two handlers tests the other's flag and the later one bakes the bread. The
// remaining functions play a single tool on a single picture, and the tables at the end bind them
// all to keys.
constexpr double ovenLitFlag = 24;
// Flags are doubles, which lets this one sit between 24 and 25.
constexpr double doughInOvenFlag = 24.1;
constexpr double breadBakedFlag = 25;
constexpr double clockRunningFlag = 30;
constexpr int breadItem = 10;
constexpr int ovenBack = 35;
constexpr int clockBack = 49;
constexpr int clockPieces = 8;
// The index is the piece number used in the picture names. Each of the eight directions occurs
// once, and the diagonal pieces travel about 1.4 times as far as the straight ones.
constexpr Vec2 pieceDirections[clockPieces]{{0, -1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {0, 1}};

// The hands stop at seven times, and end where they began.
void replayClockHands(Cue& cue)
{
    if (!flag(clockRunningFlag))
        return;
    struct Turn {
        double minuteHand, hourHand;
    };
    // The minute angles add up to 360 and the hour angles to 0, which is why the loop can restart
    // without a jump. Changing one turn means balancing it in another. The hour hand stops at 90,
    // 180, 270, 180, 270, 90 and 0 degrees.
    constexpr Turn turns[]{{360, 90}, {450, 90}, {630, 90}, {-450, -90}, {450, 90}, {-900, -180}, {-180, -90}};
    Prop hourHand = cue.child("sup_%d_h.png");
    Prop minuteHand = cue.child("sup_%d_m.png");

    cue.wait(1.0);
    for (const Turn& turn : turns) {
        cue.together({rotateBy(minuteHand, 0.5, turn.minuteHand), rotateBy(hourHand, 0.5, turn.hourHand)});
        // The hands turn on whichever back uses this key, but they are heard only on the clock's
        // own.
        if (cue.back() == clockBack)
            cue.sound("clock_hand.mp3", {.view = cue.view()});
        cue.wait(0.7);
    }
    cue.wait(1.0).loop();
}

// One piece of the clock's face is pushed outward.
Steps clockAction(const Prop& view, int piece, ShowType type)
{
    // The number may come from a key, so one outside 0 to 7 gets a zero direction and moves
    // nothing instead of reading past the array.
    const Vec2 direction = piece >= 0 && piece < clockPieces ? pieceDirections[piece] : Vec2{};
    // Both axes are scaled by the width, so the face opens evenly whatever the view's shape. In a
    // view 1000 wide, piece 3 moves 50 to the right.
    return together({
        sound("goro.mp3", {.view = type}),
        moveBy(view.child("sup_49_%d_0.png", piece), 0.2, direction * 0.05 * view.width(), Ease::inOut(1.3)),
    });
}

Steps resetClockAction(const Prop& view, ShowType type)
{
    ActionList returns{sound("goro.mp3", {.view = type})};
    // The target is absolute, so this brings back the pieces that are out and leaves those at the
    // centre where they are, without asking which is which.
    for (int piece = 0; piece < clockPieces; ++piece)
        returns.push_back(moveTo(view.child("sup_49_%d_0.png", piece), 0.5, view.center()));
    return together(returns);
}

// The tap's later keys type the piece's number, so a piece that is already out has to stop them.
void pushClockPiece(Cue& cue)
{
    AnswerManager& answers = *AnswerManager::getInstance();
    // A full passcode means the last push of the previous round has already sent the pieces home.
    // It is cleared before the search below, which would otherwise find the old numbers and refuse
    // pieces that are back in place.
    if (answers.getPasscode().size() == clockPieces)
        answers.resetPasscode();
    if (answers.findStringInPascodes(formatText("%d", cue.number()))) {
        cue.answer(false);
        cue.completeAtOnce();
        return;
    }

    cue.then(clockAction(cue, cue.number(), ShowType::Live));
    // This tap's number has not been typed yet, so seven entries mean that this push is the
    // eighth. All the pieces then return after it.
    if (answers.getPasscode().size() == clockPieces - 1)
        cue.then(resetClockAction(cue, ShowType::Live));
}

void pushClockPiecesInOrder(Cue& cue)
{
    ActionList pushes;
    for (int piece = 0; piece < clockPieces; ++piece)
        pushes.push_back(clockAction(cue, piece, cue.view()));
    // The first reset gathers pieces the player may have left out. The one inside the loop is
    // needed as well, because pushes are relative and would otherwise add up from round to round.
    const Action reset = resetClockAction(cue, cue.view());
    const Action answer = stock::backActionForAnswer(clockBack, "useInput", 1.0, 0.5, pushes, 1);
    cue.then(reset).then(wait(1.0).then(answer).then(reset).loop());
}

void slashPaper(Cue& cue)
{
    constexpr Ease swing = Ease::inOut(1.5);
    Prop torn = cue.hidden("back_%d_1.png");
    Prop knife = cue.hidden("sup_20_knife.png");
    Steps windUp = together({moveBy(knife, 0.5, cue.at(0.05, 0.05)), rotateBy(knife, 0.5, -10)});
    // The knife narrows to half its width as it sweeps left by more than a whole view. Its turn
    // takes 0.21 seconds, so it is done before the sweep ends.
    Steps slash = together({
        moveBy(knife, 0.3, cue.at(-1.2, -0.5)),
        rotateBy(knife, 0.21, 60),
        sound("paper-tear.mp3"),
        on(knife, act::scaleBy(0.3, 0.5, 1)),
    });

    // The easing wraps each group as a whole, so the parts of a movement speed up and slow down
    // together. The torn paper appears once the knife has passed.
    cue.put(knife).then(swing(windUp)).wait(0.3).then(swing(slash)).put(torn).fadeOut(knife, 0.5);
}

void cutWire(Cue& cue)
{
    Prop nipper = cue.hidden("sup_46_nipper.png");
    cue.put(nipper)
        .together({
            stock::jumpAction(0.02 * cue.height(), 0.1, nipper, 1.5),
            sound("sword_2.mp3"),
            fadeOut(cue.child("sup_46_wire.png"), 0.5),
        })
        .fadeOut(nipper, 0.5)
        .wait(0.5);
}

void unscrewPanel(Cue& cue)
{
    cue.then(stock::driverAction(cue.back(), 2, cue));
    cue.wait(0.3).sound("gata.mp3").fadeIn(cue.hidden("back_21_1.png"), 0.5);
}

void unboltBox(Cue& cue)
{
    cue.then(stock::wrenchAction(cue, cue.back()));
    cue.sound("box_1.mp3").put(cue.hidden("back_8_1.png"), 0.5, 0.3);
}

// The dough turns into bread, which the player gets.
Steps bakeAction(const Prop& view)
{
    // The flag and the item are queued as soon as this is called, not when the returned steps
    // play, so call it only when the bread is really due. Both callers test a flag first.
    queueFlag(breadBakedFlag);
    queueItem(breadItem);
    Prop bread = view.hidden("sup_35_bread_1.png");
    return change(1.0, 0.5, view.child("sup_35_bread_0.png"), bread, "shuuu.mp3").wait(0.5).fadeOut(bread, 0.5);
}

void lightOven(Cue& cue)
{
    cue.then(stock::matchAction(cue, ovenBack, backParticleData(ovenBack, 0)));
    // With the dough already in, lighting the oven bakes it. Otherwise only the fire is lit, and
    // putDoughInOven does the baking later.
    if (flag(doughInOvenFlag))
        cue.then(bakeAction(cue));
}

void putDoughInOven(Cue& cue)
{
    // bakeAction looks up this same picture as the dough to change, so it has to be fetched before
    // that call.
    cue.put(cue.hidden("sup_35_bread_0.png"));
    if (flag(ovenLitFlag))
        cue.then(bakeAction(cue));
}

void unlock(Cue& cue)
{
    cue.then(stock::keyAction(cue, cue.back()));
    cue.chime();
}

void openCan(Cue& cue)
{
    Prop opener = cue.hidden("sup_71_can_opener.png");
    Prop opened = cue.hidden("back_71_1.png");
    // The driver is attached to the opened can, so it comes in with that picture and needs no step
    // of its own.
    opened.shown("sup_71_driver.png");

    cue.put(opener, 0.5, 1.0, "kacha_2.mp3")
        .together({fadeIn(opened, 1.0), sound("canopen2.mp3")})
        .wait(1.0)
        .fadeOut(opener, 0.5);
}

void wipeHintFree(Cue& cue)
{
    Prop hint = cue.hidden("sup_7_hint.png");
    Prop towel = cue.hidden("sup_7_towel.png");
    // The swipe is given no picture to show; the hint fades in as a separate step once the wiping
    // is over.
    const SwipeWork wipe{.path = zigzag({0.5, 0.45}, {0.05, 0}, {0, 0.05}, 6), .sounds = "goshigoshi.mp3", .step = 0.2};
    cue.then(stock::swipeAction(towel, cue, wipe)).fadeIn(hint, 0.3).fadeOut(towel, 0.5);
}

const KeyTable backKeys{
    exact("clock", replayClockHands),
};

// The clock prefix covers all eight pieces, and pushClockPiece reads which one from the key's
// number.
const KeyTable touchKeys{
    use("knife", slashPaper),
    use("nipper", cutWire),
    use("driver", unscrewPanel),
    use("wrench", unboltBox),
    use("match", lightOven),
    use("bread", putDoughInOven),
    use("key", unlock),
    use("can_opener", openCan),
    use("towel", wipeHintFree),
    use("brush", brushHintClean),
    use("knob", fitKnob),
    use("pen", shadeHintWithPencil),
    use("hand", grabUrchin),
    use("urchin", burstBalloon),
    use("paper", soakPaper),
    use("handle", putPicture("sup_11_handle.png", 0.5, 0.5, "goro.mp3")),
    prefix("clock", pushClockPiece),
    prefix("get_plate", takePlate),
    exact("openGate", openGate),
    exact("upHanging", raiseHanging),
    exact("getKey", takeHangingKey),
    exact("daruma", toppleDaruma),
    exact("clear", leaveBySlowDoor("gogogo.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
    exact("hint_item", flashMarksInTurn({.pattern = "bread_hint_%d.png", .count = 3, .before = 0})),
};

const KeyTable answerKeys{
    exact("clock", pushClockPiecesInOrder),
};

// This room defines no item keys, so tables.item stays as RoomScript set it up.
struct CottageActionManager final : RoomScript {
    CottageActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<CottageActionManager> registration{"cottage"};

} // namespace
} // namespace obrin::rooms
