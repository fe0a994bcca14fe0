/*
 * Collects filled outlines and turns them into triangles whenever the node is drawn. Dots become
 * lines without length, lines become polygons with round ends, and `drawPolygon` stores them all.
 * The soft edge is worked out only in `draw`, because its width depends on the scale at that
 * moment.
 */
#include "Engine/Graphics/DrawNode.h"

#include "Engine/Graphics/Renderer.h"

#include <cmath>
#include <numbers>

namespace obrin {

namespace {

constexpr int segmentsPerHalfCircle = 16;

void appendHalfCircle(std::vector<Vec2>& outline, Vec2 center, double radius, double startAngle)
{
    // Both ends are included, which makes 17 points.
    for (int segment = 0; segment <= segmentsPerHalfCircle; ++segment) {
        const double angle = startAngle + std::numbers::pi * segment / segmentsPerHalfCircle;
        outline.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
}

Color4B modulate(Color4B color, Color4B tint)
{
    // Multiplied as `int`, so nothing overflows, and rounded down: 128 times 128 gives 64, while
    // 255 leaves the other factor as it is.
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b), times(color.a, tint.a)};
}

// Positive for an outline that runs anticlockwise.
double doubledArea(const std::vector<Vec2>& outline)
{
    // Sums the cross product of each edge's ends, starting with the edge that closes the outline.
    // A unit square gives 2 anticlockwise and -2 clockwise.
    double area = 0;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        area += from.x * to.y - to.x * from.y;
        from = to;
    }
    return area;
}

// A fan, and along each edge a strip that fades out and so smooths it.
void appendTriangles(std::vector<Vertex>& vertices, const std::vector<Vec2>& outline, Color4B color, double fringe)
{
    // The same colour without alpha, so that the strip fades without shifting towards another
    // colour.
    const Color4B clear = withAlpha(color.rgb(), 0);
    const double outwards = doubledArea(outline) > 0 ? fringe : -fringe;
    Vec2 from = outline.back();
    for (const Vec2 to : outline) {
        // Repeated corners give an edge of no length, which would divide by zero below.
        if (const double length = from.distanceTo(to); length > 0) {
            // The edge turned a quarter clockwise, which points out of an anticlockwise outline;
            // the sign of `outwards` turns it round for a clockwise one.
            const Vec2 out = Vec2{to.y - from.y, from.x - to.x} * (outwards / length);
            const Vertex start{from, {}, color}, end{to, {}, color};
            const Vertex outerStart{from + out, {}, clear}, outerEnd{to + out, {}, clear};
            vertices.insert(
                vertices.end(),
                {{outline.front(), {}, color}, start, end, start, outerStart, end, end, outerStart, outerEnd});
        }
        from = to;
    }
}

} // namespace

DrawNode* DrawNode::create()
{
    return make<DrawNode>();
}

void DrawNode::drawDot(Vec2 center, double radius, Color4B color)
{
    drawLine(center, center, 2 * radius, color);
}

void DrawNode::drawLine(Vec2 from, Vec2 to, double width, Color4B color)
{
    const double heading = std::atan2(to.y - from.y, to.x - from.x);
    std::vector<Vec2> outline;
    // With a heading of 0, this half runs from -90 to 90 degrees round `to` and the next from 90
    // to 270 round `from`, so the outline is anticlockwise. When both points are the same, the
    // halves make a full circle.
    appendHalfCircle(outline, to, width / 2, heading - std::numbers::pi / 2);
    appendHalfCircle(outline, from, width / 2, heading + std::numbers::pi / 2);
    drawPolygon(std::move(outline), color);
}

void DrawNode::drawPolygon(std::vector<Vec2> corners, Color4B color)
{
    // The count is checked first, as `doubledArea` reads the last corner and needs one to exist.
    if (corners.size() < 3 || doubledArea(corners) == 0)
        return;
    shapes_.push_back({std::move(corners), color});
    markChanged();
}

void DrawNode::clear()
{
    shapes_.clear();
    markChanged();
}

void DrawNode::draw(Renderer& renderer)
{
    const Transform& toWindow = renderer.transform();
    // The root of the area's scale, one figure for both directions: stretching by 2 and by 8 gives
    // 4.
    const double scale = std::sqrt(std::abs(toWindow.a * toWindow.d - toWindow.b * toWindow.c));
    if (scale == 0)
        return;

    // One pixel in the node's own units: at a scale of 2 with 2 pixels per point, it is 0.25.
    const double onePixel = 1 / (scale * renderer.pixelsPerPoint());
    std::vector<Vertex> vertices;
    for (const Shape& shape : shapes_)
        appendTriangles(vertices, shape.outline, modulate(shape.color, displayedTint()), onePixel);
    renderer.drawTriangles(vertices, {});
}

} // namespace obrin
