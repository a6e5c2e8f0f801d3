/*
 * Brings the game up in a fixed order, tears it down once, and credits coins that come from
 * outside play. The launch installs the controller, starts the services and runs the controller,
 * and then marks the game as launched; the logos are followed by a second start-up step that logs
 * the player in. Player, preferences and controller are shared singletons, so the order of calls
 * matters at both ends: the shutdown saves and plans the notification before it purges what those
 * steps read. The static flags for launched and terminated guard late callbacks.
 */
#include "SharedClasses/Shell/GameApplicationBase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Classes/Data/GamePreference.h"
#include "Classes/Data/GameSetting.h"
#include "Classes/Fish/FishGroup.h"
#include "Classes/Menus/MusicManagerLayerBred.h"
#include "Classes/Shell/GameCtrl.h"
#include "Classes/Shop/ShopLayer.h"
#include "SharedClasses/DailyReward/DRDataRequest.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/MarevoDBManager.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Fish/FishFactoryManager.h"
#include "SharedClasses/MisssionSystem/CCNetTime.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "SharedClasses/Play/CameraAnimation.h"
#include "SharedClasses/Player/GamePatchController.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "SharedClasses/Shell/ReloadTexture.h"
#include "SharedClasses/Shop/PaySelectLayer.h"
#include "SharedClasses/Shop/Products.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/AdManage.h"
#include "bridge/Analytics.h"
#include "bridge/CCBlackList.h"
#include "bridge/ChannelHooks.h"
#include "bridge/Device.h"
#include "bridge/Dialogs.h"
#include "bridge/GameCenterManager.h"
#include "bridge/IAP.h"
#include "bridge/Store.h"
#include "engine/Engine.h"
#include "extern/CCBReader/CCBReader.h"
#include "extern/CCDate.h"
#include "extern/CCLocalizedString.h"
#include "extern/CCResource.h"
#include "libs/Orchelle/GXControl.h"
#include "libs/Orchelle/GXOption.h"
#include "libs/Orchelle/SpriteData.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;

/// A new player's first shots always catch; from this count on they no longer do.
constexpr int kShotCountOfVeteran = 11;

// A player is asked for a rating after this many launches, with more than this many coins.
constexpr int kLaunchesBeforeFeedback = 4;
constexpr int kCoinsBeforeFeedback = 200;

// Adds in 64 bits and then clamps, because a plain int sum could overflow, which is undefined
// behaviour. For example, 2147483600 + 100 is 2147483700 in 64 bits and comes back as 2147483647.
// A negative amount is clamped at the lower end in the same way.
int plusCoins(int coins, int amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{coins} + amount, Limits::min(), Limits::max()));
}

}  // namespace

GameApplicationBase::~GameApplicationBase() {
    GXGameController::setSharedGame(nullptr);
    Audio::shared().end();
    MusicManagerLayerBred::end();
}

// The cast is unchecked, so the current application has to be a GameApplicationBase. A null
// pointer stays null through the cast, and applicationWillTerminate relies on that.
GameApplicationBase* GameApplicationBase::sharedApplication() {
    return static_cast<GameApplicationBase*>(Application::current());
}

// The launch

bool GameApplicationBase::applicationDidFinishLaunching() {
    // The controller must be installed first, since run() below is called on the shared game. The
    // launched flag is set last, so isRunning() stays false during the whole start-up and a
    // lifecycle callback that arrives early returns without touching half-started services.
    initInstance();
    startServices();
    Director::shared().setAnimationInterval(1.0 / kFramesPerSecond);
    GXGameController::sharedGame()->run();
    launched_ = true;
    return true;
}

void GameApplicationBase::initInstance() {
    ResourceUsage::shared().init(ModuleCustomConfig::disableResourceInfoCache);
    const CCResource::Info& set = CCResource::getInfo();
    // Without a usable resource set the design resolution stays as it was.
    if (set.usable) View::shared().setDesignResolution({set.size.width, set.size.height});

    auto* controller = new GameCtrl;
    controller->init();
    GXGameController::setSharedGame(controller);
}

