#pragma once

#include "SharedClasses/Hud/ScoreBarLayerBase.h"

class MusicManagerLayerBred;
class SuperWeaponSelectLayer;

/// The one-player score bar, laid out by "GUI_GameScoreBar.ccb". The scene's UI manager owns it.
///
/// Only one exists at a time, so its layout members are class-wide: the backpack, the drops and the weapons read their
/// positions as points of the screen. They are null while there is no bar.
class ScoreBarLayer : public ScoreBarLayerBase {
public:
    static CObject* createInstance();

    ~ScoreBarLayer() override;

    bool init() override;
    void registProperty() override;
    void didLoadFromCCB() override;
    void menuCallBack(engine::Node* sender) override;

    /// The play scene or the tutorial scene.
    void setDelegate(GXScene* scene) { delegate_ = scene; }

    using ScoreBarLayerBase::playNeedMoneyTip;
    void playNeedMoneyTip();
    void backToNormal();

    void setScore(int score) override { setScore(score, true); }
    void setScore(int score, bool refresh);
    void setSupperWeaponNum(int count);

    void lockScoreBar();
    void unlockScoreBar();

    /// Opens the shell popup, or closes it.
    void buttonItem(engine::Node* sender);

    /// Builds the super-weapon button anew.
    void superWeaponChanged() override;
    void NormalGain(engine::Point point) override;
    void newWeaponNotifySelectorOpen();
    void removeSuperWeaponChoose(float dt);

    engine::Menu* getSuperWeaponSelectMenu() const { return superWeaponSelectMenu_; }
    void setSuperWeaponSelectMenu(engine::Menu* menu) { superWeaponSelectMenu_ = menu; }
    SuperWeaponSelectLayer* getSuperWeaponSelector() const { return superWeaponSelector_; }
    void setSuperWeaponSelector(SuperWeaponSelectLayer* selector);
    MusicManagerLayerBred* getMusicManagerLayerBred() const { return musicManagerLayerBred_; }
    void setMusicManagerLayerBred(MusicManagerLayerBred* panel) { musicManagerLayerBred_ = panel; }

    static inline engine::MenuItem* moneyItem = nullptr;
    static inline engine::Node* menuItemPause = nullptr;
    static inline engine::Node* m_moreGameMenu = nullptr;
    static inline engine::Node* m_moreGame = nullptr;
    static inline engine::Sprite* m_bgBar = nullptr;
    /// The super-weapon button and its count.
    static inline engine::Node* m_ArmsPoint = nullptr;
    static inline engine::Node* m_SuperLabel = nullptr;
    static inline engine::Node* m_SpecialWeaponPosition = nullptr;
    static inline engine::Node* m_WeaponUnlockPoint = nullptr;
    /// The laser button and its count.
    static inline engine::Node* m_PropPoing = nullptr;
    static inline engine::Node* m_LaserNumPoing = nullptr;
    /// The gem button and its count.
    static inline engine::Node* m_DiamondPoing = nullptr;
    static inline engine::Node* m_GemNumPoint = nullptr;
    /// The shell button, its count, and the left end of its popup.
    static inline engine::Node* m_maskSp = nullptr;
    static inline engine::Node* m_maskSpLabel = nullptr;
    static inline engine::Node* m_spriteAndPoint = nullptr;
    /// The coin counter's bottom-left corner, the countdown, the low-money tip and the shop's sparkle.
    static inline engine::Node* m_BulletsPoint = nullptr;
    static inline engine::Node* m_DownTimePoint = nullptr;
    static inline engine::Node* m_TiShiPoint = nullptr;
    static inline engine::Node* m_liZiPoint0 = nullptr;
    /// The scene's music, share and notice buttons, and two spare places.
    static inline engine::Node* m_ButtonItem = nullptr;
    static inline engine::Node* m_ButtonItem1 = nullptr;
    static inline engine::Node* m_ButtonItem2 = nullptr;
    static inline engine::Node* m_ButtonItem3 = nullptr;
    static inline engine::Node* m_ButtonItem4 = nullptr;
    /// The gears and chains that decorate the two ends of the bar.
    static inline engine::Node* m_yaLun0 = nullptr;
    static inline engine::Node* m_yaLun1 = nullptr;
    static inline engine::Node* m_yaLun2 = nullptr;
    static inline engine::Node* m_tieLian = nullptr;
    static inline engine::Node* m_yaLun00 = nullptr;
    static inline engine::Node* m_yaLun11 = nullptr;
    static inline engine::Node* m_yaLun22 = nullptr;
    static inline engine::Node* m_tieLian1 = nullptr;

private:
    void initSuperWeaponCount();
    void initCoinCounter();
    void initCountdown();
    void initHints();
    void initMusicPanel();
    void initLightBlood();
    void initMoreGames();

    engine::Ref<engine::Menu> superWeaponSelectMenu_;
    engine::Ref<SuperWeaponSelectLayer> superWeaponSelector_;
    MusicManagerLayerBred* musicManagerLayerBred_ = nullptr;
    engine::AtlasLabel* superWeaponCountLabel_ = nullptr;
    bool initialised_ = false;
};
