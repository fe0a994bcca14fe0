/*
 * Plays three scenes on back 12, laid over the current view. Two use the dressed overlay and look
 * up supplements in it; the last takes the bare back and adds the cage and the man itself.
 */
#include "Classes/Stages/Shared/FireplaceWall.h"

namespace obrin::rooms {
namespace {

constexpr int wallBack = 12;

} // namespace

void lowerFence(Cue& cue)
{
    Prop view = cue.overlay(wallBack);
    Prop fence = view.child("sup_%d_clip.png", wallBack).child("sup_%d_fence.png", wallBack);
    cue.put(view, 0.7, 0.7).sound("gogogo.mp3").moveBy(fence, 3.0, cue.at(0, -0.2));
}

void wakeGnomes(Cue& cue)
{
    Prop view = cue.overlay(wallBack);
    cue.put(view).sound("gogogo.mp3");
    // The first pass turns gnome 0 into gnome 1 and the second turns 1 into 2, so both passes must
    // get the same prop for gnome 1.
    for (int i = 0; i < 2; ++i) {
        Prop gnome = view.reused("sup_%d_gnome_%d.png", wallBack, i);
        Prop next = view.reused("sup_%d_gnome_%d.png", wallBack, i + 1);
        cue.change(0.5, 0.4, gnome, next).wait(0.5);
    }
    cue.wait(0.7);
}

void freeCagedMan(Cue& cue)
{
    Prop view = cue.hidden("back_%d.png", wallBack);
    Prop cage = view.shown("sup_%d_cage.png", wallBack);
    Prop man = view.hidden("sup_%d_man_0.png", wallBack);
    man.shown("sup_%d_red_heart.png", wallBack);
    Prop opening = view.hidden("anim_%d.png", wallBack);

    // The cage goes and the man appears with no fade while the animation is still showing, so its
    // fade at the end uncovers the finished change.
    cue.put(view, 0.7, 0.7).put(opening, 0.5, 0.7, "weeen.mp3").discard(cage).put(man, 0, 0).fadeOut(opening, 0.5);
}

} // namespace obrin::rooms
