/*
 * Plays two scenes by making the pictures each one needs and then appending fades, sounds and
 * pauses to the cue, which run only once the handler has returned.
 */
#include "Classes/Stages/Shared/HornsAndCage.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {
namespace {

constexpr int cageBack = 201;

} // namespace

void placeHorn(Cue& cue)
{
    // Only the first picture is named after the cue's own back; the others take the parent's.
    const int back = parentBack(cue.back());
    Prop placed = cue.hidden("back_%d_1.png");
    Prop view = cue.hidden("sup_%d_0_1.png", back);
    view.shown("sup_%d_horn_0.png", back);
    view.shown("sup_%d_horn_1.png", back);
    Prop opened = cue.hidden("sup_%d_open.png", back);
    Prop lever = opened.shown("sup_%d_lever.png", back);

    cue.put(placed, 0.7, 0.7, "goto.mp3")
        .put(view, 0.7, 0.7, ".mp3")
        .sound("box_1.mp3")
        .put(opened, 0.5, 0.7, ".mp3")
        .fadeOut(lever, 0.7)
        .wait(0.5);
}

void openCage(Cue& cue)
{
    // The cage's id goes with each name, so the scene does not depend on the back the cue was
    // given.
    Prop view = cue.overlay(cageBack);
    Prop opened = cue.hidden("sup_%d_0_1.png", cageBack);
    opened.shown("sup_%d_driver.png", cageBack);
    Prop squirrel = opened.shown("sup_%d_squirrel_1.png", cageBack);

    cue.wait(0.5)
        .put(view, 0.7, 0.7)
        .sound("gii.mp3")
        .put(opened, 0.5, 1.0)
        .sound("run_small.mp3")
        .fadeOut(squirrel, 0.7)
        .sound(mysterySound);
}

} // namespace obrin::rooms
