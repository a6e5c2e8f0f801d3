#pragma once

#include <string>

#include "engine/actions/Action.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "extern/CCBReader/CObject.h"

class CSpriteAnimationLayer;
class CWeaponTypeSwitchLayer;
class GameSceneBase;
class GXScene;
class NumberScrollLabel;
class TutorialConfirmLayer;

/// The strip of HUD along the bottom of the sea: the coin counter, the free-coin countdown, the energy gauge, and the
/// buttons for pause, shop, shells and super weapons. The scene that it reports to feeds it every frame.
/// Its buttons do nothing while that scene is paused, shows a notice or is in a boss battle.
class ScoreBarLayerBase : public CObject {
public:
    void menuCallBack(engine::Node* sender) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

    // Counters.
    void setBullet(int coins);
    void setDownTime(int seconds);
    void setStageStr(const std::string& text);
    void updatePowerProgressBar(float percent);
    virtual void updateScore() {}

    // The warning that the coins run low.
    void moneyNotEnough();
    void moneyIsEnough();
    void showNotEnough();
    void setVis();
    virtual void playNeedMoneyTip(engine::Point point, engine::MenuItem* item) {}

    // The pointing hint.
    void playTutorialHint(engine::Point point);
    void playTutorialHint(engine::Point point, engine::Point offset);
    void stopTutorialHint();

    // Buttons.
    void pauseGame(engine::Node* sender);
    /// Opens the coin shop.
    void getMoreMoney(engine::Node* sender);
    void showVXMoreGame(engine::Node* sender);
    void showFlurryClips(engine::Node* sender);
    void showFlurryReEngage(engine::Node* sender);
    void showFlurryAppCircle(engine::Node* sender);
    void showGamecenter(engine::Node* sender);
    void changeShootInterval(engine::Node* sender);
    /// Closes the shell popup; false when it was not open.
    bool removeWeaponTypeSwitch();

    // Super weapons.
    /// Fires a banked super weapon, or puts the one that is out away again.
    virtual void chooseSuperWeapon(engine::Node* sender);
    /// Brings the super weapon in for a laser charge.
    void chooseSuperWeaponByLaser();
    virtual void superWeaponChanged() = 0;
    /// Asks for the laser; without a charge a reminder shows near the point.
    virtual void NormalGain(engine::Point point) = 0;
    void showLaserReminderAtPosition(engine::Point point);
    void laserInPont();
    /// The answers to the offer of the super-weapon bank.
    void EnterShop();
    void cancelEnterShop();

    /// A boss battle locks the cannon; the scene shows the sign.
    void lockScoreBar(engine::Node* bar, engine::Point point);
    void unlockScoreBar(engine::Node* bar);
    bool isLocked() const { return locked_; }

    // Hooks that have no effect in this edition.
    virtual void useLaser(engine::Node* sender) {}
    void showCartoon(bool show) {}
    void switchingBullet() {}
    void menu_collect(engine::Node* sender) {}
    void MusicLayer(engine::Node* sender) {}
    void showRedeemView(engine::Node* sender) {}
    void useHelp(engine::Node* sender) {}
    void DrawLaser(float dt) {}
    void removeButtonLayer();

    int getHiScore() const { return hiScore_; }
    int getScore() const { return score_; }
    virtual void setScore(int score) { score_ = score; }
    bool getSpacialCannonIsDisable() const { return spacialCannonIsDisable_; }
    void setSpacialCannonIsDisable(bool disabled) { spacialCannonIsDisable_ = disabled; }
    int getPlayers() const { return players_; }
    void setPlayers(int players);
    bool getIsPlayNeedMoney() const { return isPlayNeedMoney_; }
    void setIsPlayNeedMoney(bool playing) { isPlayNeedMoney_ = playing; }
    bool getIsLessThan150() const { return isLessThan150_; }
    void setIsLessThan150(bool less) { isLessThan150_ = less; }
    bool getIsLessThan100() const { return isLessThan100_; }
    void setIsLessThan100(bool less) { isLessThan100_ = less; }
    bool getbShowOnceChangeTip() const { return showOnceChangeTip_; }
    void setbShowOnceChangeTip(bool shown) { showOnceChangeTip_ = shown; }
    bool getbUseSupperWeaponByLaser() const { return useSupperWeaponByLaser_; }
    void setbUseSupperWeaponByLaser(bool byLaser) { useSupperWeaponByLaser_ = byLaser; }

