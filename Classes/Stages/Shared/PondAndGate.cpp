/*
 * Plays the garden's one-off scenes, each handler building its props first and then queueing the
 * steps that move them. Most start from hidden pictures that are faded in; things already in the
 * view are looked up as children and faded out. None of the handlers reads or sets a flag, so they
 * show an outcome without recording it.
 */
#include "Classes/Stages/Shared/PondAndGate.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {

void takePlate(Cue& cue)
{
    // Only the exact word "get_plate" gives plate 0; any longer key, such as "get_plate_1", gives
    // plate 1.
    const int plate = cue.word() == "get_plate" ? 0 : 1;
    cue.sound("kacha.mp3").fadeOut(cue.child("sup_%d_plate_%d.png", plate), 0.5);
}

void openGate(Cue& cue)
{
    Prop closed = cue.hidden("back_45.png");
    Prop open = cue.hidden("back_45_1.png");
    Prop hanging = cue.hidden("sup_45_hanging_0.png");
    // The closed gate and the hanging thing come in as one picture, and the open gate follows
    // after the creak.
    cue.together({fadeIn(closed, 0.5), fadeIn(hanging, 0.5)}).wait(0.5).sound("olddoor.mp3").fadeIn(open, 0.5);
}

void raiseHanging(Cue& cue)
{
    Prop lowered = cue.hidden("back_50.png");
    Prop raised = cue.hidden("back_50_1.png");
    // The key is part of the raised picture, so it cannot be seen before the thing is up.
    raised.shown("sup_50_key.png");
    cue.wait(0.5).fadeIn(lowered, 0.5).wait(0.5).sound("weeen.mp3").fadeIn(raised, 0.5);
}

void takeHangingKey(Cue& cue)
{
    cue.wait(0.5).fadeOut(cue.child("sup_52_key.png"), 0.5).wait(0.3);
}

void toppleDaruma(Cue& cue)
{
    Prop view = cue.overlay(36);
    Prop toppled = cue.hidden("sup_36_daruma_1.png");
    cue.wait(0.3).fadeIn(view, 0.7).wait(0.7);
    // The button fades during the same step in which the daruma changes, so neither is seen
    // without the other's change.
    cue.together({
        fadeOut(view.child("sup_36_button.png"), 0.5),
        change(0.5, 0.3, view.child("sup_36_daruma_0.png"), toppled, "goto.mp3"),
    });
}

void grabUrchin(Cue& cue)
{
    Prop urchin = cue.child("sup_26_urchin.png");
    // The hand is a child of the urchin, so fading the urchin out takes both away.
    cue.put(urchin.hidden("sup_26_hand.png"), 0.5, 0.5, "bubble.mp3").wait(0.5).fadeOut(urchin, 0.5).wait(0.5);
}

void burstBalloon(Cue& cue)
{
    Prop urchin = cue.hidden("sup_12_urchin.png");
    Prop rope = cue.hidden("sup_12_rope.png");
    Prop coin = cue.hidden("sup_12_coin.png");
    cue.put(urchin, 0.5, 0.5)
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
    cue.put(paper, 0.5, 0.5, "bubble.mp3").wait(0.5).fadeOut(paper, 0.5).wait(0.5);
}

void fitKnob(Cue& cue)
{
    cue.put(cue.hidden("sup_49_knob.png"), 0.5, 0.5, "kacha.mp3").wait(0.5);
}

void shadeHintWithPencil(Cue& cue)
{
    // Raised above the hint, which appears while the pencil is still at work.
    Prop pencil = cue.hidden("sup_19_pencil.png").z(1);
    Prop hint = cue.hidden("sup_19_hint.png");
    Steps stroke;
    // One move of 0.2 seconds for each point of the zigzag, added to a chain that runs beside the
    // hint's own.
    for (Vec2 point : zigzag({0.5, 0.45}, {0.067, 0}, {0, 0.075}, 7))
        stroke.moveTo(pencil, 0.2, cue.at(point));
    // The hint waits 2 seconds, which is ten of the pencil's moves, so the shading seems to bring
    // it out.
    cue.fadeIn(pencil, 0.4).wait(0.7).together({stroke.fadeOut(pencil, 0.3), wait(2.0).fadeIn(hint, 0.2)});
}

void brushHintClean(Cue& cue)
{
    Prop hint = cue.hidden("sup_37_hint.png");
    Prop brush = cue.hidden("sup_37_brush.png");
    cue.put(brush, 0.5, 0.5)
        .wait(0.5)
        .together({
            wait(0.2).fadeIn(hint, 0.2),
            sound("brush.mp3"),
            moveBy(brush, 0.3, cue.at(0.65, 0), Ease::inOut(1.5)).wait(0.2).fadeOut(brush, 0.5),
        });
}

} // namespace obrin::rooms
