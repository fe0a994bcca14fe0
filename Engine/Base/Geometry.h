#pragma once

namespace obrin {

/// A point or an offset. x runs to the right and y upwards.
struct Vec2 {
    double x = 0;
    double y = 0;

    double length() const;
    double distanceTo(Vec2 other) const;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    /// The point at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 at(double x, double y) const { return at({x, y}); }
    constexpr Vec2 center() const { return at(0.5, 0.5); }

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(double divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// An upright rectangle by its lower left corner. It includes its edges.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr double left() const { return origin.x; }
    constexpr double right() const { return origin.x + size.width; }
    constexpr double bottom() const { return origin.y; }
    constexpr double top() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return origin + size.center(); }

    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    /// The smallest rectangle around both.
    Rect united(const Rect& other) const;
    /// What both cover; of no size when they are apart.
    Rect overlap(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;
    /// This map followed by `outer`.
    Transform then(const Transform& outer) const;
    Transform inverse() const;
};

double degreesToRadians(double degrees);
double radiansToDegrees(double radians);

} // namespace obrin
