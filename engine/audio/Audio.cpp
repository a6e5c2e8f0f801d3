/*
 * Plays one streamed music track and up to 32 effects at once through SDL_mixer. The device opens
 * at the first call that needs the mixer, while calls that only adjust or ask check `isOpen` and
 * leave it closed. Effects are loaded once and kept with their play counts until `end`. The music
 * file, pause flag, volumes and last id live outside the mixer, so they work without a device and
 * carry over when it is opened again.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.h"
#include "engine/files/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 Hz, 1024 sample frames last about 23 ms; a larger buffer delays sounds more.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;

int mixerVolume(float volume) {
    // Maps 0 to 1 onto 0 to 128, so 0.5 gives 64. The setters clamp first, because SDL_mixer takes
    // a negative volume as a question and changes nothing.
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

bool isThere(const std::string& file) {
    if (files::exists(file)) return true;
    files::reportMissing(file);
    return false;
}

/// The file is closed here, because the mixer leaves one open that is too short to be a sound.
Mix_Chunk* loadChunk(const std::string& file) {
    SDL_RWops* stream = SDL_RWFromFile(files::fullPath(file).c_str(), "rb");
    if (!stream) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
    SDL_RWclose(stream);
    return chunk;
}

}  // namespace

/// The open sound device and what is loaded on it.
struct Audio::Mixer {
    struct Effect {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        bool usable = false;
        int playCount = 0;
    };

    Mixer() {
        // Each flag records a step that succeeded, so the destructor undoes just those.
        started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open = started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
        if (open) Mix_AllocateChannels(kChannels);
    }

    ~Mixer() {
        // Music and chunks must be freed before the device closes; left to the members' own
        // destructors, they would go after it.
        music.reset();
        effects.clear();
        if (open) Mix_CloseAudio();
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    Effect& effect(const std::string& file) {
        // A failed file keeps its entry too, so it is looked for and reported once, not at every
        // play.
        const auto [entry, isNew] = effects.try_emplace(file);
        Effect& effect = entry->second;
        if (!isNew || !isThere(file)) return effect;
        if (open) effect.chunk.reset(loadChunk(file));
        // Without a device an existing file counts as usable, so ids and play counts still
        // advance.
        effect.usable = !open || effect.chunk;
        if (!effect.usable) logError("%s is not a sound", file.c_str());
        return effect;
    }

    /// A silent channel, or else the one that started longest ago and does not loop.
    int freeChannel() const {
        int oldest = 0;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!Mix_Playing(channel)) return channel;
            // Pairs compare the loop flag first and then the id, so a looping channel is taken
            // only when all of them loop. If channel 0 loops with id 1 and the others play once
            // with ids from 3 up, the one with id 3 is taken.
            if (std::pair(looping[channel], ids[channel]) < std::pair(looping[oldest], ids[oldest])) oldest = channel;
        }
        return oldest;
    }

    bool started = false;
    bool open = false;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect> effects;
    /// What each channel played last.
    std::array<unsigned, kChannels> ids{};
    std::array<bool, kChannels> looping{};
};

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::shared() {
    // This object is never deleted, so the device is closed by `end`, not by a destructor at exit.
    static auto* audio = new Audio;
    return *audio;
}

Audio::Mixer& Audio::mixer() {
    // A device that failed to open is not tried again until `end` has dropped this mixer.
    if (!mixer_) mixer_ = std::make_unique<Mixer>();
    return *mixer_;
}

bool Audio::isOpen() const {
    return mixer_ && mixer_->open;
}

// Music streams from its file, so there is nothing to load ahead.
void Audio::preloadBackgroundMusic(const std::string& file) {
    isThere(file);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    stopBackgroundMusic();
    if (!isThere(file)) return;
    if (mixer().open) {
        mixer_->music.reset(Mix_LoadMUS(files::fullPath(file).c_str()));
        // `musicFile_` is still empty here, so a failed load reads as stopped.
        if (!mixer_->music) return logError("%s is not a sound", file.c_str());
        Mix_VolumeMusic(mixerVolume(musicVolume_));
        Mix_PlayMusic(mixer_->music.get(), loop ? -1 : 1);
    }
    musicFile_ = file;
}

void Audio::stopBackgroundMusic() {
    // Clears the pause as well, or the next music would be reported as paused.
    resumeBackgroundMusic();
    if (isOpen()) mixer_->music.reset();
    musicFile_.clear();
}

void Audio::pauseBackgroundMusic() {
    musicPaused_ = true;
    if (isOpen()) Mix_PauseMusic();
}

void Audio::resumeBackgroundMusic() {
    musicPaused_ = false;
    if (isOpen()) Mix_ResumeMusic();
}

bool Audio::isBackgroundMusicPlaying() const {
    // Without a device, music counts as playing until it is stopped or paused, even if it does not
    // loop.
    return !musicFile_.empty() && !musicPaused_ && (!isOpen() || Mix_PlayingMusic());
}

void Audio::setBackgroundMusicVolume(float volume) {
    // Written so that NaN, like a negative volume, becomes 0.
    musicVolume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (isOpen()) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::preloadEffect(const std::string& file) {
    mixer().effect(file);
}

unsigned Audio::playEffect(const std::string& file, bool loop) {
    Mixer::Effect& effect = mixer().effect(file);
    if (!effect.usable) return 0;
    ++effect.playCount;
    // Counting up before use makes the first id 1 and leaves 0 to mean failure.
    ++lastId_;
    if (isOpen()) {
        const int channel = mixer_->freeChannel();
        Mix_Volume(channel, mixerVolume(effectsVolume_));
        // The number counts extra repeats, so 0 plays once; for music, 1 does.
        Mix_PlayChannel(channel, effect.chunk.get(), loop ? -1 : 0);
        mixer_->ids[channel] = lastId_;
        mixer_->looping[channel] = loop;
    }
    return lastId_;
}

void Audio::stopEffect(unsigned id) {
    for (int channel = 0; isOpen() && channel < kChannels; ++channel) {
        // A reused channel holds a newer id, so an old id cannot stop the wrong effect.
        if (mixer_->ids[channel] == id) Mix_HaltChannel(channel);
    }
}

void Audio::pauseAllEffects() {
    if (isOpen()) Mix_Pause(-1);
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (isOpen()) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

int Audio::getPlayCount(const std::string& file) const {
    return mixer_ && mixer_->effects.contains(file) ? mixer_->effects.at(file).playCount : 0;
}

int Audio::getAudibleEffectCount() const {
    // `Mix_Playing` counts paused channels too: 5 playing with 2 of them paused gives 3.
    return isOpen() ? Mix_Playing(-1) - Mix_Paused(-1) : 0;
}

void Audio::end() {
    stopBackgroundMusic();
    mixer_.reset();
}

}  // namespace engine
