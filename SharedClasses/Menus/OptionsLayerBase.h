#pragma once

#include "engine/scene/Sprite.h"
#include "extern/CCBReader/CObject.h"

class PauseMenuLayerBase;

/// The options screen, read from "GUI_Setting.ccb": two volume sliders, the switch for local notifications and the
/// way to the about screen. It opens over the main menu or the pause menu, whose scene owns it.
class OptionsLayerBase : public CObject {
public:
    static constexpr int kAboutLayerTag = 321;

    static CObject* createInstance() { return new OptionsLayerBase; }
    ~OptionsLayerBase() override;

    void registProperty() override;
    void didLoadFromCCB() override;
    bool init() override;
    void menuCallBack(engine::Node* sender) override;
    void keyBackClicked() override;

    void about();
    /// The about screen has gone.
    void aboutDidClose() { aboutOpen_ = false; }
    /// Lets the tutorial be played again.
    void tutorial();
    void noticeOn() { switchNotices(true); }
    void noticeOff() { switchNotices(false); }
    /// Returns to the start menu, or resumes play when the pause menu opened the options.
    void back();

    /// For the remote: moves the knob under the hand, or else the one moved last, by `dx` points.
    void skDragSetVolumePoint(engine::Point handPoint, float dx);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(const engine::Touch& touch) override;
    void ccTouchMoved(const engine::Touch& touch) override;
    void ccTouchEnded(const engine::Touch& touch) override;

    PauseMenuLayerBase* getParentDeleaget() const { return parentDelegate_; }
    void setParentDeleaget(PauseMenuLayerBase* menu) { parentDelegate_ = menu; }

    // The answers to a question whether to start the player's record afresh, which this edition does not ask.
    void resetting();
    void resetCancel();
    void resetWarning() {}
    void IsShow() {}

    // The layout's nodes, of the screen that was read last.
    static inline engine::Node *noticeOffItem, *noticeOnItem, *optionalMenu, *m_btn_on, *m_btn_off;
    static inline engine::Sprite *m_Sound_Volume, *m_Music_Volume;
    static inline engine::Node *m_Volume_MinX, *m_Volume_MaxX, *m_SoundBj, *m_MusicBj, *m_backButton;

private:
    enum class Slider { kNone, kSound, kMusic };

    static CGenDynamic OptionsLayerBasegd;

    void initView();
    void showNoticeSwitch(bool on);
    void switchNotices(bool on);
    void mLocalPush();
    void removeOptions();

    /// Takes hold of the slider under the point, if there is one.
    bool iS_TouchVolume(engine::Point point);
    engine::Sprite* heldKnob() const;
    void refreshKnob();
    void setVolumePoint(engine::Point point);

    PauseMenuLayerBase* parentDelegate_ = nullptr;
    bool aboutOpen_ = false;
    Slider held_ = Slider::kNone;
    bool dragged_ = false;
    engine::Point touchPoint_;
};
