// "particles": emitter property lists.

#include "tools/assetc/drawing/Paints.h"
#include "tools/assetc/formats/Emitter.h"

namespace assetc {
namespace {

/// A value that each particle draws from "base~variance".
struct Range {
    // Names both the option and the key in the emitter; the variance goes under the same name with
    // "Var" added.
    const char* key;
    // Written like the option itself and parsed the same way: "90~180" gives angle 90 and angleVar
    // 180.
    const char* fallback;
    // Lengths are multiplied by the variant's scale; times, angles and spins are the same in each
    // set.
    bool isLength;
};

// The endSize of -1 is cocos2d's mark for a particle that ends at the size it started with.
constexpr Range kRanges[] = {
    {"life", "1", false},       {"angle", "90~180", false}, {"startSize", "32", true},
    {"endSize", "-1", true},    {"startSpin", "0", false},  {"endSpin", "0", false},
    {"speed", "0", true},       {"radialAccel", "0", true}, {"tangentialAccel", "0", true},
    {"startRadius", "0", true}, {"endRadius", "0", true},   {"rotatePerSecond", "0", false},
};

// Takes "color~spread". The one spread applies to red, green and blue alike, while alpha gets no
// variance.
void describeColor(const std::string& key, const std::string& text, Json::Value& emitter) {
    const std::vector<std::string> items = split(text, '~');
    const Color base = toColor(items[0]);
    const double spread = items.size() > 1 ? toNumber(items[1]) : 0;
    emitter[key] = toJsonArray({base.red, base.green, base.blue, base.alpha});
    emitter[key + "Var"] = toJsonArray({spread, spread, spread, 0});
}

void planParticles(Project& project, const Entry& entry) {
    const Scope scope(nullptr, entry.variables);
    const Options options = parseLine(entry.value.asString()).options.expanded(scope);
    options.allowOnly(kEmitterOptions);
    const std::string texture = options.text("texture", "particle_glow.png");
    // The texture must already be among the outputs, so pictures have to be planned before
    // particles.
    if (!project.outputs.has(texture)) fail("the texture " + texture + " is not among the \"pictures\"");

    project.outputs.addVariants(entry.name, [&](Variant variant) {
        Json::Value emitter = describeEmitter(options, variant.scale());
        emitter["texture"] = project.outputs.fileFor(texture, variant);
        // Particle files want points as text, such as "{10,20}", whereas layouts keep the arrays
        // that describeEmitter() makes.
        for (const char* key : {"posVar", "gravity"}) {
            emitter[key] = "{" + toText(emitter[key][0].asDouble()) + "," + toText(emitter[key][1].asDouble()) + "}";
        }
        return Recipe::ready(toPlist(emitter));
    });
}

const Format kParticles("particles", planParticles);

}  // namespace

// Has to name each option that describeEmitter() reads, as well as texture, since both users check
// their options against this list.
const std::string_view kEmitterOptions =
    "texture count duration rate blend posVar gravity startColor endColor life angle startSize endSize startSpin "
    "endSpin speed radialAccel tangentialAccel startRadius endRadius rotatePerSecond";

Json::Value describeEmitter(const Options& options, double scale) {
    Json::Value emitter;
    for (const Range& range : kRanges) {
        const std::vector<std::string> items = split(options.text(range.key, range.fallback), '~');
        const double base = toNumber(items[0]);
        // At a scale of 0.5, "32~8" becomes 16 with a variance of 4. A base of -1 is a mark and
        // not a length, so it is left alone.
        const double factor = range.isLength && base != -1 ? scale : 1;
        emitter[range.key] = base * factor;
        emitter[range.key + std::string("Var")] = items.size() > 1 ? toNumber(items[1]) * factor : 0;
    }
    for (const char* key : {"posVar", "gravity"}) {
        const Pair point = options.pair(key, {});
        emitter[key] = toJsonArray({point.x * scale, point.y * scale});
    }
    const std::string startColor = options.text("startColor", "white");
    describeColor("startColor", startColor, emitter);
    describeColor("endColor", options.text("endColor", startColor), emitter);
    // Without an endColor, particles keep their starting color and fade to nothing.
    if (!options.find("endColor")) emitter["endColor"][3] = 0;

    // A burst lets all of its particles go within its duration; anything longer keeps them all alive at once.
    const double count = options.number("count", 30);
    const double duration = options.number("duration", -1);
    // The floor keeps the division below from meeting a life of zero; the emitter's own life is
    // not changed.
    const double life = std::max(emitter["life"].asDouble(), 0.01);
    emitter["totalParticles"] = static_cast<int>(count);
    emitter["duration"] = duration;
    // For 30 particles with a life of 2, a duration of 0.5 gives 60 a second, a duration of 5
    // gives 15, and so does an endless emitter with duration -1.
    emitter["emissionRate"] = options.number("rate", count / (duration > 0 ? std::min(duration, life) : life));
    // Giving either radius, even as 0, switches the emitter from gravity mode to cocos2d's radius
    // mode.
    emitter["emitterMode"] = options.find("startRadius") || options.find("endRadius") ? 1 : 0;
    emitter["blendFunc"] = blendFactors(options.text("blend", "add"));
    return emitter;
}

Json::Value toJsonArray(std::initializer_list<double> numbers) {
    Json::Value array(Json::arrayValue);
    for (const double number : numbers) {
        // Whole numbers are stored as integers, so 1.0 is written as 1 and 0.5 stays as it is.
        // Numbers have to fit an int for this test.
        const int whole = static_cast<int>(number);
        array.append(whole == number ? Json::Value(whole) : Json::Value(number));
    }
    return array;
}

Json::Value blendFactors(const std::string& mode) {
    constexpr double kOne = 1;
    constexpr double kSourceAlpha = 770;
    constexpr double kOneMinusSourceAlpha = 771;
    if (mode != "add" && mode != "normal") fail("blend is add or normal, not " + mode);
    // Both modes weigh the particle by its alpha. "add" puts that on top of the full background,
    // which brightens it, while "normal" first dims the background by the same alpha.
    return toJsonArray({kSourceAlpha, mode == "add" ? kOne : kOneMinusSourceAlpha});
}

}  // namespace assetc
