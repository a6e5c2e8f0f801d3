#pragma once

#include <string>
#include <vector>

#include "SharedClasses/Play/GameSceneDelegate.h"
#include "SharedClasses/Play/PlayTypes.h"
#include "SharedClasses/Play/ShotQueue.h"
#include "engine/core/Value.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "libs/Orchelle/GXSceneWithSessionController.h"

namespace engine {
class Particles;
struct Image;
}  // namespace engine
class BaseActorBase;
class ChestGameLayer;
class GameSceneUIMgr;
class GXSprite;
class ShopLayerBase;
class TutorialConfirmLayer;
class WeaponManagerBase;

/// The sea on which the game is played, and the hub that everything in it reaches through shareGameSceneBase().
///
/// It loads a stage, owns the layers and the cannon, pays for catches, hands the play from one session to the next,
/// pauses, and tears the stage down. What it decides, the UI manager and the score bar draw. The game controller owns
/// it, as a GameScene or a FightScene, and only one exists at a time.
///
/// Each section below is defined in the source that it names.
class GameSceneBase : public GXSceneWithSessionController, public GameSceneDelegate {
public:
    // ---- Building and leaving the stage (GameSceneBase.cpp) ----

    /// The play scene that exists now, or null.
    static GameSceneBase* shareGameSceneBase();
    /// The play scene while it is the game controller's current scene, else null.
    static GameSceneBase* current();

    GameSceneBase();
    ~GameSceneBase() override;

    using GXSceneWithSessionController::initWithDef;
    /// Loads a stage, 1 to 4.
    virtual bool initWithDef(const std::string& definition, int stage);
    int getGXSceneType() override { return kGXSceneGame; }
    void onEnter() override;
    void changeCtrl(int mode) override;
    void update(float) override {}

    virtual void initUI();
    virtual void loadCannon();
    virtual void loadScoreLayer();
    virtual void initFishGroup();
    void loadUserInfoLayer();
    void loadCompactUserInfoLayer();
    void initChestGameLayer();
    void initDropLayer();

    /// Notes in the user's options that there is a saved game.
    void saveState();
    /// Stops the play for good and frees the stage. Whoever calls it starts the next scene.
    void clearGameResource();
    void removeAllActor();
    void removeActora(BaseActorBase* actor);
    virtual void backToMenu(engine::Object* sender = nullptr);
    void backToSelect();
    /// Leave for the stage list, opened at the second, third or fourth stage.
    void EnterSceneSelect2() { enterSceneSelect(2); }
    void EnterSceneSelect3() { enterSceneSelect(3); }
    void EnterSceneSelect4() { enterSceneSelect(4); }

    // ---- Shots, coins and the per-frame HUD (GameSceneBasePlay.cpp) ----

    virtual void updateUI(float dt);
    /// Fires one shot when the player can pay for it; else finds them a cannon they can afford, or the shop.
    virtual void shootBulletTo(engine::Point target);
    void addPlayerMoney(int coins) override;
    void addPlayerMoneyWithoutOdds(int coins) override;
    void cancelChange(int actorType) override;
    /// An arrow beside the super weapon: changes to the other one.
    void setSpecialWeapon(int current, bool toRight);
    void superWeaponChanged();
    void switchFirecracker();
    void switchNormalWeapon();
    void restoreWeapon();
    void addChangeWeaponMenu();
    /// The remote was used: the hand cursor is opaque again.
    void resetHandCount();

    // ---- Sessions (GameSceneBaseSessions.cpp) ----

    void loadSessionController(CCSessionController* controller) override;
    void sessionDidStart(CCSessionController* controller) override;
    void sessionDidEnd(CCSessionController* controller) override;
    /// Ask for a boss fight or a mission's fish track once the running wave has swum off.
    void startBossSession();
    void startFishTrack(int trackIndex, int unused = 0);
    /// Ends the running wave.
    void startFishSession();
    void prepareForNextWave();
    void nextWave();
    void startNextWave();
    void addPrizeFishGroup(bool fromLeft, engine::Point origin);
    void stopAddPrizeGroup();
    void loadFishGroup();
    void changeTrack(engine::Node* item);
    /// The track of the mission session that is running, else 0.
    int getCurTrackIndex() const { return currentTrackIndex_; }
    bool isPlayingGameMainSessionController() const;
    bool isGameMainSessionControllerEndInThirtySceond() const { return true; }

