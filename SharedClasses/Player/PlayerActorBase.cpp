// The seats, their clocks, and the way to and from the player record.

#include "SharedClasses/Player/PlayerActorBase.h"

#include <algorithm>

#include "Classes/Data/GameSetting.h"
#include "Classes/Player/PlayerActor.h"
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"
#include "SharedClasses/Data/Limits.h"
#include "SharedClasses/Data/StoreKeys.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/GamePatchController.h"
#include "SharedClasses/Player/PlayerEntity_Wrapper.h"
#include "bridge/Store.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace {

constexpr float kAutosaveSeconds = 5;
constexpr int kExperienceSteps = 30;
constexpr int kReferenceCoinsSlack = 199;
constexpr char kTeachingKey[] = "KSpecialCannonTeaching";
constexpr char kToxicFogShotsKey[] = "KToxicFogShootNum";

// Plain pointers, so that a process which ends without the purge runs no destructor against a dismantled engine.
PlayerActorBase* singleSeat = nullptr;
PlayerActorBase* leftSeat = nullptr;
PlayerActorBase* rightSeat = nullptr;
bool purged = false;

// Creates the player on first request. The type has to be set after init, because init runs reset,
// which puts kSeatSingle back. The reference from new belongs to the seat until purgeSharedActor
// releases it.
PlayerActorBase* occupy(PlayerActorBase*& seat, ActorType type) {
    if (!seat) {
        seat = new PlayerActor;
        seat->init();
        seat->setActorType(type);
        if (type == kSeatSingle) seat->subAch();
    }
    return seat;
}

// Fills the new places with "0". A longer list is not cut, so no flag is lost. {"1"} padded to 4
// becomes 1, 0, 0, 0.
FlagList padded(FlagList flags, std::size_t length) {
    flags.resize(std::max(flags.size(), length), "0");
    return flags;
}

}  // namespace

PlayerActorBase* PlayerActorBase::sharedActor() {
    return purged ? nullptr : occupy(singleSeat, kSeatSingle);
}

PlayerActorBase* PlayerActorBase::sharedActorTL() {
    return occupy(leftSeat, kSeatLeft);
}

PlayerActorBase* PlayerActorBase::sharedActorTR() {
    return occupy(rightSeat, kSeatRight);
}

PlayerActorBase* PlayerActorBase::forSeat(int seat) {
    return seat == kSeatLeft ? sharedActorTL() : seat == kSeatRight ? sharedActorTR() : sharedActor();
}

void PlayerActorBase::purgeSharedActor() {
    // Set before the loop, so that code which asks for sharedActor while a player is being torn
    // down gets null and not a new player.
    purged = true;
    for (PlayerActorBase** seat : {&singleSeat, &leftSeat, &rightSeat}) {
        // The seat is emptied before the release, so nothing can reach the dying player through
        // it. Timers go first, since a callback must not run on a released player.
        if (PlayerActorBase* player = std::exchange(*seat, nullptr)) {
            player->unscheduleAll();
            player->release();
        }
    }
}

bool PlayerActorBase::init() {
    catchedFishes_ = std::make_shared<CountTable>();
    purchasedItemDict_.clear();
    // These keys decide which shots count: shootFinished ignores a level that is not in the table,
    // such as 8 or 9.
    shotBullets_ = {{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}, {"6", 0}, {"7", 0}, {"10", 0}};
    lastLogin_ = lastLogout_ = engine::wallTime();
    reset();
    currentTitle_.clear();
    return true;
}

