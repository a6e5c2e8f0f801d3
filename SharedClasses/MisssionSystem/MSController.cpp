/*
 * Keeps the player's one running mission, whether normal or special: it draws the mission, counts
 * coins and fish towards its goal, and completes, fails or stops it. Play reports coins and
 * catches through `setWeaponCoins` and `setCannonAndFishCount`; the latter calls `judgedMission`,
 * which compares the sum with the goal. `runFrame` drives the timed part, offering a normal
 * mission when the countdown reaches zero and handling the change of mission day. The mission
 * layer shows the results, but it comes and goes with the scene, so calls to it are skipped while
 * there is none.
 */
#include "SharedClasses/MisssionSystem/MSController.h"

#include <numeric>

#include "SharedClasses/MisssionSystem/CCNetTime.h"
#include "SharedClasses/MisssionSystem/MSDataManager.h"
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"
#include "SharedClasses/MisssionSystem/MSMissionLayer.h"
#include "SharedClasses/Play/GameSceneBase.h"
#include "SharedClasses/Player/PlayerActorBase.h"
#include "bridge/Device.h"
#include "engine/Engine.h"

using namespace engine;

namespace {

constexpr int kFirstOfferSeconds = 60;
constexpr float kTimePollSeconds = 60;
constexpr int kLayerZOrder = 149;

/// Missions stop at two in the morning, and start again half an hour later.
constexpr int kStopHour = 2;
constexpr int kResetMinute = 30;

// Catches of other ids are not counted, because `resetData` makes entries for these alone.
constexpr int kCountedFish[] = {11001, 11002, 11003, 11004, 11005, 11006, 11007, 11008, 11009, 11010,
                                11011, 11012, 11013, 11014, 11015, 12001, 12002, 13001, 13002, kBossMissionTarget};

// The targets of coin missions: a base plus a weapon slot or a stage, or one of the super weapons.
constexpr int kSlotTargets = 21000;
constexpr int kRayTarget = 22001;
constexpr int kStageTargets = 31000;

MSMissionExtractingManager& pools() {
    return *MSMissionExtractingManager::getInstance();
}

}  // namespace

MSController* MSController::sharedMissionController() {
    // Never destroyed: a node must not outlive the engine at exit.
    static auto* const controller = new MSController();
    return controller;
}

MSController::MSController() : refreshTime_(MSDataManager::getMissionDate()) {
    resetData();
    // The controller joins no scene, so nothing else would start its timers.
    resume();
    schedule(&MSController::clockGetInternetTime, kTimePollSeconds);
}

void MSController::initMissionLayer(GameSceneBase* scene) {
    // The countdown is set but stands still until `initCountDown` starts its timer.
    countDown_ = kFirstOfferSeconds;
    unschedule(&MSController::tickCountDown);
    layer_ = MSMissionLayer::create();
    scene->getScene()->addChild(layer_, kLayerZOrder);
}

void MSController::missionLayerDidExit(const MSMissionLayer* layer) {
    // The layer of a new scene may already be in place when the old one exits; the comparison
    // keeps that exit from clearing it.
    if (layer == layer_) layer_ = nullptr;
}

GameSceneBase* MSController::playScene() const {
    return layer_ ? GameSceneBase::current() : nullptr;
}

void MSController::initCountDown() {
    schedule(&MSController::tickCountDown, 1);
}

// Stops at 0 and stays there. `runFrame` turns the 0 into -1 once it has made the offer, so the
// offer is not repeated in each frame.
void MSController::tickCountDown(float) {
    if (countDown_ >= 1) {
        --countDown_;
    } else {
        unschedule(&MSController::tickCountDown);
    }
}

void MSController::runFrame(float dt) {
    update(dt);
    if (countDown_ == 0 && !getCurrentMission() &&
        MSDataManager::getMissionCount(kNormalMission) < kNormalMissionsPerDay) {
        countDown_ = -1;
        startNormalMission();
    }
    // Comes before the reset, which moves `refreshTime_` on; after that `isNewMissionDay` is false
    // and the stop would be passed over.
    zeroClockStopMission();
    resetGameMissions();
}

void MSController::update(float dt) {
    if (layer_) layer_->update(dt);
}

