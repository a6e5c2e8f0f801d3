/*
 * Builds, runs and takes down a play scene. initWithDef() loads the stage's data and batch nodes,
 * then onEnter() builds the layers, cannon and score bar, seats the player and starts the main
 * session. The ways out first go through clearGameResource(), which stops activity, saves the
 * player and empties the scene. The destructor then restores program-wide state, unless a newer
 * play scene has already taken it over. Much of the work is done through shared objects that
 * outlive the scene, so they must be given it on the way in and made to forget it on the way out.
 */
#include "SharedClasses/Play/GameSceneBase.h"

#include "Classes/Data/GamePreference.h"
#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/FishGroup.h"
#include "Classes/Fish/SpecialFishActors.h"
#include "Classes/Fish/SpecialFishManage.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "Classes/Play/GameBackgroundLayer.h"
#include "Classes/Weapons/WeaponManager.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/DailyReward/DRFreeWeaponSprite.h"
#include "SharedClasses/Data/SceneSettingDataModel.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/Fish/FishGroupInfoData.h"
#include "SharedClasses/Hud/DropItem.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Menus/StageSelectLayerBase.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/Play/CameraAnimation.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Shell/ResourceInfoLoader.h"
#include "SharedClasses/Weapons/BulletActor.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "SharedClasses/Weapons/FishNetCollideHandler.h"
#include "bridge/AdManage.h"
#include "bridge/AlertView.h"
#include "bridge/Analytics.h"
#include "bridge/ChannelHooks.h"
#include "bridge/IAP.h"
#include "bridge/KestovaController.h"
#include "bridge/MusicPlayer.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/AppPromotion.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// Does not own the scene. The constructor sets it, and the destructor clears it only if it still
// points to the scene being destroyed.
GameSceneBase* sharedScene = nullptr;

void announceStartBonus() {
    // The flag is stored only after the alert has been shown, so a player who does not qualify now
    // is asked about again on a later entry.
    if (wrapper::getBooleanForKey("kHaveGetFreshmanGit") || !wrapper::SKGame::skJudgeShopBonus()) return;
    wrapper::CCAlertView::viewWithTitle("", hud::text("GetFreshmanGiftTip"), nullptr, hud::text("cancel"))->show();
    wrapper::setBooleanForKey("kHaveGetFreshmanGit", true);
}

}  // namespace

GameSceneBase* GameSceneBase::shareGameSceneBase() {
    return sharedScene;
}

GameSceneBase* GameSceneBase::current() {
    // Gives null while the shared scene exists but is not the running one, for example before it
    // is entered. shareGameSceneBase() returns it in that case too.
    return sharedScene && sharedScene == GXGameController::currentScene() ? sharedScene : nullptr;
}

PlayerActorBase* GameSceneBase::getSeatedPlayer() {
    return PlayerActorBase::sharedActor();
}

void GameSceneBase::setCannonActor(WeaponManagerBase* manager) {
    cannon_ = manager;
}

void GameSceneBase::setSceneUIMgr(GameSceneUIMgr* manager) {
    uiManager_ = manager;
}

void GameSceneBase::setscoreBar(ScoreBarLayer* bar) {
    scoreBar_ = bar;
}

// ---- Building the stage

GameSceneBase::GameSceneBase() {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    DRFreeWeaponSprite::shareDRFreeWeaponSprite()->initData();
    if (player->getSpecialCannonTeaching() == kTeachingAwaitNextStage) countSceneStart();
    player->setGameStart(kGameStartPlay);
    wrapper::setBooleanForKey("m_bAskEnterLecel3", false);
    // Takes over from an older play scene that may still be alive. That scene's destructor sees
    // the change and leaves the shared state alone.
    sharedScene = this;
    uiManager_ = makeRef<GameSceneUIMgr>();
}

bool GameSceneBase::initWithDef(const std::string& definition, int stage) {
    constexpr int kStageWithOwnCatchRule = 4;
    constexpr int kStageOfCannon10 = 3;

    // Stage 4 skips this check of the stage's local data.
    if (stage != kStageWithOwnCatchRule) FishNetCollideHandler::shareFishNetCollideHandler()->checkLocallyData(stage);
    wrapper::setBooleanForKey(wrapper::kCanShowRedeemKey, true);
    if (!initWithDef(definition)) return false;

    prizeSprite_ = Sprite::create();
    prizeSprite_->setContentSize(visibleRect().size);
    // The stage number must be set before the settings and batch nodes are loaded, since both are
    // chosen by it.
    stage_ = stage;
    musicIndex_ = stage;
    uiManager_->initWithCurStage(stage);
    ActorFactoryBase::registerAllActorType();
    loadStageSettings();
    createBatchNodes();

    wrapper::FlurryAPI::logEvent(hud::text("GoGameLayer"));
    if (stage == kStageOfCannon10) PlayerActorBase::sharedActor()->setCurWeaponLevel(kWeaponCannon10);
    checkDailyReward();
    return true;
}

