#pragma once

#include <algorithm>

#include "bridge/Store.h"

// Bounds for numbers from outside the package. No sound file comes near them; they keep the sums that the game makes
// of a damaged one from overflowing.

/// A tally that grows over a player's lifetime.
inline int boundedTotal(int total) {
    constexpr int kLargest = 1'000'000'000;
    return std::clamp(total, -kLargest, kLargest);
}

inline int loadTotal(const char* key) {
    return boundedTotal(wrapper::getIntegerForKey(key));
}

/// One prize, price or weight of a table.
inline int boundedAmount(int amount) {
    constexpr int kLargest = 1'000'000;
    return std::clamp(amount, -kLargest, kLargest);
}

/// How many things one prize puts on the screen.
inline int boundedCrowd(int count) {
    constexpr int kLargest = 100;
    return std::min(count, kLargest);
}
