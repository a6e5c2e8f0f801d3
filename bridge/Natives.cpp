// The natives through which the Java side calls the library, apart from the renderer's and the engine's.
// All run on the GL thread. One whose target does not exist, not yet or no longer, does nothing.

#include "Classes/Data/GamePreference.h"
#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Data/GameConfigRequest.h"
#include "SharedClasses/Hud/HudParts.h"
#include "SharedClasses/MisssionSystem/TLMissionDataRequest.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/AdManage.h"
#include "bridge/AlertView.h"
#include "bridge/Dialogs.h"
#include "bridge/GameCenterManager.h"
#include "bridge/IAP.h"
#include "bridge/Java.h"
#include "bridge/KestovaController.h"
#include "engine/Engine.h"
#include "extern/AppPromotion.h"
#include "extern/ProductInfo.h"

// The two macros differ in the Java package and class that they bind to; the name has to match the
// native method declared there.
#define BRIDGE_NATIVE(Result, name) JAVA_NATIVE(Result, lib, NativeWrapper, name)
#define REMOTE_NATIVE(Result, name) JAVA_NATIVE(Result, TIDALUNE_JAVA_TV_PACKAGE, KestovaNativeWrapper, name)

using namespace wrapper;
using java::toString;
using java::toText;

namespace {

/// The exit question that has paused the game, so that either answer lets it go on.
constexpr int kConfirmWhilePaused = 1;
// Sound counts as on above this. The float 0.1 widens to slightly more than this double, so a
// volume of exactly 0.1f is still on, while 0.05f is off.
constexpr double kAudibleVolume = 0.1;

// Asked before a native reaches for the application, the player or the download requests, since
// Java may call while no game is up.
bool isGameRunning() {
    return GameApplicationBase::isRunning();
}

// Nothing in `coins` means that the redeem failed. The view is allowed again first and in every
// case, so a failure does not block the next attempt; the coins need a running game as well.
void finishRedeem(std::optional<int> coins) {
    RedeemWrapper::allowRedeemView();
    if (coins && isGameRunning()) GameApplicationBase::sharedApplication()->playerGetMoney(*coins);
}

}  // namespace

// The edition

BRIDGE_NATIVE(jboolean, nativeIsSupportAds)(JNIEnv*, jclass) {
    // The configuration says what is switched off and Java asks what is on, so this answer and the
    // similar ones below are negated.
    return !ModuleCustomConfig::disableADS;
}

BRIDGE_NATIVE(jboolean, nativeIAPEnabled)(JNIEnv*, jclass) {
    return !ModuleCustomConfig::disableIAP;
}

BRIDGE_NATIVE(jboolean, nativeShareKitEnabled)(JNIEnv*, jclass) {
    return !ModuleCustomConfig::disableShareKit;
}

BRIDGE_NATIVE(jboolean, nativeFlurryEnabled)(JNIEnv*, jclass) {
    return !ModuleCustomConfig::disableFlurry;
}

BRIDGE_NATIVE(jboolean, nativeShortCutEnabled)(JNIEnv*, jclass) {
    return !ModuleCustomConfig::disableCreateShortCut;
}

BRIDGE_NATIVE(jboolean, nativeAutoUpdateEnabled)(JNIEnv*, jclass) {
    return !ModuleCustomConfig::disableAutoUpdate;
}

BRIDGE_NATIVE(jboolean, nativeDataStatEnabled)(JNIEnv*, jclass) {
    return !ModuleCustomConfig::disableDataStat;
}

BRIDGE_NATIVE(jboolean, nativeGameCenterEnabled)(JNIEnv*, jclass) {
    return GameCenterManager::sharedManager()->isGameCenterAvailable();
}

BRIDGE_NATIVE(jint, nativeGetChannalID)(JNIEnv*, jclass) {
    return ModuleCustomConfig::nChannalID;
}

BRIDGE_NATIVE(jstring, getJavaBase64Chars)(JNIEnv* env, jclass) {
    return toString(env, settings::kJavaBase64Alphabet);
}

JAVA_NATIVE(jboolean, lib, DisplayWrapper, nativeIsTablet)(JNIEnv*, jclass) {
    return engine::CCFileUtils_wrapper::isPad();
}

// Does nothing, yet has to exist: Java throws an UnsatisfiedLinkError when it calls a native
// method that has no implementation.
BRIDGE_NATIVE(void, nativeUpdateVipInfo)(JNIEnv*, jclass) {}

// The application and the play scene

BRIDGE_NATIVE(void, nativeOnAppFirstRunTime)(JNIEnv*, jclass) {
    if (isGameRunning()) PlayerActorBase::sharedActor()->installTheGameForTheFirstTime();
}

BRIDGE_NATIVE(void, nativeExitGame)(JNIEnv*, jclass) {
    if (isGameRunning()) applicationWillTerminate(true);
}