// `refreshTime_` is the mission day of the last reset, so this stays true from the change of day
// until `resetGameMissions` goes through.
bool MSController::isNewMissionDay() const {
    return MSDataManager::getMissionDate() > refreshTime_;
}

void MSController::zeroClockStopMission() {
    if (stopAllMission_ || !isNewMissionDay() || localTime().tm_hour < kStopHour) return;
    // Set before anything else, so the stop is carried out once and not again in the next frame.
    stopAllMission_ = true;
    if (const MissionModel* mission = getCurrentMission()) {
        // A session mission is left to play on, and the counts below stay untouched.
        if (mission->isSessionMission()) return;
        stopMission(mission->isSpecial() ? kSpecialMission : kNormalMission);
        startMission();
    }
    // Filling the day's count keeps `runFrame` from offering another normal mission until the
    // reset puts it back to 0.
    MSDataManager::setMissionCount(kNormalMissionsPerDay, kNormalMission);
    MSDataManager::setMissionCount(1, kSpecialMission);
    MSDataManager::resetSpecialMissionData();
    clearActiveMarkers();
    hideNoticeButton();
}

void MSController::resetGameMissions() {
    if (!isNewMissionDay()) return;
    isOnSecondDay_ = true;
    const std::tm now = localTime();
    if (now.tm_hour <= kStopHour && now.tm_min < kResetMinute) return;

    isTesting_ = false;
    MSDataManager::setMissionCount(0, kNormalMission);
    MSDataManager::setMissionCount(0, kSpecialMission);
    // Lets `runFrame` offer a normal mission in the next frame, without another wait.
    countDown_ = 0;
    refreshTime_ = MSDataManager::getMissionDate();
    stopAllMission_ = false;
    pools().finishOnGoingMission();
    clearActiveMarkers();
    hideNoticeButton();
}

// Drops a normal mission or a special session mission. Any other special mission is kept, with its
// progress.
void MSController::abandonRunningMission() {
    const MissionModel* mission = getCurrentMission();
    if (!mission || (mission->isSpecial() && !mission->isSessionMission())) return;
    if (mission->isSpecial()) MSDataManager::setMissionCount(2, kSpecialMission);
    missionDataClear();
}

// Adds to the slot's coins rather than replacing them. Slots count from 1, and others are ignored.
// The goal is not checked here but at the next `setCannonAndFishCount`.
void MSController::setWeaponCoins(int slot, int coins) {
    if (slot >= 1 && slot <= kWeaponSlots) weaponCoins_[slot - 1] += coins;
}

void MSController::setCannonAndFishCount(int slot, int fishId, int count) {
    if (slot >= 1 && slot <= kWeaponSlots) {
        std::map<int, int>& counts = cannonFishCounts_[slot - 1];
        if (const auto found = counts.find(fishId); found != counts.end()) found->second += count;
    }
    // Runs even when the slot or fish was not counted, so coins added before are judged as well.
    judgedMission();
}

void MSController::resetData() {
    weaponCoins_ = {};
    for (std::map<int, int>& counts : cannonFishCounts_) {
        for (const int fishId : kCountedFish) {
            // Creates the entry as well as clearing it; `setCannonAndFishCount` adds only to
            // entries that exist.
            counts[fishId] = 0;
        }
    }
    progress_ = 0;
}

void MSController::missionDataClear() {
    pools().finishOnGoingMission();
    resetData();
}

// Reads the target by its leading digits. 0 takes the coins of all slots, 21003 those of slot 3,
// and 22001 those of the ray. 31002 takes the total while stage 2 is played, and 51011 while that
// track is current; otherwise both give 0. The slot test must stay ahead of the switch, since
// 21003 / 10000 is 2 too.
int MSController::coinsForTarget(int target) const {
    const int total = std::accumulate(weaponCoins_.begin(), weaponCoins_.end(), 0);
    const auto ofSlot = [this](int slot) { return slot >= 1 && slot <= kWeaponSlots ? weaponCoins_[slot - 1] : 0; };
    GameSceneBase* scene = playScene();
    if (target == 0) return total;
    if (target / 1000 == kSlotTargets / 1000) return ofSlot(target - kSlotTargets);
    switch (target / 10000) {
        case 2: return ofSlot(target == kRayTarget ? kWeaponRay : kWeaponStorm);
        case 3: return scene && scene->getCurStage() == target % kStageTargets ? total : 0;
        case 5: return scene && scene->getCurTrackIndex() == target ? total : 0;
        default: return 0;
    }
}