void GameSceneBase::loadStageSettings() {
    SceneSettingDataModel* settings = SceneSettingDataModel::sharedModel();
    // The file has to be read first, because the path choice and the odds below come from it.
    // Stage 2 reads "sceneSetting2.plist".
    settings->loadFile(format("sceneSetting%d.plist", stage_));

    FishGroup::shareFishGroup()->setScene(this);
    // The sessions follow the player's new-path flag, not the stage's, so the factory is needed on every stage.
    FishFactoryManager::shareFishFactoryManager()->setScene(this);
    if (!settings->getCanUseNewPath()) FishGroup::shareFishGroup()->initAllTrack(stage_);

    GameSetting::sharedGameSetting()->loadData(stage_);
    // Odds of zero or less count as 1.
    odds_ = std::max(1, settings->getOddNumber());
}

void GameSceneBase::createBatchNodes() {
    // Stage 0 marks a batch that is wanted on each stage. Stage 3, for example, creates the eight
    // common ones and its own two, ten in all.
    constexpr int kEveryStage = 0;
    constexpr struct {
        int stage;
        const char* texture;
        int zOrder;
    } kBatches[] = {
        {kEveryStage, "FishActor-Large.png", 1}, {kEveryStage, "FishActor-Mid.png", 1},
        {kEveryStage, "FishActor-Small.png", 1}, {kEveryStage, "Item-GoldStar.png", 3},
        {kEveryStage, "Item-Chest.png", 156},    {kEveryStage, "Item-chaojiwuqi.png", 3},
        {kEveryStage, "firecracker.png", 3},     {kEveryStage, "bullet_snow.png", 3},
        {1, "FishActor-Shark.png", 1},           {2, "FishActor-Marlin.png", 1},
        {3, "FishActor-Shark.png", 1},           {3, "bullet10.png", 4},
    };
    for (const auto& batch : kBatches) {
        if (batch.stage != kEveryStage && batch.stage != stage_) continue;
        getBatchNodeForKey(CCResource::getName(batch.texture), true, batch.zOrder);
    }
}

void GameSceneBase::changeCtrl(int mode) {
    // Mode 0 stands for no choice made and becomes the swipe control. The delegate is set after
    // the change, so that it is the control now in use that reports to this scene.
    GXSceneWithSessionController::changeCtrl(mode == 0 ? GXControl::kTypeSwipe : mode);
    GXControl::sharedControl()->setDelegate(this);
}

void GameSceneBase::onEnter() {
    KestovaController::sharedKestovaController()->setNowGameStatus(kStatusPlay);
    if (wrapper::CMGCMusicPlayer::mediaIsNotNull()) wrapper::CMGCMusicPlayer::reStartMusic();

    GXSceneWithSessionController::onEnter();
    // The interface comes before the missions and the session, since it creates the layers, the
    // cannon and the score bar that play relies on.
    initUI();
    MSController::sharedMissionController()->initMissionLayer(this);
    if (getGXSceneType() != kGXSceneFight) startSinglePlayerServices();
    loadGameMainSessionController();

    // One bullet waits in the pool, so that the first shot does not have to load its art.
    if (BaseActor* bullet = ActorFactoryBase::create("BulletActor")) {
        addActor(bullet);
        removeActora(bullet);
    }
    KestovaController::SKChangeToPlayMode();
    // Follows initUI(), because the hand is placed by the score bar's weapon menu.
    addHandCursor();
    announceStartBonus();
}

void GameSceneBase::startSinglePlayerServices() {
    constexpr int kBoardZ = 2000;
    // A waiting reward board takes precedence: the game pauses under it, and the free weapon,
    // countdown and notice steps below are not run in this call.
    if (dailyRewardBoard_) {
        Cartoon(true);
        getScene()->addChild(dailyRewardBoard_, kBoardZ, kRootTagDailyReward);
        setIsPause(true);
        // The scene graph holds the board from here on. Letting go of it here also means it is not
        // shown a second time.
        dailyRewardBoard_.reset();
        return;
    }
    DRFreeWeaponController::shareDRFreeWeaponController()->changeToFreeWeapon();
    uiManager_->showAegeanSceneAlertIfNeeded();
    PlayerActorBase::sharedActor()->setIsGetSpringFestival(true);
    MSController::sharedMissionController()->initCountDown();
    updateNoticeState();
    isDailyRewardClosed_ = true;
}

