#pragma once

#include <memory>
#include <string>

namespace engine {

/// One piece of background music and any number of effects, from ".ogg" and ".mp3" assets.
/// Without a sound card it keeps its state and stays silent.
class Audio {
public:
    static Audio& shared();
    ~Audio();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    /// False while stopped or paused.
    bool isBackgroundMusicPlaying() const;
    /// Empty while stopped.
    const std::string& getBackgroundMusicFile() const { return musicFile_; }
    /// From 0 to 1.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    /// The id of this playing, or 0 when the file cannot be loaded. It sounds even after `pauseAllEffects`.
    unsigned playEffect(const std::string& file, bool loop = false);
    /// An id that has ended is ignored.
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }
    /// How often the file was played so far.
    int getPlayCount(const std::string& file) const;
    /// The effects that sound now.
    int getAudibleEffectCount() const;

    /// Stops everything and closes the device; the next sound opens it again.
    void end();

private:
    struct Mixer;

    Audio();
    Mixer& mixer();
    bool isOpen() const;

    std::unique_ptr<Mixer> mixer_;
    std::string musicFile_;
    bool musicPaused_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned lastId_ = 0;
};

}  // namespace engine
