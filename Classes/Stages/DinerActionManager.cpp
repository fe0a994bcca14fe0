// The diner: a pizza to lift, set down and cut, four beers on tap, a snowman to melt, a wheel and a tap that runs.

#include "Classes/Core/Common.h"
#include "Classes/Stages/Shared/MeltingSnowman.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/RosesAndBirds.h"
#include "Classes/Stages/Shared/TalkingBear.h"
#include "Classes/Stages/Shared/Water.h"

namespace obrin::rooms {
namespace {

constexpr double cutterReadyFlag = 20;
constexpr double pizzaReadyFlag = 21;
constexpr double pizzaCutFlag = 21.1;
constexpr double waterRunsFlag = 25;
constexpr int pizzaBack = 1420;

// The water of the tap, which runs without end.
Particles tapWater()
{
    return waterJet({0.316_w, 0.54_h}, 270, -1, {0.2, 0.2, 0.8, 1.0});
}

Particles beerJet(double x)
{
    Particles jet = tapWater();
    jet.duration = 2.0;
    jet.position = {x * 1.0_w, 0.5_h};
    jet.positionVariance = {0, 0};
    jet.startColor = {0.7, 0.6, 0.1, 1.0};
    jet.endColor = {0.7, 0.5, 0.1, 0.0};
    return jet;
}

// Once it is turned on, the tap runs behind its cover in every view.
void runWater(Cue& cue)
{
    if (flag(waterRunsFlag))
        addParticles(cue.clip("sup_%d_cover.png"), tapWater(), cue);
}

// The cut is made in the dark. From anywhere else the pizza is brought close first, and the player stays there.
Steps pizzaCutAction(Cue& cue)
{
    Steps steps;
    if (cue.back() != pizzaBack) {
        steps.fadeIn(cue.overlay(pizzaBack), 0.7);
        queueWarp(pizzaBack);
    }
    Prop sliced = cue.hidden("sup_1420_pizza_1.png");
    Prop dark = cue.curtain();
    queueFlag(pizzaCutFlag);

    return steps.wait(0.5)
        .fadeIn(dark, 0.7)
        .wait(0.2)
        .sound("sword_1.mp3")
        .wait(0.8)
        .fadeIn(sliced, 0)
        .fadeOut(dark, 0.5);
}

// The lifter slides under the pizza, and both are taken away.
void liftPizza(Cue& cue)
{
    Prop pizza = cue.child("sup_1401_pizza.png");
    Prop lifter = cue.hidden("sup_1401_lifter.png");
    const Action away =
        act::easeIn(act::group({act::moveBy(1.0, cue.at(0, -0.1)), act::scaleBy(1.0, 1.1), act::fadeOut(1.0)}), 1.5);

    cue.put(lifter, 0.5, 0.5).wait(0.5).sound("pop.mp3").together({on(pizza, away), on(lifter, away)}).wait(0.5);
}

void setPizzaDown(Cue& cue)
{
    cue.put(cue.hidden("sup_1420_pizza_0.png"), 0.7, 0.5);
    if (flag(pizzaReadyFlag))
        cue.then(pizzaCutAction(cue));
}

void setCutterDown(Cue& cue)
{
    cue.put(cue.hidden("sup_%d_cutter.png"), 0.5, 0.5);
    if (flag(cutterReadyFlag))
        cue.then(pizzaCutAction(cue));
}

// The bolts come off, and the spotlight's back opens.
void unbolt(Cue& cue)
{
    Prop opened = cue.hidden("back_1310_1.png");
    cue.then(stock::wrenchAction(cue, cue.back(), 2, true)).fadeIn(opened, 0.7).wait(0.3);
}

// The handle is fitted and turned to and fro, and the tap of back 10 runs.
void turnTapHandle(Cue& cue)
{
    constexpr int tapBack = 10;
    Prop handle = cue.hidden("sup_100_handle_0.png");
    Prop turned = cue.hidden("sup_100_handle_1.png");
    Prop tap = cue.overlay(tapBack);
    tap.shown("sup_10_handle.png");

    cue.put(handle, 0.5, 0.5, "kacha.mp3")
        .change(0.5, 0.3, handle, turned, "twist.mp3")
        .wait(0.5)
        .change(0.5, 0.3, turned, handle, "twist.mp3")
        .wait(0.5)
        .fadeIn(tap, 0.7)
        .sound("jaa.mp3");
}

void washPlate(Cue& cue)
{
    Prop plate = cue.hidden("sup_10_plate.png");
    cue.put(plate, 0.7, 2.0, "jaa.mp3").fadeOut(plate, 0.5);
}

// The wheel is fitted, back 132 comes forward, and its paper slides out.
void fitWheel(Cue& cue)
{
    constexpr int wheelBack = 132;
    Prop wheel = cue.hidden("sup_1323_wheel.png");
    Prop view = cue.overlay(wheelBack);
    view.shown("sup_132_wheel.png");
    Prop turned = cue.hidden("back_132_1.png");
    turned.shown("sup_132_paper.png");

    cue.put(wheel, 0.7, 1.0, "goro.mp3").fadeIn(view, 1.0).wait(1.0).sound("zuzuzu.mp3").fadeIn(turned, 0.7);
}

// Four beers are drawn at once.
void drawBeers(Cue& cue)
{
    constexpr int tapsBack = 141;
    Prop view = cue.overlay(tapsBack);
    cue.fadeIn(view, 0.3);
    Prop clip = view.clip("sup_141_cover.png");
    Prop beers = view.hidden("sup_141_beers.png");

    cue.wait(0.5)
        .call([view, clip] {
            Common::playSE("beer.mp3");
            for (double x : {0.26, 0.425, 0.575, 0.74})
                addParticles(clip, beerJet(x), view);
        })
        .wait(2.0)
        .fadeIn(beers, 1.0)
        .wait(1.0);
}

const KeyTable backKeys{
    exact("water", runWater),
};

const KeyTable touchKeys{
    use("lifter", liftPizza),
    use("pizza", setPizzaDown),
    use("key", turnKey(0)),
    use("cutter", setCutterDown),
    use("match", meltSnowman),
    use("wrench", unbolt),
    use("handle", turnTapHandle),
    use("plate", washPlate),
    use("wheel", fitWheel),
    use("watering_1", waterRoses),
    exact("beer", drawBeers),
    exact("cloud", letBearSpeak()),
    exact("clear", leaveBySlowDoor("gogogo.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("board", flashMark("sup_36_mash.png")),
};

struct DinerActionManager final : RoomScript {
    DinerActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<DinerActionManager> registration{"diner"};

} // namespace
} // namespace obrin::rooms
