// What the score bar's buttons and the device's keys do.

#include "Classes/Data/GameSetting.h"
#include "Classes/Hud/CWeaponTypeSwitchLayer.h"
#include "Classes/Play/GameScene.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Hud/GameSceneUIMgr.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/Hud/ScoreBarLayerBase.h"
#include "SharedClasses/Hud/SuperWeaponHud.h"
#include "SharedClasses/Menus/TutorialConfirmLayer.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shop/PaySelectLayer.h"
#include "SharedClasses/Shop/Products.h"
#include "SharedClasses/Shop/PublicizePanelLayer.h"
#include "SharedClasses/Shop/ShopLayerBase.h"
#include "SharedClasses/Weapons/WeaponManagerBase.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Analytics.h"
#include "bridge/GameCenterManager.h"
#include "bridge/IAP.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/AppPromotion.h"

using namespace engine;
using wrapper::FlurryAPI;

namespace {

constexpr char kKeyShopVisited[] = "bFirstEnterShop";

// A missing scene counts as not running, so callers may use the pointer once this returns true.
bool isRunningGame(const GameSceneBase* scene) {
    return scene && !scene->getIsPause();
}

// Has to run before getMoreMoney() sets kKeyShopVisited; with the flag set earlier, the
// first-visit event would not go out at all. The low-coin event has no such limit and is logged on
// each visit with fewer than 20 coins.
void reportShopVisit() {
    constexpr int kNearlyBroke = 20;

    const PlayerActorBase& player = *PlayerActorBase::sharedActor();
    if (player.getCoins() < kNearlyBroke) FlurryAPI::logEventAdditional(hud::text("GoShopAndCoinLessThan20"));
    if (wrapper::getBooleanForKey(kKeyShopVisited)) return;

    FlurryAPI::logEvent(
        hud::text("FirstGoShop"),
        {{"playerLevel", std::to_string(player.getPlayerLevel())},
         {"playerCurMoney", std::to_string(FlurryAPI::getCurrentCoinsBucket(player.getCoins()))},
         {"hightestPlayerMoney", std::to_string(FlurryAPI::getHighestCoinsBucket(player.gethightestHaveMoney()))},
         {"playerGemNum", std::to_string(player.getGemNumber())},
         {hud::text("AccGameTime"), format("%f", player.getTotalPlayTime())},
         {hud::text("SessionNum"), std::to_string(wrapper::getIntegerForKey(kKeySessionCount))}});
}

}  // namespace

// Dispatches on the tag of the sender, which therefore must not be null. Tags run from 1 for pause
// to 5 for the laser, and any other tag does nothing.
void ScoreBarLayerBase::menuCallBack(Node* sender) {
    enum { kPause = 1, kShop, kFirstWeapon, kSecondWeapon, kLaser };
    switch (sender->getTag()) {
        case kPause: return pauseGame(sender);
        case kShop: return getMoreMoney(sender);
        case kFirstWeapon:
        case kSecondWeapon: pauseGame(sender); return chooseSuperWeapon(sender);
        case kLaser: return useLaser(sender);
    }
}

// With the exit dialog enabled, the key pauses the scene and asks, even when it is paused already.
// Without it, the key leaves for the menu at once, but only from a running game.
void ScoreBarLayerBase::keyBackClicked() {
    // The answer to this kind of exit dialog also ends the pause.
    constexpr int kConfirmAndUnpause = 1;

    GameSceneBase* scene = playScene();
    if (!scene) return;
    if (GameSceneBase::isShowExitDialogEnable()) {
        scene->setIsPause(true);
        scene->showExitDialog(kConfirmAndUnpause);
    } else if (!scene->getIsPause()) {
        scene->backToMenu();
    }
}

void ScoreBarLayerBase::keyMenuClicked() {
    pauseGame(nullptr);
}

void ScoreBarLayerBase::pauseGame(Node*) {
    if (auto* scene = dynamic_cast<GameScene*>(delegate_)) scene->pauseGame();
}

void ScoreBarLayerBase::getMoreMoney(Node*) {
    constexpr int kShopZ = 301;
    constexpr int kPromotionForShop = 2;

    GameSceneBase* scene = hud::soloScene();
    GameSetting& settings = *GameSetting::sharedGameSetting();
    // The null test inside isRunningGame() comes first because the rest of the condition calls the
    // scene. The last test keeps a second shop from opening over the first.
    if (!isRunningGame(scene) || scene->getGameover() || scene->getIsNotice() || settings.getShowBuyItem()) return;

    FlurryAPI::logEvent("Tap Buy Money button");
    // Stops only after logging, so taps are counted even where purchases are switched off.
    if (ModuleCustomConfig::disableIAP) return;

    settings.setShowBuyItem(true);
    ShopLayerBase* shop = hud::openShop(*scene, ShopLayerBase::kCoinPage, kShopZ);
    // Without a shop the flag must be taken back, or the check above would go on refusing taps.
    if (!shop) return settings.setShowBuyItem(false);

    scene->terminateAdMobShown();
    if (!PublicizePanelLayer::createAtGameScene(scene, kPromotionForShop, shop)) {
        PublicizePanelLayer::createAboutQuenza(scene, kPromotionForShop, shop);
    }
    reportShopVisit();
    wrapper::setBooleanForKey(kKeyShopVisited, true);
    wrapper::setBooleanForKey(kKeyInShop, true);
}

void ScoreBarLayerBase::showVXMoreGame(Node*) {
    if (hud::acceptsButtons(playScene())) wrapper::AppPromotion::showMoreGame();
}

