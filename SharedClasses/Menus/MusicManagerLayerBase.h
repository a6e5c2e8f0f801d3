#pragma once

#include "bridge/AlertView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/text/Label.h"

/// A small music player that slides in from the left edge over the HUD. Its buttons call the platform's music hooks.
/// The score bar carries it, closed; nothing opens it in this edition.
class MusicManagerLayerBase : public engine::Layer, public wrapper::CCAlertViewDelegate {
public:
    /// What the platform's player is doing.
    enum PlayState { kOstPlaying = 1, kOstPaused, kPlaylistPlaying, kPlaylistPaused, kLibraryPlaying, kLibraryPaused };
    enum Source { kSourceOst, kSourcePlaylist, kSourceLibrary };

    bool init() override;
    void onEnter() override;

    /// Whether the panel is fully open.
    bool isMusicDisplay() const;
    void bredGameSceneFadeIn();
    void bredGameSceneFadeOut();
    /// Opens a closed panel and closes an open one.
    void moveGameSceneBred();
    /// These close the panel after a time: the first in a game, the second over the start menu.
    void delTime(float seconds);
    void delMenuTime(float seconds);

    // The buttons.
    void pauseMusic();
    void playNextMusic();
    void ostMusicSwitch();
    void vX33MusicSwitch();
    void playItunesMusic();
    void japaneseMusic();

    /// Shows the player's state; a PlayState and a Source.
    void playMusic() { resetMusicPlayStat(kOstPlaying); }
    void resetMusicPlayStat(int state);
    void setMusicState(int source);

    void registerWithTouchDispatcher() override;
    void removeTouchDispather() { setTouchEnabled(false); }
    bool ccTouchBegan(const engine::Touch& touch) override;
    engine::Object* delegateAsObject() override { return this; }
    void clickedButtonAtIndex(int index) override {}

    engine::Sprite* getBackground() const { return background_; }
    void setBackground(engine::Sprite* sprite) { background_ = sprite; }
    engine::MenuItemToggle* getPauseMusic() const { return pauseToggle_; }
    void setPauseMusic(engine::MenuItemToggle* toggle) { pauseToggle_ = toggle; }
    engine::MenuItemToggle* getItunesMusic() const { return libraryToggle_; }
    void setItunesMusic(engine::MenuItemToggle* toggle) { libraryToggle_ = toggle; }
    engine::MenuItemToggle* getX33Music() const { return playlistToggle_; }
    void setX33Music(engine::MenuItemToggle* toggle) { playlistToggle_ = toggle; }
    engine::MenuItemToggle* getOstMusic() const { return ostToggle_; }
    void setOstMusic(engine::MenuItemToggle* toggle) { ostToggle_ = toggle; }
    engine::Label* getPlayStateLabel() const { return playStateLabel_; }
    void setPlayStateLabel(engine::Label* label) { playStateLabel_ = label; }
    engine::Menu* getMenu() const { return menu_; }
    void setMenu(engine::Menu* menu) { menu_ = menu; }
    bool getIsStartMenu() const { return isStartMenu_; }
    void setIsStartMenu(bool isStartMenu) { isStartMenu_ = isStartMenu; }
    engine::Sprite* getIpodSprite() const { return librarySprite_; }
    void setIpodSprite(engine::Sprite* sprite) { librarySprite_ = sprite; }
    engine::Node* getBackMusic() const { return backMusic_; }
    void setBackMusic(engine::Node* node) { backMusic_ = node; }

private:
    static engine::Node* ostSpriteWithText();
    static engine::Node* iPodSpriteWithText();
    static engine::Node* vx33SpriteWithSprite();

    void addControls();
    void showTitle(engine::Node* title);
    void bredGameSceneFadeOutLater(float dt) { bredGameSceneFadeOut(); }
    void closeAfter(float seconds);
    void stayAfterPress();
    float openX() const;

    engine::Ref<engine::Sprite> background_;
    engine::Ref<engine::MenuItemToggle> pauseToggle_;
    engine::Ref<engine::MenuItemToggle> libraryToggle_;
    engine::Ref<engine::MenuItemToggle> playlistToggle_;
    engine::Ref<engine::MenuItemToggle> ostToggle_;
    engine::Ref<engine::Label> playStateLabel_;
    engine::Ref<engine::Menu> menu_;
    engine::Sprite* librarySprite_ = nullptr;
    engine::Node* backMusic_ = nullptr;
    bool isStartMenu_ = false;
};
