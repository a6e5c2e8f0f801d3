/*
 * Reads particle files into recipes and caches them by path. `load` checks the few values that
 * could do harm, lets `parse` convert the rest, and adds the texture path itself, since that
 * depends on where the list lies.
 */
#include "engine/scene/ParticleRecipe.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Plist.h"

namespace engine {
namespace {

/// Far above what any effect needs; a damaged count must not fill the memory.
constexpr int kMostParticles = 10000;

// A map never moves its elements, so the pointers that `load` hands out survive later insertions.
// A vector would break them as it grows.
std::map<std::string, ParticleRecipe> recipes;

ParticleRecipe parse(const Value& file) {
    const auto range = [&](const std::string& key) {
        // The variance key is derived from the base key: "life" also reads "lifeVar".
        return ParticleRecipe::Range{file[key].asFloat(), file[key + "Var"].asFloat()};
    };
    const auto color = [&](const char* key) {
        const Value& parts = file[key];
        return ColorF{parts[0].asFloat(), parts[1].asFloat(), parts[2].asFloat(), parts[3].asFloat()};
    };

    ParticleRecipe recipe;
    // Any number other than 0 selects the radius mode.
    recipe.mode = file["emitterMode"].asInt() == 0 ? ParticleRecipe::Mode::Gravity : ParticleRecipe::Mode::Radius;
    recipe.totalParticles = file["totalParticles"].asInt();
    recipe.duration = file["duration"].asFloat();
    recipe.emissionRate = file["emissionRate"].asFloat();
    recipe.positionVariance = pointFromString(file["posVar"].asString());
    recipe.life = range("life");
    recipe.angle = range("angle");
    recipe.startSize = range("startSize");
    recipe.endSize = range("endSize");
    recipe.startSpin = range("startSpin");
    recipe.endSpin = range("endSpin");
    recipe.startColor = color("startColor");
    recipe.startColorVariance = color("startColorVar");
    recipe.endColor = color("endColor");
    recipe.endColorVariance = color("endColorVar");
    // An array of another length is ignored and leaves the default blend.
    if (const Value& blend = file["blendFunc"]; blend.size() == 2) {
        recipe.blend = {static_cast<unsigned>(blend[0].asInt()), static_cast<unsigned>(blend[1].asInt())};
    }
    recipe.gravity = pointFromString(file["gravity"].asString());
    recipe.speed = range("speed");
    recipe.tangentialAccel = range("tangentialAccel");
    recipe.radialAccel = range("radialAccel");
    recipe.startRadius = range("startRadius");
    recipe.endRadius = range("endRadius");
    recipe.rotatePerSecond = range("rotatePerSecond");
    return recipe;
}

}  // namespace

const ParticleRecipe* ParticleRecipe::load(const std::string& plist) {
    if (const auto known = recipes.find(plist); known != recipes.end()) return &known->second;

    const Value file = readPlist(plist);
    // Failures are not cached, so the next call reads the file again.
    if (file.isNull()) return nullptr;
    const int total = file["totalParticles"].asInt();
    // Checked before the cache is touched, so a rejected file leaves no entry that a later call
    // would take for a good one.
    if (!file["texture"].isText() || total <= 0 || total > kMostParticles) {
        logError("%s is not a particle file", plist.c_str());
        return nullptr;
    }
    ParticleRecipe& recipe = recipes[plist] = parse(file);
    recipe.texture = files::beside(plist, file["texture"].asString());
    return &recipe;
}

void ParticleRecipe::purgeCache() {
    // Pointers from `load` dangle after this. Existing emitters go on, because `Particles::create`
    // copies the recipe.
    recipes.clear();
}

}  // namespace engine
