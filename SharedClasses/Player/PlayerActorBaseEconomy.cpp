// What shots cost, and the coins that come to a player who has run low.

#include <algorithm>
#include <cmath>

#include "Classes/Data/GamePreference.h"
#include "Classes/Data/GameSetting.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/DailyReward/DRFreeWeaponSprite.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/MisssionSystem/MSBossSessionController.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "SharedClasses/Weapons/CCannonType.h"
#include "bridge/AlertView.h"
#include "bridge/Analytics.h"
#include "bridge/KestovaController.h"
#include "bridge/Store.h"
#include "extern/CCLocalizedString.h"
#include "libs/Orchelle/GXGameController.h"

namespace {

// Every few levels the waits for free coins get shorter.
constexpr int kLevelsPerStep = 4;
constexpr int kTopUpSecondsPerStep = 3;
constexpr int kOfflineSecondsPerStep = 30;

// Counted in super weapons at odds 1. getSupperWeaponNum applies it to the energy, so at odds 2
// the same limit is 3 weapons.
constexpr int kBankCapacity = 6;

GameSetting& tuning() {
    return *GameSetting::sharedGameSetting();
}

DRFreeWeaponController& freeCannons() {
    return *DRFreeWeaponController::shareDRFreeWeaponController();
}

void announceOfflineGain(int coins) {
    const auto text = CCLocalizedString::localizedString;
    const std::string message =
        engine::format("%s %d %s", text("offlineget").c_str(), coins, text("extergain").c_str());
    wrapper::CCAlertView::viewWithTitle(text("title"), message, nullptr, text("cancel"))->show();
}

}  // namespace

void PlayerActorBase::addMoney(int amount) {
    coins_ += amount;
}

void PlayerActorBase::updateCatchMoney(int amount, bool notStage, bool toGain, bool unused) {
    if (!notStage) curStageGain_ += amount;
    curReturn_ += amount;
    if (toGain) {
        normalGain_ += amount;
        totalGain_ += amount;
    }
}

// Counts toward the level only: no energy, stage gain or return ratio.
void PlayerActorBase::updateTutorialCatchMoney(int amount) {
    totalGain_ += amount;
}

// At level 7, (7 + 1) / 4 gives 2 steps, so the wait is 6 seconds shorter. The field starts at 0,
// which makes updateTopUp due on every call, so this must run before the first frame and again
// when the level changes.
void PlayerActorBase::updateAddCoinNeedTime() {
    const int steps = (playerLevel_ + 1) / kLevelsPerStep;
    addCoinNeedTime_ = std::floor(tuning().getAddCoinNeedTime() - static_cast<float>(kTopUpSecondsPerStep * steps));
}

void PlayerActorBase::updateTopUp(float dt, bool paused) {
    if (!paused) addCoinTime_ += dt;
    if (addCoinTime_ < addCoinNeedTime_) return;
    // The clock restarts even when nothing is paid, so a player who falls short later does not get
    // an overdue top-up at once.
    addCoinTime_ = 0;
    if (coins_ < tuning().getPlayerMoney()) {
        coins_ += tuning().getAddCoinCount();
        needAddCoin_ = true;
    }
}

void PlayerActorBase::payOfflineGain(std::int64_t secondsAway) {
    const std::int64_t shortfall = std::int64_t{tuning().getPlayerMoney()} - coins_;
    // Used as a divisor, so the offline setting has to stay above the discount: at level 50, 49 /
    // 4 gives 12 steps and 360 seconds.
    const int period = static_cast<int>(tuning().getAddCoinNeedTimeOffline()) -
                       kOfflineSecondsPerStep * ((playerLevel_ - 1) / kLevelsPerStep);
    // Only full periods count. With a period of 300 seconds and 10 coins for each, 1000 seconds
    // away give 3 * 10 = 30, and a shortfall of 20 cuts that to 20. The cap comes before the cast,
    // so a long absence does not overflow int. A purse above the limit makes the shortfall
    // negative and ends in the return below.
    const auto gained = static_cast<int>(std::min(secondsAway / period * tuning().getAddCoinCount(), shortfall));
    if (gained <= 0) return;

    coins_ += gained;
    if (!GamePreference::sharedPreference()->getcloseLocalPush()) {
        announceOfflineGain(gained);
        gainMoneyEx_ += gained;
    }
}

void PlayerActorBase::addPromotionsSpree() {
    const bool bonus = KestovaController::sharedKestovaController()->hasShopBonus();
    coins_ += bonus ? 800 : 500;
    addLaserNum(bonus ? 2 : 1);
    addToxicFogNumber(3);
    addStrengThenNumber(5);
    sharedActor()->openStage(1);
    savePlayerEntiy();
    wrapper::FlurryAPI::logEventAdditional(CCLocalizedString::localizedString("BigGift"));
}

bool PlayerActorBase::canSendWeapon(int unused) const {
    // Levels past the last cannon need no coins, except kWeaponCannon10, which is paid like the
    // others. Cannon 5 at odds 2 needs 10 coins.
    if (curWeaponLevel_ > kWeaponLastCannon && curWeaponLevel_ != kWeaponCannon10) return true;
    auto* scene = GXGameController::currentScene<GameSceneDelegate>();
    return coins_ >= curWeaponLevel_ * (scene ? scene->getOddsNumber() : 1);
}

