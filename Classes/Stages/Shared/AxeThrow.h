#pragma once

#include "Classes/Stages/Shared/Room.h"

namespace obrin::rooms {

/// The axe is raised and swung across, and the piece it strikes is thrown off to the left with `chopSound`; the axe
/// fades away.
void throwOffWithAxe(Cue& cue, const Prop& axe, const Prop& piece, std::string_view chopSound);

} // namespace obrin::rooms
