/*
 * Loops a pattern of lit windows, answers a moon button and opens a shelf.
 */
#include "Classes/Stages/Shared/WindowsAndMoons.h"

namespace obrin::rooms {

void blinkWindows(Cue& cue)
{
    // Window 0 is in two groups, so its picture is asked for twice in building one round.
    const std::vector<int> pattern[]{{1}, {0, 2}, {0, 1}};

    cue.wait(1.0);
    for (const std::vector<int>& windows : pattern) {
        ActionList lights;
        for (int window : windows)
            lights.push_back(flash(cue.reused("sup_%d_light_%d.png", window), 0.7, 1.0, 0.7));
        cue.together(lights).wait(0.7);
    }
    cue.wait(1.0).loop();
}

void pressMoon(Cue& cue)
{
    Prop up = cue.child("sup_%d_moon_%d_0.png", cue.number());
    Prop down = cue.reused("sup_%d_moon_%d_1.png", cue.number());

    // The closing step has to stay between the two exchanges, or the press would count after the
    // button is up again.
    cue.sound("kacha.mp3").change(0, 0, up, down).wait(0.1).then(cue.closingStep()).change(0, 0, down, up);
}

void openScissorsShelf(Cue& cue)
{
    constexpr int shelfBack = 31;
    Prop view = cue.reused("back_%d.png", shelfBack).z(1);
    Prop shelf = view.reused("sup_%d_1_1.png", shelfBack);
    // The scissors belong to the shelf and come out with it.
    shelf.shown("sup_%d_scissors.png", shelfBack);
    view.dress(shelfBack);

    cue.put(view, 1.0, 0.7).sound("su.mp3").put(shelf, 0.7, 0.5);
}

} // namespace obrin::rooms
