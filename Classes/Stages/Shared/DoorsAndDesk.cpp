/*
 * Opens doors in pairs, and a desk, by fading through numbered pictures. `forceDoors` opens the
 * view it is in, brings in the twin back and opens that one the same way, then ends on the doors'
 * overlay with one board missing. Both openings share `openPairedView`, which returns steps and
 * leaves it to the caller to add them.
 */
#include "Classes/Stages/Shared/DoorsAndDesk.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {
namespace {

constexpr int doorsBack = 11;

bool isCorkedPair(int back)
{
    return back == 110 || back == 111;
}

Steps openPairedView(const Prop& view, int back)
{
    Prop opening = view.hidden("anim_%d_0.png", back);
    Prop opened = view.hidden("anim_%d_1.png", back);
    return put(opening, 0.7, 0.7).sound(isCorkedPair(back) ? "cork.mp3" : "kacha_2.mp3").put(opened, 0.7, 0.7);
}

// Backs 110 and 111 are twins, as are 112 and 113; 113 falls to the default, and so would a back
// outside these four.
int pairedBack(int back)
{
    switch (back) {
    case 110:
        return 111;
    case 111:
        return 110;
    case 112:
        return 113;
    default:
        return 112;
    }
}

} // namespace

void forceDoors(Cue& cue)
{
    const int back = cue.back();
    const int other = pairedBack(back);
    cue.then(openPairedView(cue, back));
    Prop twin = cue.hidden("back_%d.png", other);
    cue.put(twin, 0.7, 0.7).then(openPairedView(cue, other));
    Prop doors = cue.overlay(doorsBack);
    cue.put(doors);
    // Backs 110 and 111 take away board 0, the other pair board 1, so forcing both pairs concerns
    // both boards.
    doors.child(isCorkedPair(back) ? "sup_%d_board_0.png" : "sup_%d_board_1.png", doorsBack).removeNow();
    cue.sound(mysterySound);
}

void openDesk(Cue& cue)
{
    // The cue is in a close-up, while the desk's pictures carry the number of its parent back.
    const int back = parentBack(cue.back());
    Prop opening = cue.hidden("anim_%d_0.png", back);
    Prop opened = cue.hidden("anim_%d_1.png", back);
    Prop view = cue.hidden("back_%d_1.png", back);
    cue.wait(0.3).put(opening, 0.5, 0.5).sound("box.mp3").put(opened, 0.5, 0.5).put(view, 0.5, 0.5);
}

} // namespace obrin::rooms