void PlayerActorBase::reset() {
    // savePlayerEntiy writes these totals to the record, so after a reset of the single seat the
    // record has to be loaded before the next save, or zeros replace the stored values.
    totalConsume_ = totalGain_ = normalGain_ = 0;
    curConsume_ = curReturn_ = curStageGain_ = 0;
    gameCount_ = playerFightScore_ = 0;
    playClock_ = saveTimer_ = totalPlayTime_ = 0;
    needAddCoin_ = false;
    experienceCount_ = 1 + engine::random48() % kExperienceSteps;
    curWeaponLevel_ = kWeaponFirstCannon;
    actorType_ = kSeatSingle;
    curCatchedFishes_.clear();
    startTime_ = endTime_ = engine::wallTime();

    // A lesson that was left while it pointed at a button starts again from just after the gift of shells.
    const int step = wrapper::getIntegerForKey(kTeachingKey);
    const bool wasPointing = step >= kTeachingShellsGranted && step <= kTeachingPointAtShell;
    specialCannonTeaching_ = wasPointing ? kTeachingShellsGranted : static_cast<_ESpecialCannonTeaching>(step);
    toxicFogShootNum_ = loadTotal(kToxicFogShotsKey);

    achievementArray_ = localAchievementArray_ = padded({}, kAchievementCount);
    stageArray_ = padded({"1"}, kStageCount);
}

void PlayerActorBase::installTheGameForTheFirstTime() {
    GamePatchController::changeOldGemNumToEncryption();
    specialCannonTeaching_ = static_cast<_ESpecialCannonTeaching>(wrapper::getIntegerForKey(kTeachingKey));
    // Only the store gets the new step; the field takes it up when reset next reads the key.
    if (specialCannonTeaching_ == kTeachingNone) wrapper::setIntegerForKey(kTeachingKey, kTeachingGrantShells);
    wrapper::setBooleanForKey(kKeyMusicPromotionDue, true);
}

void PlayerActorBase::setSpecialCannonTeaching(int step) {
    specialCannonTeaching_ = static_cast<_ESpecialCannonTeaching>(step);
    wrapper::setIntegerForKey(kTeachingKey, step);
}

void PlayerActorBase::setToxicFogShootNum(int count) {
    toxicFogShootNum_ = count;
    wrapper::setIntegerForKey(kToxicFogShotsKey, count);
}

void PlayerActorBase::setExperienceCount(int count) {
    experienceCount_ = count > kExperienceSteps ? 1 : count;
}

GameSceneBase* PlayerActorBase::playScene() const {
    return dynamic_cast<GameSceneBase*>(scene_);
}

bool PlayerActorBase::isScenePaused() const {
    return playScene() && playScene()->getIsPause();
}

int PlayerActorBase::sceneOdds() const {
    auto* scene = dynamic_cast<GameSceneDelegate*>(scene_);
    return scene ? scene->getOddsNumber() : 1;
}

void PlayerActorBase::update(float dt) {
    playClock_ += dt;
    totalPlayTime_ += dt;
    saveTimer_ += dt;
    if (saveTimer_ >= kAutosaveSeconds) {
        savePlayerEntiy();
        saveTimer_ = 0;
    }
    updateTopUp(dt, isScenePaused());
    // At odds other than 1 the reference follows the purse down, but not up. From 1000, a purse of
    // 801 leaves it alone, as the gap is 199; at 800 the gap is 200 and the reference becomes 800.
    if (sceneOdds() != 1 && preMoney_ - coins_ > kReferenceCoinsSlack) preMoney_ = coins_;
}

void PlayerActorBase::updateTime(float dt) {
    playClock_ += dt;
    totalPlayTime_ += dt;
    if (!isScenePaused()) addCoinTime_ += dt;
}

// Needs loadStates first. Before it, lastLogout_ holds the time of init, so there would be almost
// no absence to pay for, and the save at the end would overwrite the record with a new player's
// values.
void PlayerActorBase::playerLogin() {
    const std::int64_t now = engine::wallTime();
    if (now < lastLogout_) return;
    payOfflineGain(now - lastLogout_);
    preMoney_ = coins_;
    lastLogin_ = now;
    submitAchievement();
    saveStateToCoredate();
}

void PlayerActorBase::playerLogout() {
    // It never moves back, or turning the clock back and forth would pay for time that did not pass.
    lastLogout_ = std::max<std::int64_t>(lastLogout_, engine::wallTime());
    reportGameCenterScore();
    saveStateToCoredate();
}

