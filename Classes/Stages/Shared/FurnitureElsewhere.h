#pragma once

#include "Classes/Stages/Shared/Kit/KeyTable.h"

#include <string>

namespace obrin::rooms {

/// The view steps over to another back, as it stands, and the box or shelf there opens with the sound
/// ("sup_%d_open.png"). The back holds for `hold` before it opens.
Handler openFurnitureOnBack(int back, double hold, std::string sound);

} // namespace obrin::rooms
