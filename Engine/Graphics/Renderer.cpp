#include "Engine/Graphics/Renderer.h"

namespace obrin {

Renderer::Space::Space(Renderer& renderer, const Transform& toCurrent)
    : renderer_(renderer), outer_(renderer.transform_)
{
    renderer_.transform_ = toCurrent.then(outer_);
}

Renderer::Space::~Space()
{
    renderer_.transform_ = outer_;
}

void Renderer::drawQuad(const Rect& place, const Rect& source, Color4B color, const Material& material)
{
    if (place.size.width == 0 || place.size.height == 0)
        return;

    // The rows of a texture run downwards.
    const auto corner = [&](double x, double y) {
        return Vertex{place.origin + place.size.at(x, y), source.origin + source.size.at(x, 1 - y), color};
    };
    const Vertex lowerRight = corner(1, 0);
    const Vertex upperLeft = corner(0, 1);
    const Vertex vertices[]{corner(0, 0), lowerRight, upperLeft, upperLeft, lowerRight, corner(1, 1)};
    drawTriangles(vertices, material);
}

void Renderer::fillRect(const Rect& place, Color4B color)
{
    drawQuad(place, {}, color, {});
}

} // namespace obrin
