#pragma once

#include "Engine/Base/Geometry.h"

namespace obrin {

/// Whether content that has moved this far under the finger is being scrolled, and no longer tapped.
inline bool isBeyondTapSlack(Vec2 start, Vec2 now)
{
    constexpr double slack = 20;
    return start.distanceTo(now) > slack;
}

} // namespace obrin
