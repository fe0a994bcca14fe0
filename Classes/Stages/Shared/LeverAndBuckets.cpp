/*
 * Handlers that prepare their pictures first and then queue the steps that reveal them. The bar's
 * notch is kept in a temporary flag between taps, while the looping version tracks it in a local
 * variable.
 */
#include "Classes/Stages/Shared/LeverAndBuckets.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr const char* barPositionKey = "bar";
constexpr int barAnswerBack = 110;

Steps barAction(const Prop& view, int newIndex, int oldIndex, ShowType type)
{
    Prop oldBar = view.child("sup_%d_bar_%d.png", oldIndex);
    // Reusing the picture keeps a second visit to a notch from stacking another copy of it.
    Prop newBar = view.reused("sup_%d_bar_%d.png", newIndex);
    return sound("goro.mp3", {.view = type}).change(0, 0, oldBar, newBar).put(newBar, 0.2, 0.1);
}

} // namespace

void slideBar(Cue& cue)
{
    const int from = temporaryFlag(barPositionKey);
    const int to = cue.number();
    if (to == from) {
        // Nothing moves, so the cue is answered false and completed without any steps.
        cue.answer(false);
        cue.completeAtOnce();
        return;
    }

    // Stored before the steps run, so the next tap starts from the new notch.
    setTemporaryFlag(barPositionKey, to);
    cue.then(barAction(cue, to, from, ShowType::Live));
}

void slideBarInOrder(Cue& cue)
{
    int from = 0;
    cue.wait(1.0);
    // The whole loop runs before the first step plays. Digits 2 and 1 give the slides 0 to 2 and 2
    // to 1, and the second finds its old bar because the first has already made it.
    for (int to : answerDigits(barAnswerBack)) {
        cue.then(barAction(cue, to, from, cue.view())).wait(1.0);
        from = to;
    }
    cue.wait(1.0).loop();
}

Prop pourWaterIntoBucket(Cue& cue)
{
    Prop view = cue.overlay(101);
    Prop bucket = view.child("sup_101_bucket.png");
    // The water is a child of the bucket, so it goes wherever the bucket goes.
    Prop water = bucket.hidden("sup_101_water.png");
    Prop pouring = cue.hidden("sup_101_anim.png");

    cue.put(view, 0.7, 0.5).put(pouring, 0.7, 1.5, "jaa.mp3").change(0.7, 0.3, pouring, water, "bamboo.mp3").wait(0.8);
    return bucket;
}

void fillAndTakeBucket(Cue& cue)
{
    Prop bucket = pourWaterIntoBucket(cue);
    cue.fadeOut(bucket, 0.7);
}

void hangBucket(Cue& cue)
{
    Prop bucket = cue.hidden("sup_%d_bucket.png");
    Prop view = cue.overlay(142);
    Prop hook = view.child("sup_142_hook_0.png");
    // Hung while the overlay is still hidden, so the bucket is already in place when the view
    // fades in.
    hook.shown("sup_142_bucket.png");
    Prop lowered = cue.hidden("sup_142_hook_1.png");

    cue.put(bucket, 0.5, 0.7, "goto.mp3").put(view, 0.7, 0.5).change(1.0, 0.7, hook, lowered, "gogogo.mp3");
}

void foldToy(Cue& cue)
{
    Prop folding = cue.hidden("toy_anim.png");
    Prop toy = cue.hidden("toy.png");
    cue.sound("paper_round.mp3").put(folding, 0.5, 0.3).put(toy, 0.5, 0.7);
}

} // namespace obrin::rooms