void ScoreBarLayerBase::showFlurryClips(Node*) {
    if (isRunningGame(playScene())) FlurryAPI::showFlurryClips();
}

void ScoreBarLayerBase::showFlurryReEngage(Node*) {
    if (isRunningGame(playScene())) FlurryAPI::showFlurryReEngage();
}

void ScoreBarLayerBase::showFlurryAppCircle(Node*) {
    if (isRunningGame(playScene())) FlurryAPI::showFlurryAppCircle();
}

void ScoreBarLayerBase::showGamecenter(Node*) {
    wrapper::GameCenterManager& centre = *wrapper::GameCenterManager::sharedManager();
    if (centre.isGameCenterAvailable()) centre.showGameCenterEntrance(true);
}

void ScoreBarLayerBase::changeShootInterval(Node*) {
    GameSetting& settings = *GameSetting::sharedGameSetting();
    // Each press takes off 0.1, so 0.5 goes to 0.4, 0.3, 0.2 and 0.1, then back to 0.5. Comparing
    // with 0.01 instead of 0 catches the small float remainder that the subtractions leave.
    const float shorter = settings.getShootInterval() - 0.1f;
    settings.setShootInterval(shorter <= 0.01f ? 0.5f : shorter);
}

bool ScoreBarLayerBase::removeWeaponTypeSwitch() {
    // The local reference keeps the popup alive during quit(). The tag lookup covers a popup that
    // has already left the bar, for which the answer is false.
    const Ref<CWeaponTypeSwitchLayer> popup = std::move(weaponTypeSwitchLayer_);
    if (!popup || !getChildByTag(kWeaponTypeSwitchTag)) return false;
    popup->quit();
    return true;
}

// The order of the cases matters: a banked weapon that is out goes away before the bank is looked
// at, so the press that dismisses it can't bring in another. The purchase is offered only to a
// player with an empty bank who doesn't own it yet.
void ScoreBarLayerBase::chooseSuperWeapon(Node*) {
    GameSceneBase* scene = playScene();
    if (!hud::acceptsButtons(scene) || hud::isWeaponBusy(*scene)) return;

    if (scene->getbIsSupperWeaponButtonOn()) {
        hud::putSuperWeaponAway(*scene);
    } else if (scene->getCannonActor()->getIsChangeToSpecialWeapon()) {
        // A full gauge or a laser charge has brought the weapon in already.
    } else if (wrapper::getIntegerForKey(kKeyBankedWeapons) > 0) {
        bringInBankedWeapon(*scene);
    } else if (wrapper::getBooleanForKey(kKeyWeaponSaveBought)) {
        hud::showSuperWeaponTip(*scene, hud::SuperWeaponTip::Unuseful);
    } else {
        offerSuperWeaponSave(*scene);
    }
}

// The button flag and the mark set here are what putSuperWeaponAway() resets, and the flag is what
// sends the next press down that path.
void ScoreBarLayerBase::bringInBankedWeapon(GameSceneBase& scene) {
    hud::setEnergyAside();
    hud::bringInSuperWeapon(scene);
    scene.setbIsSupperWeaponButtonOn(true);
    normalWeaponMark_->setVisible(true);
    if (hud::showSuperWeaponTip(scene, hud::SuperWeaponTip::Change)) scene.getSceneUIMgr()->fingerTipSprite();
}

void ScoreBarLayerBase::offerSuperWeaponSave(GameSceneBase& scene) {
    constexpr int kOfferZ = 120;

    // Without a goods list or a record for this product there is no price to quote, so no box
    // opens.
    if (!GameSetting::sharedGameSetting()->goodIdArray) return;
    const TextRecord* good = ShopLayerBase::getCoinGoodInfoByIndex(ShopLayerBase::getGoodIndex(products::kSaveWeapon));
    if (!good) return;

    const std::string offer = format(hud::text("EnterShopBuy_FreeSave_android").c_str(), good->number("chinaCoins"));
    confirmLayer_ = TutorialConfirmLayer::open(
        scene.getScene(), kOfferZ, offer, TutorialConfirmLayer::kOkFace, TutorialConfirmLayer::kCancelFace,
        [this] { EnterShop(); }, [this] { cancelEnterShop(); });
}

// Input is locked before the payment step starts, so that no further tap gets through meanwhile.
// The offer box closes last.
void ScoreBarLayerBase::EnterShop() {
    wrapper::ProgressIndicatorController::addProgressIndicator(hud::text("Loading"));
    wrapper::ProgressIndicatorController::setUserInteractionEnabled(false);
    wrapper::ProgressIndicatorController::setIsPurchasing(true);
    PaySelectLayer::createWithProductIdentifier(products::kSaveWeapon);
    cancelEnterShop();
}

void ScoreBarLayerBase::cancelEnterShop() {
    // Moving the reference out first leaves the member empty, so a second call finds nothing to
    // hide.
    if (const Ref<TutorialConfirmLayer> box = std::move(confirmLayer_)) box->hide();
}

void ScoreBarLayerBase::chooseSuperWeaponByLaser() {
    GameSceneBase* scene = playScene();
    // This only checks that a charge exists; the count isn't lowered here.
    if (!isRunningGame(scene) || wrapper::getIntegerForKey(kKeyLaserCharges) < 1) return;
    const WeaponManagerBase& weapons = *scene->getCannonActor();
    // Going on with a super weapon already in would call setEnergyAside() again and overwrite the
    // stored energy with that of the emptied gauge.
    if (weapons.getIsWeaponSwitching() || weapons.getIsChangeToSpecialWeapon()) return;

    useSupperWeaponByLaser_ = true;
    hud::setEnergyAside();
    hud::bringInSuperWeapon(*scene);
}