void PlayerActorBase::loadStates() {
    loadStateFromCoredata();
    loadPlayLevel();
}

void PlayerActorBase::loadStateFromCoredata() {
    const PlayerEntity_Wrapper& record = *PlayerEntity_Wrapper::sharedEntity();
    playerAsia_ = record.name;
    catchedFishes_ = record.catchInfo;
    stageArray_ = padded(record.stageArray.empty() ? stageArray_ : record.stageArray, kStageCount);
    achievementArray_ = padded(record.achievementData, kAchievementCount);
    localAchievementArray_ = padded(record.localAchievementData, kAchievementCount);
    totalConsume_ = boundedTotal(record.totalConsume);
    totalGain_ = boundedTotal(record.totalGain);
    normalGain_ = boundedTotal(record.normalGain);
    totalPlayTime_ = record.totalGameTime;
    gainMoneyEx_ = boundedTotal(record.gainMoneyEx != 0 ? record.gainMoneyEx : record.totalGain);
    // If the saved coins do not pass the check, the purse falls back to getPlayerMoney, the same
    // limit below which top-ups are paid.
    coins_ = record.isMoneyGenuine() ? record.playerMoney : GameSetting::sharedGameSetting()->getPlayerMoney();
    lastLogin_ = record.lastLogin;
    lastLogout_ = record.lastLogout;
    gameCount_ = boundedTotal(record.gameCount);
}

void PlayerActorBase::savePlayerEntiy() {
    DRFreeWeaponController::shareDRFreeWeaponController()->SaveFreeWeaponCacheData();

    // The record is shared, so a fight seat that called this would write its figures over the
    // single player's.
    PlayerEntity_Wrapper& record = *PlayerEntity_Wrapper::sharedEntity();
    record.totalConsume = totalConsume_;
    record.totalGameTime = totalPlayTime_;
    record.totalGain = totalGain_;
    record.gainMoneyEx = gainMoneyEx_;
    record.normalGain = normalGain_;
    record.setSignedMoney(coins_);
    record.lastLogin = lastLogin_;
    record.lastLogout = lastLogout_;
    record.catchInfo = catchedFishes_;
    // Both lists in the record come from the local one. achievementArray_ is not written, so after
    // a load the two start out equal.
    record.achievementData = record.localAchievementData = localAchievementArray_;
    record.stageArray = stageArray_;
    record.gameCount = gameCount_;
    record.saveToFile();
}

void PlayerActorBase::saveStateToCoredate() {
    savePlayerEntiy();
    savePlayRecord();
}

int PlayerActorBase::sign(const std::string& text) {
    // Every saved purse and daily-reward row depends on these numbers. They must never change.
    constexpr std::uint32_t kSeed = 0x71DA1;
    constexpr std::uint32_t kMultiplier = 7919;
    constexpr std::uint32_t kHighBits = 0xFC000000;
    std::uint32_t hash = kSeed;
    // Bytes are taken from the last to the first. The arithmetic is unsigned 32-bit, so overflow
    // wraps, and the cast to unsigned char gives bytes from 0x80 up the same value where char is
    // signed. The text A gives 466337 * 32 + 7919 * 65 = 15437519.
    for (auto byte = text.rbegin(); byte != text.rend(); ++byte) {
        hash = (hash << 5) + kMultiplier * static_cast<unsigned char>(*byte);
        // Folds bits 26 to 31 into bits 3 to 8, since the next shift by 5 pushes bits 27 to 31
        // out.
        hash ^= (hash & kHighBits) >> 23;
    }
    return static_cast<int>(hash);
}

void PlayerActorBase::replaceObjectAtIndex(FlagList& flags, int index, int value) {
    // An index outside the list is ignored and the list does not grow, so openStage(4) on four
    // stages changes nothing.
    if (index >= 0 && index < std::ssize(flags)) flags[index] = std::to_string(value);
}
