/*
 * Opens two boxes by fading an opened picture in over the view; the cross is already shown on its
 * hidden cover picture, so both appear in one fade.
 */
#include "Classes/Stages/Shared/CrossAndCookieBoxes.h"

namespace obrin::rooms {

void openCrossBox(Cue& cue)
{
    Prop opened = cue.hidden("sup_%d_0_1.png");
    opened.shown("sup_%d_cross.png");
    cue.wait(0.5).sound("box_1.mp3").put(opened, 0.3, 0.3);
}

void openCookieBox(Cue& cue)
{
    Prop box = cue.hidden("cookie_box.png");
    Prop cookies = cue.hidden("cookies.png");
    cue.put(box, 0.7, 1.0).sound("kapa.mp3", {.volume = 0.5}).put(cookies, 0.7, 1.0);
}

} // namespace obrin::rooms
