/*
 * Cleaning scenes, the wetting of a brush, and a hint with three books. The cleaning scenes share
 * a pattern: a tool works over the view and the clean back is put on top of the old one. The books
 * differ in that their actions run on the props themselves, not in the cue's sequence.
 */
#include "Classes/Stages/Shared/Chores.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Engine/Actions/Actions.h"

namespace obrin::rooms {
namespace {

constexpr Vec2 middle{0.5, 0.5};

// The 3 s of mist match the three sweeps of 1 s in sprayClean.
const Particles mist{
    .base = ParticleBase::Smoke,
    .duration = 3,
    .position = {0.67_w, 0.5_h},
    .positionVariance = {0, 0},
    .angle = {185, 10},
    .speed = 0.2_w,
    .life = 0.7,
    .startSize = 0.01_w,
    .endSize = {0.015_w, 0.0015_w},
    .startColor = {1, 1, 1, 1},
    .endColor = {1, 1, 1, 0.3},
};

} // namespace

void rollOffLint(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop lint = cue.child("sup_%d_lint.png");
    Prop roller = cue.anchored("sup_%d_carpetcleaner.png", middle).placeAt(0.2, 0.55);
    // One stroke takes 0.4 s and ends 0.2 further right, so three carry the roller from 0.2 to 0.8
    // of the width. The lint starts to fade after 0.9 s, during the third.
    const Steps downAndUp =
        sound("brush.mp3").moveBy(roller, 0.2, cue.at(0.1, -0.2)).moveBy(roller, 0.2, cue.at(0.1, 0.2));

    cue.put(roller, 0.7, 0.7)
        .together({repeat(3, downAndUp), wait(0.9).fadeOut(lint, 1.0)})
        .wait(0.5)
        .fadeOut(roller, 0.5)
        .wait(0.5)
        .sound("basabasa.mp3")
        .put(clean, 1.0, 0.5)
        .sound(mysterySound);
}

void getReadyToClean(Cue& cue)
{
    Prop brought = cue.anchored("anim_%d_0.png", middle);
    Prop ready = cue.anchored("anim_%d_1.png", middle);
    cue.put(brought, 0.5, 0.7, ".mp3").sound("pop.mp3").put(ready, 0.5, 0.7, ".mp3");
}

void scrubInTheDark(Cue& cue)
{
    // This adds its steps to the same cue, so it must come before the curtain.
    getReadyToClean(cue);
    Prop clean = cue.anchored("back_%d_1.png", middle);
    Prop dark = cue.curtain();
    // The clean back comes in behind the dark, so the change is seen only when the curtain fades.
    cue.put(dark, 1.0, 0.5).sound("goshigoshi.mp3").put(clean, 1.0, 0).fadeOut(dark, 1.0).sound(mysterySound);
}

void sprayClean(Cue& cue)
{
    Prop clean = cue.hidden("back_%d_1.png");
    Prop bottle = cue.hidden("sup_%d_spraybottle.png").placeAt(0.2, 0.6);
    // Each sweep ends 0.12 to the right of where it began, so the repeats move on across the view.
    // The clean back starts to show at 2.0 s, with the third.
    const Action sweep = act::bezierBy(1.0, {cue.at(0.56, 0.11), cue.at(0.27, -0.08), cue.at(0.12, -0.08)});

    cue.put(bottle, 0.7, 0.7)
        .sound("spray.mp3")
        .emit(bottle, mist)
        .together({repeat(3, on(bottle, act::easeInOut(sweep, 1.5))), wait(2.0).put(clean, 1.5, 0.5)})
        .fadeOut(bottle, 0.7)
        .sound(mysterySound);
}

void wetBrush(Cue& cue)
{
    Prop dipped = cue.hidden("brush_2.png");
    Prop wet = cue.hidden("brush_3.png");
    cue.sound("bubble_short.mp3").put(dipped, 0.7, 0.7).sound("pop.mp3").put(wet, 0.7, 0.7);
}

void slideTwoBooksIntoLine(Cue& cue)
{
    for (int i = 0; i < 3; ++i) {
        Prop book = cue.hidden("sup_%d_hint_%d.png", i);
        // The flash never ends, so it runs on the book itself, beside the move below.
        book.run(flash(book, 0.5, 1.0, 0.5).loop());
        // Books 0 and 1 start above and below, at 0.66 and 0.34. They wait 2.0 s, the length of
        // one flash, then slide to the centre; book 2 stays put.
        if (i < 2)
            book.placeY(i == 0 ? 0.66 : 0.34).run(wait(2.0).moveTo(book, 1.0, cue.center()));
    }
}

} // namespace obrin::rooms