    // ---- Pausing and hiding the HUD (GameSceneBasePause.cpp) ----

    /// Pauses behind the pause menu; false when the game is paused already, over, or under a notice.
    bool pauseGame(engine::Point centre);
    virtual void resumeGame();
    /// Pauses behind a panel such as the shop or the chest game, until removeBlurBG().
    void pauseGameBG(engine::Point centre);
    void removeBlurBG();
    bool getIsPause() const { return isPaused_; }
    /// Pauses without an overlay, and hides the particles meanwhile.
    void setIsPause(bool paused);
    bool isStarted() const { return isPaused_; }
    void changeBackground() { isPaused_ = true; }
    void hideAllMenu(engine::Object* sender = nullptr);
    void hideAllUI(engine::Object* sender = nullptr);
    void showAllMenu();
    void setWeaponButtonShow(bool show);
    /// A boss silences the cannon for a while.
    void lockScoreBar();
    void unlockScoreBar();
    void addOptionsLayer(engine::Node* layer);
    void addStageSelect(engine::Node* layer);
    static bool isShowExitDialogEnable();
    void showExitDialog(int confirmType);
    virtual void confirmExitGameLayer() { backToMenu(); }

    // ---- Rewards and effects (GameSceneBaseEffects.cpp) ----

    void coinsAnimation(engine::Point position) override;
    void startAction();
    /// Ends the big-coins banner, and opens the chest of a chest fish caught meanwhile.
    void removeNihongDeng(engine::Node* = nullptr);
    void AddChestPointToVector(engine::Point position) { chestPoints_.push_back(position); }
    ChestGameLayer* getChestGameLayer() const;
    void startCameraAnimation();
    void resetCameraData();
    virtual void addStarfish();
    void levelUp();
    /// Rains nets on the sea for five seconds.
    virtual void addPrizeNets(engine::Node* = nullptr);
    void addPurchaseTip();
    void addParticleAndAutoReleaseWithDelay(engine::Particles* particle, float delay);
    void BigPrize();
    void setBigPrizeActor(BaseActorBase* actor);
    void showGetMoneyLayer();
    void removeTitle();
    void removeTipLayer();
    static void removeFromParentAndCleanup(engine::Node* node);
    static void removeSprite(engine::Node* node) { removeFromParentAndCleanup(node); }
    static void removeParticle(engine::Particles* particle);

    // ---- Prompts (GameSceneBasePrompts.cpp) ----

    /// A locked super weapon was fired.
    void showUnlockWeaponLayer();
    /// Its padlock was pressed.
    void buttonUnlockWeaponLayer(engine::Object* sender = nullptr);
    void button_Ok();
    void button_No();
    void drawUnlock_First_Tip();
    engine::Point getNodePos(bool centre) override;
    void showSpecialCannonTeaching();
    void specialCannonTeachingEnd();
    void strengThenEquipTip();
    void cancelEnterHawaiiScene();
    void cancelEnterCaribbeanScene();
    void cancelEnterAegeanScene();
    void Cartoon(bool show);
    void initNoticeLayer(bool show, engine::Point position);
    void showNotice(engine::Object* sender = nullptr);
    void hideNotice();
    /// Stops the special mission's button and hides it.
    void hideNoticeButton();
    /// Lets the special mission's button blink when it has something to offer.
    void updateNoticeState();
    void drLayerDidColsed();

    // ---- The top menu and the banner ad that pushes it aside (GameSceneBaseTopMenu.cpp) ----

