#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// A position or a direction, in design points with y up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    /// Takes any kind of number, since positions are often worked out from whole ones.
    template <class X, class Y>
    constexpr Point(X px, Y py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    constexpr float dot(Point other) const { return x * other.x + y * other.y; }
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distanceTo(Point other) const { return (other - *this).length(); }
    /// Counter-clockwise from the x axis, in radians.
    float angle() const { return std::atan2(y, x); }
    /// The same direction with length 1; the zero vector gives (1, 0).
    Point normalized() const;
    /// Turned counter-clockwise about the origin.
    Point rotated(float radians) const;
    static Point fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    /// The middle of a box of this size that starts at the origin.
    constexpr Point center() const { return {width / 2, height / 2}; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X x, Y y, W width, H height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr float minX() const { return origin.x; }
    constexpr float midX() const { return origin.x + size.width / 2; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float minY() const { return origin.y; }
    constexpr float midY() const { return origin.y + size.height / 2; }
    constexpr float maxY() const { return origin.y + size.height; }

    constexpr Point center() const { return {midX(), midY()}; }
    constexpr Point left() const { return {minX(), midY()}; }
    constexpr Point right() const { return {maxX(), midY()}; }
    constexpr Point top() const { return {midX(), maxY()}; }
    constexpr Point bottom() const { return {midX(), minY()}; }
    constexpr Point leftTop() const { return {minX(), maxY()}; }
    constexpr Point rightTop() const { return {maxX(), maxY()}; }
    constexpr Point leftBottom() const { return origin; }
    constexpr Point rightBottom() const { return {maxX(), minY()}; }

    /// Edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const {
        return maxX() >= other.minX() && other.maxX() >= minX() && maxY() >= other.minY() && other.maxY() >= minY();
    }
};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Transform translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The map that does `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    constexpr bool isInvertible() const { return a * d - b * c != 0; }
    /// The identity when the map is not invertible.
    Transform inverse() const;
};

/// The "{x,y}" and "{{x,y},{w,h}}" forms of data files. A missing number reads as 0.
Point pointFromString(std::string_view text);
Rect rectFromString(std::string_view text);
std::string toString(Point point);

}  // namespace engine
