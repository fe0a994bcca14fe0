#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The cube whose faces show their switches, and the menu whose lines light in turn, as several rooms have them.
namespace obrin::rooms {

/// For `prefix("cube")`: a face of the cube shows for a moment, with its switch as it stands.
void showCubeFace(Cue& cue);
/// A hint: the six lines of the menu light one after another.
void flashMenu(Cue& cue);

} // namespace obrin::rooms
