/*
 * Switches between the screens of the game and remembers what should follow a loading screen. A
 * request for a stage stores its number and a target, drops the current scene and shows the
 * loading scene with the controller as delegate; loadingComplete then picks the menu or the game
 * by that target. Scenes become current through setCurScene, which pairs their exit and enter
 * hooks, except in changeScene, which goes around it.
 */
#include "SharedClasses/Shell/GameCtrlBase.h"

#include "Classes/Menus/MainMenuScene.h"
#include "Classes/Play/FightScene.h"
#include "Classes/Play/GameScene.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Shell/LoadingScene.h"
#include "SharedClasses/Shell/LogoSceneBase.h"
#include "SharedClasses/Shell/PreloadLists.h"
#include "SharedClasses/Shell/ResourceInfoLoader.h"
#include "bridge/Analytics.h"
#include "bridge/KestovaController.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/AppPromotion.h"
#include "extern/CCLocalizedString.h"

using namespace engine;

namespace {

// Builds either kind of play scene from the same definition. The returned reference keeps the
// scene alive until setCurScene has stored it.
template <typename PlayScene>
Ref<PlayScene> makePlayScene(int stage) {
    auto scene = makeRef<PlayScene>();
    scene->initWithDef("Scene_Main", stage);
    return scene;
}

}  // namespace

bool GameCtrlBase::init() {
    isNewGame_ = true;
    isPassStage_ = false;
    return true;
}

void GameCtrlBase::setCurScene(GXScene* scene) {
    // Setting the scene that is already current runs no hooks. A scene is restarted by passing
    // null or a new object.
    if (scene == curScene_) return;
    // The member is emptied before onExit runs, so code called from there sees no current scene,
    // while the local reference keeps the old one alive.
    if (const Ref<GXScene> previous = std::exchange(curScene_, nullptr)) {
        previous->onExit();
        // It lasts to the end of the frame: the call usually comes from one of its own buttons, and its nodes stay
        // on screen until then.
        previous->retain();
        previous->autorelease();
    }

    // Stored before onEnter, so the entering scene is already the current one. A null argument
    // stops after this line and leaves the picture to whoever replaces it.
    curScene_ = scene;
    if (!scene) return;
    scene->onEnter();
    GXControl::sharedControl()->setDelegate(scene);
    runGame();
}

void GameCtrlBase::runGame() {
    if (curScene_) Director::shared().replaceScene(curScene_->getScene());
}

void GameCtrlBase::save() {
    // The type is tested before the unchecked cast. With another scene, or none, nothing is saved.
    if (curScene_ && curScene_->getGXSceneType() == kGXSceneGame) static_cast<GameSceneBase&>(*curScene_).saveState();
}

void GameCtrlBase::removeDRLayer() {
    // The cast gives null for no scene as well as for another kind of scene. Removing the reward
    // also lifts the pause that was set when it was shown.
    auto* game = dynamic_cast<GameScene*>(curScene_.get());
    if (!game || !game->getScene()->getChildByTag(kRootTagDailyReward)) return;
    if (game->getIsPause()) game->setIsPause(false);
    game->getScene()->removeChildByTag(kRootTagDailyReward);
}

// The logos and the main menu

void GameCtrlBase::run() {
    Director::shared().replaceScene(LogoSceneBase::create());
}

// The returned pointer is not owning. It stays valid because the controller holds the menu as its
// current scene.
MainMenuScene* GameCtrlBase::showMainMenu() {
    gameState_ = kGameStateMenu;
    const auto menu = makeRef<MainMenuScene>();
    menu->initWithDef("");
    setCurScene(menu);
    currSceneIndex_ = kSceneIndexMainMenu;
    return menu;
}

void GameCtrlBase::home() {
    showMainMenu();
    KestovaController::sharedKestovaController()->setSKTouchEnable(true);
    wrapper::FlurryAPI::logEventAdditional(CCLocalizedString::localizedString("GoMainMenuLayer"));
}

void GameCtrlBase::homeWithStage() {
    showMainMenu()->showSelectStage();
}

// Loading

void GameCtrlBase::loadMainScene() {
    setCurScene(nullptr);
    afterLoading_ = AfterLoading::kMainMenu;
    // Unlike prepareLoading, this keeps the caches and the stage id, so the list is made for the
    // stage that was set last.
    showLoadingScene(preload::forMainMenu(ResourceInfoLoader::sharedLoader()->getStageId()));
}

void GameCtrlBase::newGame(int stage) {
    KestovaController::sharedKestovaController()->setNowGameStatus(kStatusLoading);
    // Kept in a member because the game starts later: startNewGame reads it when loadingComplete
    // arrives.
    singleStage_ = stage;
    prepareLoading(AfterLoading::kSingleGame, stage);
    showLoadingScene(preload::forSingleGame(stage));
}

void GameCtrlBase::newMultiGame(int stage) {
    multiStage_ = stage;
    prepareLoading(AfterLoading::kMultiGame, stage);
    showLoadingScene(preload::forMultiGame(stage));
}

void GameCtrlBase::prepareLoading(AfterLoading target, int stage) {
    Director::shared().purgeCachedData();
    setCurScene(nullptr);
    afterLoading_ = target;
    ResourceUsage::shared().setIsCacheEnable(true);
    ResourceInfoLoader::sharedLoader()->setStageId(stage);
}

void GameCtrlBase::showLoadingScene(ResourceInfoMap list) {
    // The loading scene reports back to this object, so the controller has to outlive it.
    Director::shared().replaceScene(LoadingScene::loadingSceneWith(std::move(list), this));
    currSceneIndex_ = kSceneIndexLoading;
}

void GameCtrlBase::loadingComplete() {
    // For example, newMultiGame(3) stores 3 and the target kMultiGame, and the call here then
    // starts a FightScene for stage 3.
    switch (afterLoading_) {
        case AfterLoading::kMainMenu: home(); break;
        case AfterLoading::kSingleGame: startNewGame(); break;
        case AfterLoading::kMultiGame: startNewMultiGame(); break;
    }
}

// The games

void GameCtrlBase::startNewGame() {
    gameState_ = kGameStatePlaying;
    setCurScene(makePlayScene<GameScene>(singleStage_));
    currSceneIndex_ = kSceneIndexGame;
    wrapper::AppPromotion::checkAppPromotionReward();
    // Remembers the stage for later. The two-player start below does not touch this key.
    wrapper::setIntegerForKey(kKeyLastStage, singleStage_);
}

void GameCtrlBase::startNewMultiGame() {
    gameState_ = kGameStatePlaying;
    setCurScene(makePlayScene<FightScene>(multiStage_));
    currSceneIndex_ = kSceneIndexFight;
}

void GameCtrlBase::newGame() {
    gameState_ = kGameStatePlaying;
    // The old scene exits before the new one is built. The stage kept for startNewGame is not
    // changed by this restart.
    setCurScene(nullptr);
    setCurScene(makePlayScene<GameScene>(1));
    wrapper::setIntegerForKey(kKeyLastStage, 1);
}

void GameCtrlBase::changeScene() {
    // The qualified calls choose the base class version and not the one above, so runGame() has to
    // be called explicitly to show the scene.
    GXGameController::setCurScene(nullptr);
    GXGameController::setCurScene(makePlayScene<GameScene>(1));
    runGame();
    // Done once the new scene exists, so that sheets it uses count as used.
    SpriteFrameCache::shared().removeUnusedSheets();
}
