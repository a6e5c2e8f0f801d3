// Building the tutorial's sea, the questions that open it, and the way out.

#include "SharedClasses/Tutorial/TutorialScene.h"

#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/FishGroup.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "Classes/Menus/MusicManagerLayerBred.h"
#include "Classes/Player/PlayerActorForTutorial.h"
#include "Classes/Weapons/WeaponManager.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/SceneSettingDataModel.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/Fish/FishGroupInfoData.h"
#include "SharedClasses/Hud/CompactUserInfo.h"
#include "SharedClasses/Hud/DropItem.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/UserInfoLayerBase.h"
#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/BaseActor.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Tutorial/TutorialSessionController.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "bridge/Analytics.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/CCBReader/CCBReader.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// Depths of the engine scene's children. The questions lie above the sea, the interface and the
// drops; the lessons get the two highest, with the finger just above the focus.
enum RootZOrder {
    kBackgroundZ = -1,
    kPlayLayerZ = 5,
    kInterfaceZ = 10,
    kTopLayerZ = 11,
    kDropLayerZ = 110,
    kQuestionZ = 120,
    kFocusZ = 200,
    kFingerZ = 201,
};
constexpr int kDropLayerTag = 216;
constexpr int kFinishAward = 100;

}  // namespace

TutorialScene::TutorialScene() = default;

TutorialScene::~TutorialScene() {
    // After `clearGameResource` the next game has already taken the shared state over.
    if (!isCleared_ && cannon_) releaseSharedState();
}

// Prepares what needs no interface: the practice player, the background, the actor types, the fish
// tracks and the stage's settings. `onEnter` builds the rest and relies on all of this, so this
// has to succeed first.
bool TutorialScene::initWithDef(const std::string& definition, int stage) {
    constexpr std::pair<const char*, int> kBatches[] = {
        {"FishActor-Large.png", 1}, {"FishActor-Mid.png", 1},   {"FishActor-Small.png", 1}, {"Item-GoldStar.png", 2},
        {"Item-Chest.png", 156},    {"FishActor-Shark.png", 1}, {"bullet10.png", 3}};

    if (!initWithDef(definition)) return false;
    pupil().init();
    prizeSprite_ = Sprite::create();
    prizeSprite_->setContentSize(visibleRect().size);
    setCurStage(stage);

    // Stage 1 gives "bj01_01.png", or "bj01_01-5.png" on the taller screen.
    const std::string background = format(CCFileUtils_wrapper::isiPhone5() ? "bj0%d_01-5.png" : "bj0%d_01.png", stage);
    hud::place(getScene(), hud::picture(background), visibleRect().center(), kBackgroundZ);

    ActorFactoryBase::registerAllActorType();
    FishGroup::shareFishGroup()->initAllTrack(stage);
    SceneSettingDataModel::sharedModel()->loadFile("sceneSetting_tutorial.plist");
    FishGroup::shareFishGroup()->setScene(this);
    GameSetting::sharedGameSetting()->loadData(stage);
    // Needs the settings file loaded above. Catches are multiplied by the odds, so a value of 0
    // would make them worth nothing; 1 is the least.
    odds_ = std::max(1, SceneSettingDataModel::sharedModel()->getOddNumber());
    for (const auto& [texture, zOrder] : kBatches) {
        getBatchNodeForKey(CCResource::getName(texture), true, zOrder);
    }
    CFlurryManage::logEvent("进入教学页面-TutorialScene");
    return true;
}

void TutorialScene::onEnter() {
    GXSceneWithSessionController::onEnter();
    // Super weapons fire only in this state.
    GameCtrlBase::sharedGame()->setGameState(kGameStatePlaying);
    initUI();
    initTutorial();
    preloadActor();
}

// The order matters: the player's data is loaded before the score bar shows the coins, the layers
// exist before anything is placed on them, and the cannon is there before its weapon level is
// read.
void TutorialScene::initUI() {
    constexpr int kMiddleLayerZ = 2;
    pupil().loadPlayerData();
    DRFreeWeaponController::shareDRFreeWeaponController()->setbeOnFreeWeapon(false);
    playLayer_ = hud::place(getScene(), Layer::create(), {}, kPlayLayerZ);
    uiLayer_ = hud::place(getScene(), Layer::create(), {}, kInterfaceZ);
    hud::place(getScene(), Layer::create(), {}, kTopLayerZ);
    middleLayer_ = hud::place(getActorLayer(), Layer::create(), {}, kMiddleLayerZ);

    loadCannon();
    shots_.setCanSend(true);
    loadScoreLayer();
    loadUserInfoLayer();
    initFishGroup();
    initDropLayer();
    loadCompactUserInfoLayer();

    addPrizeGroup_ = false;
    pupil().setCurWeaponLevel(cannon_->getCurrentWeaponLevel());
    pupil().setScene(this);
    if (stage_ == 1) pupil().setExperienceCount(1);
}