void PlayerActorBase::shootFinished(int level) {
    // Only the cannons that cost coins are counted; any other level is no shot to book.
    if (!shotBullets_.contains(std::to_string(level))) return;
    totalConsume_ += level;
    curTotalConsume_ += level;

    // The seat's type cannot tell: `reset` gives the fight seats that of the single one.
    const bool isSingleSeat = this == sharedActor();
    // Read before bookFreeShot calls the controller, so that call cannot change the price of this
    // shot. A free shot costs 0 but still counts in the shot table and toward experience.
    const bool isFree = isSingleSeat && freeCannons().getbeOnFreeWeapon();
    if (isFree) bookFreeShot();
    const int cost = isFree ? 0 : sceneOdds() * level;
    chargeShot(level, cost);

    MSBossSessionController::setBossBattleTotalConsume(MSBossSessionController::getBossBattleTotalConsume() + cost);
    if (isSingleSeat) FennickDataManagerWrapper::addCoinsEarned(cost);
    addCurExperienceConsume(level);
}

void PlayerActorBase::chargeShot(int level, int cost) {
    ++shotBullets_[std::to_string(level)];
    // With 3 coins left, a cost of 10 empties the purse, while totalConsume_ still grows by the
    // full 10.
    coins_ = std::max(coins_ - cost, 0);
    totalConsume_ += cost;
}

void PlayerActorBase::bookFreeShot() {
    freeCannons().updateFreeWeaponData();
    const auto entry = std::ranges::find(curFreeWeaponShootNum_, curWeaponLevel_, &openedFreeCannon::cannonLevel);
    if (entry == curFreeWeaponShootNum_.end()) {
        curFreeWeaponShootNum_.push_back({curWeaponLevel_, 1});
    } else {
        ++entry->shotsFired;
    }
}

void PlayerActorBase::addCurExperienceConsume(int levels) {
    curExperienceConsume_ += levels;
    // Only a sum above the limit moves the count, and the surplus is dropped. From 30 the count
    // wraps to 1 before computeExperienceRatio gets it.
    if (curExperienceConsume_ <= tuning().getExperienceMoney()) return;
    setExperienceCount(experienceCount_ + 1);
    curExperienceConsume_ = 0;
    tuning().computeExperienceRatio(experienceCount_, sceneOdds());
}

void PlayerActorBase::stepWeaponUp() {
    curWeaponLevel_ = curWeaponLevel_ >= kWeaponLastCannon ? kWeaponFirstCannon : curWeaponLevel_ + 1;
}

void PlayerActorBase::stepWeaponDown() {
    const bool wraps = curWeaponLevel_ <= kWeaponFirstCannon || curWeaponLevel_ == kWeaponCannon10;
    curWeaponLevel_ = wraps ? kWeaponLastCannon : curWeaponLevel_ - 1;
}

void PlayerActorBase::changeWeapon() {
    // Must come before the step, since removeFreeWeaponAllSprite asks about the free shots of
    // curWeaponLevel_, which still has to be the old cannon.
    removeFreeWeaponAllSprite(curWeaponLevel_);
    stepWeaponUp();
    if (CCannonType::sharedType()->getType(false) == kShellOrdinary) checkFreeWeapon();
}

void PlayerActorBase::changeWeaponReverse() {
    removeFreeWeaponAllSprite(curWeaponLevel_);
    stepWeaponDown();
    checkFreeWeapon();
}

void PlayerActorBase::checkFreeWeapon() {
    const bool isFree = freeCannons().beHaveFreeWeapon(curWeaponLevel_);
    freeCannons().setbeOnFreeWeapon(isFree);
    if (isFree) DRFreeWeaponSprite::shareDRFreeWeaponSprite()->initWithMenuTarget(curWeaponLevel_);
}

void PlayerActorBase::removeFreeWeaponAllSprite(int level) {
    if ((level == kWeaponCannon10 || level < kWeaponRay) && freeCannons().beHaveFreeWeapon(curWeaponLevel_)) {
        freeCannons().setbeOnFreeWeapon(false);
        DRFreeWeaponSprite::shareDRFreeWeaponSprite()->removeAllSprite();
    }
}

// Converts all energy, banked and new, at the present odds and splits it again, so the bank
// survives a change of odds. With a unit of 100, 300 banked and 50 new make 3 weapons at odds 1;
// at odds 2 the same 350 make 1, with 200 banked and 150 left over.
int PlayerActorBase::getSupperWeaponNum() {
    auto* scene = GXGameController::currentScene<GameSceneBase>();
    if (!scene || scene->getGXSceneType() != kGXSceneGame || !wrapper::getBooleanForKey(kKeyWeaponSaveBought)) return 0;
    const int odds = scene->getOddsNumber();
    if (odds < 1) return 0;

    PlayerEntity_Wrapper& record = *PlayerEntity_Wrapper::sharedEntity();
    const int unit = tuning().getNormalCoinCount();
    // The total saved last time is a lower bound, so energy falls below it only through the cap at
    // low odds.
    int energy =
        std::max(loadTotal(kKeyBankedEnergy) + boundedTotal(record.normalGain), loadTotal(kKeyTotalSavedEnergy));
    if (odds <= 2) energy = std::min(energy, kBankCapacity * unit);

    const int weapons = energy / (odds * unit);
    record.normalGain = energy % (odds * unit);
    wrapper::setIntegerForKey(kKeyTotalSavedEnergy, energy);
    wrapper::setIntegerForKey(kKeyBankedWeapons, weapons);
    wrapper::setIntegerForKey(kKeyBankedEnergy, weapons * odds * unit);
    return 0;
}

// Unlike addMoney, this also raises gainMoneyEx_, which goes into the record.
void PlayerActorBase::addWinnings(int coins) {
    setCoins(getCoins() + coins);
    setgainMoneyEx(getgainMoneyEx() + coins);
}

void PlayerActorBase::updateHighestCoins() {
    hightestHaveMoney_ = std::max(hightestHaveMoney_, getCoins());
}