    /// The energy gauge: the needle's angle in degrees, the needle, and a node at its tip.
    virtual float getLightValue() const { return lightValue_; }
    virtual void setLightValue(float degrees) { lightValue_ = degrees; }
    virtual engine::Sprite* getLightBlood() const { return lightBlood_; }
    virtual void setLightBlood(engine::Sprite* needle) { lightBlood_ = needle; }
    virtual engine::Node* getLightBloodPos() const { return lightBloodPos_; }
    virtual void setLightBloodPos(engine::Node* tip) { lightBloodPos_ = tip; }
    engine::Sprite* getLightBlood1() const { return lightBlood1_; }
    void setLightBlood1(engine::Sprite* needle) { lightBlood1_ = needle; }

    /// The rolling coin counter.
    NumberScrollLabel* getBulletsLabel() const { return bulletsLabel_; }
    void setBulletsLabel(NumberScrollLabel* label);
    engine::AtlasLabel* getScoresLabel() const { return scoresLabel_; }
    void setScoresLabel(engine::AtlasLabel* label) { scoresLabel_ = label; }
    engine::AtlasLabel* getDownTimeLabel() const { return downTimeLabel_; }
    void setDownTimeLabel(engine::AtlasLabel* label) { downTimeLabel_ = label; }
    /// The plate behind the free-coin countdown.
    engine::Layer* gettimeLayer() const { return timeLayer_; }
    void settimeLayer(engine::Layer* layer) { timeLayer_ = layer; }
    engine::Sprite* getFinger() const { return finger_; }
    void setFinger(engine::Sprite* finger) { finger_ = finger; }
    engine::Sprite* getFocus() const { return focus_; }
    void setFocus(engine::Sprite* focus) { focus_ = focus; }
    engine::Sprite* getMoneyTip() const { return moneyTip_; }
    void setMoneyTip(engine::Sprite* tip) { moneyTip_ = tip; }
    const engine::Action& getPowerProgressTo() const { return powerProgressTo_; }
    void setPowerProgressTo(engine::Action progress) { powerProgressTo_ = std::move(progress); }
    engine::ProgressTimer* getPowerProgressTimer() const { return powerProgressTimer_; }
    void setPowerProgressTimer(engine::ProgressTimer* timer) { powerProgressTimer_ = timer; }
    /// The face that covers the super-weapon button while a banked weapon is out.
    engine::MenuItem* getpNormalWeaponMark() const { return normalWeaponMark_; }
    void setpNormalWeaponMark(engine::MenuItem* mark) { normalWeaponMark_ = mark; }
    /// The glow around the super-weapon button while weapons are banked.
    CSpriteAnimationLayer* getpSupperWeaponAnimation() const { return supperWeaponAnimation_; }
    void setpSupperWeaponAnimation(CSpriteAnimationLayer* glow) { supperWeaponAnimation_ = glow; }

protected:
    static constexpr int kWeaponTypeSwitchTag = 9026;

    /// The scene that the bar reports to when it is a play scene, else null.
    GameSceneBase* playScene() const;
    void initTools();

    GXScene* delegate_ = nullptr;
    engine::Ref<CWeaponTypeSwitchLayer> weaponTypeSwitchLayer_;
    bool needMoneyTipOn_ = false;
    bool laserReminderShown_ = false;

private:
    void bringInBankedWeapon(GameSceneBase& scene);
    void offerSuperWeaponSave(GameSceneBase& scene);
    void removeLaserReminder();
    void removeSelf(engine::Node* label);

    int hiScore_ = 0;
    int score_ = 0;
    int players_ = 0;
    std::string stageText_;
    float lightValue_ = 0;
    bool spacialCannonIsDisable_ = true;
    bool isPlayNeedMoney_ = false;
    bool isLessThan150_ = false;
    bool isLessThan100_ = false;
    bool showOnceChangeTip_ = false;
    bool useSupperWeaponByLaser_ = false;
    bool locked_ = false;

    engine::Ref<NumberScrollLabel> bulletsLabel_;
    engine::Ref<engine::AtlasLabel> scoresLabel_;
    engine::Ref<engine::AtlasLabel> downTimeLabel_;
    engine::Ref<engine::Sprite> lightBlood_;
    engine::Ref<engine::Sprite> lightBlood1_;
    engine::Ref<engine::Node> lightBloodPos_;
    engine::Ref<engine::Sprite> finger_;
    engine::Ref<engine::Sprite> focus_;
    engine::Ref<engine::Sprite> moneyTip_;
    engine::Ref<TutorialConfirmLayer> confirmLayer_;
    engine::Action powerProgressTo_;
    engine::Ref<engine::ProgressTimer> powerProgressTimer_;
    engine::Ref<engine::Node> lockNode_;
    engine::Ref<engine::Node> buttonLayer_;
    engine::Layer* timeLayer_ = nullptr;
    engine::MenuItem* normalWeaponMark_ = nullptr;
    CSpriteAnimationLayer* supperWeaponAnimation_ = nullptr;
};
