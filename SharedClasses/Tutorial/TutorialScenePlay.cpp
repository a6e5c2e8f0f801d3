// The tutorial's frame: touches, shots, coins and the HUD.

#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/ScoreBarLayer.h"
#include "Classes/Player/PlayerActorForTutorial.h"
#include "Classes/Weapons/WeaponManager.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/CompactUserInfo.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/UserInfoLayerBase.h"
#include "SharedClasses/Play/CameraAnimation.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Shell/ActorFactoryBase.h"
#include "SharedClasses/Shell/BaseActor.h"
#include "SharedClasses/Tutorial/TutorialScene.h"
#include "bridge/Store.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

/// Fewer practice coins than this are made up to the start coins again.
constexpr int kFewestCoins = 20;
/// Touches below this are meant for the score bar.
constexpr float kLowestAim = 40;

}  // namespace

// The lessons are updated behind the same test, so a pause holds them up together with the sea.
void TutorialScene::update(float dt) {
    if (isPaused_ || !cannon_) return;
    updateUI(dt);
    updateLogic(dt);
    updateAllSessions(dt);
    CameraAnimation::sharedCameraAnimation()->update(dt);
}

void TutorialScene::updateUI(float dt) {
    // 19 coins are made up to the start coins, 20 are left alone. This comes before `setBullet`,
    // so the bar shows the new amount in the same frame.
    if (pupil().getCoins() < kFewestCoins) pupil().setCoins(PlayerActorForTutorial::kStartCoins);
    pupil().update(dt);
    if (pupil().getNeedAddCoin()) doNeedAddCoin();
    if (userInfo_) userInfo_->updateUserInfo();
    // `updateLightBloodRotation` and `bringInRayWhenCharged` use the bar without a test and have
    // to stay below this line.
    if (!scoreBar_) return;

    stage::showTopUpCountDown(*scoreBar_, pupil());
    scoreBar_->setBullet(pupil().getCoins());
    updateLightBloodRotation();
    bringInRayWhenCharged();
    scoreBar_->setSupperWeaponNum(0);
}

void TutorialScene::doNeedAddCoin() {
    const auto [sparkle, sign] = stage::topUpPlaces();
    GameSceneUIMgr::showTopUp(getScene(), sparkle, sign);
    // Without this the top-up would be shown again in every frame.
    pupil().setNeedAddCoin(false);
}

void TutorialScene::updateLightBloodRotation() {
    stage::showEnergy(*scoreBar_, pupil().getNormalGain(), odds_);
}

// Either a stored request or a full energy gauge brings in the ray. Since this runs every frame,
// `getIsChangeToSpecialWeapon` keeps it from starting the change again. A request is then marked
// as brought in, or it would still count once the ray is gone; the energy is emptied by
// `cancelChange`.
void TutorialScene::bringInRayWhenCharged() {
    const bool requested = wrapper::getIntegerForKey(kKeyLaserUse) == kLaserRequested;
    const bool charged = pupil().getNormalGain() >= stage::fullEnergy(odds_);
    if (!(requested || charged) || cannon_->getIsChangeToSpecialWeapon()) return;
    scoreBar_->superWeaponChanged();
    cannon_->changeToSpecialWeapon(kWeaponRay);
    if (requested) wrapper::setIntegerForKey(kKeyLaserUse, kLaserBroughtIn);
}

// Touches only queue a target; the shot itself leaves here, at most one a frame, with the pace set
// by the stage's shoot interval.
void TutorialScene::updateLogic(float dt) {
    if (const auto target = shots_.take()) shootBulletTo(*target);
    shots_.advance(dt, GameSetting::sharedGameSetting()->getShootInterval());
    for (const auto& coin : getActors(kGroupGoldPrize)) {
        coin->update(dt);
    }
}

void TutorialScene::controlNewPosition(GXControl* control, const Point& position) {
    // While the modal hint is up, the base class gets the touch and the cannon neither turns nor
    // fires.
    if (getScene()->getChildByTag(kModalHintTag)) {
        return GXSceneWithSessionController::controlNewPosition(control, position);
    }
    // Comes before the tests, so a touch closes the weapon switch even when it cannot aim.
    playerTouchScreen();
    // A touch at height 40 is ignored, one at 41 aims.
    if (isPaused_ || !canShoot_ || position.y <= kLowestAim) return;
    lastTouchPoint_ = position;
    shots_.request(position);
    cannon_->updateWeaponDirection(position);
}

void TutorialScene::playerTouchScreen() {
    if (scoreBar_) scoreBar_->removeWeaponTypeSwitch();
}

void TutorialScene::shootBulletTo(Point target) {
    // Tested again because a target may have been queued before the pause. `isShootingDisabled_`
    // still lets a touch turn the cannon, whereas a false `canShoot_` stops the aiming too.
    if (isShootingDisabled_ || isPaused_) return;
    cannon_->shootTo(target);
    if (scoreBar_) scoreBar_->setBullet(pupil().getCoins());
}

// The layer is null until `initUI` has run.
void TutorialScene::setIsPause(bool paused) {
    isPaused_ = paused;
    if (playLayer_) playLayer_->setVisible(!paused);
}

void TutorialScene::addPlayerMoney(int coins) {
    pupil().setLaserMoney(pupil().getLaserMoney() * odds_);
    // 5 coins at odds of 3 are paid as 15.
    addPlayerMoneyWithoutOdds(coins * odds_);
}

void TutorialScene::addPlayerMoneyWithoutOdds(int coins) {
    pupil().addMoney(coins);
    pupil().setgainMoneyEx(pupil().getgainMoneyEx() + coins);
}

// Emptying the energy keeps `bringInRayWhenCharged` from seeing a full gauge in the next frame.
// The actor type makes no difference.
void TutorialScene::cancelChange(int actorType) {
    pupil().setNormalGain(0);
}

Point TutorialScene::getNodePos(bool centre) {
    return centre ? visibleRect().center() : stage::padlockPosition();
}

// A big catch while the banner is up adds no second one. The flag stays set until the banner calls
// `startAction` and, 2 seconds later, `removeNihongDeng` clears it.
void TutorialScene::coinsAnimation(Point position) {
    if (std::exchange(isCoinBannerUp_, true)) return;
    Audio::shared().playEffect("bgm_coin_03.ogg");
    GameSceneUIMgr::showCoinsBanner(getScene(), prizeSprite_, odds_, [this] { startAction(); });
}

void TutorialScene::startAction() {
    prizeSprite_->runAction(act::sequence(act::delay(2), act::call(nullptr, [this] { removeNihongDeng(); })));
}

// Also empties the prize sprite and the whole play layer, not just the banner, before the chests
// come out.
void TutorialScene::removeNihongDeng() {
    constexpr int kChestZOrder = 100;
    constexpr int kWaitingChestAction = 2;
    isCoinBannerUp_ = false;
    getScene()->removeChildByTag(kRootTagMoneyEffect);
    getScene()->removeChildByTag(kRootTagBigCoinsBanner);
    prizeSprite_->removeAllChildren();
    playLayer_->removeAllChildren();

    // The point is removed in the loop's step, so a chest that could not be made is skipped and
    // the loop still ends. The point added last is served first.
    for (; !chestPoints_.empty(); chestPoints_.pop_back()) {
        BaseActor* chest = ActorFactoryBase::create("ChestActor");
        if (!chest) continue;
        chest->resetState();
        chest->setPosition(chestPoints_.back());
        chest->setZOrder(kChestZOrder);
        chest->playAction(kWaitingChestAction);
        chest->getSprite()->setVisible(true);
        addActor(chest);
    }
}