/// Each service may rely on those before it.
void GameApplicationBase::startServices() {
    // Comes first so that the steps below read the store after the settings and record of old
    // files have been moved into it.
    checkUserData();
    GamePreference::sharedPreference()->setDefaultSetting();
    applyStoredVolumes();
    detectFirstLaunch();
    wrapper::setIntegerForKey(kKeySessionCount, loadTotal(kKeySessionCount) + 1);

    // The last run may have died with the shop open.
    wrapper::setBooleanForKey(kKeyInShop, false);
    ShopLayerBase::forgetInterruptedPayment();

    wrapper::CAdManage::init();
    GameSetting* settings = GameSetting::sharedGameSetting();
    settings->checkAdSettingFromServer();
    DRDataRequest::shareDRDataRequestHandler()->checkLocallyData();
    DRFreeWeaponController::shareDRFreeWeaponController()->loadFreeWeaponDBData();

    // Both conditions are needed. A first launch without a played tutorial starts the shot count
    // at 0, while a recorded opening time or a played tutorial starts it at 11, past the shots
    // that always catch.
    const bool newPlayer = firstLaunch_ && !wrapper::getBooleanForKey(kKeyTutorialPlayed);
    settings->setBulletShootCount(newPlayer ? 0 : kShotCountOfVeteran);

    // The patches run after the database is set up and after detectFirstLaunch has told the patch
    // controller whether this is a first play.
    initDataBase();
    GamePatchController::executePatch();
    // The menus spend gems too. They are read after the patches, which may move them to their present key.
    PlayerActorBase::sharedActor()->loadPlayerData();
    VXUserCenterWrapper::initVXUserCenter();
}

void GameApplicationBase::applyStoredVolumes() {
    Audio::shared().setBackgroundMusicVolume(wrapper::getFloatForKey(kKeyMusicVolume));
    Audio::shared().setEffectsVolume(wrapper::getFloatForKey(kKeyEffectVolume));
}

void GameApplicationBase::detectFirstLaunch() {
    // A stored time of 0 means that the game has not been opened before. Writing the present time
    // ends that state for later launches. The cast to float rounds a large time, which does not
    // matter to this test for zero.
    firstLaunch_ = wrapper::getFloatForKey(kKeyFirstOpenTime) == 0;
    if (firstLaunch_) wrapper::setFloatForKey(kKeyFirstOpenTime, static_cast<float>(CCDate::date()->getTime()));
    GamePatchController::setIsFirstPlay(firstLaunch_);
}

void GameApplicationBase::initDataBase() {
    wrapper::cancelNotification();
    MarevoDBManager_Wrapper::initDataBase();
    PlayerActorBase::sharedActor()->loadStates();
}

void GameApplicationBase::myMovieFinishedCallbackBase() {
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    // The login precedes the coin checks and the logged balance below.
    player->playerLogin();
    applyStoredVolumes();

    GamePreference* options = GamePreference::sharedPreference();
    if (options->getRate()) {
        // The launch is counted before the test, and launches count only while getRate() holds. A
        // stored count of 4 becomes 5, which passes the limit of 4; the player then also needs at
        // least 201 coins, as 200 is not enough.
        options->setStartupCount(options->getStartupCount() + 1);
        options->updateSoftPref();
        if (options->getStartupCount() > kLaunchesBeforeFeedback && player->getCoins() > kCoinsBeforeFeedback) {
            showFeedBackView();
        }
    }

    wrapper::FlurryAPI::startSession();
    FennickDataManagerWrapper::sendData();
    FennickDataManagerWrapper::logEventOnMainThread("6", "OpenGameMoney", std::to_string(player->getCoins()));
    wrapper::IAP::setLoginDelegate(nullptr);
}

// The shutdown

