#pragma once

#include <array>
#include <span>

#include "engine/core/Geometry.h"

// The geometry that track paths, plist paths and escapes share.

/// The sprite rotation, in degrees, of a fish that swims along `direction`. Fish art faces left.
float rotationForDirection(engine::Point direction);

/// An approximation of the perimeter of an ellipse with the semi-axes `a` and `b`.
float getEllipsePerimeter(float a, float b);

/// Entry `index` of a list of control radii. The last entry serves for all further ones; (0, 0) without any.
engine::Point controlRadiusAt(std::span<const engine::Point> radii, int index);

/// One coordinate of a Bezier curve of degree three, and of degree five.
float obtainBezierat(float p0, float p1, float p2, float p3, float t);
float obtainBezierat5(float p0, float p1, float p2, float p3, float p4, float p5, float t);

/// The progress of a fish along a curve of degree five.
struct BezierSwim {
    engine::Point pointAt(float t) const;
    bool isOver() const { return elapsed / duration >= 1; }

    std::array<engine::Point, 6> points;
    float duration = 0;
    float elapsed = 0;
};

/// The progress of a fish along a chain of half-ellipses.
struct EllipseSwim {
    /// Begins at `position`, which is one end of the first half-ellipse.
    void start(engine::Point position, engine::Point radius, bool travelRight);
    /// Swims on and gives the new position. A `pace` of one whole perimeter covers one half-ellipse.
    engine::Point advance(std::span<const engine::Point> radii, bool travelRight, float pace);

    engine::Point centre;
    float upperAngle = 0;
    float lowerAngle = 360;
    int radiusIndex = 0;
    bool onUpperHalf = false;
};
