// Shots, coins, and the HUD's refresh in every frame.

#include <cmath>

#include "Classes/Hud/ScoreBarLayer.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/CompactUserInfo.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/UserInfoLayerBase.h"
#include "SharedClasses/MisssionSystem/MSController.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Play/StageKit.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Shop/Products.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "SharedClasses/Weapons/WeaponSpecialBase.h"
#include "bridge/AdManage.h"
#include "bridge/Analytics.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/PerResolution.h"

using namespace engine;

// ---- Shots

void GameSceneBase::playerTouchScreen(Point) {
    // The point of the touch plays no part here; firing at a target is the work of shootBulletTo.
    if (scoreBar_) scoreBar_->removeWeaponTypeSwitch();
    uiManager_->closedDebugBoxMenu();
}

// The checks run in a fixed order, and the first that fails decides the outcome: a locked weapon
// leads to the unlock offer, a lack of coins to offerAffordableShot, and a pause drops the shot
// silently. Only a shot that passes them all is counted in shotsFired_.
void GameSceneBase::shootBulletTo(Point target) {
    if (!cannon_) return;
    if (!isWeaponUnlocked(cannon_->getCurrentWeaponLevel())) {
        showUnlockWeaponLayer();
        return;
    }
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    // A free weapon lifts the demand for coins, so both must be missing before the shot is
    // refused.
    if (!player->canSendWeapon() && !DRFreeWeaponController::shareDRFreeWeaponController()->getbeOnFreeWeapon()) {
        offerAffordableShot();
        return;
    }
    if (isPaused_) return;

    cannon_->shootTo(target);
    ++shotsFired_;
    // Shows the coins as they stand after the shot, without waiting for the next updateUI.
    if (scoreBar_) scoreBar_->setBullet(player->getCoins());
}

void GameSceneBase::offerAffordableShot() {
    auto* freeCannons = DRFreeWeaponController::shareDRFreeWeaponController();
    // The controller is asked to switch first, and the next line looks at whether it did. If a
    // free weapon is now in hand, neither the shop nor a cheaper cannon is offered.
    freeCannons->changeToFreeWeapon();
    if (freeCannons->getbeOnFreeWeapon()) return;

    const int coins = PlayerActorBase::sharedActor()->getCoins();
    if (coins <= 0) {
        playEffect("bgm_rayover.ogg");
        uiManager_->showEnterShopPrompt();
        return;
    }
    menus::playButtonSound();
    // Integer division finds the highest level the coins can pay for, taking a level's price as
    // the level times odds_: 37 coins at odds of 10 give level 3. A result in the range of the
    // super weapons is replaced by kWeaponLastCannon. odds_ must not be zero.
    const int level = coins / odds_;
    cannon_->performCannonSwitch(isSuperWeaponLevel(level) ? kWeaponLastCannon : level);
}

void GameSceneBase::cancelChange(int) {
    // lightBloodRotation reads this same gain, so the energy display follows at the next updateUI.
    PlayerActorBase::sharedActor()->setNormalGain(0);
}

void GameSceneBase::setSpecialWeapon(int current, bool) {
    // The cast yields null when an ordinary cannon is in hand, so the arrows then do nothing. They
    // are also ignored during a shot or a switch.
    auto* weapon = cannon_ ? dynamic_cast<WeaponSpecialBase*>(cannon_->getCurrentWeapon()) : nullptr;
    if (!weapon || weapon->getIsShooting() || cannon_->getIsWeaponSwitching()) return;

    // There are only two, so either arrow leads to the other.
    const int other = current == kWeaponStorm ? kWeaponRay : kWeaponStorm;
    // Storing the choice under a key lets it outlast this scene.
    wrapper::setIntegerForKey(kKeySelectedSuperWeapon, other);
    cannon_->changeToSpecialWeapon(other);
}

void GameSceneBase::superWeaponChanged() {
    if (scoreBar_) scoreBar_->superWeaponChanged();
}

void GameSceneBase::switchFirecracker() {
    uiManager_->switchFirecracker();
}

void GameSceneBase::switchNormalWeapon() {
    uiManager_->switchNormalWeapon();
}

void GameSceneBase::restoreWeapon() {
    uiManager_->restoreWeapon();
}

void GameSceneBase::addChangeWeaponMenu() {
    // Holds one entry for each resolution class, and get() picks the one in use.
    constexpr PerResolution<Point> kPosition{{{301, 10}, {602, 20}, {602, 20}, {301, 10}, {602, 20}}};
    constexpr PerResolution<Point> kSpacing{{{17, 17}, {34, 34}, {34, 34}, {34, 34}, {34, 34}}};
    uiManager_->addChangeWeaponMenu(kPosition.get(), kSpacing.get());
}

// ---- Coins

void GameSceneBase::addPlayerMoney(int coins) {
    // A prize of 5 coins at odds of 10 pays 50. Amounts that are already final go to
    // addPlayerMoneyWithoutOdds instead.
    addPlayerMoneyWithoutOdds(coins * odds_);
}

void GameSceneBase::addPlayerMoneyWithoutOdds(int coins) {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    player->addWinnings(coins);
    // Must follow addWinnings, or the record would miss the coins just won.
    player->updateHighestCoins();
}

// ---- The hand cursor