void applicationWillTerminate(bool confirmed) {
    // The unconfirmed call changes nothing here. A confirmed one without an application object
    // does nothing either.
    if (!confirmed) {
        wrapper::queryExitGame();
    } else if (GameApplicationBase* application = GameApplicationBase::sharedApplication()) {
        application->shutDown();
    }
}

void GameApplicationBase::shutDown() {
    // Sets the flag and tests its old value in one step, so a second call returns at once. As the
    // flag is set before the teardown begins, isRunning() and playerGetMoney already refuse work
    // while the singletons below disappear.
    if (std::exchange(terminated_, true)) return;
    CCBReader::purgeCCBReader();
    FishFactoryManager::purgeFactoryManager();
    Director::shared().purgeCachedFileData();

    // Must run before the purges, because it reads the preferences, the settings and the player's
    // coins. The logout also needs the player, and the flush follows it so that what the logout
    // puts in the store is included.
    appPushNotification();
    PlayerActorBase::sharedActor()->playerLogout();
    wrapper::dataFlush();

    // The scene is let go while the caches and singletons purged below still exist.
    GXGameController::sharedGame()->setCurScene(nullptr);
    purgeSpriteDataCache();
    GXControl::purgeSharedControl();
    GXOption::purgeSharedOption();
    FishGroup::purgeShareFishGroup();
    CCLocalizedString::purgeLocalizedString();

    GamePreference::end();
    ReloadTexture::purgeLoader();
    PlayerEntity_Wrapper::purgeEntity();
    PlayerActorBase::purgeSharedActor();
    wrapper::GameCenterManager::purgeSharedManager();
    ShopLayer::purgeShopLayer();
    CameraAnimation::purgeCameraAnimation();

    Director::shared().end();
    VXUserCenterWrapper::loginAndSaveUserData();

    CCBlackList::purgeBlackList();
    CCNetTime::purgeNetTime();
    HttpWrapper::purgeHttpWrapper();
    MSMissionExtractingManager::purged();
}

// What other screens ask for

void GameApplicationBase::playerGetMoney(int amount) {
    // A reward may be answered after the player is gone.
    if (terminated_) return;
    PlayerActorBase* player = PlayerActorBase::sharedActor();
    player->setCoins(plusCoins(player->getCoins(), amount));
    player->setgainMoneyEx(plusCoins(player->getgainMoneyEx(), amount));

    // A new game reloads the player from the record, so the credit has to be in both.
    PlayerEntity_Wrapper* record = PlayerEntity_Wrapper::sharedEntity();
    // The amount is added to the record's own balance and not copied from the player, so a
    // difference between the two balances survives the credit. The gain counter on the next line
    // is copied from the player instead.
    record->setSignedMoney(plusCoins(record->playerMoney, amount));
    record->gainMoneyEx = player->getgainMoneyEx();
    record->saveToFile();
}

void GameApplicationBase::requestNewStage(int page) {
    constexpr const char* kUnlockProducts[] = {"", products::kUnlockHawaii, products::kUnlockCaribbean,
                                               products::kUnlockAegean};
    // The range is tested before the table is indexed, so page -1 or 4 takes the fallback instead
    // of reading outside it. Page 2 gives kUnlockCaribbean. std::ssize is signed, which keeps the
    // comparison with an int free of sign conversion.
    const bool forSale = page >= 0 && page < std::ssize(kUnlockProducts);
    PaySelectLayer::createWithProductIdentifier(forSale ? kUnlockProducts[page] : "");
}

void GameApplicationBase::tipforUnlockStage() {
    const auto text = CCLocalizedString::localizedString;
    wrapper::CCAlertView::viewWithTitle(text("Unlock this Stage"), text("The State have been unlocked"), nullptr,
                                        text("OK"))
        ->show();
}

void GameApplicationBase::insertNewRecord() {
    PlayerEntity_Wrapper::initData();
}

void playEffect(const std::string& file) {
    Audio::shared().playEffect(file);
}