int MSController::sumForGoal(const MissionModel::Goal& goal) const {
    if (goal.kind == REWARD_TYPE::Coin) return coinsForTarget(goal.target);
    int sum = 0;
    for (const std::map<int, int>& counts : cannonFishCounts_) {
        for (const auto& [fishId, count] : counts) {
            // A target of 0 accepts every counted fish; the sum runs over all weapon slots.
            if (goal.target == 0 || goal.target == fishId) sum += count;
        }
    }
    return sum;
}

void MSController::judgedMission() {
    MissionModel* mission = getCurrentMission();
    if (!mission) return;
    // Worked out afresh from the counters each time, so repeated calls do not add up. With a goal
    // of 10, a sum of 9 returns early and 10 completes the mission.
    progress_ = sumForGoal(mission->getGoal());
    if (progress_ < mission->getGoal().count) return;
    if (!mission->isSpecial()) {
        getGift(kNormalMission);
    } else if (!specialComplete_) {
        reachSpecialMission(*mission);
    }
    progress_ = 0;
}

void MSController::reachSpecialMission(MissionModel& mission) {
    // It stays the running mission until its rewards are collected.
    specialComplete_ = true;
    mission.setIsOnGoing(false);
    MSDataManager::markSpecialMissionReached(mission.getID());
    if (layer_) layer_->showSpecialMissionComplete();
    // Only a mission stored today uses up one of today's special missions.
    if (MSDataManager::getLocalSuperMissionDay() == MSDataManager::getMissionDate()) {
        clearActiveMarkers();
        MSDataManager::setMissionCount(MSDataManager::getMissionCount(kSpecialMission) + 1, kSpecialMission);
    }
}

void MSController::startNormalMission() {
    if (layer_) layer_->newCommonTask();
}

// The kind is ignored: both kinds share the one running mission.
MissionModel* MSController::getCurrentMission(int) const {
    return pools().getOnGoingMission();
}

void MSController::testMission(int id) {
    testMissionId_ = id;
    isTesting_ = true;
}

void MSController::extractMission(int kind) {
    resetData();
    if (isTesting_) {
        // The test id is used up by the first extraction, while `isTesting_` stays on until
        // `resetGameMissions` clears it.
        if (MissionModel* mission = pools().getMissionByID(std::exchange(testMissionId_, 0))) {
            mission->setIsOnGoing(true);
            pools().setOnGoingMission(mission);
        }
    } else if (kind == kNormalMission) {
        pools().getExtractedMission(PlayerActorBase::sharedActor()->getPlayerLevel(), MISSION_TYPE::Normal);
    } else if (kind == kSpecialMission) {
        extractSpecialMission();
    }
}

// Takes up the stored special mission again if its signature finds a mission and the stored id is
// signed. Otherwise the stored data is cleared and a new mission is drawn.
void MSController::extractSpecialMission() {
    if (MSDataManager::getLocalSuperMissionId() != 0) {
        MissionModel* stored = pools().getMissionByIDMD5(MSDataManager::getLocalSuperMissionIdSign());
        if (stored && MSDataManager::isStoredMissionIdSigned()) {
            stored->setIsOnGoing(true);
            pools().setOnGoingMission(stored);
            return;
        }
        MSDataManager::resetSpecialMissionData();
    }
    const MissionModel* mission =
        pools().getExtractedMission(PlayerActorBase::sharedActor()->getPlayerLevel(), MISSION_TYPE::Special);
    // Session missions are not stored, so they cannot be taken up again this way.
    if (mission && mission->isSpecial() && !mission->isSessionMission()) {
        MSDataManager::storeSpecialMission(mission->getID());
    }
}

// Stops whichever mission is running, whatever kind is passed.
void MSController::stopMission(int) {
    missionDataClear();
    specialMission_.reset();
    specialComplete_ = false;
    hideNoticeButton();
    if (layer_) layer_->stopAndHideCountDown();
    if (GameSceneBase* scene = playScene()) scene->hideNotice();
}

