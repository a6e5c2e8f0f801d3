#pragma once

/// The player's options, kept in the key-value store. Whoever changes a volume also tells the audio engine. The one
/// instance is `GamePreference::sharedPreference()`.
class GamePreferenceBase {
public:
    virtual ~GamePreferenceBase() = default;

    bool init();
    void loadSoftPref();
    /// Writes every option to the store, without committing it.
    void updateSoftPref() const;
    /// Writes the first launch's options, once for an installation.
    void setDefaultSetting();

    // These three are stored at once.
    float geteffectVolume() const { return effectVolume_; }
    void seteffectVolume(float volume);
    float getmusicVolume() const { return musicVolume_; }
    void setmusicVolume(float volume);
    bool getcloseLocalPush() const { return closeLocalPush_; }
    void setcloseLocalPush(bool closed);

    // These wait for `updateSoftPref`.
    bool getPlayMusic() const { return playMusic_; }
    void setPlayMusic(bool play);
    bool getPlayEffect() const { return playEffect_; }
    void setPlayEffect(bool play);
    bool getUseAcceler() const { return useAcceler_; }
    void setUseAcceler(bool use) { useAcceler_ = use; }
    bool getHaveSaveData() const { return haveSaveData_; }
    void setHaveSaveData(bool have) { haveSaveData_ = have; }
    /// Whether launches are still counted toward asking for a rating.
    bool getRate() const { return rate_; }
    void setRate(bool rate) { rate_ = rate; }
    int getStartupCount() const { return startupCount_; }
    void setStartupCount(int count) { startupCount_ = count; }
    int getCurrentMusicPlayType() const { return currentMusicPlayType_; }

    // For platforms that play the user's own music; this one does not.
    void resetSoftPref() {}
    void playOST() {}
    void playVX33() {}
    void refreshCurrentMusicState() {}
    void setMusicEnable(bool enabled, bool remember) {}
    void playNextMusic() {}
    void startPlayMusic() {}
    void changeToPlayUseriPodMusicPlayer() {}

private:
    bool useAcceler_ = false;
    bool haveSaveData_ = false;
    bool rate_ = true;
    int startupCount_ = 0;
    bool playMusic_ = true;
    bool playEffect_ = true;
    float effectVolume_ = 1;
    float musicVolume_ = 1;
    bool closeLocalPush_ = true;
    int currentMusicPlayType_ = 0;
};
