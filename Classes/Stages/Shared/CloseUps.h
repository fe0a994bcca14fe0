#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// What happens to an item in the pop-up in many rooms alike. For a single picture see `putPicture`.
namespace obrin::rooms {

/// Whether the compass swing still runs, as empty waits, on an item picture that has no needle.
enum class NeedleMissing { SwingsNothing, AddsNothing };

/// For an item's picture: seen from its face, the compass's needle swings to and fro without end.
Handler swingCompassNeedle(NeedleMissing missing = NeedleMissing::SwingsNothing);

/// The closed box fades in, and after "box_1.mp3" the open one; each takes 0.7 s and then holds.
Handler openItemBox(double hold, std::string closed = "box.png", std::string open = "box_open.png");

/// The item fades into another picture on the frame (0.7 s out, 0.5 s in); then the sound, and 0.5 s.
Handler turnItemInto(std::string picture, std::string sound);

/// The brush takes up the ink.
Handler inkBrush();
/// The brush draws a stroke down the paper.
Handler brushPaper();
/// "handle.png" snaps on.
Handler attachHandle();

/// A pick breaks the ice cube around a wrench.
Handler breakIceCube();
/// The ice drops out of its mould.
Handler emptyMold();

} // namespace obrin::rooms