void GameSceneBase::addHandCursor() {
    constexpr int kHandZ = 1000;
    Sprite* hand = hud::picture("sghou.png");
    Point position = visibleRect().center();

    Menu* menu = scoreBar_ ? scoreBar_->getSuperWeaponSelectMenu() : nullptr;
    // Without a score bar or a weapon button, the hand stays in the middle of the screen.
    if (menu && menu->getChildrenCount() > 0) {
        const float lift = menu->getChildren().front()->getContentSize().height / 5;
        const Size size = hand->getContentSize();
        // The target is the menu's position raised by a fifth of a button's height. The hand is
        // moved by half its own size, so that its top left corner lies on the target: a hand of 60
        // by 80 goes 30 to the right and 40 down.
        position = menu->getParent()->convertToWorldSpace(menu->getPosition() + Point{0, lift}) +
                   Point{size.width / 2, -size.height / 2};
    }
    hud::place(getScene(), hand, position, kHandZ, kRootTagHandCursor);
}

void GameSceneBase::initUI() {
    constexpr int kTeachingZ = 6;
    constexpr int kDoubleOdds = 2;

    PlayerActorBase::sharedActor()->loadPlayerData();
    wrapper::CAdManage::addVantorixFixed(1);
    wrapper::AppPromotion::checkAppPromotionReward();

    // The steps below depend on this order. The layers come first because later parts are attached
    // to them, and the cannon exists before seatPlayer() reads its weapon level.
    initOtherLayer();
    DRFreeWeaponController::shareDRFreeWeaponController()->setbeOnFreeWeapon(false);
    loadCannon();
    openShotQueue();

    loadScoreLayer();
    loadUserInfoLayer();
    loadCameraAndMusicButton();
    initFishGroup();
    initDropLayer();
    initChestGameLayer();
    loadCompactUserInfoLayer();

    seatPlayer();
    // Comes after seatPlayer(), so the bar shows the coins as they stand once the player's state
    // has been loaded.
    if (scoreBar_) scoreBar_->setBullet(PlayerActorBase::sharedActor()->getCoins());
    if (odds_ == kDoubleOdds) showDoubleOddsBanner();

    teachingLayer_ = Layer::create();
    uiLayer_->addChild(teachingLayer_, kTeachingZ);
    // The notice layer takes its position from this button and is left out if the button does not
    // exist.
    if (ScoreBarLayer::m_ButtonItem2) initNoticeLayer(true, ScoreBarLayer::m_ButtonItem2->getPosition());
}

void GameSceneBase::initOtherLayer() {
    enum ZOrder { kMiddleZ = 2, kParticleZ = 5, kTipZ = 9, kInterfaceZ = 10 };
    uiLayer_ = hud::place(getScene(), Layer::create(), {}, kInterfaceZ);
    tipLayer_ = hud::place(getScene(), Layer::create(), {}, kTipZ);
    particleLayer_ = hud::place(getScene(), Layer::create(), {}, kParticleZ);
    // A child of the actor layer, unlike the other three, so its order of 2 ranks it among the
    // actors and not among the interface layers.
    middleLayer_ = hud::place(getActorLayer(), Layer::create(), {}, kMiddleZ);
}

void GameSceneBase::openShotQueue() {
    // More than a shot interval, so that the second shot may follow the first at once.
    constexpr float kHeadStart = 0.7f;
    // Shots left over from an earlier stage must not be fired in this one.
    shots_.clear();
    shots_.setCanSend(true);
    shots_.setPastTime(kHeadStart);
}

void GameSceneBase::loadCannon() {
    cannon_ = makeRef<WeaponManager>();
    cannon_->initWithDefaults(stage::singleSeatPosition(), 0, this);
    // The cannon starts out pointing at the top middle of the screen.
    cannon_->updateWeaponDirection(visibleRect().top());
}

void GameSceneBase::loadScoreLayer() {
    // The per-stage counters start again whenever the score layer is loaded.
    shotsFired_ = 0;
    controlChest_ = false;
    achievementCards_ = 0;
    uiManager_->loadScoreLayer();
    // The scene keeps its own reference to the manager's bar. It can be null, which is why users
    // of scoreBar_ test it first.
    setscoreBar(uiManager_->getscoreBar());
}

