#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// The UFO that flies off, the coin lamps, the controller and the paper marks that the curry house and the moon room
/// have alike. The robot station has the controller too.
namespace obrin::rooms {

/// Back 13 is seen, and its UFO rocks, rises and flies away.
void launchUfo(Cue& cue);
/// For `usePrefix("coin")`: each coin lights its lamp, and coin 1 works the machine of back 22.
void insertCoin(Cue& cue);
/// The controller comes, is pressed and shaken, and goes; then the sound of a discovery.
Steps pushController(const Prop& view);
/// The controller is pressed, and eight lights flash at half strength.
void pressController(Cue& cue);
/// Two screws come out, and the panel gives way.
void unscrewPanel(Cue& cue);
/// A hint: the six paper marks flash in turn.
void flashPaperMarks(Cue& cue);

} // namespace obrin::rooms
