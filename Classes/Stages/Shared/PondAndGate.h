#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The garden that the cottage and the temple have in common: a pond with a sea urchin, a balloon tied up, a gate with
/// a hanging thing, a key up high, a daruma, plates, and hints to uncover.
namespace obrin::rooms {

/// For `prefix("get_plate")`: the bare key takes the first plate of the view, a longer one the second.
void takePlate(Cue& cue);
/// The gate fades in with its hanging thing, and creaks open.
void openGate(Cue& cue);
/// The hanging thing is pulled up, and a key hangs from it.
void raiseHanging(Cue& cue);
void takeHangingKey(Cue& cue);
/// The button goes, and the daruma turns.
void toppleDaruma(Cue& cue);

/// A hand reaches into the pond and takes the urchin.
void grabUrchin(Cue& cue);
/// The urchin bursts the balloon, and a coin falls out.
void burstBalloon(Cue& cue);
/// The paper is dipped into the pond.
void soakPaper(Cue& cue);

void fitKnob(Cue& cue);
/// The pencil shades a zigzag, and a hint shows through.
void shadeHintWithPencil(Cue& cue);
/// One stroke of the brush, and a hint shows through.
void brushHintClean(Cue& cue);

} // namespace obrin::rooms
