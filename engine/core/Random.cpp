#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/Clock.h"

namespace engine {
namespace {

// The state is ours, not the process's, so that no library's draws can disturb a repeated run.
unsigned short state[3] = {0x330E, 0, 0};
std::optional<std::uint32_t> fixedSeed;

}  // namespace

int random48() {
    return static_cast<int>(nrand48(state));
}

float randomUnit() {
    // The largest draws round up to 1 in single precision.
    return std::min(static_cast<float>(random48()) * 0x1p-31f, std::nextafter(1.0f, 0.0f));
}

void seedRandom() {
    const std::uint32_t seed = fixedSeed.value_or(static_cast<std::uint32_t>(wallTime()));
    state[0] = 0x330E;
    state[1] = static_cast<unsigned short>(seed);
    state[2] = static_cast<unsigned short>(seed >> 16);
}

void setRandomSeed(std::uint32_t seed) {
    fixedSeed = seed;
    seedRandom();
}

}  // namespace engine
