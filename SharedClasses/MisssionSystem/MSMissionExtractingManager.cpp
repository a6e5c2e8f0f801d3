/*
 * Draws missions by weight and tracks which are done. Missions lie in pools by type and kind, and
 * each pool caches the sum of the odds that can still be drawn. `getExtractedMission` refreshes
 * the sums when the day or level changed or nothing is left, draws a position below the sum and
 * walks the pool to it. That works only while the cached sum equals the odds that `walk` adds up,
 * so completing a mission or raising the level must adjust it.
 */
#include "SharedClasses/MisssionSystem/MSMissionExtractingManager.h"

#include <cstdio>
#include <memory>

#include "bridge/Store.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace {

std::unique_ptr<MSMissionExtractingManager> instance;

MissionModel* lookUp(const std::map<std::string, engine::Ref<MissionModel>>& missions, const std::string& key) {
    const auto found = missions.find(key);
    return found != missions.end() ? found->second.get() : nullptr;
}

}  // namespace

MSMissionExtractingManager* MSMissionExtractingManager::getInstance() {
    if (!instance) instance = std::make_unique<MSMissionExtractingManager>();
    return instance.get();
}

void MSMissionExtractingManager::purged() {
    instance.reset();
}

int MSMissionExtractingManager::getWeekly() {
    // `tm_wday` counts from Sunday as 0. Sunday gives (0 + 6) % 7 = 6, Monday (1 + 6) % 7 = 0.
    return (engine::localTime().tm_wday + 6) % 7;
}

MSMissionExtractingManager::Pool& MSMissionExtractingManager::pool(MISSION_TYPE type, MISSION_REAL_TYPE kind) {
    return pools_[static_cast<int>(type)][static_cast<int>(kind)];
}

int MSMissionExtractingManager::availableWeight(MISSION_TYPE type) {
    return pool(type, MISSION_REAL_TYPE::Plain).availableWeight +
           pool(type, MISSION_REAL_TYPE::LevelGated).availableWeight;
}

int MSMissionExtractingManager::oddsOf(const MissionModel& mission) const {
    return oddsOf(mission, weekday_);
}

// A completed or still locked mission weighs 0, which keeps it in its pool but out of the draw.
int MSMissionExtractingManager::oddsOf(const MissionModel& mission, int weekday) const {
    return !mission.getIsCompleted() && mission.isOpenAtLevel(level_) ? mission.extractOdds[weekday] : 0;
}

void MSMissionExtractingManager::init(const std::vector<engine::Ref<MissionModel>>& missions) {
    destroy();
    for (const auto& mission : missions) {
        // A mission of several kinds goes into several pools and weighs in each.
        for (const MISSION_REAL_TYPE kind : mission->getRealTypes()) {
            pool(mission->getType(), kind).missions.push_back(mission);
        }
        const std::string id = std::to_string(mission->getID());
        byId_[id] = mission;
        bySignedId_[wrapper::signUserData(id)] = mission;
    }
    for (auto& ofType : pools_) {
        for (Pool& each : ofType) {
            each.missions.emplace_back(MissionModel::getEndMission());
        }
    }
    // Set before the weights are summed, since `oddsOf` reads this column.
    weekday_ = getWeekly();
    resetWeights(false);
}

void MSMissionExtractingManager::destroy() {
    pools_ = {};
    byId_.clear();
    bySignedId_.clear();
    onGoing_.reset();
}

// Also ends the running mission. A full reset reopens the completed missions; otherwise only the
// sums are made anew.
void MSMissionExtractingManager::resetWeights(bool full) {
    finishOnGoingMission();
    for (auto& ofType : pools_) {
        for (Pool& each : ofType) {
            each.availableWeight = 0;
            for (const auto& mission : each.missions) {
                if (full) mission->setIsCompleted(false);
                each.availableWeight += oddsOf(*mission);
            }
        }
    }
}

void MSMissionExtractingManager::reset() {
    resetWeights(true);
}

MissionModel* MSMissionExtractingManager::getExtractedMission(int level, MISSION_TYPE type) {
    const int today = getWeekly();
    // Both exchanges run before the branches, so a new day does not leave the old level behind.
    const bool newDay = std::exchange(weekday_, today) != today;
    const bool newLevel = std::exchange(level_, level) != level;
    if (newDay || availableWeight(type) < 1) {
        resetWeights(true);
    } else if (newLevel) {
        resetWeights(false);
    }
    // Reached with no weight only after a reset, which has ended the running mission, so the
    // result is null.
    if (availableWeight(type) < 1) return getOnGoingMission();

    const int draw = engine::random48() % availableWeight(type);
    if (onGoing_) return onGoing_;
    const Pool& plain = pool(type, MISSION_REAL_TYPE::Plain);
    // With a plain sum of 30 and a gated sum of 20 the draw is 0 to 49. A draw of 12 walks the
    // plain pool, and 35 walks the gated one from 5.
    onGoing_ = draw < plain.availableWeight
                   ? walk(plain, draw)
                   : walk(pool(type, MISSION_REAL_TYPE::LevelGated), draw - plain.availableWeight);
    if (onGoing_) onGoing_->setIsOnGoing(true);
    return onGoing_;
}

// With odds 10, 0 and 20, position 15 goes to 5, stays at 5, then falls to -15, which picks the
// third. Odds of 0 cannot pick a mission.
MissionModel* MSMissionExtractingManager::walk(const Pool& pool, int position) const {
    for (const auto& mission : pool.missions) {
        position -= oddsOf(*mission);
        if (position < 0) return mission;
    }
    std::puts("mission system has error!");
    return nullptr;
}

void MSMissionExtractingManager::finishOnGoingMission() {
    if (onGoing_) onGoing_->setIsOnGoing(false);
    onGoing_.reset();
}

void MSMissionExtractingManager::completMission(MissionModel* mission) {
    // Today's odds even when the day changed under a running mission: the next draw starts the new day afresh.
    const int today = getWeekly();
    for (const MISSION_REAL_TYPE kind : mission->getRealTypes()) {
        // Taken off before the mission is marked completed, because `oddsOf` gives 0 afterwards.
        pool(mission->getType(), kind).availableWeight -= oddsOf(*mission, today);
    }
    mission->setIsCompleted(true);
    finishOnGoingMission();
}

MissionModel* MSMissionExtractingManager::getMissionByID(int id) const {
    return getMissionByID(std::to_string(id));
}

MissionModel* MSMissionExtractingManager::getMissionByID(const std::string& id) const {
    return lookUp(byId_, id);
}

MissionModel* MSMissionExtractingManager::getMissionByIDMD5(const std::string& signedId) const {
    return lookUp(bySignedId_, signedId);
}

// The level is stored first, as `oddsOf` checks the unlock against it. The next draw then sees no
// level change and keeps the running mission. Each call adds the odds again, so call it once per
// level.
void MSMissionExtractingManager::updateUserLevel(int level) {
    level_ = level;
    Pool& gated = pool(MISSION_TYPE::Normal, MISSION_REAL_TYPE::LevelGated);
    const int today = getWeekly();
    for (const auto& mission : gated.missions) {
        if (mission->ConditionDetial == level) gated.availableWeight += oddsOf(*mission, today);
    }
}
