#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The picture, the lid over a diamond and the lamp that the autumn garden, the second island and the bamboo grove
/// have in common.
namespace obrin::rooms {

/// The view's opened picture, with the diamond shown on it; not yet added to any step.
Prop openedOnDiamond(const Prop& view);
/// The picture swings open.
void swingPictureOpen(Cue& cue);
/// The lid comes off a diamond.
void liftLidOffDiamond(Cue& cue);
/// The lamp of back 130 is lit.
void lightLamp(Cue& cue);

} // namespace obrin::rooms
