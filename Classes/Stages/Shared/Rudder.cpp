/*
 * Draws the rudder from two flags, fitted and turned, and animates the fitting. Both handlers put
 * the same handle picture on the dial, so the animation ends as the still view begins.
 */
#include "Classes/Stages/Shared/Rudder.h"

#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

namespace {

constexpr double handleFittedFlag = 33;
constexpr double rudderTurnedFlag = 34;

} // namespace

void showRudder(Cue& cue)
{
    if (!flag(handleFittedFlag))
        return;

    cue.child("sup_%d_dial.png").shown("sup_%d_handle.png");
    // One round takes 2.4 seconds: 1.9 for the flash and 0.5 of rest. The flag is read once, so
    // the arrows stop only when the view is shown again.
    if (!flag(rudderTurnedFlag))
        cue.flash(cue.hidden("sup_%d_arrows.png"), 0.7, 0.5, 0.7).wait(0.5).loop();
}

void fitRudderHandle(Cue& cue)
{
    Prop handle = cue.child("sup_%d_dial.png").hidden("sup_%d_handle.png");
    cue.put(handle, 0.7, 0.7, "goto.mp3").sound(mysterySound);
}

} // namespace obrin::rooms