void GameSceneBase::loadUserInfoLayer() {
    uiManager_->loadUserInfoLayer();
}

void GameSceneBase::loadCompactUserInfoLayer() {
    uiManager_->loadCompactUserInfoLayer();
}

void GameSceneBase::initChestGameLayer() {
    uiManager_->initChestGameLayer();
}

void GameSceneBase::initFishGroup() {
    const GameSetting* setting = GameSetting::sharedGameSetting();
    // Clears the previous wave's values before the new ones go in.
    wave_ = {};
    wave_.groupInterval = setting->getAddGroupInterval();
    // A full timer makes the first group due at once. With an interval of 8 seconds the timer
    // starts at 8.
    wave_.groupTimer = wave_.groupInterval;
    wave_.duration = setting->getChangeBgTimeInterval();
}

void GameSceneBase::initDropLayer() {
    constexpr int kClockZ = 5;
    uiManager_->initDropLayer();
    SpecialFishManage* specialFish = SpecialFishManage::shareManage();
    uiLayer_->addChild(specialFish->getLayer(), kClockZ);
    specialFish->startManage();
    specialFish->resetStatus();
    // These counts belong to the classes and not to single fish, so they would otherwise carry
    // over from the last stage.
    JadePerchActor::initFishNum();
    GoldenTroutActor::initFishNum();
}

void GameSceneBase::seatPlayer() {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    // Resetting has to come first, or it would undo what the following lines set up.
    player->reset();
    player->setCurWeaponLevel(cannon_->getCurrentWeaponLevel());
    player->checkFreeWeapon();
    DRFreeWeaponController::shareDRFreeWeaponController()->changeToFreeWeapon();
    player->loadStates();
    player->setScene(this);
    // Read after loadStates(), so the amount remembered is the balance with which the stage
    // begins.
    player->setPreMoney(player->getCoins());
    if (stage_ == 1) player->setExperienceCount(1);
}

void GameSceneBase::showDoubleOddsBanner() {
    enum { kBackdropZ = 119, kTextZ = 120, kBackdropTag = 125990, kTextTag = 126 };
    Node* root = getScene();
    hud::place(root, hud::picture("meroji_bg.png"), visibleRect().center(), kBackdropZ, kBackdropTag);
    Sprite* text = hud::place(root, hud::picture("fonts_other_40.png"), visibleRect().center(), kTextZ, kTextTag);

    // The two scalings multiply: 1.2 times 0.8 is 0.96, so each throb of one second leaves the
    // text slightly smaller.
    const Action throb = act::sequence(act::scaleBy(0.5f, 1.2f), act::scaleBy(0.5f, 0.8f));
    // The banner lasts 3.5 seconds: two for the throbs, half a second of rest and one for the
    // fade. The backdrop has no action of its own and is removed by tag just before the text
    // removes itself.
    text->runAction(act::sequence(act::repeat(throb, 2), act::delay(0.5f), act::fadeOut(1),
                                  act::call(nullptr, [root] { root->removeChildByTag(kBackdropTag); }),
                                  act::removeSelf()));
}

// ---- Leaving it

void GameSceneBase::saveState() {
    GamePreference* options = GamePreference::sharedPreference();
    options->loadSoftPref();
    options->setHaveSaveData(true);
    options->updateSoftPref();
}

void GameSceneBase::removeActora(BaseActorBase* actor) {
    if (actor) actor->removeSelfFromScene();
}

void GameSceneBase::removeAllActor() {
    // A removal that is still scheduled must not run after the actors have gone.
    unschedule(&GameSceneBase::removeActoraCaller);
    stage::removeAllActors(*this);
}

