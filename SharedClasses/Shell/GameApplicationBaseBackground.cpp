// Going to the background and coming back.

#include "Classes/Data/GamePreference.h"
#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/SpecialFishManage.h"
#include "Classes/Play/FightScene.h"
#include "Classes/Play/GameScene.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/DailyReward/DRRewardModel.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "SharedClasses/Shell/GameCtrlBase.h"
#include "SharedClasses/Shell/ReloadTexture.h"
#include "SharedClasses/Shop/PublicizePanelLayer.h"
#include "bridge/AdManage.h"
#include "bridge/Analytics.h"
#include "bridge/ChannelHooks.h"
#include "bridge/Device.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/AppPromotion.h"
#include "extern/CCLocalizedString.h"

using namespace engine;

namespace {

// In seconds, 259200 altogether.
constexpr int kThreeDays = 3 * 24 * 60 * 60;
// Used to turn a shortage of coins into a number of waiting periods in appPushNotification.
constexpr int kCoinsPerTopUp = 5;
constexpr int kFewCoins = 20;
constexpr int kAdEventForeground = 2;

constexpr int kDailyRewardZ = 320;

// The return to the foreground calls this twice: before the scene is held, and again at the end if
// there is a current scene.
void reloadFreeCannons() {
    DRFreeWeaponController::shareDRFreeWeaponController()->loadFreeWeaponDBData();
}

/// Reports the counters of the session that ends, and starts them again.
void logSessionEnd() {
    const auto text = CCLocalizedString::localizedString;
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    DRRewardModel* rewards = DRRewardModel::shareDRRewardModel();
    // The limit is exclusive: 19 coins are reported, 20 are not.
    if (player->getCoins() < kFewCoins) wrapper::FlurryAPI::logEventAdditional(text("GoBgAndCoinThanLess20"));
    if (wrapper::getBooleanForKey(kKeyInShop)) wrapper::FlurryAPI::logEventAdditional(text("GoBgAndBuyLayer"));

    // The values are copied into strings here, so the resets below cannot change what the final
    // logEvent sends.
    wrapper::FlurryAPI::Parameters counters{{text("CurConsume"), std::to_string(player->getCurConsume())},
                                            {text("CurReturn"), std::to_string(player->getCurReturn())},
                                            {text("CurGemNum"), std::to_string(player->getcurGemNum())},
                                            {text("CurOpenChestNum"), std::to_string(rewards->getcurOpenChestNum())}};
    for (const openedFreeCannon& cannon : player->getcurFreeWeaponShootNum()) {
        // The cannon level becomes part of the key: a level 3 cannon with 7 shots adds "7" under
        // the localized name followed by 3. A second entry of the same level would replace the
        // first.
        counters[text("CurUsedFreeCannon") + std::to_string(cannon.cannonLevel)] = std::to_string(cannon.shotsFired);
    }
    // Starting again from zero makes each report cover the time since the previous trip to the
    // background, not since the launch.
    player->setCurConsume(0);
    player->setCurReturn(0);
    player->setcurGemNum(0);
    player->setcurFreeWeaponShootNum({});
    rewards->setcurOpenChestNum(0);
    wrapper::FlurryAPI::logEvent(text("CurSessionOver"), counters);
}

/// A player who comes back finds the game paused: behind a waiting daily reward, the shop, or the pause menu.
void holdSingleGame(GameScene& game) {
    Scene* root = game.getScene();
    // The check is skipped while a reward is already on screen, so no second one is prepared.
    if (!root->getChildByTag(kRootTagDailyReward)) game.checkDailyReward();

    // The reward is shown only if one is waiting, the tutorial has been played and the game is not
    // already paused. Otherwise it stays with the game scene and the code below decides.
    if (game.getDRLayer() && wrapper::getBooleanForKey(kKeyTutorialPlayed) && !game.getIsPause()) {
        if (auto* panel = root->getChildByTag<PublicizePanelLayer>(PublicizePanelLayer::kTag)) panel->hide();
        // The layer is attached to the root before the game forgets it, since getDRLayer() is the
        // way to reach it. Clearing the pointer keeps the next return from adding the same layer
        // again.
        root->addChild(game.getDRLayer(), kDailyRewardZ, kRootTagDailyReward);
        game.setDRLayer(nullptr);
        // Only the flag is set, and the early return skips pauseGame().
        // GameCtrlBase::removeDRLayer clears the flag again when it takes the reward away.
        game.setIsPause(true);
        return;
    }

    // The share screen leaves the input before it leaves the root, because afterwards its tag
    // would no longer find it.
    if (auto* shareScreen = root->getChildByTag<Layer>(kRootTagShareScreen)) Input::shared().remove(shareScreen);
    root->removeChildByTag(kRootTagShareScreen);
    // With the shop open, pauseGame() is not called.
    if (!wrapper::getBooleanForKey(kKeyInShop)) game.pauseGame();
}

}  // namespace

