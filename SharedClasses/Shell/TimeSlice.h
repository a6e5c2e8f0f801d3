#pragma once

#include "engine/core/Clock.h"

/// The share of one frame that long work may take before it has to let the screen be drawn.
class TimeSlice {
public:
    static constexpr double kSeconds = 0.05;

    bool isUsedUp() const { return engine::wallClock() - start_ > kSeconds; }

private:
    double start_ = engine::wallClock();
};