void TutorialScene::loadCannon() {
    cannon_ = makeRef<WeaponManager>();
    cannon_->initWithDefaults(stage::singleSeatPosition(), 0, this);
    // Points at the top of the view until the first touch turns it.
    cannon_->updateWeaponDirection(visibleRect().top());
}

void TutorialScene::loadScoreLayer() {
    constexpr int kScoreBarZ = 4;
    scoreBar_ = CCBReader::nodeGraphFromFile<ScoreBarLayer>(CCResource::getNameWithLang("GUI_GameScoreBar.ccb"));
    // If the bar could not be loaded, the rest is skipped and `scoreBar_` stays null, which is why
    // later code tests it before use.
    if (!hud::place(uiLayer_.get(), scoreBar_.get(), {}, kScoreBarZ)) return;
    scoreBar_->setDelegate(this);
    scoreBar_->setBullet(pupil().getCoins());

    stage::forgetLaserInUse();
}

void TutorialScene::loadUserInfoLayer() {
    userInfo_ = CCBReader::nodeGraphFromFile<UserInfoLayerBase>(CCResource::getNameWithLang("GUI_GameUserInfo.ccb"));
    if (hud::place(getScene(), userInfo_.get(), {}, kInterfaceZ)) userInfo_->setDelegate(this);
}

void TutorialScene::loadCompactUserInfoLayer() {
    constexpr Point kOffScreen{-360, -150};
    constexpr int kCompactInfoZ = 2;
    compactUserInfo_ = make<CompactUserInfo>();
    compactUserInfo_->loadUI();
    hud::place(uiLayer_.get(), compactUserInfo_.get(), visibleRect().leftTop() + kOffScreen, kCompactInfoZ);
}

void TutorialScene::initFishGroup() {
    groupInterval_ = GameSetting::sharedGameSetting()->getAddGroupInterval();
    waveDuration_ = GameSetting::sharedGameSetting()->getChangeBgTimeInterval();
}

void TutorialScene::initDropLayer() {
    getScene()->addChild(DropItemRegisterLayer::shareRegister(), kDropLayerZ, kDropLayerTag);
}

void TutorialScene::preloadActor() {
    // One bullet waits in the pool, so that the first shot does not have to load its art.
    if (BaseActor* bullet = ActorFactoryBase::create("BulletActor")) {
        addActor(bullet);
        bullet->removeSelfFromScene();
    }
}

// The first answer starts the lessons, the second asks for confirmation of the skip.
void TutorialScene::initTutorial() {
    auto* box = make<TutorialConfirmLayer>();
    box->initWithTitle(
        "", hud::text("Tutorial Text Begin"), CCResource::getName("ui_box_12.png"), "ui_button_box03_01.png",
        "ui_button_box03_02.png", "font_teach_01.png", "font_teach_02.png", [this] { startTutorial(); },
        [this] { skipTutorial(); }, nullptr);
    beginBox_ = box;
    getScene()->addChild(box, kQuestionZ);
    // The box runs the action itself, so the captured pointer stays valid for as long as the
    // action can fire.
    box->runAction(act::sequence(act::delay(0.5f), act::call(nullptr, [box] { box->show(); })));
}

// One confirmation at a time, and none once the lessons have begun. The opening question stays
// beneath it, so giving up the skip leads back there.
void TutorialScene::skipTutorial() {
    if (skipBox_ || lessons_) return;
    // The first button is the one that keeps the tutorial.
    skipBox_ = TutorialConfirmLayer::open(
        getScene(), kQuestionZ, hud::text("Tutorial Text Confirm Skip"), TutorialConfirmLayer::kCancelFace,
        TutorialConfirmLayer::kOkFace, [this] { giveUpToSkipTutorial(); }, [this] { doSkipTutorial(); });
}

// Emptying `skipBox_` lets `skipTutorial` open a new box later and makes a second call do nothing.
// The local reference holds the box while it hides.
void TutorialScene::giveUpToSkipTutorial() {
    if (const auto box = std::exchange(skipBox_, nullptr)) box->hide();
}

// Goes straight to the normal game, past `sessionDidEnd`, so a skip earns no award.
void TutorialScene::doSkipTutorial() {
    giveUpToSkipTutorial();
    beginBox_->hide();
    startNewGame();
}

