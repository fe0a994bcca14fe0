/*
 * Fits the game's fixed shape into a surface of real pixels, centres it there and turns pointer
 * positions back into the game's points; the window's first size goes through the same scale.
 */
#include "Engine/Platform/Viewport.h"

#include "Engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace obrin {
namespace {

double scaleFitting(PixelSize surface)
{
    return std::min(surface.width / windowSize.width, surface.height / windowSize.height);
}

Size inWholePixels(Size size)
{
    // At least one pixel each way, so that toPoints has no zero to divide by on an empty surface.
    return {std::max(1.0, std::round(size.width)), std::max(1.0, std::round(size.height))};
}

} // namespace

Viewport::Viewport(PixelSize surface) : surface_(surface)
{
    area_.size = inWholePixels(windowSize * scaleFitting(surface));
    area_.origin = {std::floor((surface.width - area_.size.width) / 2),
                    std::floor((surface.height - area_.size.height) / 2)};
}

Vec2 Viewport::toPoints(Vec2 pixel) const
{
    // The pointer's y grows downwards and the area's upwards, hence the flip.
    return windowSize.at((pixel.x - area_.left()) / area_.size.width,
                         (surface_.height - pixel.y - area_.bottom()) / area_.size.height);
}

PixelSize windowSizeFitting(PixelSize screen)
{
    constexpr double shareOfScreen = 0.9;
    const Size size = inWholePixels(windowSize * std::min(1.0, scaleFitting(screen) * shareOfScreen));
    return {static_cast<int>(size.width), static_cast<int>(size.height)};
}

} // namespace obrin
