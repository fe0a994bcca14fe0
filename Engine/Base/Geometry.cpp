/*
 * Measures points and rectangles and combines affine maps, all as new values that leave their
 * operands unchanged. Rectangles are worked out from their four edges and turned back into a
 * corner and a size. The comparisons between edges expect sizes that are not negative.
 */
#include "Engine/Base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace obrin {

double Vec2::length() const
{
    return std::hypot(x, y);
}

double Vec2::distanceTo(Vec2 other) const
{
    return (other - *this).length();
}

bool Rect::contains(Vec2 point) const
{
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
}

bool Rect::intersects(const Rect& other) const
{
    // Touching edges count, so two rectangles may intersect while their `overlap` has no width or
    // no height.
    return left() <= other.right() && other.left() <= right() && bottom() <= other.top() && other.bottom() <= top();
}

Rect Rect::united(const Rect& other) const
{
    const Vec2 corner{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
    return {corner, {std::max(right(), other.right()) - corner.x, std::max(top(), other.top()) - corner.y}};
}

Rect Rect::overlap(const Rect& other) const
{
    const Vec2 corner{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    // Clamped at zero for rectangles that are apart: spans 0 to 2 and 5 to 6 give a corner at 5
    // and a width of 2 - 5, raised to 0.
    return {corner,
            {std::max(0.0, std::min(right(), other.right()) - corner.x),
             std::max(0.0, std::min(top(), other.top()) - corner.y)}};
}

Rect Transform::apply(const Rect& rect) const
{
    // A rotation or a skew can make any of the corners the outermost, so all four are mapped
    // before the extremes are taken.
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2{rect.right(), rect.bottom()});
    const Vec2 r = apply(Vec2{rect.left(), rect.top()});
    const Vec2 s = apply(Vec2{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Transform Transform::then(const Transform& outer) const
{
    // The inner shift goes through the whole outer map, which scales and turns it and adds the
    // outer shift.
    const Vec2 shift = outer.apply(Vec2{tx, ty});
    return {
        .a = outer.a * a + outer.c * b,
        .b = outer.b * a + outer.d * b,
        .c = outer.a * c + outer.c * d,
        .d = outer.b * c + outer.d * d,
        .tx = shift.x,
        .ty = shift.y,
    };
}

Transform Transform::inverse() const
{
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        // A node scaled to nothing covers no point, so every point lands far outside it.
        constexpr double farAway = -1e9;
        return {.a = 0, .d = 0, .tx = farAway, .ty = farAway};
    }
    // With a and d of 2 and tx of 10 the determinant is 4, so a becomes 0.5 and tx becomes -20 / 4
    // = -5, which undoes x' = 2x + 10.
    return {
        .a = d / determinant,
        .b = -b / determinant,
        .c = -c / determinant,
        .d = a / determinant,
        .tx = (c * ty - d * tx) / determinant,
        .ty = (b * tx - a * ty) / determinant,
    };
}

double degreesToRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double radiansToDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

} // namespace obrin
