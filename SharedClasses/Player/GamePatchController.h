#pragma once

class MainMenuSceneBase;

/// Repairs the saves that older versions of the game left behind. Each patch guards itself, so start-up runs them all
/// at every launch, after the player is loaded.
class GamePatchController {
public:
    static void setIsFirstPlay(bool first) { isFirstPlay_ = first; }
    static void executePatch();

    static void changeOldGemNumToEncryption();
    static void patchForRepairUserTitle();
    /// Turns the old on/off sound switches into volumes.
    static void setGameMusic();
    /// Opens the fourth stage for those who had reached its level.
    static void patchFor182();
    /// Caps the coins, once.
    static void patchFor184();
    static void updateCurrentVersion();

    static void patchForUpdateReward();
    static void showPatchInfo1_8_1(MainMenuSceneBase* menu);

private:
    static inline bool isFirstPlay_ = false;
};
