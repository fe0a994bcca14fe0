/*
 * Draws a coloured rectangle through a stencil with rounded corners. The sprite itself is
 * transparent and carries the size; the colour comes from inner_, a child of the clipping node.
 * outline builds the stencil's polygon from four Bezier corners and centres it on the origin,
 * which is why init moves the mask to the middle of the box.
 */
#include "Classes/Widgets/RoundedBoxSprite.h"

#include "Engine/Graphics/ClippingNode.h"
#include "Engine/Graphics/DrawNode.h"

#include <array>

namespace obrin {
namespace {

using CubicBezier = std::array<Vec2, 4>;

/// Leaves the curve's end out: the straight edge that follows leads on from the last point.
void appendCubicBezier(std::vector<Vec2>& points, const CubicBezier& curve, int segments)
{
    // With 4 segments t takes the values 0, 0.25, 0.5 and 0.75; with 0 no point is added.
    for (int index = 0; index < segments; ++index) {
        const double t = static_cast<double>(index) / segments;
        const double u = 1 - t;
        points.push_back(curve[0] * (u * u * u) + curve[1] * (3 * u * u * t) + curve[2] * (3 * u * t * t) +
                         curve[3] * (t * t * t));
    }
}

ClippingNode* createRoundedRectMaskNode(Size size, double radius, int segmentsPerCorner)
{
    DrawNode* stencil = DrawNode::create();
    stencil->drawPolygon(RoundedBoxSprite::outline(size, radius, segmentsPerCorner), withAlpha(colors::white, 255));
    return ClippingNode::create(stencil);
}

} // namespace

RoundedBoxSprite* RoundedBoxSprite::create(Size size, Color3B color, double radius, int segmentsPerCorner)
{
    return makeAndInit<RoundedBoxSprite>(size, color, radius, segmentsPerCorner);
}

bool RoundedBoxSprite::init(Size size, Color3B color, double radius, int segmentsPerCorner)
{
    setOpacity(0);
    setTextureRect({{}, size});
    inner_ = Sprite::createRectangle(size, color);

    ClippingNode* mask = createRoundedRectMaskNode(size, radius, segmentsPerCorner);
    mask->addChild(inner_);
    mask->setPosition(size.center());
    addChild(mask, 1);
    return true;
}

void RoundedBoxSprite::setMaskedColor(Color3B color)
{
    inner_->setColor(color);
}

std::vector<Vec2> RoundedBoxSprite::outline(Size size, double radius, int segmentsPerCorner)
{
    // How far from the corner a control point lies for the curve to be a quarter circle.
    constexpr double controlShare = 1 - 0.55222845;
    const auto [w, h] = size;
    const double r = radius;
    const double c = radius * controlShare;
    // In a box of 100 by 40 with radius 10, c is about 4.48, and the first curve leads from (0,
    // 10) to (10, 0) by way of about (2.93, 2.93). The radius must not exceed half the shorter
    // side, or neighbouring corners overlap.
    const CubicBezier corners[] = {
        {{{0, r}, {0, c}, {c, 0}, {r, 0}}},
        {{{w - r, 0}, {w - c, 0}, {w, c}, {w, r}}},
        {{{w, h - r}, {w, h - c}, {w - c, h}, {w - r, h}}},
        {{{r, h}, {c, h}, {0, h - c}, {0, h - r}}},
    };

    std::vector<Vec2> points;
    for (const CubicBezier& corner : corners)
        appendCubicBezier(points, corner, segmentsPerCorner);
    // Repeats the first point to close the outline: 4 segments per corner give 17 points.
    points.push_back(corners[0][0]);
    for (Vec2& point : points)
        point -= size.center();
    return points;
}

} // namespace obrin
