#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Graphics/Image.h"

namespace obrin {

/// Where the game's points lie on a real surface: as large as fits, in the middle, with bars around.
class Viewport {
public:
    explicit Viewport(PixelSize surface);

    /// In whole pixels from the surface's lower left corner.
    const Rect& area() const { return area_; }
    /// From pixels counted from the surface's upper left corner, as a pointer reports them.
    Vec2 toPoints(Vec2 pixel) const;

private:
    PixelSize surface_;
    Rect area_;
};

/// A window of the game's shape that leaves some room on a screen of this size.
PixelSize windowSizeFitting(PixelSize screen);

} // namespace obrin
