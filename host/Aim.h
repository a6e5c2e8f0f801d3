#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bridge/RemoteCodes.h"

namespace host {

inline constexpr float kAimLimit = 39.2f;

/// The value of an aim event for a direction in radians, counter-clockwise from the right.
inline float aimAtAngle(float radians) {
    return std::clamp((radians * 180 / std::numbers::pi_v<float> - 90) / kDegreesPerAimUnit, -kAimLimit, kAimLimit);
}

/// The value of an aim event that sends a shot through the point (dx, dy) away from the cannon, y up.
///
/// The game aims at a point on a circle of `radius` whose centre lies `cannonHeight` below the cannon, so the
/// direction from the cannon is not the angle on that circle.
inline float aimThrough(float dx, float dy, float cannonHeight, float radius) {
    const float direction = std::atan2(std::max(dy, 1.0f), dx);
    return aimAtAngle(direction + std::asin(std::clamp(cannonHeight / radius, 0.0f, 1.0f) * std::cos(direction)));
}

}  // namespace host
