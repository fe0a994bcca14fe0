/*
 * Plays the towel box as a timed sequence on an overlay of back 11, and sets up the scale as a
 * still picture with nothing to wait for.
 */
#include "Classes/Stages/Shared/PastryCounter.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {
namespace {

constexpr int lidBack = 11;

} // namespace

void liftLidOffTowel(Cue& cue)
{
    Prop view = cue.overlay(lidBack);
    Prop closed = view.child("sup_%d_lid_0.png", lidBack);
    Prop opened = view.hidden("sup_%d_lid_1.png", lidBack);
    // The towel is a child of the open box, so it appears with it and needs no step of its own.
    opened.shown("sup_%d_towel.png", lidBack);

    cue.wait(0.3).put(view, 1.0, 0.7).sound("goto.mp3").change(0.5, 1.0, closed, opened).sound(mysterySound);
}

void showPastryOnScale(Cue& cue)
{
    cue.shown("sup_%d_%s.png", cue.word());
    // The plain needle must go, or it would show beside the one that points to this pastry's
    // weight.
    cue.child("sup_%d_needle.png").removeNow();
    cue.shown("sup_%d_needle_%s.png", cue.word());
}

} // namespace obrin::rooms
