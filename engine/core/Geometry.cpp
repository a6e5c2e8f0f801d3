/*
 * Implements the geometry that is too long for the header, and the text forms of points and
 * rectangles.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <array>

#include "engine/core/Text.h"

namespace engine {
namespace {

template <std::size_t Count>
std::array<float, Count> numbersIn(std::string_view text) {
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        // For "{{1,2},{3,4}}" the rounds start at "1,2}...", "2},{3...", "3,4}}" and "4}}". The
        // `min` covers text with nothing but braces and spaces left, where the search gives
        // `npos`.
        text.remove_prefix(std::min(text.find_first_not_of("{ "), text.size()));
        number = toFloat(text);
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

}  // namespace

Point Point::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Point{1, 0};
}

Point Point::rotated(float radians) const {
    const Point turn = fromAngle(radians);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

Rect Transform::apply(const Rect& rect) const {
    // A rotation can make any corner the outermost one, so all four are mapped.
    const Point p = apply(rect.leftBottom()), q = apply(rect.rightBottom());
    const Point r = apply(rect.leftTop()), s = apply(rect.rightTop());
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const {
    if (!isInvertible()) return {};
    // The reciprocal of the determinant. Scaling by 2 and moving x by 10 gives k = 0.25, a scale
    // of 0.5 and a tx of -5, which takes 10 back to 0.
    const float k = 1 / (a * d - b * c);
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

Point pointFromString(std::string_view text) {
    const auto [x, y] = numbersIn<2>(text);
    return {x, y};
}

Rect rectFromString(std::string_view text) {
    const auto [x, y, width, height] = numbersIn<4>(text);
    return {x, y, width, height};
}

std::string toString(Point point) {
    return format("{%f,%f}", point.x, point.y);
}

}  // namespace engine