// One volume from the host drives music and effects alike. At 0.05 both are switched off, but the
// volume itself is still stored. The update comes last, when all four values are in place.
BRIDGE_NATIVE(void, nativeSetBackgroundMusicVolume)(JNIEnv*, jclass, jfloat volume) {
    GamePreference* options = GamePreference::sharedPreference();
    options->setPlayEffect(volume > kAudibleVolume);
    options->setPlayMusic(volume > kAudibleVolume);
    options->setmusicVolume(volume);
    options->seteffectVolume(volume);
    options->updateSoftPref();
}

BRIDGE_NATIVE(void, nativeSetGameScenePause)(JNIEnv*, jclass, jboolean pause) {
    if (GameSceneBase* scene = GameSceneBase::shareGameSceneBase()) scene->setIsPause(pause);
}

BRIDGE_NATIVE(void, nativeConfirmExitGameLayer)(JNIEnv*, jclass) {
    // The Ref keeps the scene alive to the end of the function, even if one of the calls below
    // takes it off the screen.
    const engine::Ref<GameSceneBase> scene = GameSceneBase::shareGameSceneBase();
    if (!scene) return;
    // This question has stopped the game, so the pause is lifted before the exit is confirmed.
    if (scene->getCurConfirmType() == kConfirmWhilePaused) {
        scene->setIsPause(false);
    } else if (scene->getGXSceneType() == kGXSceneGame) {
        // Reached only when the question did not pause the game, and only in the one-player game.
        CAdManage::hideBannerAd(kBannerAdOnExit);
    }
    scene->confirmExitGameLayer();
}

BRIDGE_NATIVE(void, nativeCancelExitGameLayer)(JNIEnv*, jclass) {
    GameSceneBase* scene = GameSceneBase::shareGameSceneBase();
    // Undoes only a pause that the question itself caused; after any other question the pause
    // state is left alone.
    if (scene && scene->getCurConfirmType() == kConfirmWhilePaused) scene->setIsPause(false);
}

// Dialogs

BRIDGE_NATIVE(void, nativeClickedButtonAtIndex)(JNIEnv*, jclass, jint serial, jint buttonIndex) {
    CCAlertView::invokeClickedButtonAtIndex(serial, buttonIndex);
}

BRIDGE_NATIVE(void, nativeInputDialogConfirmed)(JNIEnv* env, jclass, jstring answer) {
    const std::string text = toText(env, answer);
    // A null answer reads as empty text too, so neither counts as a confirmation.
    if (!text.empty()) InputDialog::sharedDialog()->confirm(text);
}

// Downloads

BRIDGE_NATIVE(void, nativeParseGameConfigPath)(JNIEnv* env, jclass, jstring text) {
    // Nothing is opened here: the string is handed to the request as the loaded text itself.
    if (isGameRunning()) GameConfigRequest::shareGameConfigRequest()->JSONLoaderDidLoad(toText(env, text));
}

BRIDGE_NATIVE(void, nativeDecryptGameConfigInfo)(JNIEnv* env, jclass, jstring text) {
    if (isGameRunning()) GameConfigRequest::shareGameConfigRequest()->decryptGameConfig(toText(env, text));
}

BRIDGE_NATIVE(void, downloadMissionsFile)(JNIEnv* env, jclass, jstring text) {
    if (isGameRunning()) TLMissionDataRequest::shareTLMissionDataRequest()->JSONLoaderDidLoad(toText(env, text));
}

// Purchases

BRIDGE_NATIVE(void, nativeDidLoginFailed)(JNIEnv*, jclass) {
    // The delegate is fetched when the answer arrives, so the answer goes to whoever is registered
    // by then and is dropped when nobody is.
    if (auto* delegate = IAP::getLoginDelegate()) delegate->didLoginFailed();
}

BRIDGE_NATIVE(void, nativeDidLoginSuccess)(JNIEnv*, jclass) {
    if (auto* delegate = IAP::getLoginDelegate()) delegate->didLoginSuccess();
}

BRIDGE_NATIVE(void, nativeDidReceivedProducts)(JNIEnv* env, jclass, jstring text) {
    auto* delegate = IAP::getProductDelegate();
    if (!delegate) return;
    // The whole text becomes a single entry and is not split. Even a null string gives one empty
    // entry, so front() below has an element to read.
    const std::vector<std::string> productIds{toText(env, text)};
    engine::log("the store has answered");
    engine::log("received product %s", productIds.front().c_str());
    delegate->didReceivedProducts(productIds);
}

BRIDGE_NATIVE(void, nativeDidCompleteTransaction)(JNIEnv* env, jclass, jstring productId) {
    if (auto* delegate = IAP::getTransactionDelegate()) delegate->didCompleteTransaction(toText(env, productId));
}

BRIDGE_NATIVE(void, nativeDidFailedTransaction)(JNIEnv* env, jclass, jstring productId) {
    if (auto* delegate = IAP::getTransactionDelegate()) delegate->didFailedTransaction(toText(env, productId));
}

BRIDGE_NATIVE(jstring, nativeGetProductInfo)(JNIEnv* env, jclass, jstring productId) {
    return toString(env, ProductInfo::getProductInfo(toText(env, productId)));
}

BRIDGE_NATIVE(jstring, nativeGetOmbrelPrikey)(JNIEnv* env, jclass) {
    return toString(env, settings::kPaymentSigningKey);
}