// Plays the title of a lost mission; `zeroClockStopMission` calls it right after `stopMission`.
void MSController::startMission() {
    if (layer_) layer_->playMissionCompleteOrLoseAnim("font_mission_title_lost.png", MSMissionLayer::kLostTitleTag);
}

void MSController::specialMissionFailed() {
    const MissionModel* mission = getCurrentMission();
    // A mission that waits for its rewards is no longer marked as ongoing, so it cannot fail any
    // more.
    if (!mission || !mission->getIsOnGoing()) return;
    MSDataManager::setMissionCount(1, kSpecialMission);
    missionDataClear();
    if (layer_) layer_->showSpecialMissionFailed();
}

void MSController::specialMissionSuccess() {
    resetData();
    if (layer_) layer_->showSpecialMissionComplete();
}

void MSController::acceptSpecialMissionLayer() {
    hideNoticeButton();
    extractMission(kSpecialMission);
    // Kept so that `isConnectNetworkSpecialMissionLayer` can offer the same mission again without
    // drawing a new one.
    specialMission_ = getCurrentMission();
    isConnectNetworkSpecialMissionLayer();
}

void MSController::isConnectNetworkSpecialMissionLayer() {
    if (layer_) layer_->acceptSpecialMission(specialMission_);
}

void MSController::getSpecialMissionLayerBonus() {
    hideNoticeButton();
    if (layer_) layer_->showSpecialMissionBonus();
}

// More than a query: if a special mission was reached but none is current, it brings the mission
// back and hands it to the layer, ready for its rewards.
bool MSController::canGetSpecialMissionBonus() {
    if (layer_ && layer_->isSpecialBonusPending()) return true;
    if (!MSDataManager::isSpecialMissionReached()) return false;
    if (!getCurrentMission()) {
        extractMission(kSpecialMission);
        // It has been reached already: it only waits for its rewards, and is not to be played again.
        if (MissionModel* mission = getCurrentMission()) mission->setIsOnGoing(false);
        // Keeps `judgedMission` from completing the restored mission a second time.
        specialComplete_ = true;
        if (layer_) layer_->setCurrentMission(getCurrentMission());
    }
    return true;
}

void MSController::clearActiveMarkers() {
    if (layer_) layer_->resetMissionActiveType();
}

void MSController::hideNoticeButton() {
    if (GameSceneBase* scene = playScene()) scene->hideNoticeButton();
}

void MSController::showBossCountDownUI(int hp) {
    if (layer_) layer_->showBossCountDownUI(hp);
}

void MSController::removeBossCountDownUI() {
    if (layer_) layer_->removeBossCountDownUI();
}

void MSController::hideUI() {
    if (layer_) layer_->setVisible(false);
}

void MSController::showUI() {
    if (layer_) layer_->setVisible(true);
}

void MSController::callBackTouchDispatcher(bool on) {
    if (layer_) layer_->callBackTouchDispatcher(on);
}

void MSController::updateNoticeState() {
    if (GameSceneBase* scene = playScene()) scene->updateNoticeState();
}

void MSController::removeNormalMissionResource() {
    if (layer_) layer_->releaseUnCompleteMissionResource();
}

// Asks for the time once a minute until `MSDataManager` has one, then stops its own timer. Without
// a network the time is cleared, and the timer goes on trying.
void MSController::clockGetInternetTime(float) {
    if (!wrapper::networkAvailable()) {
        MSDataManager::setCurrentTime(std::nullopt);
    } else if (MSDataManager::getCurrentTime()) {
        unschedule(&MSController::clockGetInternetTime);
    } else {
        CCNetTime::sharedNetTime()->reqNetTime();
    }
}

int MSController::caculateWeekDay(int year, int month, int day) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the year.
    if (month <= 2) {
        month += 12;
        --year;
    }
    // Gives 1 for Monday up to 7 for Sunday. For 1 January 2000, taken as month 13 of 1999, the
    // sum is 1 + 26 + 8 + 1999 + 499 - 19 + 4 = 2518; the remainder by 7 is 5, so the result is 6,
    // a Saturday.
    return (day + 2 * month + 3 * (month + 1) / 5 + year + year / 4 - year / 100 + year / 400) % 7 + 1;
}