// Setting `lessons_` is what blocks a second start here and a late skip in `skipTutorial`.
void TutorialScene::startTutorial() {
    constexpr PerResolution<Point> kStripPosition{{{246, 244}, {535, 642}, {492, 488}, {286, 244}, {640, 642}}};
    constexpr PerResolution<Point> kSkipFromCorner{{{-45, 70}, {-73, 110}, {-90, 140}, {-45, 70}, {-73, 73}}};
    constexpr int kStripZ = 200;
    if (lessons_) return;
    beginBox_->hide();

    lessons_ = makeRef<TutorialSessionController>();
    lessons_->initWithDelegate(this, this);
    auto* strip = make<TutorialHintBackLayerBase>();
    strip->initWithString("test");
    // The strip starts invisible; `playAppear` fades it in.
    strip->setOpacity(0);
    lessons_->setHintBack(hud::place(getActorLayer(), strip, kStripPosition.get(), kStripZ));

    loadSessionController(lessons_);
    const Point skipPoint = visibleRect().rightBottom() + kSkipFromCorner.get();
    lessons_->initPlayTutorial(kFingerZ, kFocusZ, skipPoint, skipPoint);
}

// The award goes to the real player, not to the pupil whose practice coins were spent. It is saved
// before the flag is set, so stopping in between cannot leave the award marked as received but
// unsaved. A repeated tutorial finds the flag and adds nothing.
void TutorialScene::sessionDidEnd(CCSessionController* controller) {
    GXSceneWithSessionController::sessionDidEnd(controller);
    if (!wrapper::getBooleanForKey(kKeyTutorialAwardReceived)) {
        PlayerActor::sharedActor()->addMoney(kFinishAward);
        PlayerActor::sharedActor()->saveStateToCoredate();
        wrapper::setBooleanForKey(kKeyTutorialAwardReceived, true);
    }
    startNewGame();
}

// Both a finished and a skipped tutorial end here and count as played. The guard lets one call
// through, so a second cannot start another game. The music panel is fetched through the score bar
// and so must go before `clearGameResource` drops the bar. Clearing comes before the new game,
// which takes over the shared state.
void TutorialScene::startNewGame() {
    if (isCleared_) return;
    wrapper::setBooleanForKey(kKeyTutorialPlayed, true);
    if (Node* musicPanel = scoreBar_ ? scoreBar_->getMusicManagerLayerBred() : nullptr) musicPanel->removeFromParent();
    DropItemRegisterLayer::shareRegister()->removeFromParent();
    clearGameResource();
    GameCtrlBase::sharedGame()->startNewGame();
}

// Leaves `kKeyTutorialPlayed` as it was, unlike `startNewGame`.
void TutorialScene::backToMenu() {
    clearGameResource();
    stage::goHome();
}

void TutorialScene::removeAllActor() {
    stage::removeAllActors(*this);
}

// Runs once; the flag also tells the destructor that the shared state has been handed back. The
// cannon is used without a test, so `initUI` must have run. Timers and actions stop first, so that
// none fires into nodes that are being removed, and the actors leave before their resources and
// batches do.
void TutorialScene::clearGameResource() {
    if (std::exchange(isCleared_, true)) return;
    pupil().setGameStart(kGameStartNone);
    unscheduleAll();
    cannon_->unscheduleAll();
    getScene()->stopAllActions();
    hud::unloadSheet("jindun.plist");

    removeAllActor();
    ActorFactoryBase::cleanAllRes();
    getBatchNodes().clear();
    getActorLayer()->removeAllChildren();
    uiLayer_->removeAllChildren();
    getScene()->removeAllChildren();
    // The bar's members are class-wide, so it has to be gone before the next game builds its own.
    scoreBar_.reset();
    userInfo_.reset();

    GXControl::sharedControl()->setEnable(false);
    FishFactoryManager::purgeFactoryManager();
    releaseSharedState();
}

// Reached from `clearGameResource`, or from the destructor if that never ran. The pupil and the
// fish group outlive the scene, so their pointers to it are taken back.
void TutorialScene::releaseSharedState() {
    pupil().setScene(nullptr);
    // At shutdown the real player goes first, and the rest with it.
    if (!PlayerActor::sharedActor()) return;
    FishGroup::shareFishGroup()->setScene(nullptr);
    // Keeps a shell type chosen in the tutorial from carrying over into the next game.
    CCannonType::sharedType()->setType(kShellOrdinary);
    FishGroupInfoDataManager::purgeInfoDataManager();
    SceneSettingDataModel::end();
}

// Code that works through the scene interface thus deals with the practice player, and the real
// one's coins stay untouched.
PlayerActorBase* TutorialScene::getSeatedPlayer() {
    return &pupil();
}

WeaponManagerBase* TutorialScene::getCannonActor() {
    return cannon_.get();
}

void TutorialScene::setscoreBar(ScoreBarLayer* bar) {
    scoreBar_ = bar;
}
