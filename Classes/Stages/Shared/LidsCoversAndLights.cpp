/*
 * Each step here reveals a changed view by fading it in over the present one. The lid is the only
 * one that chooses its back and its find by where the cue plays.
 */
#include "Classes/Stages/Shared/LidsCoversAndLights.h"

#include "Classes/Stages/Shared/Gestures.h"

namespace obrin::rooms {
namespace {

constexpr int coverBack = 133;
constexpr int batteryLidBack = 131;

// Takes the back of the lid, not the cue's: 131 reaches the default and gives the battery.
const char* findUnderLid(int back)
{
    switch (back) {
    case 212:
        return "sup_%d_menu.png";
    case 213:
        return "sup_%d_glass.png";
    case 214:
        return "sup_%d_box.png";
    default:
        return "sup_%d_battery.png";
    }
}

} // namespace

void liftCover(Cue& cue)
{
    Prop cover = cue.hidden("back_%d.png", coverBack);
    cue.wait(0.3).sound("kapa.mp3").put(cover, 0.7, 0.7).sound(mysterySound);
}

void lightUpView(Cue& cue)
{
    cue.put(cue.hidden("back_%d_1.png"), 0.7, 1.0, "keyboard.mp3").sound(mysterySound);
}

void openLidOnFind(Cue& cue)
{
    const int now = cue.back();
    // From back 2120 the lid is that of 212, with the menu under it.
    const int back = now == 2120 || now == 2130 || now == 2140 ? parentBack(now) : batteryLidBack;
    Prop lid = cue.hidden("back_%d.png", back).dressWithoutGadgets(back);
    Prop opened = lid.hidden("back_%d_1.png", back);
    opened.shown(findUnderLid(back), back);
    // Only the lid of back 213 is raised above its neighbours.
    if (back == 213)
        lid.z(1);

    cue.wait(0.3).put(lid, 0.7, 0.7).sound("goto.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

void openBoxOnKey(Cue& cue)
{
    Prop opened = cue.hidden("back_%d_1.png");
    opened.shown("sup_%d_key.png");
    cue.wait(0.3).sound("box.mp3").put(opened, 0.7, 0.7).sound(mysterySound);
}

} // namespace obrin::rooms
