#pragma once

#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// The shield and the hidden telescope that several island rooms keep.
namespace obrin::rooms {

/// The shield grinds aside on "sup_%d_open.png".
Handler openShield();
/// The hatch slides open on the telescope of back 6.
Handler revealScope();

} // namespace obrin::rooms