BRIDGE_NATIVE(void, nativeRedeemSuccess)(JNIEnv*, jclass, jint coins) {
    finishRedeem(coins);
}

// Nothing, rather than 0 coins, marks the failure, so the player's account is not touched.
BRIDGE_NATIVE(void, nativeRedeemFailed)(JNIEnv*, jclass) {
    finishRedeem(std::nullopt);
}

// The same answer from another Java class; both routes end in finishRedeem and behave alike.
JAVA_NATIVE(void, Marevo, RedeemWrapper, nativeRedeemSuccess)(JNIEnv*, jclass, jint coins) {
    finishRedeem(coins);
}

JAVA_NATIVE(void, Marevo, RedeemWrapper, nativeRedeemFailed)(JNIEnv*, jclass) {
    finishRedeem(std::nullopt);
}

// Ads and walls

BRIDGE_NATIVE(void, nativeSetAdsConfig)(JNIEnv*, jclass, jint interval, jint duration, jboolean enabled) {
    CAdManage::setAdsConfig(interval, duration, enabled);
}

BRIDGE_NATIVE(void, nativeAdViewWillShow)(JNIEnv*, jclass) {
    if (GameSceneBase* scene = hud::soloScene()) scene->advertisingStart();
}

// Looks the scene up again instead of relying on the one that was told of the start, as that may
// have ended while the ad was showing.
BRIDGE_NATIVE(void, nativeAdViewWillHide)(JNIEnv*, jclass) {
    if (GameSceneBase* scene = hud::soloScene()) scene->advertisingEnd();
}

// The order matters: without a running game the answer is false and the settings are not touched.
BRIDGE_NATIVE(jboolean, nativeIsVantorixAdEnabled)(JNIEnv*, jclass) {
    return isGameRunning() && GameSetting::sharedGameSetting()->getEnableVantorixAd();
}

BRIDGE_NATIVE(jboolean, nativeMoreGameEnabled)(JNIEnv*, jclass) {
    return MoreGameWrapper::isEnabled();
}

BRIDGE_NATIVE(void, nativeGiveMoreGameReward)(JNIEnv*, jclass, jint error, jint coins) {
    MoreGameWrapper::sharedWrapper()->onReceiveReward(error, coins);
}

BRIDGE_NATIVE(jboolean, nativeTapjoyEnabled)(JNIEnv*, jclass) {
    return TapjoyWrapper::isEnabled();
}

// Brings no amount, so the wrapper is told to check for a reward; the amount arrives through
// nativeTapjoyGetUpdatePoints.
BRIDGE_NATIVE(void, nativeTapjoyEarnedTapPoints)(JNIEnv*, jclass) {
    TapjoyWrapper::sharedWrapper()->checkReward();
}

// The currency's name is not used; only the number of points goes on.
BRIDGE_NATIVE(void, nativeTapjoyGetUpdatePoints)(JNIEnv*, jclass, jstring currency, jint points) {
    TapjoyWrapper::sharedWrapper()->onReceiveReward(0, points);
}

// Sharing. This edition gives no reward for it.

BRIDGE_NATIVE(void, nativeDidShareSuccess)(JNIEnv*, jclass) {}

BRIDGE_NATIVE(jint, nativeShareEventOpened)(JNIEnv*, jclass) {
    return 0;
}

BRIDGE_NATIVE(jstring, nativeGetAutoFollowUid)(JNIEnv* env, jclass) {
    return toString(env, ModuleCustomConfig::autoFollowUid);
}

// The carrier's music player

BRIDGE_NATIVE(void, nativeDisableCMOMP)(JNIEnv*, jclass) {
    // Only raises the flag; no native here lowers it again or stops a track that is already
    // playing.
    ModuleCustomConfig::disableCMGCMusic = true;
}

JAVA_NATIVE(void, Marevo, CMGCMusicPlayer, addReward)(JNIEnv*, jclass, jint coins) {
    // Leaves before resetReward, so the host is not told to reset a reward that no player has
    // received.
    if (!isGameRunning()) return;
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    // Credits the coins before the host is told to reset: 300 coins and a reward of 50 make 350.
    player->setCoins(player->getCoins() + coins);
    java::call({java::Class::MusicPlayer, "resetReward"});
}

JAVA_NATIVE(void, Marevo, CMGCMusicPlayer, pauseGameMusic)(JNIEnv*, jclass) {
    GameSceneBase::pauseBackgroundMusic();
}

// The TV box

REMOTE_NATIVE(void, onKeyDown)(JNIEnv*, jclass, jint keyCode) {
    // Needs no test for a running game: the controller is created on first use and checks scenes
    // and layers itself.
    KestovaController::sharedKestovaController()->onKeyDown(keyCode);
}

REMOTE_NATIVE(void, SKTouch)(JNIEnv*, jclass, jint type, jfloat x, jfloat y) {
    KestovaController::sharedKestovaController()->SKTouch(type, x, y);
}

// The same width from which SKTarget takes the radius of its aim.
REMOTE_NATIVE(jfloat, getGameWidth)(JNIEnv*, jclass) {
    return engine::visibleRect().size.width;
}
