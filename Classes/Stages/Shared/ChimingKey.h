#pragma once

#include "Classes/Stages/Shared/Kit/KeyTable.h"

namespace obrin::rooms {

/// The key goes in and turns, and the chime says that the lock is open.
Handler turnKeyWithChime();

} // namespace obrin::rooms
