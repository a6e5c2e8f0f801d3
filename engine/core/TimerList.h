#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

struct Timer {
    Object::Selector selector;
    float interval;
    /// 0 once it has ended; the scheduler sweeps it away between calls.
    int timesLeft;
    /// Replaces the interval until the first call.
    float delay;
    std::uint64_t sinceFrame;
    double elapsed = 0;
};

/// What one object has scheduled. The scheduler owns the list, so it may outlive its target for a frame.
struct TimerList {
    Object* target;
    std::optional<std::uint64_t> updateSince;
    std::vector<Timer> timers;

    Timer* find(Object::Selector selector) {
        for (Timer& timer : timers) {
            if (timer.timesLeft != 0 && timer.selector == selector) return &timer;
        }
        return nullptr;
    }
};

}  // namespace engine
