#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

#include <array>

/// A sleeper snores, and three letters Z rise over him without end.
namespace obrin::rooms {

using SnoreLetters = std::array<Prop, 3>;
using SnorePlaces = std::array<Vec2, 3>;

/// The letters are one picture in growing sizes, at these fractions of the view.
SnoreLetters snore(Cue& cue, const char* letter, double tilt, const SnorePlaces& places);
/// The same with a sound and letters of the room's own.
void snore(Cue& cue, const Action& snoring, const SnoreLetters& letters);

} // namespace obrin::rooms
