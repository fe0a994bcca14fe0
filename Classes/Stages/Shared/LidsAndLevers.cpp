/*
 * Short scenes for doors, bars, ladders, levers, lights, a pot and lamps. Most prepare their
 * pictures hidden on the cue, then queue fades, sounds and pauses in the order in which they play.
 * A picture nested in another comes and goes with it, so the order of nesting matters as much as
 * the order of the queue.
 */
#include "Classes/Stages/Shared/LidsAndLevers.h"

#include "Classes/Stages/Shared/Answers.h"
#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {

void openAutomaticDoor(Cue& cue)
{
    // Back 122 shows door 12, and any other back shows door 11.
    const int back = cue.back() == 122 ? 12 : 11;
    Prop closed = cue.reused("back_%d.png", back);
    Prop opened = cue.reused("back_%d_1.png", back);
    closed.dress(back);

    cue.put(closed, 0.5, 0.7).sound("auto_door.mp3").put(opened, 0.7, 0.5);
}

void rattleBar(Cue& cue)
{
    Prop stuck = cue.reused("anim_%d.png");
    // The picture is discarded after 0.3 s, so the view looks as before and the bar can be rattled
    // again.
    cue.sound("doc.mp3").put(stuck, 0, 0.3).discard(stuck);
}

void pullBar(Cue& cue)
{
    cue.sound("goro.mp3")
        .put(cue.reused("back_%d_1.png"), 0.5, 0.7)
        .sound("gogogo.mp3")
        .then(stock::swingAction(cue.at(0, 0.01), 0.1, cue, 1.2, Swing::OneSided, 10))
        .wait(0.5)
        .sound(mysterySound);
}

void lowerLadder(Cue& cue)
{
    constexpr int ladderBack = 132;
    Prop view = cue.hidden("back_%d.png", ladderBack);
    // The lowered ladder is nested in the view of back 132, so it can only be seen once that view
    // has been put up.
    Prop lowered = view.hidden("back_%d_1.png", ladderBack);

    cue.put(view, 0.5, 0.7).sound("goto.mp3").put(lowered, 0.5, 0.7);
}

Handler openGearLid()
{
    return revealBack({.back = 20,
                       .fade = 0.7,
                       .hold = 0.5,
                       .sound = "kapa.mp3",
                       .contents = "sup_%d_gear.png",
                       .changedFade = 0.5,
                       .changedHold = 0.5});
}

void pullLever(Cue& cue)
{
    constexpr int pageBack = 22;
    Prop pulled = cue.hidden("back_%d_2.png");
    Prop page = cue.hidden("back_%d.png", pageBack);
    // The turned page hangs on the cue and not on the first page, so it stays in sight when that
    // page is discarded, and then fades out by itself.
    Prop turned = cue.hidden("back_%d_1.png", pageBack);

    cue.put(pulled, 0.5, 0.7, "goro.mp3")
        .put(page, 0.7, 0.7)
        .sound("page.mp3")
        .put(turned, 0.5, 1.0, mysterySound)
        .discard(page)
        .fadeOut(turned, 0.7);
}

void switchOnLight(Cue& cue)
{
    // From back 1021 the light of back 102 comes on, from any other that of 101.
    const int back = cue.back() == 1021 ? 102 : 101;
    Prop view = cue.overlay(back);
    Prop light = view.hidden("sup_%d_light.png", back);

    cue.put(view, 0.7, 0.5).sound(mysterySound).put(light, 0.7, 0.5);
}

void rummageInPot(Cue& cue)
{
    constexpr int potBack = 320;
    Prop pot = cue.hidden("back_%d.png", potBack);
    Prop rummaging = cue.hidden("anim_%d.png", potBack);
    Prop found = cue.hidden("back_%d_1.png", potBack);
    // The ball is part of the found picture, so the two fade in together.
    found.shown("sup_%d_ball.png", potBack);

    cue.put(pot, 0.7, 1.0).sound("gasagoso.mp3").put(rummaging, 0.5, 0.5).put(found, 0.5, 1.0);
    // Only a cue on back 1020 ends by covering the pot with the picture of back 101.
    if (cue.back() == 1020)
        cue.put(cue.hidden("back_101.png"), 0.5, 0.5);
}

void openKeyShelf(Cue& cue)
{
    Prop shelf = cue.hidden("sup_%d_shelf_0_1.png");
    shelf.shown("sup_%d_key.png");
    cue.sound("su.mp3").put(shelf);
}

Handler openItemBoxBriskly(double closedHold, double openHold)
{
    // The holds are captured by value, because the handler runs after this function has returned.
    return [=](Cue& cue) {
        Prop closed = cue.hidden("box.png");
        Prop open = cue.hidden("box_open.png");
        cue.put(closed, 0.5, closedHold).sound("box_1.mp3").put(open, 0.5, openHold);
    };
}

void flashLampCode(Cue& cue)
{
    constexpr LampRow lamps{
        .answerBack = 110,
        .pattern = "sup_%d_%d.png",
        .count = 4,
        .in = 0.5,
        .hold = 1.0,
        .out = 0.5,
        .interval = 1.0,
        .wait = 1.0,
    };
    cue.wait(1.0).then(demonstrateWithLamps(cue, lamps));
}

} // namespace obrin::rooms
