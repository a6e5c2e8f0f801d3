// "sounds": music and effects, mixed from scores and synthesis recipes and brought to an even loudness.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

#include "tools/assetc/Project.h"

namespace assetc {
namespace {

constexpr int kRate = 44100;
constexpr double kDefaultLevel = -20;
/// Leaves room for what the encoders add.
constexpr float kHighestPeak = 0.8f;
constexpr float kSilence = 0.002f;

/// Left and right in turn.
using Samples = std::vector<float>;

size_t samplesIn(double seconds) {
    return 2 * static_cast<size_t>(std::lround(seconds * kRate));
}

/// Runs sox with `arguments`, in which "RAW" stands for `raw` and its format, and then `effects`.
bool runSox(const std::vector<std::string>& arguments, const std::string& raw, const std::string& effects = "") {
    std::vector<std::string> command = {"sox", "-R"};
    for (const std::string& argument : arguments) {
        if (argument == "RAW") command.insert(command.end(), {"-t", "f32", "-c", "2", "-r", std::to_string(kRate)});
        command.push_back(argument == "RAW" ? raw : argument);
    }
    std::istringstream words(effects);
    for (std::string word; words >> word;)
        command.push_back(word);
    return runTool(command);
}

bool playScore(const std::string& score, const ScratchFolder& scratch, const std::string& raw) {
    return writeFile(scratch / "score.abc", score) &&
           runTool({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"}) &&
           runTool({"fluidsynth", "-ni", "-q", "-g", "0.5", "-r", std::to_string(kRate), "-T", "raw", "-O", "float",
                    "-F", raw, ASSETC_SOUND_FONT, scratch / "score.mid"});
}

/// A few notes of one General MIDI instrument; a plain note lasts a tenth of a second.
std::string scoreOfNotes(const Json::Value& layer) {
    return "X:1\nM:none\nL:1/8\nQ:1/4=300\nK:C\n%%MIDI program " + layer["program"].asString() +
           "\n%%MIDI beat 104 104 104 1\n" + layer["notes"].asString() + "|\n";
}

Samples render(const Json::Value& layer) {
    const ScratchFolder scratch;
    const std::string raw = scratch / "layer.raw";
    const bool made =
        layer.isMember("synth")
            ? runSox({"-n", "RAW"}, raw, "synth " + layer["synth"].asString())
            : playScore(layer.isMember("notes") ? scoreOfNotes(layer) : layer["score"].asString(), scratch, raw);
    const std::string bytes = made ? readFile(raw).value_or("") : "";
    Samples samples(bytes.size() / sizeof(float));
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
}

float peakOf(const Samples& samples) {
    float peak = 1e-6f;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// Each layer is brought to the peak that its "gain" gives.
Samples mix(const Json::Value& layers) {
    Samples sum;
    for (const Json::Value& layer : layers) {
        const Samples samples = render(layer);
        const float gain = layer.get("gain", 1).asFloat() / peakOf(samples);
        const size_t start = samplesIn(layer["at"].asDouble());
        sum.resize(std::max(sum.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i)
            sum[start + i] += samples[i] * gain;
    }
    return sum;
}

/// What rings on past the end sounds over the beginning, just as it does when the piece comes round again.
void closeLoop(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    samples.resize(length);
}

/// Cuts off the silence, or else what goes past `longest`, and fades the end.
void trim(Samples& samples, size_t longest) {
    const float audible = peakOf(samples) * kSilence;
    size_t length = std::min(samples.size(), longest);
    while (length > 0 && std::abs(samples[length - 1]) < audible)
        --length;
    samples.resize(length + length % 2);
    const size_t fade = samples.size() / 4;
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

/// Makes the loudest stretch of `window` samples as loud as `decibels`, as far as the peaks allow.
void setLoudness(Samples& samples, size_t window, double decibels) {
    double energy = 0, loudest = 1e-12;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        loudest = std::max(loudest, energy / window);
    }
    const double gain =
        std::min<double>(std::pow(10, decibels / 20) / std::sqrt(loudest), kHighestPeak / peakOf(samples));
    for (float& sample : samples)
        sample *= gain;
}

Bytes makeSound(const Json::Value& sound, const std::string& extension) {
    Samples samples = mix(sound["layers"]);
    if (samples.empty()) return std::nullopt;
    const size_t loop = samplesIn(sound["loop"].asDouble());
    if (loop > 0) {
        closeLoop(samples, loop);
    } else {
        trim(samples, samplesIn(sound.get("seconds", 60).asDouble()));
    }
    setLoudness(samples, loop > 0 ? loop : samplesIn(0.2), sound.get("level", kDefaultLevel).asDouble());

    const ScratchFolder scratch;
    const std::string raw = scratch / "mix.raw", encoded = scratch / ("sound" + extension);
    if (!writeFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)}) ||
        !runSox({"RAW", encoded}, raw)) {
        return std::nullopt;
    }
    return readFile(encoded);
}

const Format kSounds("sounds", [](Project& project, const Entry& entry) {
    if (!entry.value.isObject() || !entry.value["layers"].isArray()) return fail("a sound needs \"layers\"");
    Json::Value sound = entry.value;
    for (Json::Value& layer : sound["layers"]) {
        if (!layer.isObject()) return fail("a layer is an object");
        if (layer.isMember("synth") || layer.isMember("notes")) continue;
        const Bytes score = readFile(entry.file.parent_path() / layer["score"].asString());
        if (!score) return fail("a layer needs \"synth\", \"notes\" or a readable \"score\"");
        layer["score"] = *score;
    }
    const std::string extension = fs::path(entry.name).extension();
    project.outputs.add(entry.name, Recipe::cached("sound 1" + extension + toJsonText(sound),
                                                   [sound, extension] { return makeSound(sound, extension); }));
});

}  // namespace
}  // namespace assetc
