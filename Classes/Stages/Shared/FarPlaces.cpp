/*
 * Builds hidden pictures of another place and fades them in over the current view, so it is shown
 * from here and nothing moves the player there.
 */
#include "Classes/Stages/Shared/FarPlaces.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {
namespace {

constexpr int houseBack = 21;
constexpr int boxBack = 220;

} // namespace

void openFarBox(Cue& cue)
{
    Prop opening = cue.hidden("anim_%d.png", boxBack);
    Prop opened = cue.hidden("back_%d.png", boxBack);
    cue.put(opening, 0.7, 0.5).sound("kapa.mp3").put(opened, 0.7, 0.5);
}

void lookIntoHouse(Cue& cue)
{
    cue.put(cue.hidden("back_%d.png", houseBack), 0.7, 0.5).sound(mysterySound);
}

} // namespace obrin::rooms
