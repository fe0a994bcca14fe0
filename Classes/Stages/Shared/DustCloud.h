#pragma once

#include "Classes/Stages/Shared/Kit/Particles.h"

namespace obrin::rooms {

/// The dust that rises where an axe or a hammer comes down.
Particles dustCloud(int count = 150, LengthPair position = {0.55_w, 0.535_h}, LengthPair spread = {0.2_w, 0.15_h});

} // namespace obrin::rooms
