/*
 * Draws a sprite's picture through a stencil shaped like the sweep of a clock hand. draw() turns
 * the clamped percentage into degrees, builds a triangle fan for the stencil and draws the
 * sprite's frame inside it. The size is taken from the sprite once, at construction, while its
 * frame, colour and opacity are read at each draw.
 */
#include "Engine/Graphics/RadialProgress.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace obrin {

namespace {

// Where the hand leaves the picture, in fractions of its size.
Vec2 edgeAt(double degrees)
{
    // Dividing by the longer component stretches the hand to the edge: 0 degrees gives (0.5, 1),
    // 45 gives (1, 1) and 90 gives (1, 0.5).
    const Vec2 hand{std::sin(degreesToRadians(degrees)), std::cos(degreesToRadians(degrees))};
    return Vec2{0.5, 0.5} + hand * (0.5 / std::max(std::abs(hand.x), std::abs(hand.y)));
}

// A fan through the corners that the hand has passed.
std::vector<Vertex> sweptArea(Size size, double degrees)
{
    std::vector<Vertex> vertices;
    double from = 0;
    // At 100 degrees this makes two triangles, 0 to 45 and 45 to 100; a full 360 makes five, and 0
    // none.
    for (double corner = 45; from < degrees; corner += 90) {
        const double to = std::min(corner, degrees);
        vertices.insert(vertices.end(), {{size.center()}, {size.at(edgeAt(from))}, {size.at(edgeAt(to))}});
        from = to;
    }
    return vertices;
}

} // namespace

RadialProgress* RadialProgress::create(Sprite* sprite)
{
    return sprite ? make<RadialProgress>(sprite) : nullptr;
}

RadialProgress::RadialProgress(Sprite* sprite) : sprite_(sprite)
{
    setAnchor({0.5, 0.5});
    setSize(sprite->size());
}

void RadialProgress::setPercentage(double percentage)
{
    percentage_ = std::clamp(percentage, 0.0, 100.0);
    markChanged();
}

void RadialProgress::draw(Renderer& renderer)
{
    const SpriteFrame* frame = sprite_->frame();
    if (!frame)
        return;

    const auto alpha = static_cast<std::uint8_t>(sprite_->opacity() * displayedOpacity() / 255);
    renderer.clipToStencil(
        {}, [&] { renderer.drawTriangles(sweptArea(size(), percentage_ / 100 * 360), {}); },
        [&] {
            renderer.drawQuad(frame->shownIn(size()), frame->source(), withAlpha(sprite_->color(), alpha),
                              {frame->texture(), sprite_->blendMode()});
        });
}

} // namespace obrin
