#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// Once the cat is satisfied, ninjas keep appearing in puffs of smoke, in groups of one, two or three that spell
/// the code 201102. They are heard in every view, the previews too.
void showNinjaCode(Cue& cue);

} // namespace obrin::rooms
