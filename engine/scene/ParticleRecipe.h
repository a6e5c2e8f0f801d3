#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// How an emitter makes its particles. Each particle takes every value from `base - variance` to `base + variance`.
///
/// A particle file is a property list with these keys; a missing number is 0:
///   "texture"                       picture file, beside the list
///   "totalParticles", "duration"    duration -1 is endless
///   "emissionRate"                  particles a second; when 0, totalParticles / life
///   "emitterMode"                   0 gravity, 1 radius
///   "posVar", "gravity"             "{x,y}"
///   "startColor", "endColor"        arrays of four numbers from 0 to 1, with "startColorVar" and "endColorVar"
///   "blendFunc"                     array of the two GL factors; normal when missing, [770, 1] is additive
///   "life", "angle", "startSize", "endSize", "startSpin", "endSpin", "speed", "tangentialAccel", "radialAccel",
///   "startRadius", "endRadius", "rotatePerSecond"
///                                   each with a variance under its name + "Var"; endSize -1 keeps the start size
struct ParticleRecipe {
    enum class Mode { Gravity, Radius };
    static constexpr float kEndless = -1;
    static constexpr float kKeepStart = -1;

    struct Range {
        float base = 0;
        float variance = 0;
    };

    /// Parsed once for each file; null, with a line in the log, when it is missing or malformed.
    static const ParticleRecipe* load(const std::string& plist);
    /// Ends the life of every recipe that `load` gave.
    static void purgeCache();

    std::string texture;
    Mode mode = Mode::Gravity;
    int totalParticles = 0;
    float duration = kEndless;
    float emissionRate = 0;
    Point positionVariance;
    Range life;
    /// Counter-clockwise degrees.
    Range angle;
    Range startSize, endSize;
    Range startSpin, endSpin;
    ColorF startColor, startColorVariance, endColor, endColorVariance;
    Blend blend;

    // Gravity mode.
    Point gravity;
    Range speed, tangentialAccel, radialAccel;

    // Radius mode.
    Range startRadius, endRadius, rotatePerSecond;
};

}  // namespace engine
