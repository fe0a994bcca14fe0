#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

/// A shovel at work in the sand of the island and graveyard rooms, and the earth that it, or the garden's scoop,
/// throws up.
namespace obrin::rooms {

/// The shovel bites: it tips down by 30 degrees while it pushes in by a twentieth of the view's width.
Steps pushShovelIn(const Prop& shovel, const Prop& view);
/// It comes up again, quicker, to where it was.
Steps liftShovel(const Prop& shovel, const Prop& view);
/// "dig.mp3", and a spray of red earth flies up to the left from the spot, a fraction of the view.
Steps throwEarth(const Prop& view, Vec2 spot);

} // namespace obrin::rooms
