#pragma once

#include <cstdint>

namespace engine {

/// The next number of the game's 48-bit generator, from 0 to 2^31 - 1, as `lrand48` draws it.
int random48();
/// One draw scaled by 2^-31, in [0, 1).
float randomUnit();

/// Seeds the generator from the clock, or with the fixed seed when one is set.
void seedRandom();
/// Seeds the generator now and replaces the clock in every later `seedRandom`, so that a run can be repeated.
void setRandomSeed(std::uint32_t seed);

}  // namespace engine