    virtual void loadCameraAndMusicButton();
    void changeMusic(engine::Object* sender = nullptr);
    void playBackgroundMusic();
    static void pauseBackgroundMusic();
    void saveImage(engine::Object* sender = nullptr);
    void showShareImageLayer();
    void showShareRankingLayer();
    static bool getGameSceneFromBuffer(engine::Image& image, int x, int y, int width, int height);
    void advertisingStart(engine::Object* sender = nullptr);
    void advertisingEnd(engine::Object* sender = nullptr);
    void terminateAdMobShown();
    void actionForAdShow();
    void actionAfterAdHide();
    void showAdActionEnd();

    // ---- Hooks that this edition leaves empty ----

    virtual void initCamra() {}
    virtual void updateLogic(float) {}
    virtual void addGameOverLayer() {}
    virtual void addParticleAchieve(engine::Node*) {}
    void addParticleAchieve(engine::Point) {}
    virtual bool didPlayerPickAChest() { return false; }
    virtual engine::Object* getGameCenterGCHelper() { return nullptr; }
    void controlNewPosition(GXControl*, const engine::Point&) override {}
    virtual void controlNewPosition(GXControl*, const engine::Point&, int) {}
    void checkDailyReward() {}
    void openShop() {}
    void loadCannonAtPosition(engine::Point) {}
    void load() {}
    void save() {}

    // ---- State ----

    int getCurStage() override { return stage_; }
    void setCurStage(int stage) override { stage_ = stage; }
    int getOddsNumber() override { return odds_; }
    void setOddsNumber(int odds) { odds_ = odds; }
    float getTimeScale() const { return timeScale_; }
    PlayerActorBase* getSeatedPlayer() override;

    // The fight scene has neither the single seat's weapon manager nor its score bar.
    WeaponManagerBase* getCannonActor() override { return cannon_.get(); }
    void setCannonActor(WeaponManagerBase* manager);
    ScoreBarLayer* getscoreBar() override { return scoreBar_.get(); }
    void setscoreBar(ScoreBarLayer* bar) override;
    GameSceneUIMgr* getSceneUIMgr() const { return uiManager_.get(); }
    void setSceneUIMgr(GameSceneUIMgr* manager);

    engine::Layer* getUILayer() override { return uiLayer_.get(); }
    void setUILayer(engine::Layer* layer) override { uiLayer_ = layer; }
    engine::Layer* getMiddleLayer() override { return middleLayer_.get(); }
    void setMiddleLayer(engine::Layer* layer) { middleLayer_ = layer; }
    engine::Layer* getParticleLayer() override { return particleLayer_.get(); }
    void setParticleLayer(engine::Layer* layer) { particleLayer_ = layer; }
    engine::Layer* getTipLayer() const { return tipLayer_.get(); }
    void setTipLayer(engine::Layer* layer) { tipLayer_ = layer; }
    engine::Layer* getSpecialCannonTeachingLayer() const { return teachingLayer_.get(); }
    void setSpecialCannonTeachingLayer(engine::Layer* layer) { teachingLayer_ = layer; }
    /// Holds the big-coins banner.
    engine::Sprite* getPrizeSprite() const { return prizeSprite_.get(); }
    void setPrizeSprite(engine::Sprite* holder) { prizeSprite_ = holder; }
    engine::Sprite* getblurBackgroundLayer() const { return blur_.get(); }
    void setblurBackgroundLayer(engine::Sprite* blur) { blur_ = blur; }
    GXSprite* getprocesssprite() const { return processSprite_.get(); }
    void setprocesssprite(GXSprite* sprite);
    /// A daily-reward board that waits for the scene to be entered.
    engine::Node* getDRLayer() const { return dailyRewardBoard_.get(); }
    void setDRLayer(engine::Node* board) { dailyRewardBoard_ = board; }
    /// The shop that is open over the scene, or null.
    ShopLayerBase* getShopDelegate() const { return shop_; }
    void setShopDelegate(ShopLayerBase* shop) { shop_ = shop; }
    /// The notice box that is open; input is ignored while getIsNotice() holds.
    void setNotice(engine::Object* notice) { notice_ = notice; }
    bool getIsNotice() const { return isNotice_; }
    void setIsNotice(bool open) { isNotice_ = open; }

