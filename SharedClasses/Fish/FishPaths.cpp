/*
 * Supplies the arithmetic for fish movement: headings, Bezier points and steps along a chain of
 * half-ellipses. The functions are stateless; only EllipseSwim changes itself, so it needs start
 * before advance and the same direction in both.
 */
#include "SharedClasses/Fish/FishPaths.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine;

// The quarter turn makes left the zero: (-1, 0) gives 0 degrees, (0, 1) gives 90 and (1, 0) gives
// 180.
float rotationForDirection(Point direction) {
    return toDegrees(std::atan2(direction.x, direction.y) + kPi / 2);
}

// Exact for a circle. Semi-axes 100 and 50, in either order, give about 314 + 200 = 514.
float getEllipsePerimeter(float a, float b) {
    const double minor = std::min(a, b);
    const double major = std::max(a, b);
    return static_cast<float>(2 * std::numbers::pi * minor + 4 * (major - minor));
}

Point controlRadiusAt(std::span<const Point> radii, int index) {
    if (radii.empty() || index < 0) return {};
    return radii[std::min(static_cast<std::size_t>(index), radii.size() - 1)];
}

float obtainBezierat(float p0, float p1, float p2, float p3, float t) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
}

// The weights are 1, 5, 10, 10, 5, 1 with the cubes of u and t factored out, so t = 0 gives p0 and
// t = 1 gives p5.
float obtainBezierat5(float p0, float p1, float p2, float p3, float p4, float p5, float t) {
    const float u = 1 - t;
    const float u2 = u * u;
    const float t2 = t * t;
    return u2 * u * (u2 * p0 + 5 * t * u * p1 + 10 * t2 * p2) + t2 * t * (10 * u2 * p3 + 5 * t * u * p4 + t2 * p5);
}

Point BezierSwim::pointAt(float t) const {
    const auto& [p0, p1, p2, p3, p4, p5] = points;
    return {obtainBezierat5(p0.x, p1.x, p2.x, p3.x, p4.x, p5.x, t),
            obtainBezierat5(p0.y, p1.y, p2.y, p3.y, p4.y, p5.y, t)};
}

void EllipseSwim::start(Point position, Point radius, bool travelRight) {
    centre = {position.x + (travelRight ? radius.x : -radius.x), position.y};
    upperAngle = 0;
    lowerAngle = 360;
    radiusIndex = 0;
}

Point EllipseSwim::advance(std::span<const Point> radii, bool travelRight, float pace) {
    const float forward = travelRight ? 1 : -1;
    // A finished half hands over to the opposite one. The centre moves by the old and the new
    // radius so that the halves meet: 50 followed by 30 moves it by 80.
    if (upperAngle >= 180 || lowerAngle <= 180) {
        onUpperHalf = lowerAngle <= 180;
        upperAngle = 0;
        lowerAngle = 360;
        centre.x += forward * (controlRadiusAt(radii, radiusIndex).x + controlRadiusAt(radii, radiusIndex + 1).x);
        ++radiusIndex;
    }

    const Point radius = controlRadiusAt(radii, radiusIndex);
    const float step = pace * 180 / getEllipsePerimeter(radius.x, radius.y);
    if (onUpperHalf) {
        // The clamp ends each half exactly at its end point, and what is left of the step is
        // dropped.
        upperAngle = std::min(upperAngle + step, 180.0f);
    } else {
        lowerAngle = std::max(lowerAngle - step, 180.0f);
    }
    const float angle = toRadians(onUpperHalf ? upperAngle : lowerAngle);
    return {centre.x - forward * radius.x * std::cos(angle), centre.y + radius.y * std::sin(angle)};
}
