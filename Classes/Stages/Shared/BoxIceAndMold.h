#pragma once

#include "Classes/Stages/Shared/Kit/KeyTable.h"

namespace obrin::rooms {

/// In the pop-up: the box opens, a pick breaks the ice cube around a wrench, and the ice drops out of its mould.
KeyTable boxIceAndMoldItemKeys();

} // namespace obrin::rooms
