#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The brush that the museum and the bamboo grove have in common.
namespace obrin::rooms {

/// The brush dabs twice and is taken away.
void dabWithBrush(Cue& cue);

} // namespace obrin::rooms
