/*
 * Opens a picture or a lid and lights a lamp, each with one fade after a short wait;
 * `openedOnDiamond` only prepares its picture, so the caller must put it.
 */
#include "Classes/Stages/Shared/DiamondLidAndLamp.h"

namespace obrin::rooms {

Prop openedOnDiamond(const Prop& view)
{
    Prop opened = view.hidden("back_%d_1.png");
    opened.shown("sup_%d_diamond.png");
    return opened;
}

void swingPictureOpen(Cue& cue)
{
    cue.wait(0.3).put(cue.hidden("back_%d_1.png"), 0.3, 0.5, "goto.mp3");
}

void liftLidOffDiamond(Cue& cue)
{
    cue.wait(0.3).put(openedOnDiamond(cue), 0.3, 0.5, "goto.mp3");
}

void lightLamp(Cue& cue)
{
    cue.wait(0.5).put(cue.overlay(130), 0.7, 0.5).sound("huo.mp3");
}

} // namespace obrin::rooms
