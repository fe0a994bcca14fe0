/*
 * Plays work done with a tool or an item on a panel, a stain or a drawer. The tool scenes describe
 * the work in a small record, naming the pictures to show and to hide, and leave the movement to a
 * stock action. The two drawer functions return handlers instead, since the sound differs from
 * room to room.
 */
#include "Classes/Stages/Shared/PanelAndDrawer.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {

void unboltPanel(Cue& cue)
{
    cue.then(stock::wrenchAction(cue, cue.back(), 4, true)).put(cue.hidden("back_%d_1.png"), 0.5, 0.5, "goto.mp3");
}

void breakPanelOverHint(Cue& cue)
{
    Prop broken = cue.hidden("back_%d_1.png");
    // The hint is nested in the broken panel, so it appears with it but can fade out alone and
    // leave the panel open.
    Prop hint = broken.shown("sup_%d_hint.png");
    const HammerWork blow{
        .grip = {0.85, 0.3},
        .smokeAt = {0.5, 0.5},
        .smokeSpread = {0.5, 0.3},
        .shown = {broken},
        .angle = -45,
    };
    cue.then(stock::hammerAction(cue.back(), cue, blow)).wait(0.7).fadeOut(hint, 0.6);
}

void scrubKeyFree(Cue& cue)
{
    Prop key = cue.hidden("sup_%d_key.png");
    Prop scrubbed = cue.hidden("back_%d_1.png");
    Prop brush = cue.hidden("sup_%d_brush.png");
    const SwipeWork strokes{
        .path = zigzag({0.5, 0.5}, {0.03, 0}, {0, -0.05}, 5),
        .shown = {key},
        .hidden = {brush},
        .sounds = {"brush.mp3", "brush_1.mp3"},
        .every = 1,
        .step = 0.2,
    };
    // The key comes out during the strokes; the scrubbed view follows only after a pause of 1 s.
    cue.then(stock::swipeAction(brush, cue, strokes)).wait(1.0).sound("bohu.mp3").put(scrubbed, 0.7, 0.5);
}

void wipeStainOffHint(Cue& cue)
{
    Prop hint = cue.hidden("sup_%d_hint.png");
    Prop stain = cue.child("sup_%d_stain.png");
    Prop towel = cue.hidden("sup_%d_towel.png");
    // The stain and the towel are both hidden by the work, so only the hint remains.
    const SwipeWork strokes{
        .path = zigzag({0.5, 0.5}, {0.075, 0}, {0, -0.1}, 10),
        .shown = {hint},
        .hidden = {stain, towel},
        .sounds = "goshigoshi.mp3",
        .step = 0.15,
    };
    cue.then(stock::swipeAction(towel, cue, strokes));
}

Handler fitDrawerHandle(std::string_view openSound)
{
    // The sound is copied into a string, because the view passed in may no longer be valid when
    // the handler runs.
    return [sound = std::string(openSound)](Cue& cue) {
        Prop handle = cue.hidden("sup_%d_handle.png");
        // The drawer is fixed to the pictures of 132, while the handle takes the cue's own back.
        Prop drawer = cue.hidden("sup_132_0_1.png");
        drawer.shown("sup_132_handle.png");
        // The hole is nested in the drawer but stays hidden, so it is seen only after the drawer
        // has opened.
        Prop hole = drawer.hidden("sup_132_hole.png");
        cue.put(handle, 0.5, 0.7, "koto.mp3").put(drawer, 0.5, 0.7).put(hole, 0.5, 0.5, sound);
    };
}

Handler placeAppleInDrawer(std::string_view openSound)
{
    // As with the handle, the handler owns its copy of the sound.
    return [sound = std::string(openSound)](Cue& cue) {
        Prop apple = cue.hidden("sup_%d_apple.png");
        Prop drawer = cue.hidden("sup_%d_0_1.png");
        // The towel lies in the drawer's picture and fades in with it.
        drawer.shown("sup_%d_towel.png");
        cue.put(apple, 0.5, 0.7, "koto.mp3").put(drawer, 0.5, 0.5, sound);
    };
}

} // namespace obrin::rooms
