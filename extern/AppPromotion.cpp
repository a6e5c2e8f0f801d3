/*
 * Connects the game to two reward walls on the Java side. AppPromotion picks a wall by build flags
 * and the server's setting, and its wrapper forwards the request through java::call. Rewards come
 * in through onReceiveReward, which pays coins to the running game. Each wrapper is a shared
 * object made on first use.
 */
#include "extern/AppPromotion.h"

#include "Classes/Data/GameSetting.h"
#include "SharedClasses/Shell/GameApplicationBase.h"
#include "app/ModuleCustomConfig.h"
#include "bridge/Java.h"
#include "engine/core/Log.h"

namespace wrapper {
namespace {

/// The values of the server's "freeCoinsAdType".
enum WallType { kWallTapjoy = 1, kWallMoreGame = 5 };

std::unique_ptr<MoreGameWrapper> moreGame;
std::unique_ptr<TapjoyWrapper> tapjoy;

// The build must support the wall; then either the server's setting is skipped or it must name
// this type. Unless it is skipped, at most one wall is wanted.
bool isWanted(WallType type) {
    const bool isSupported =
        type == kWallTapjoy ? ModuleCustomConfig::supportTapjoy : ModuleCustomConfig::supportMoreGame;
    return isSupported && (ModuleCustomConfig::appPromotionSkipGameconfig ||
                           GameSetting::sharedGameSetting()->getFreeCoinsAdType() == type);
}

// Coins are dropped when the game is not running.
void credit(int coins) {
    if (GameApplicationBase::isRunning()) GameApplicationBase::sharedApplication()->playerGetMoney(coins);
}

}  // namespace

MoreGameWrapper* MoreGameWrapper::sharedWrapper() {
    if (!moreGame) moreGame = std::make_unique<MoreGameWrapper>();
    return moreGame.get();
}

void MoreGameWrapper::purgeSharedWrapper() {
    // Pointers from sharedWrapper dangle after this; the next call there makes a new object.
    moreGame.reset();
}

bool MoreGameWrapper::isEnabled() {
    return !ModuleCustomConfig::disableAppPromotion && ModuleCustomConfig::supportMoreGame;
}

void MoreGameWrapper::show() {
    if (isEnabled()) java::call("MoreGame_show");
}

void MoreGameWrapper::checkReward() {
    if (isEnabled()) java::call("MoreGame_checkReward");
}

void MoreGameWrapper::onReceiveReward(int error, int amount) {
    ENGINE_ASSERT(error == 0);
    if (error == 0) credit(amount);
}

TapjoyWrapper* TapjoyWrapper::sharedWrapper() {
    if (!tapjoy) tapjoy = std::make_unique<TapjoyWrapper>();
    return tapjoy.get();
}

void TapjoyWrapper::purgeSharedWrapper() {
    tapjoy.reset();
}

bool TapjoyWrapper::isEnabled() {
    return !ModuleCustomConfig::disableAppPromotion && ModuleCustomConfig::supportTapjoy;
}

void TapjoyWrapper::show() {
    if (isEnabled()) java::call("showOffers");
}

void TapjoyWrapper::checkReward() {
    if (isEnabled()) java::call("getTapPoints");
}

void TapjoyWrapper::spendTapPoints(int points) {
    if (isEnabled()) java::call("spendTapPoints", points);
}

void TapjoyWrapper::onReceiveReward(int error, int amount) {
    ENGINE_ASSERT(error == 0);
    // Tests for a running game itself, because credit() would drop the coins silently and the
    // points would still be spent. Returning here leaves them unspent.
    if (error != 0 || amount <= 0 || !GameApplicationBase::isRunning()) return;
    credit(amount);
    // Takes the same number of points off the balance once the coins are paid, so that a later
    // check does not pay for them again.
    spendTapPoints(amount);
}

void AppPromotion::showMoreGame() {
    if (ModuleCustomConfig::disableAppPromotion) return;
    if (isWanted(kWallMoreGame)) {
        MoreGameWrapper::sharedWrapper()->show();
    } else if (isWanted(kWallTapjoy)) {
        TapjoyWrapper::sharedWrapper()->show();
    }
}

void AppPromotion::checkAppPromotionReward() {
    if (ModuleCustomConfig::disableAppPromotion) return;
    ENGINE_ASSERT(ModuleCustomConfig::supportTapjoy || ModuleCustomConfig::supportMoreGame);
    if (isWanted(kWallTapjoy)) {
        TapjoyWrapper::sharedWrapper()->checkReward();
    } else if (isWanted(kWallMoreGame)) {
        MoreGameWrapper::sharedWrapper()->checkReward();
    }
}

}  // namespace wrapper
