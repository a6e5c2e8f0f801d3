/*
 * Sorts missions into kinds by id range and by the words of their condition text, and answers from
 * these whether a player's level opens one.
 */
#include "SharedClasses/MisssionSystem/MissionModel.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr int kFirstNormalId = 71000;
constexpr int kFirstSpecialId = 72000;
constexpr int kLastSpecialId = 72999;

}  // namespace

bool MissionModel::isValidID(int id) {
    return id >= kFirstNormalId && id <= kLastSpecialId;
}

bool MissionModel::isSpecialID(int id) {
    return id >= kFirstSpecialId && id <= kLastSpecialId;
}

// Made on first use and never deleted. Its id stays 0, so isValidID rejects it and no listed
// mission can share it.
MissionModel* MissionModel::getEndMission() {
    static auto* const end = new MissionModel();
    return end;
}

void MissionModel::setCondition(const std::string& condition) {
    condition_ = condition;
    realTypes_.clear();
    std::istringstream tokens(condition);
    for (std::string token; std::getline(tokens, token, ',');) {
        if (token != "n" && token != "level") continue;
        const MISSION_REAL_TYPE kind = token == "n" ? MISSION_REAL_TYPE::Plain : MISSION_REAL_TYPE::LevelGated;
        if (!hasRealType(kind)) realTypes_.push_back(kind);
        if (kind == MISSION_REAL_TYPE::LevelGated) type_count = 1;
    }
}

bool MissionModel::hasRealType(MISSION_REAL_TYPE kind) const {
    return std::ranges::find(realTypes_, kind) != realTypes_.end();
}

// The gate holds even beside a plain kind: "n,level" with ConditionDetial 10 is shut at level 9
// and open at 10.
bool MissionModel::isOpenAtLevel(int level) const {
    return !hasRealType(MISSION_REAL_TYPE::LevelGated) || ConditionDetial <= level;
}
