// The cottage: a clock whose face is pushed apart piece by piece, an oven, a sea urchin and a balloon.

#include "Classes/Core/AnswerManager.h"
#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {
namespace {

constexpr double ovenLitFlag = 24;
constexpr double doughInOvenFlag = 24.1;
constexpr double breadBakedFlag = 25;
constexpr double clockRunningFlag = 30;
constexpr int breadItem = 10;
constexpr int ovenBack = 35;
constexpr int clockBack = 49;
constexpr int clockPieces = 8;
constexpr Vec2 pieceDirections[clockPieces]{{0, -1}, {1, -1}, {-1, -1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}, {0, 1}};

// The hands stop at seven times, and end where they began.
void replayClockHands(Cue& cue)
{
    if (!flag(clockRunningFlag))
        return;
    struct Turn {
        double minuteHand, hourHand;
    };
    constexpr Turn turns[]{{360, 90}, {450, 90}, {630, 90}, {-450, -90}, {450, 90}, {-900, -180}, {-180, -90}};
    Prop hourHand = cue.child("sup_%d_h.png");
    Prop minuteHand = cue.child("sup_%d_m.png");

    cue.wait(1.0);
    for (const Turn& turn : turns) {
        cue.together({rotateBy(minuteHand, 0.5, turn.minuteHand), rotateBy(hourHand, 0.5, turn.hourHand)});
        if (cue.back() == clockBack)
            cue.sound("clock_hand.mp3", {.view = cue.view()});
        cue.wait(0.7);
    }
    cue.wait(1.0).loop();
}

// One piece of the clock's face is pushed outward.
Steps clockAction(const Prop& view, int piece, ShowType type)
{
    const Vec2 direction = piece >= 0 && piece < clockPieces ? pieceDirections[piece] : Vec2{};
    return together({
        sound("goro.mp3", {.view = type}),
        moveBy(view.child("sup_49_%d_0.png", piece), 0.2, direction * 0.05 * view.width(), Ease::inOut(1.3)),
    });
}

Steps resetClockAction(const Prop& view, ShowType type)
{
    ActionList returns{sound("goro.mp3", {.view = type})};
    for (int piece = 0; piece < clockPieces; ++piece)
        returns.push_back(moveTo(view.child("sup_49_%d_0.png", piece), 0.5, view.center()));
    return together(returns);
}

// The tap's later keys type the piece's number, so a piece that is already out has to stop them.
void pushClockPiece(Cue& cue)
{
    AnswerManager& answers = *AnswerManager::getInstance();
    if (answers.getPasscode().size() == clockPieces)
        answers.resetPasscode();
    if (answers.findStringInPascodes(formatText("%d", cue.number()))) {
        cue.answer(false);
        cue.completeAtOnce();
        return;
    }

    cue.then(clockAction(cue, cue.number(), ShowType::Live));
    if (answers.getPasscode().size() == clockPieces - 1)
        cue.then(resetClockAction(cue, ShowType::Live));
}

void pushClockPiecesInOrder(Cue& cue)
{
    ActionList pushes;
    for (int piece = 0; piece < clockPieces; ++piece)
        pushes.push_back(clockAction(cue, piece, cue.view()));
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
    Steps slash = together({
        moveBy(knife, 0.3, cue.at(-1.2, -0.5)),
        rotateBy(knife, 0.21, 60),
        sound("paper-tear.mp3"),
        on(knife, act::scaleBy(0.3, 0.5, 1)),
    });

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
    queueFlag(breadBakedFlag);
    queueItem(breadItem);
    Prop bread = view.hidden("sup_35_bread_1.png");
    return change(1.0, 0.5, view.child("sup_35_bread_0.png"), bread, "shuuu.mp3").wait(0.5).fadeOut(bread, 0.5);
}

void lightOven(Cue& cue)
{
    cue.then(stock::matchAction(cue, ovenBack, backParticleData(ovenBack, 0)));
    if (flag(doughInOvenFlag))
        cue.then(bakeAction(cue));
}

void putDoughInOven(Cue& cue)
{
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
    const SwipeWork wipe{.path = zigzag({0.5, 0.45}, {0.05, 0}, {0, 0.05}, 6), .sounds = "goshigoshi.mp3", .step = 0.2};
    cue.then(stock::swipeAction(towel, cue, wipe)).fadeIn(hint, 0.3).fadeOut(towel, 0.5);
}

void brushHintFree(Cue& cue)
{
    Prop hint = cue.hidden("sup_37_hint.png");
    Prop brush = cue.hidden("sup_37_brush.png");
    Steps stroke = moveBy(brush, 0.3, cue.at(0.65, 0), Ease::inOut(1.5)).wait(0.2).fadeOut(brush, 0.5);
    cue.put(brush).wait(0.5).together({wait(0.2).fadeIn(hint, 0.2), sound("brush.mp3"), stroke});
}

void attachKnob(Cue& cue)
{
    cue.put(cue.hidden("sup_49_knob.png"), 0.5, 0.5, "kacha.mp3").wait(0.5);
}

void shadeWithPencil(Cue& cue)
{
    Prop pencil = cue.hidden("sup_19_pencil.png").z(1);
    Prop hint = cue.hidden("sup_19_hint.png");

    Steps strokes;
    for (Vec2 point : zigzag({0.5, 0.45}, {0.067, 0}, {0, 0.075}, 7))
        strokes.moveTo(pencil, 0.2, cue.at(point));
    cue.put(pencil, 0.4, 0.7).together({strokes.fadeOut(pencil, 0.3), wait(2.0).fadeIn(hint, 0.2)});
}

// Something is dipped into the water, and something is taken out.
Steps dip(const Prop& dipped, const Prop& taken)
{
    return put(dipped, 0.5, 0.5, "bubble.mp3").wait(0.5).fadeOut(taken, 0.5).wait(0.5);
}

void takeUrchin(Cue& cue)
{
    Prop urchin = cue.child("sup_26_urchin.png");
    cue.then(dip(urchin.hidden("sup_26_hand.png"), urchin));
}

void popBalloon(Cue& cue)
{
    Prop urchin = cue.hidden("sup_12_urchin.png");
    Prop rope = cue.hidden("sup_12_rope.png");
    Prop coin = cue.hidden("sup_12_coin.png");

    cue.put(urchin)
        .wait(0.5)
        .moveBy(urchin, 0.1, cue.at(0, 0.02))
        .change(0.2, 0.2, cue.child("sup_12_balloon.png"), rope, "pan.mp3")
        .sound("chalin.mp3")
        .together({fadeIn(coin, 0.3), fadeOut(urchin, 0.3)})
        .wait(0.5)
        .fadeOut(coin, 0.3);
}

void soakPaper(Cue& cue)
{
    Prop paper = cue.hidden("sup_26_paper.png");
    cue.then(dip(paper, paper));
}

void takePlate(Cue& cue)
{
    const int plate = cue.word() == "get_plate" ? 0 : 1;
    cue.sound("kacha.mp3").fadeOut(cue.child("sup_%d_plate_%d.png", plate), 0.5);
}

void openGate(Cue& cue)
{
    Prop gate = cue.hidden("back_45.png");
    Prop opened = cue.hidden("back_45_1.png");
    Prop hanging = cue.hidden("sup_45_hanging_0.png");
    cue.together({fadeIn(gate, 0.5), fadeIn(hanging, 0.5)}).wait(0.5).sound("olddoor.mp3").fadeIn(opened, 0.5);
}

void raiseHanging(Cue& cue)
{
    Prop view = cue.hidden("back_50.png");
    Prop raised = cue.hidden("back_50_1.png");
    raised.shown("sup_50_key.png");
    cue.wait(0.5).put(view).sound("weeen.mp3").fadeIn(raised, 0.5);
}

void takeKey(Cue& cue)
{
    cue.wait(0.5).fadeOut(cue.child("sup_52_key.png"), 0.5).wait(0.3);
}

void moveDaruma(Cue& cue)
{
    Prop view = cue.overlay(36);
    Prop moved = cue.hidden("sup_36_daruma_1.png");
    cue.wait(0.3)
        .put(view, 0.7, 0.7)
        .together({
            fadeOut(view.child("sup_36_button.png"), 0.5),
            change(0.5, 0.3, view.child("sup_36_daruma_0.png"), moved, "goto.mp3"),
        });
}

const KeyTable backKeys{
    exact("clock", replayClockHands),
};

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
    use("brush", brushHintFree),
    use("knob", attachKnob),
    use("pen", shadeWithPencil),
    use("hand", takeUrchin),
    use("urchin", popBalloon),
    use("paper", soakPaper),
    use("handle", putPicture("sup_11_handle.png", 0.5, 0.5, "goro.mp3")),
    prefix("clock", pushClockPiece),
    prefix("get_plate", takePlate),
    exact("openGate", openGate),
    exact("upHanging", raiseHanging),
    exact("getKey", takeKey),
    exact("daruma", moveDaruma),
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

struct CottageActionManager final : RoomScript {
    CottageActionManager()
    {
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<CottageActionManager> registration{"cottage"};

} // namespace
} // namespace obrin::rooms
