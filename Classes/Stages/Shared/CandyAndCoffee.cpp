/*
 * Four one-off scenes, each adding its whole sequence to the cue. The eraser and the wrench are
 * driven by stock actions, while the candy and the coffee are timed here step by step. The candy's
 * number comes from the cue and picks both the candy and its light.
 */
#include "Classes/Stages/Shared/CandyAndCoffee.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {
namespace {

// Sizes and speeds are fractions of the view. The end colour differs from the start only in its
// alpha of 0, so the drops fade without changing hue.
const Particles coffeeStream{
    .base = ParticleBase::Water,
    .blend = ParticleBlend::Normal,
    .duration = 2.0,
    .position = {0.31_w, 0.54_h},
    .angle = {200, 20},
    .speed = 0.05_w,
    .gravity = {0, -0.5_w},
    .life = 0.65,
    .startSize = {0.02_w, 0.005_w},
    .endSize = 0.02_w,
    .startColor = {0.8, 0.5, 0.5, 0.8},
    .endColor = {0.8, 0.5, 0.5, 0},
};

} // namespace

void dropCandy(Cue& cue)
{
    Prop candy = cue.clip("sup_%d_clip.png").anchored({"sup_%d_candy_%d.png", cue.number()}, {0.5, 0.72});
    Prop light = cue.hidden("sup_%d_light_%d.png", cue.number());

    // The candy shrinks to 0.6 of its size, then falls by half the view's height.
    cue.put(candy, 0.5, 0.5)
        .scaleBy(candy, 0.5, 0.6)
        .wait(0.5)
        .sound("throw.mp3")
        .moveBy(candy, 0.5, cue.at(0, -0.5), Ease::in(1.5))
        .wait(0.7)
        .put(light, 0.5, 0.5, mysterySound);
}

void eraseStain(Cue& cue)
{
    Prop hint = cue.hidden("sup_%d_hint.png");
    Prop eraser = cue.hidden("sup_%d_eraser.png");
    // The stain and the eraser are both listed as hidden and the hint as shown, so the swipe does
    // the whole exchange.
    const SwipeWork rub{
        .path = zigzag({0.5, 0.5}, {0.075, 0}, {0, -0.1}, 8),
        .shown = {hint},
        .hidden = {cue.child("sup_%d_stain.png"), eraser},
        .sounds = "goshigoshi.mp3",
        .step = 0.2,
    };
    cue.then(stock::swipeAction(eraser, cue, rub));
}

void pourCoffee(Cue& cue)
{
    Prop kettle = cue.hidden("sup_%d_kettle.png");
    Prop coffee = cue.hidden("sup_%d_coffee.png");

    // The coffee begins to show 1.5 s after the stream starts, while its 2.0 s are still running.
    cue.put(kettle)
        .sound("jobojobo.mp3")
        .emit(cue, coffeeStream)
        .wait(1.5)
        .fadeIn(coffee, 1.0)
        .emitEntry(cue, cue.back(), 0)
        .fadeOut(kettle, 0.5);
}

// The lid is lifted above the candies, so that they show through as it fades.
void unboltLid(Cue& cue)
{
    Prop lid = cue.child("sup_%d_lid.png");
    Prop candies = cue.hidden("sup_%d_candies.png");

    // The lid is raised by a call within the sequence, after the bolts; a direct z(1) would act
    // while the cue is still being built.
    cue.then(stock::wrenchAction(cue, cue.back(), 2, true))
        .call([lid] { lid.z(1); })
        .sound("goto.mp3")
        .change(0.5, 0.1, lid, candies)
        .wait(0.7)
        .fadeOut(candies, 0.5);
}

} // namespace obrin::rooms
