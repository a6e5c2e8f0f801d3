#pragma once

#include "extern/CCResource.h"

/// A value that depends on the size of the art: one entry for each resolution index.
///
///     constexpr PerResolution<float> kCounterOffset{115, 230, 230, 115, 230};
///     constexpr PerResolution<engine::Point> kClockPosition{{{20, 30}, {40, 64}, {40, 60}, {20, 30}, {40, 60}}};
///     label->setPositionX(kCounterOffset.get());
template <typename T>
struct PerResolution {
    T values[CCResource::kResolutionCount];

    /// The entry of the resource set in use.
    const T& get() const { return values[CCResource::getResoIndex()]; }

    constexpr const T& operator[](int resolutionIndex) const { return values[resolutionIndex]; }
};
