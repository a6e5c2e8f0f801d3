/*
 * Names the zero values and nine anchor points, which are fractions of a size with x to the right
 * and y upward: 0, 0 is the bottom left and 1, 1 the top right.
 */
#pragma once

#include "engine/core/Geometry.h"

// The geometry constants that the whole game shares.

inline constexpr engine::Point kPointZero;
inline constexpr engine::Size kSizeZero;
inline constexpr engine::Rect kRectZero;

inline constexpr engine::Point kAnchorCentre{0.5f, 0.5f};
inline constexpr engine::Point kAnchorTop{0.5f, 1};
inline constexpr engine::Point kAnchorTopRight{1, 1};
inline constexpr engine::Point kAnchorRight{1, 0.5f};
inline constexpr engine::Point kAnchorBottomRight{1, 0};
inline constexpr engine::Point kAnchorBottom{0.5f, 0};
inline constexpr engine::Point kAnchorBottomLeft{0, 0};
inline constexpr engine::Point kAnchorLeft{0, 0.5f};
inline constexpr engine::Point kAnchorTopLeft{0, 1};