void GameSceneBase::updateHandCursor(float dt) {
    constexpr float kIdleTime = 10;
    constexpr std::uint8_t kIdleOpacity = 150;
    idleTime_ += dt;
    // The timer is not reset here, so after ten idle seconds the dimming is applied again at each
    // call until resetHandCount.
    if (idleTime_ <= kIdleTime) return;
    if (Node* hand = getScene()->getChildByTag(kRootTagHandCursor)) hand->setOpacity(kIdleOpacity);
}

void GameSceneBase::resetHandCount() {
    idleTime_ = 0;
    if (Node* hand = getScene()->getChildByTag(kRootTagHandCursor)) hand->setOpacity(255);
}

void GameSceneBase::liftHandAbove(int zOrder) {
    Node* hand = getScene()->getChildByTag(kRootTagHandCursor);
    // A hand that is already higher keeps its place. For a box at 1200, a hand at or below that
    // moves to 1201.
    if (hand && hand->getZOrder() <= zOrder) hand->setZOrder(zOrder + 1);
}

// ---- The HUD

void GameSceneBase::updateUI(float dt) {
    // Without a score bar the whole frame is skipped, including player->update and the missions'
    // runFrame, not just the drawing. The helpers called below use scoreBar_ unchecked and rely on
    // this line.
    if (!scoreBar_) return;
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    updateMoneyWarning(player->getCoins());
    player->update(dt);
    // The lesson stands still during a pause, while the rest of this method goes on.
    if (!isPaused_) showSpecialCannonTeaching();

    stage::showTopUpCountDown(*scoreBar_, *player);
    if (player->getNeedAddCoin()) {
        const auto [sparkle, sign] = stage::topUpPlaces();
        uiManager_->doNeedAddCoin(dt, sparkle, sign);
    }

    if (UserInfoLayerBase* panel = uiManager_->getuserInfoLayer()) panel->updateUserInfo();
    if (CompactUserInfo* panel = uiManager_->getCompactUserInfo()) panel->updateUserInfo();
    lightBloodRotation();
    // The coins are asked for again, as player->update and doNeedAddCoin have run since the first
    // reading.
    scoreBar_->setBullet(player->getCoins());
    uiManager_->updateSupperWeaponUI();

    reportCoinEvents(player->getCoins());
    showDuePrompts();
    MSController::sharedMissionController()->runFrame(dt);
}

void GameSceneBase::updateMoneyWarning(int coins) {
    // A fixed number of coins, whereas the bands further down grow with the odds.
    constexpr int kNearlyBroke = 20;
    if (coins <= kNearlyBroke) {
        scoreBar_->playNeedMoneyTip();
    } else {
        scoreBar_->backToNormal();
    }

    // At odds of 10 the bands are: up to 500 coins, 501 to 1000, 1001 to 1500, and above. Each
    // upper limit belongs to its own band, and the order of the tests matters because each relies
    // on the ones before it having failed.
    if (coins <= 50 * odds_) {
        scoreBar_->moneyNotEnough();
    } else if (coins <= 100 * odds_) {
        scoreBar_->moneyIsEnough();
        scoreBar_->setIsLessThan150(false);
        scoreBar_->showNotEnough();
        scoreBar_->setIsLessThan100(true);
    } else if (coins <= 150 * odds_) {
        scoreBar_->showNotEnough();
        scoreBar_->setIsLessThan150(true);
        scoreBar_->setIsLessThan100(false);
    } else {
        scoreBar_->moneyIsEnough();
        scoreBar_->setIsLessThan150(false);
        scoreBar_->setIsLessThan100(false);
    }
}

void GameSceneBase::lightBloodRotation() {
    stage::showEnergy(*scoreBar_, PlayerActorBase::sharedActor()->getNormalGain(), odds_);
}

void GameSceneBase::reportCoinEvents(int coins) {
    constexpr int kComfortable = 1000;
    constexpr int kRecoveredEvent = 7;
    // The event marks a climb back from below 1000, once for each fall. Going 900, 1200, 1500
    // reports at 1200 only, and a player who has not been low since coinMark_ was last set reports
    // nothing.
    if (coins < kComfortable) {
        coinMark_ = CoinMark::kLow;
    } else if (coinMark_ == CoinMark::kLow) {
        coinMark_ = CoinMark::kRecovered;
        wrapper::CAdManage::addVantorixEvent(kRecoveredEvent);
    }

    // Being static, the flag is shared by all scenes and lasts as long as the process, so the
    // event is logged at most once per run. The exchange is reached only when the coins are at
    // zero or below.
    static bool wasBrokeBefore = false;
    if (coins <= 0 && !std::exchange(wasBrokeBefore, true)) {
        wrapper::FlurryAPI::logEvent(hud::text("PlayerFirstLoginCoinIsZero"));
    }
}

void GameSceneBase::showDuePrompts() {
    if (isBannerAdPending_ && !isPaused_ && !isNotice_ && wrapper::getBooleanForKey(kKeyTutorialPlayed)) {
        // Cleared before the banner is shown, so one request leads to one call.
        isBannerAdPending_ = false;
        wrapper::CAdManage::showBannerAd(kBannerAdInPlay);
    }
    // Tested in each updateUI; the stored kKeyHawaiiOffered is what ends the offer.
    if (wrapper::getBooleanForKey(products::kPromotionSpreeBoughtKey) &&
        !wrapper::getBooleanForKey(kKeyHawaiiOffered)) {
        uiManager_->showHawaiiUnlocked();
    }
}