void GameApplicationBase::applicationWillResignActive() {
    // Taking the reward down here means that holdSingleGame finds none on the root when the player
    // returns, and so checks for one anew.
    if (isRunning()) GameCtrlBase::sharedGame()->removeDRLayer();
}

void GameApplicationBase::applicationDidEnterBackground() {
    if (!isRunning()) return;
    VXUserCenterWrapper::loginAndSaveUserData();
    wrapper::CAdManage::cleanMobFullScreenAdCash();
    wrapper::CAdManage::removeInnerAd();
    Director::shared().purgeCachedFileData();

    // The system may end the process at any time from here on.
    SpecialFishManage::shareManage()->saveManage();
    FennickDataManagerWrapper::saveAllData();
    FennickDataManagerWrapper::applicationDidEnterBackground();
    DRFreeWeaponController::shareDRFreeWeaponController()->SaveFreeWeaponDBData();
    ReloadTexture::purgeLoader();
    // The logout comes before the flush, so what it writes to the store is flushed too. The player
    // object itself stays and is still read by the notification and the session report below.
    PlayerActorBase::sharedActor()->playerLogout();
    wrapper::dataFlush();
    GXGameController::sharedGame()->save();

    Director::shared().stopAnimation();
    Audio::shared().pauseBackgroundMusic();
    Audio::shared().pauseAllEffects();
    // The Java side gets this request twice, as it always has.
    wrapper::CAdManage::hideBannerAd(kBannerAdInPlay);
    wrapper::CAdManage::hideBannerAd(kBannerAdInPlay);

    appPushNotification();
    logSessionEnd();
}

void GameApplicationBase::applicationWillEnterForeground() {
    if (!isRunning()) return;
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    VXUserCenterWrapper::loginAndSaveUserData();
    wrapper::CAdManage::addVantorixEvent(kAdEventForeground);
    // Undoes the logout made on the way to the background, before the coins are logged further
    // down.
    player->playerLogin();

    Director::shared().startAnimation();
    Audio::shared().resumeBackgroundMusic();
    applyStoredVolumes();

    FennickDataManagerWrapper::sendData();
    FennickDataManagerWrapper::restartFennickSessionIfNeeded();
    FennickDataManagerWrapper::logEvent("6", "OpenGameMoney", std::to_string(player->getCoins()));

    GameSetting::sharedGameSetting()->checkAdSettingFromServer();
    player->reportGameCenterScore();
    reloadFreeCannons();

    GXScene* scene = GXGameController::currentScene();
    // There is no current scene during the logos and the loading screen. The promotion and special
    // fish checks at the end are then skipped as well.
    if (!scene) return;
    // A two-player game is simply paused, while a single-player game goes through holdSingleGame.
    // Another scene, such as the main menu, goes straight on to the checks below.
    if (auto* fight = dynamic_cast<FightScene*>(scene)) {
        fight->pauseGame();
    } else if (auto* game = dynamic_cast<GameScene*>(scene)) {
        holdSingleGame(*game);
    }

    wrapper::AppPromotion::checkAppPromotionReward();
    SpecialFishManage::shareManage()->backstageDetection();
    reloadFreeCannons();
}

/// Calls the player back: when the coins will have been topped up again, or after three days.
void GameApplicationBase::appPushNotification() {
    if (GamePreference::sharedPreference()->getcloseLocalPush()) return;
    const GameSetting* settings = GameSetting::sharedGameSetting();
    // The gap between the amount in the settings and what the player holds now. It is zero or
    // negative for a player who has at least that amount, and then the three-day call is planned.
    const int missing = settings->getPlayerMoney() - PlayerActorBase::sharedActor()->getCoins();
    if (missing <= 0) {
        wrapper::pushNotification(true, kThreeDays);
        return;
    }
    // The division drops the remainder and the added one covers it: 12 missing coins give 12 / 5 +
    // 1 = 3 top-ups. At 60 seconds for each, the notification is due after 180 seconds. An exact
    // multiple counts one more, so 10 missing coins also give 3.
    const int topUps = missing / kCoinsPerTopUp + 1;
    wrapper::pushNotification(false, static_cast<int>(topUps * settings->getAddCoinNeedTimeOffline()));
}
