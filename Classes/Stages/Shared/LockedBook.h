#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"

namespace obrin::rooms {

/// In the pop-up: the book is unlocked, and it opens.
void unlockBook(Cue& cue);

} // namespace obrin::rooms
