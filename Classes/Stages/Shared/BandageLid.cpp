/*
 * Plays one fixed sequence that fades out the lid, pauses, then fades out the bandage.
 */
#include "Classes/Stages/Shared/BandageLid.h"

namespace obrin::rooms {

void liftLidOffBandage(Cue& cue)
{
    Prop lid = cue.child("sup_%d_lid.png");
    Prop bandage = cue.shown("sup_%d_bandage.png");
    cue.wait(0.3).sound("goto.mp3").fadeOut(lid, 0.5).wait(0.7).fadeOut(bandage, 0.5).wait(0.7);
}

} // namespace obrin::rooms
