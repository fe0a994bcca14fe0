#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The zombie's dinner and the apple in the coffin, which the zombie room and the snow village both have.
namespace obrin::rooms {

/// The cutlery calls up a zombie, who eats the steak in the dark.
void serveSteak(Cue& cue);
Handler openCoffin();
/// Shows nothing: once the apple's flag is set, it sets the other flag "apple".
void noteApple(Cue& cue);

} // namespace obrin::rooms
