/*
 * Builds short reveals for the hanging picture and the covered steak, a looping hint for the
 * handle, and a turned still. The reveals run as queued steps, while the turn is set on the view
 * directly.
 */
#include "Classes/Stages/Shared/PictureAndSteak.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr double handleFittedFlag = 6;
constexpr int pictureBack = 130;

} // namespace

void flashHandleArrows(Cue& cue)
{
    if (flag(handleFittedFlag))
        cue.flash(cue.hidden("sup_%d_arrows.png"), 0.7, 0.3, 0.7).loop();
}

void openHangingPicture(Cue& cue)
{
    Prop view = cue.hidden("back_130.png").dress(pictureBack);
    Prop opened = cue.hidden("back_130_1.png").dress(pictureBack);
    cue.put(view).sound("gata.mp3").put(opened);
}

void uncoverSteak(Cue& cue)
{
    Prop view = cue.hidden("back_1301.png");
    // The lid starts out visible and the steak hidden, both on the view, so they come in with it
    // and then change places.
    Prop lid = view.shown("sup_1301_lid.png");
    Prop steak = view.hidden("sup_1301_steak.png");
    cue.put(view).sound("goto.mp3").change(0.5, 0.5, lid, steak);
}

void turnOnSide(Cue& cue)
{
    cue.setRotation(-90);
    // Without a width there is nothing to divide by, so the scale is left alone. A view 400 wide
    // and 300 high is scaled by 0.75: its width, now upright, measures 300 and fills the old
    // height.
    if (cue.width() > 0)
        cue.scaled(cue.height() / cue.width());
}

} // namespace obrin::rooms
