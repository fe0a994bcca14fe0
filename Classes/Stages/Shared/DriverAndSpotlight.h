#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The screwdriver in two parts and the spotlight, which several rooms hold alike.
namespace obrin::rooms {

/// For `prefix("driver")`: gives the part that the key numbers. The second part found makes the whole screwdriver.
void takeDriverPart(Cue& cue);
/// Back 1310 fades in, and its spotlight comes on.
void switchOnSpotlight(Cue& cue);

} // namespace obrin::rooms
