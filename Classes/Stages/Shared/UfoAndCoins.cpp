/*
 * Plays the UFO's flight, the coins, the controller, the panel and the paper marks. Functions that
 * take a cue queue their steps on it, while pushController returns its steps for the caller to
 * queue. This lets pressController add its lights after the same push that other rooms can use
 * alone.
 */
#include "Classes/Stages/Shared/UfoAndCoins.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {
namespace {

constexpr int ufoBack = 13;
constexpr int machineBack = 22;

} // namespace

void launchUfo(Cue& cue)
{
    Prop view = cue.overlay(ufoBack);
    Prop flying = cue.anchored({"sup_%d_ufo_1.png", ufoBack}, {0.5, 0.4});
    // After the rocking, the UFO rises by a full view height in 3.0 seconds, slowly at first.
    Steps climb = step(stock::swingAction(cue.at(0, -0.01), 0.3, flying, 1.3, Swing::TwoSided, 2))
                      .sound("ufo.mp3", {.volume = 0.5})
                      .moveBy(flying, 3.0, cue.at(0, 1), Ease::in(1.5));

    // The exchange of the resting UFO for the flying one, the rocking and the climb all start
    // together.
    cue.put(view, 0.7, 0.7)
        .sound("weeen.mp3")
        .emitEntry(view, ufoBack, 0)
        .together({
            change(0.5, 0.3, view.child("sup_%d_ufo.png", ufoBack), flying),
            stock::swingAction(2, 0.2, flying, 1.3, Swing::TwoSided, 4),
            climb,
        });
}

void insertCoin(Cue& cue)
{
    // The coin hangs in the clip, which limits where it is seen while it slides from (0.6, 0.44)
    // to the centre.
    Prop coin = cue.clip("sup_%d_clip.png").hidden("sup_%d_coin.png").placeAt(0.6, 0.44);
    Prop lamp = cue.hidden("sup_%d_lamp_%d.png", cue.number());
    cue.put(coin).moveTo(coin, 0.7, cue.center(), Ease::in(1.5)).sound("coin_insert.mp3").wait(0.5).put(lamp);
    // Other coins end with their lamp. Coin 1 goes on to the machine, whose view shows both lamps
    // lit.
    if (cue.number() != 1)
        return;

    Prop view = cue.hidden("back_%d.png", machineBack);
    Prop changed = view.hidden("back_%d_1.png", machineBack);
    view.shown("sup_%d_lamp_0.png", machineBack);
    view.shown("sup_%d_lamp_1.png", machineBack);
    cue.put(view, 0.7, 0.5).sound("gacha_1.mp3").put(changed);
}

Steps pushController(const Prop& view)
{
    // The controller is created at once, though hidden; it appears when the returned steps are
    // run.
    Prop controller = view.hidden("sup_%d_controller.png").z(1);
    return put(controller)
        .sound("kacha_4.mp3")
        .then(stock::swingAction(view.at(0, -0.01), 0.1, controller, 1.2, Swing::OneSided))
        .fadeOut(controller, 0.5)
        .wait(0.5)
        .sound(mysterySound);
}

void pressController(Cue& cue)
{
    Steps pushed = pushController(cue);
    ActionList flashes;
    for (int light = 0; light < 8; ++light)
        flashes.push_back(stock::flashAction(cue.hidden("sup_%d_light_%d.png", light), 0.5, 0.7, 0.5, 0.5));

    // The lights start together once the push has run to its end, with its closing sound.
    cue.then(pushed).together(flashes);
}

void unscrewPanel(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    cue.then(stock::driverAction(cue.back(), 2, cue, false)).sound("goto.mp3").put(opened);
}

void flashPaperMarks(Cue& cue)
{
    cue.wait(0.5);
    // Each flash is added to the chain, so the marks take turns: six of 2.0 seconds and the two
    // pauses of 0.5 make a round of 13 seconds.
    for (int mark = 0; mark < 6; ++mark)
        cue.flash(cue.hidden("paper_hint_%d.png", mark), 0.5, 1.0, 0.5);
    cue.wait(0.5).loop();
}

} // namespace obrin::rooms
