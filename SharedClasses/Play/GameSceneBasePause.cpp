// Pausing, hiding the HUD, and the boss's lock on the cannon.

#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/Hud/CompactUserInfo.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/UserInfoLayerBase.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/AdManage.h"
#include "bridge/Dialogs.h"
#include "bridge/KestovaController.h"
#include "bridge/MusicPlayer.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

namespace {

// Halts and restarts play, and switches the HUD off and on, through flags of the scene and the
// visibility of root children found by tag. pauseGame opens the pause menu and resumeGame takes it
// down; pauseGameBG stops play without that menu, and removeBlurBG undoes it. resumeGame runs
// removeBlurBG as its first step, so both ways back clear isPaused_ in the same place.
// lockScoreBar is separate from pausing: it bars shooting through canShoot_ and marks the cannon
// with a sign until unlockScoreBar.
constexpr int kOverPauseMenuZ = 150;

void setVisibleIfPresent(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

}  // namespace

// A tag with no child is passed over, so callers need not know which root children exist at the
// moment.
void GameSceneBase::setRootChildVisible(RootTag tag, bool visible) {
    setVisibleIfPresent(getScene()->getChildByTag(tag), visible);
}

// Changes the touch handling alone; the arrows stay on screen, unlike with setRootChildVisible.
void GameSceneBase::setArrowsTouchable(bool touchable) {
    if (auto* arrows = getScene()->getChildByTag<Menu>(kRootTagWeaponArrows)) arrows->setTouchEnabled(touchable);
}

// Returns false and changes nothing when the scene is already paused, over or showing a notice, so
// a caller can tell whether this call did the pausing.
bool GameSceneBase::pauseGame(Point centre) {
    if (isPaused_ || isGameOver_ || isNotice_) return false;
    setRootChildVisible(kRootTagWeaponArrows, false);
    setRootChildVisible(kRootTagWeaponLock, false);
    isPaused_ = true;
    Cartoon(true);
    if (cannon_) cannon_->setWeaponButtonEnable(false);
    uiManager_->pauseGame(centre);
    return true;
}

void GameSceneBase::resumeGame() {
    removeBlurBG();
    getScene()->removeChildByTag(kRootTagPauseMenu);
    hud::unloadSheet(menus::kButtonSheet);
    GameCtrlBase::sharedGame()->setGameState(kGameStatePlaying);
    if (cannon_) cannon_->getCurrentWeapon()->resume();
    setRootChildVisible(kRootTagWeaponArrows, true);
    wrapper::CMGCMusicPlayer::gameBeResumed();

    KestovaController* remote = KestovaController::sharedKestovaController();
    remote->setPauseMenuLayer(nullptr);
    remote->setNowGameStatus(kStatusPlay);
    setRootChildVisible(kRootTagHandCursor, true);
    KestovaController::SKChangeToPlayMode();
}

// Unlike pauseGame, this also works while a notice is open, and it leaves the arrows visible but
// deaf to touch. The banner hidden at the end is asked for again by removeBlurBG.
void GameSceneBase::pauseGameBG(Point centre) {
    if (isPaused_ || isGameOver_) return;
    setArrowsTouchable(false);
    setRootChildVisible(kRootTagWeaponLock, false);
    isPaused_ = true;
    if (cannon_) cannon_->setWeaponButtonEnable(false);
    menus::playButtonSound();
    uiManager_->pauseGameBG(centre);
    wrapper::CAdManage::hideBannerAd(kBannerAdInPlay);
}

void GameSceneBase::removeBlurBG() {
    isPaused_ = false;
    if (cannon_) cannon_->setWeaponButtonEnable(true);
    fadeOutBlur();
    setArrowsTouchable(true);
    setRootChildVisible(kRootTagWeaponLock, true);
    // The banner is only requested here. showDuePrompts shows it in a later frame, once no pause
    // or notice stands in the way.
    isBannerAdPending_ = true;
}

void GameSceneBase::fadeOutBlur() {
    if (!blur_) return;
    // Ends a fade that may still be running, so that it does not fight the fade-out over the
    // opacity.
    blur_->stopAllActions();
    blur_->runAction(act::sequence(act::fadeTo(0.8f, 0), act::removeSelf()));
    // The node stays on screen for the 0.8 seconds of its fade and then removes itself. Letting go
    // of it now makes a second call return at the null check.
    blur_.reset();
}

// A lighter switch than pauseGame and resumeGame: it touches the flag and the particle layer, but
// not the weapon button, the arrows or the music.
void GameSceneBase::setIsPause(bool paused) {
    setVisibleIfPresent(particleLayer_, !paused);
    isPaused_ = paused;
}

void GameSceneBase::addOptionsLayer(Node* layer) {
    getScene()->addChild(layer, kOverPauseMenuZ);
}

void GameSceneBase::addStageSelect(Node* layer) {
    getScene()->addChild(layer, kOverPauseMenuZ);
}

bool GameSceneBase::isShowExitDialogEnable() {
    return !ModuleCustomConfig::disableShowExitConfirm;
}

void GameSceneBase::showExitDialog(int confirmType) {
    // Kept in the scene because the dialog call takes no argument to carry it.
    confirmType_ = confirmType;
    wrapper::showGameLayerExitConfirm();
}

void GameSceneBase::hideAllUI(Object* sender) {
    // This check belongs to the button alone; hideAllMenu called directly works during a pause
    // too.
    if (isPaused_) return;
    menus::playButtonSound();
    hideAllMenu(sender);
}

void GameSceneBase::hideAllMenu(Object*) {
    setMenusShown(false);
    MSController::sharedMissionController()->hideUI();
}

void GameSceneBase::showAllMenu() {
    setMenusShown(true);
    MSController::sharedMissionController()->showUI();
}

// hideAllMenu and showAllMenu share this one list, so a part added here is both hidden and brought
// back.
void GameSceneBase::setMenusShown(bool shown) {
    areMenusShown_ = shown;
    if (cannon_) {
        cannon_->setWeaponButtonEnable(shown);
        cannon_->setWeaponVisible(shown);
    }
    setVisibleIfPresent(uiLayer_, shown);
    setVisibleIfPresent(middleLayer_, shown);
    setVisibleIfPresent(uiManager_->getuserInfoLayer(), shown);
    setVisibleIfPresent(uiManager_->getCompactUserInfo(), shown);
    if (scoreBar_) setVisibleIfPresent(scoreBar_->getLightBlood(), shown);
    setRootChildVisible(kRootTagWeaponArrows, shown);
    setRootChildVisible(kRootTagWeaponLock, shown);
}

void GameSceneBase::setWeaponButtonShow(bool show) {
    setRootChildVisible(kRootTagWeaponArrows, show);
}

void GameSceneBase::lockScoreBar() {
    constexpr PerResolution<Point> kOffset{{{-33, 10}, {22, 5}, {35, 45}, {-33, 10}, {35, 20}}};
    constexpr int kSignZ = 14;
    canShoot_ = false;
    if (scoreBar_) scoreBar_->lockScoreBar();
    // A second lock keeps the sign that is already there. Without a cannon there is no position
    // for a sign, but shooting is barred all the same.
    if (lockSprite_ || !cannon_) return;

    lockSprite_ = hud::place(uiLayer_, hud::picture("ui_mission_offfire.png"),
                             cannon_->getDefaultWeaponPosition() + kOffset.get(), kSignZ);
    lockSprite_->runAction(act::repeatForever(act::blink(1, 3)));
}

void GameSceneBase::unlockScoreBar() {
    canShoot_ = true;
    if (scoreBar_) scoreBar_->unlockScoreBar();
    removeFromParentAndCleanup(lockSprite_);
    // An empty lockSprite_ is what lets the next lockScoreBar place a new sign.
    lockSprite_.reset();
}
