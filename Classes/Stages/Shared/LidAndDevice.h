#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// A lid and a device that the pirates' ship, the bathroom, the ice-cream parlour and the Hawaiian room have in common.
namespace obrin::rooms {

/// The lid opens on a hint.
void openLidOverHint(Cue& cue);
/// The device two levels out opens, and its light comes on.
void switchOnDevice(Cue& cue);

} // namespace obrin::rooms