    ShotQueue& getPendingShots() { return shots_; }
    bool getCanSendBullet() const { return shots_.getCanSend(); }
    void setCanSendBullet(bool canSend) { shots_.setCanSend(canSend); }
    float getPastTime() const { return shots_.getPastTime(); }
    void setPastTime(float seconds) { shots_.setPastTime(seconds); }
    int getShotsFired() const { return shotsFired_; }
    bool getCanShoot() const { return canShoot_; }
    void setCanShoot(bool canShoot) { canShoot_ = canShoot; }

    bool getGameover() const { return isGameOver_; }
    void setGameover(bool over) { isGameOver_ = over; }
    bool getIsBossBattle() const { return isBossBattle_; }
    void setIsBossBattle(bool battle) { isBossBattle_ = battle; }
    /// True while a prize season or a many-fish phase runs.
    bool getAddPrizeGroup() const override { return addPrizeGroup_; }
    void setAddPrizeGroup(bool adding) { addPrizeGroup_ = adding; }
    int getCurConfirmType() const { return confirmType_; }
    void setCurConfirmType(int type) { confirmType_ = type; }
    bool getControlChesh() const { return controlChest_; }
    void setControlChesh(bool control) { controlChest_ = control; }
    int getChest_FishID() const { return chestFishId_; }
    void setChest_FishID(int id) { chestFishId_ = id; }
    int getAchievementShowNum() const { return achievementCards_; }
    void setAchievementShowNum(int cards) { achievementCards_ = cards; }
    bool getMessageCenter() const { return messageCenter_; }
    void setMessageCenter(bool open) { messageCenter_ = open; }
    bool getIsShowingAd() const { return isShowingAd_; }
    void setIsShowingAd(bool showing) { isShowingAd_ = showing; }

    /// True while banked super weapons are being fired.
    bool getbIsSupperWeaponButtonOn() const { return isSuperWeaponButtonOn_; }
    void setbIsSupperWeaponButtonOn(bool on) { isSuperWeaponButtonOn_ = on; }
    bool getbThisRainBowInited() const { return isRainbowShown_; }
    void setbThisRainBowInited(bool shown) override { isRainbowShown_ = shown; }
    bool getIsButtonOn() const { return isButtonOn_; }
    void setIsButtonOn(bool on) override { isButtonOn_ = on; }
    int getSuperWeapon() const { return superWeapon_; }
    void setSuperWeapon(int level) override { superWeapon_ = level; }
    int getWeaponPrice() const { return weaponPrice_; }
    void setWeaponPrice(int gems) { weaponPrice_ = gems; }
    bool getIsShowWeaponLayer() const { return wasUnlockOffered_; }
    void setIsShowWeaponLayer(bool offered) { wasUnlockOffered_ = offered; }
    bool getIsUnlockAct() const { return isLockBlinking_; }
    void setIsUnlockAct(bool blinking) { isLockBlinking_ = blinking; }

protected:
    /// The scene's own record of the running wave. The sessions keep the clocks that feed the fish.
    struct Wave {
        engine::Value groups;
        std::string trackName = "Track1.plist";
        float groupInterval = 0;
        float groupTimer = 0;
        float duration = 0;
        float timer = 0;
        float prizeTimer = 0;
        /// The second at which a round of the fight nears its end.
        float mark = 0;
        bool isEnding = false;
        bool isPrizeGroup = false;
    };

    void initOtherLayer();
    void openShotQueue();
    void playerTouchScreen(engine::Point position);
    /// Fades the hand cursor when the remote has been idle for long.
    void updateHandCursor(float dt);
    /// Keeps the hand in sight over a box with that z order.
    void liftHandAbove(int zOrder);
    void setRootChildVisible(RootTag tag, bool visible);
    /// Fades the blurred background out and forgets it.
    void fadeOutBlur();

