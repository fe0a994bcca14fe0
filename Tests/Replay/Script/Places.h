#pragma once

#include "Engine/Base/Geometry.h"

#include <functional>
#include <optional>

namespace obrin::replay {

class Step;

/// Finds something on screen: its point, or nothing while it is not there to be touched.
using Place = std::function<std::optional<Vec2>()>;

Place readPlace(Step& step);

} // namespace obrin::replay