void GameSceneBase::clearGameResource() {
    // Only the first call does the work, so the ways out may overlap without saving or releasing
    // twice.
    if (std::exchange(isCleared_, true)) return;
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    // From here on no shell goes off any more.
    player->setGameStart(kGameStartNone);
    // Timers and actions stop before anything is torn down, so that none of them runs on actors or
    // layers that are already gone.
    unscheduleAll();
    getScene()->stopAllActions();
    if (cannon_) cannon_->unscheduleAll();
    wrapper::CAdManage::hideBannerAd(kBannerAdInPlay);
    DropItemRegisterLayer::shareRegister()->clearAllDropItems();
    hud::unloadSheet("jindun.plist");
    isGameOver_ = true;

    if (GameBackgroundLayer* background = uiManager_->getbackgroundLayer())
        background->removeFromParentAndCleanup(true);
    // A sprite that updates itself would go on doing so outside the scene, so it is switched off
    // first.
    if (processSprite_) processSprite_->setUpdatebySelf(false);
    removeAllActor();
    ActorFactoryBase::cleanAllRes();
    // Only the ordinary game is stored; a two-player fight leaves the saved state as it was. This
    // happens while the player still has its scene.
    if (getGXSceneType() == kGXSceneGame) player->saveStateToCoredate();
    player->setScene(nullptr);

    shop_ = nullptr;
    blur_.reset();
    prizeSprite_->cleanup();
    // The batch nodes, the actors' layer and the root's children let go of their textures first.
    // Only then can the unused pictures below be dropped.
    getBatchNodes().clear();
    getActorLayer()->removeAllChildren();
    getScene()->removeAllChildren();
    stage::dropUnusedPictures();

    player->cleanStageGain();
    player->submitAchievement();
    player->reportHighScore();
    releaseStageServices();
}

void GameSceneBase::releaseStageServices() {
    GXControl::sharedControl()->setEnable(false);
    KestovaController::sharedKestovaController()->setPauseMenuLayer(nullptr);
    // The camera animation is shared by the program and must not call back into a scene that is
    // being emptied.
    CameraAnimation::sharedCameraAnimation()->setDelegate(nullptr);
    DRFreeWeaponSprite::shareDRFreeWeaponSprite()->initData();
    FishGroup::shareFishGroup()->clearTracks();
    // The fish group lives on and just forgets the scene, while the factory below is destroyed.
    // loadStageSettings() hands the next scene to both.
    FishGroup::shareFishGroup()->setScene(nullptr);
    FishFactoryManager::purgeFactoryManager();
    ResourceUsage::shared().setIsCacheEnable(false);
    ResourceInfoLoader::sharedLoader()->removeUnusedResourceInfo();
}

void GameSceneBase::backToMenu(Object*) {
    // The scene is emptied before the menu replaces it, so the player is saved and the textures
    // are released by then.
    clearGameResource();
    stage::goHome();
}

void GameSceneBase::backToSelect() {
    // Leaves the change of screen to the caller. If the scene was already cleared this does
    // nothing, but the pictures freed since then are still dropped below.
    clearGameResource();
    stage::dropUnusedPictures();
}

void GameSceneBase::enterSceneSelect(int page) {
    clearGameResource();
    GameCtrlBase::sharedGame()->homeWithStage();
    // The stage list can be found only after homeWithStage() has been called, and the page is
    // skipped if there is none.
    if (StageSelectLayerBase* stageList = StageSelectLayerBase::GetSingle()) stageList->SetDefaultPage(page);
}

GameSceneBase::~GameSceneBase() {
    // A newer play scene has taken everything below over.
    if (sharedScene != this) return;
    // From here on shareGameSceneBase() gives null, so the services called below cannot reach a
    // scene that is half destroyed.
    sharedScene = nullptr;
    CameraAnimation::forgetDelegate(this);
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    // At program exit the player may be gone already, and the rest of the clean-up depends on it.
    if (!player) return;

    wrapper::CMGCMusicPlayer::pauseChinaMobileMusic();
    CCannonType::sharedType()->setType(kShellOrdinary);
    FishGroupInfoDataManager::purgeInfoDataManager();
    SceneSettingDataModel::end();
    SpecialFishManage::shareManage()->removeLayer();
    // The start menu may have set its own state before this scene was destroyed, and that has to
    // stand.
    if (player->getGameStart() != kGameStartMenu) player->setGameStart(kGameStartNone);
    // The player may already sit in another scene, and that link must be kept.
    if (player->getScene() == this) player->setScene(nullptr);
    player->setManyFish(false);
    // A mission's circle group swims on the old paths, and its session does not end when the stage is left.
    if (currentTrackIndex_ != 0) player->setUseNewPath(true);
    VXUserCenterWrapper::saveUserData();
    ResourceUsage::shared().save();
    MSController::sharedMissionController()->abandonRunningMission();

    // The button that left the stage can keep the scene alive until the next screen has taken the remote.
    KestovaController* remote = KestovaController::sharedKestovaController();
    // If the stage list or the loading screen has set its status by now, it is kept. Other values,
    // such as the play status set in onEnter(), become the start menu's.
    if (remote->getNowGameStatus() != kStatusStageSelect && remote->getNowGameStatus() != kStatusLoading) {
        remote->setNowGameStatus(kStatusStartMenu);
    }
}