    Wave wave_;
    ShotQueue shots_;
    engine::Point lastFirePoint_;
    float timeScale_ = 1.0f;
    int shotsFired_ = 0;
    bool isPaused_ = false;
    bool areMenusShown_ = true;

private:
    enum class CoinMark { kNeverLow, kLow, kRecovered };

    void releaseStageServices();
    void loadStageSettings();
    void createBatchNodes();
    void startSinglePlayerServices();
    void addHandCursor();
    void seatPlayer();
    void showDoubleOddsBanner();
    void enterSceneSelect(int page);

    void updateMoneyWarning(int coins);
    void lightBloodRotation();
    void reportCoinEvents(int coins);
    void showDuePrompts();
    void offerAffordableShot();

    template <class Session>
    Session* makeSession();
    void loadGameMainSessionController();
    void loadFishSeasonSessionController();
    void loadBossSessionController();
    void loadMSFishSeasonSessionController();
    bool loadRequestedSession();

    void setMenusShown(bool shown);
    void setArrowsTouchable(bool touchable);

    void delStarfish(float);
    void addPrizeNet(float dt);
    void scheduleAddPurchaseTip(float);
    void removeActoraCaller(float);

    void openUnlockPrompt();
    void setShowAct() { isLockBlinking_ = false; }
    void showTeachingTip(const char* key, int tag);
    bool teachShells(PlayerActorBase& player);
    void grantStrengthenShells();
    void countSceneStart();

    void saveImageAfter(float);
    engine::Node* getTopButton(int tag) const;
    void hideAdView(float);

    engine::Ref<GameSceneUIMgr> uiManager_;
    engine::Ref<WeaponManagerBase> cannon_;
    engine::Ref<ScoreBarLayer> scoreBar_;
    engine::Ref<engine::Layer> uiLayer_;
    engine::Ref<engine::Layer> tipLayer_;
    engine::Ref<engine::Layer> particleLayer_;
    engine::Ref<engine::Layer> middleLayer_;
    engine::Ref<engine::Layer> teachingLayer_;
    engine::Ref<engine::Sprite> prizeSprite_;
    engine::Ref<engine::Sprite> blur_;
    engine::Ref<engine::Sprite> lockSprite_;
    engine::Ref<engine::Menu> topMenu_;
    engine::Ref<engine::Menu> noticeMenu_;
    engine::Ref<engine::Object> notice_;
    engine::Ref<engine::Node> dailyRewardBoard_;
    engine::Ref<TutorialConfirmLayer> confirmBox_;
    engine::Ref<TutorialConfirmLayer> shellGiftBox_;
    engine::Ref<GXSprite> processSprite_;
    engine::Ref<BaseActorBase> bigPrize_;
    ShopLayerBase* shop_ = nullptr;
    std::vector<engine::Point> chestPoints_;

    int stage_ = 1;
    int odds_ = 1;
    int musicIndex_ = 1;
    int sessionType_ = 0;
    int pendingTrackIndex_ = 0;
    int currentTrackIndex_ = 0;
    int confirmType_ = 0;
    int chestFishId_ = 0;
    int achievementCards_ = 0;
    int sceneStartCount_ = 0;
    int superWeapon_ = 0;
    int weaponPrice_ = 0;
    float idleTime_ = 0;
    float prizeNetTime_ = 0;
    CoinMark coinMark_ = CoinMark::kNeverLow;

    bool canShoot_ = true;
    bool isGameOver_ = false;
    bool isCleared_ = false;
    bool isNotice_ = false;
    bool isBossBattle_ = false;
    bool isBossPending_ = false;
    bool isTrackPending_ = false;
    bool addPrizeGroup_ = false;
    bool controlChest_ = false;
    bool messageCenter_ = false;
    bool isCoinBannerUp_ = false;
    bool isScreenshotPending_ = false;
    bool isBannerAdPending_ = true;
    bool isShowingAd_ = false;
    bool isDailyRewardClosed_ = false;
    bool isSuperWeaponButtonOn_ = false;
    bool isRainbowShown_ = false;
    bool isButtonOn_ = false;
    bool wasUnlockOffered_ = false;
    bool isLockBlinking_ = false;
};
