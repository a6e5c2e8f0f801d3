#pragma once

namespace wrapper {

/// The carrier's music channel, which the host can play in place of the soundtrack.
class CMGCMusicPlayer {
public:
    static void showChinaMobileMusic();
    static void showMusicPlayer();
    static void reStartMusic();
    static void gameBeResumed();
    static void pauseChinaMobileMusic();
    /// Whether the player holds a track.
    static bool mediaIsNotNull();
};

/// Hooks for platforms that play the user's own music and mirror the options; this edition does neither.
class GamePreferenceBase_wrapper {
public:
    static void playOST() {}
    static void playVX33() {}
    static void playDefaultBackgroundMusic() {}
    static void playNextMusic() {}
    static void startPlayMusic() {}
    static void refreshCurrentMusicState() {}
    static void userSelectMusicFiles() {}
    static void changeToPlayUseriPodMusicPlayer() {}
    static void setCurrentPlayType(int type) {}
    static void setMusicEnable(bool enabled, bool remember) {}
    static void setPlayEffect(bool play) {}
    static void setPlayMusic(bool play) {}
    static void setCloseLocalPush(bool close) {}
    static void setEffectVolume(float volume) {}
    static void setMusicVolume(float volume) {}
    static void updateSoftPref() {}
    static void showActivityIndicator() {}
    static void hideActivityIndicator() {}
};

}  // namespace wrapper
