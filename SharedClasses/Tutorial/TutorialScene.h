#pragma once

#include <string>
#include <vector>

#include "SharedClasses/Play/GameSceneDelegate.h"
#include "SharedClasses/Play/ShotQueue.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "libs/Orchelle/GXSceneWithSessionController.h"

class CompactUserInfo;
class ShopLayerBase;
class TutorialConfirmLayer;
class TutorialSessionController;
class UserInfoLayerBase;
class WeaponManager;

/// The guided first game: a sea of its own, played by touch with the tutorial player's practice coins. It asks
/// whether to start, lets a `TutorialSessionController` give the lessons, and then starts a normal game.
///
/// The game controller owns it while it shows. It expects a stage's resources to be loaded. No screen of this edition
/// opens it.
class TutorialScene : public GXSceneWithSessionController, public GameSceneDelegate {
public:
    /// The tag of the hint that takes every touch while it is in the engine scene.
    static constexpr int kModalHintTag = 116;

    TutorialScene();
    ~TutorialScene() override;

    using GXSceneWithSessionController::initWithDef;
    virtual bool initWithDef(const std::string& definition, int stage);
    void onEnter() override;
    void update(float dt) override;
    void controlNewPosition(GXControl* control, const engine::Point& position) override;
    /// Pays the real player for finishing, once in a lifetime, and starts the game.
    void sessionDidEnd(CCSessionController* controller) override;

    // The answers to the opening question, and to the one that confirms a skip.
    void startTutorial();
    void skipTutorial();
    void giveUpToSkipTutorial();
    void doSkipTutorial();

    void startNewGame();
    void backToMenu();
    void clearGameResource();
    void removeAllActor();

    void shootBulletTo(engine::Point target);
    void addPlayerMoney(int coins) override;
    void addPlayerMoneyWithoutOdds(int coins) override;
    void cancelChange(int actorType) override;
    void coinsAnimation(engine::Point position) override;
    void startAction();
    /// Ends the banner of a big catch, and brings out the chests that waited for it.
    void removeNihongDeng();
    void AddChestPointToVector(engine::Point position) { chestPoints_.push_back(position); }

    // The tutorial has no pause menu, no shop and no ads.
    void pauseGame() {}
    void terminateAdMobShown() {}
    void setShopDelegate(ShopLayerBase* shop) {}

    /// The running lessons; null before they start.
    TutorialSessionController* getLessons() const { return lessons_.get(); }
    PlayerActorBase* getSeatedPlayer() override;
    WeaponManagerBase* getCannonActor() override;
    ScoreBarLayer* getscoreBar() override { return scoreBar_.get(); }
    void setscoreBar(ScoreBarLayer* bar) override;
    engine::Layer* getUILayer() override { return uiLayer_.get(); }
    void setUILayer(engine::Layer* layer) override { uiLayer_ = layer; }
    engine::Layer* getMiddleLayer() override { return middleLayer_.get(); }
    engine::Layer* getParticleLayer() override { return playLayer_.get(); }
    engine::Sprite* getPrizeSprite() const { return prizeSprite_.get(); }
    void setPrizeSprite(engine::Sprite* sprite) { prizeSprite_ = sprite; }
    engine::Point getNodePos(bool centre) override;

    int getCurStage() override { return stage_; }
    void setCurStage(int stage) override { stage_ = stage; }
    int getOddsNumber() override { return odds_; }
    /// The last touch that aimed the cannon.
    engine::Point getLastTouchPoint() const { return lastTouchPoint_; }
    /// The pace of a normal sea, in seconds. The lessons send their fish without it.
    float getGroupInterval() const { return groupInterval_; }
    float getWaveDuration() const { return waveDuration_; }
    bool getIsPause() const { return isPaused_; }
    void setIsPause(bool paused);
    bool getCanShoot() const { return canShoot_; }
    void setCanShoot(bool canShoot) { canShoot_ = canShoot; }
    void setShootingDisabled(bool disabled) { isShootingDisabled_ = disabled; }
    bool getIsButtonOn() const { return isButtonOn_; }
    void setIsButtonOn(bool on) override { isButtonOn_ = on; }
    bool getbThisRainBowInited() const { return isRainbowShown_; }
    void setbThisRainBowInited(bool shown) override { isRainbowShown_ = shown; }
    bool getGameover() const { return isGameOver_; }
    void setGameover(bool over) { isGameOver_ = over; }
    bool getAddPrizeGroup() const override { return addPrizeGroup_; }
    void setAddPrizeGroup(bool adding) { addPrizeGroup_ = adding; }
    int getSuperWeapon() const { return superWeapon_; }
    void setSuperWeapon(int level) override { superWeapon_ = level; }

private:
    void initUI();
    void loadCannon();
    void loadScoreLayer();
    void loadUserInfoLayer();
    void loadCompactUserInfoLayer();
    void initFishGroup();
    void initDropLayer();
    void initTutorial();
    void preloadActor();
    void releaseSharedState();

    void updateUI(float dt);
    void doNeedAddCoin();
    void updateLightBloodRotation();
    void bringInRayWhenCharged();
    void updateLogic(float dt);
    void playerTouchScreen();

    engine::Ref<TutorialSessionController> lessons_;
    engine::Ref<WeaponManager> cannon_;
    engine::Ref<ScoreBarLayer> scoreBar_;
    engine::Ref<UserInfoLayerBase> userInfo_;
    engine::Ref<CompactUserInfo> compactUserInfo_;
    engine::Ref<TutorialConfirmLayer> beginBox_;
    engine::Ref<TutorialConfirmLayer> skipBox_;
    engine::Ref<engine::Layer> playLayer_;
    engine::Ref<engine::Layer> uiLayer_;
    engine::Ref<engine::Layer> middleLayer_;
    engine::Ref<engine::Sprite> prizeSprite_;

    ShotQueue shots_;
    std::vector<engine::Point> chestPoints_;
    engine::Point lastTouchPoint_;
    float groupInterval_ = 0;
    float waveDuration_ = 0;
    int stage_ = 0;
    int odds_ = 1;
    int superWeapon_ = 0;
    bool canShoot_ = true;
    bool isShootingDisabled_ = false;
    bool isPaused_ = false;
    bool isCleared_ = false;
    bool isCoinBannerUp_ = false;
    bool isButtonOn_ = false;
    bool isRainbowShown_ = false;
    bool isGameOver_ = false;
    bool addPrizeGroup_ = false;
};
