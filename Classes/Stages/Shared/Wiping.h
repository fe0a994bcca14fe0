#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// Six strokes of the cloth uncover the clean picture, and the cloth is taken away. Each stroke moves it by `drift`,
/// and by `stroke` forth or back; both are fractions of the view.
void wipeClean(Cue& cue, const Prop& cloth, const Prop& clean, Vec2 drift, Vec2 stroke);
/// The strokes alone.
Steps wipingStrokes(const Prop& view, const Prop& cloth, Vec2 drift, Vec2 stroke);

} // namespace obrin::rooms
