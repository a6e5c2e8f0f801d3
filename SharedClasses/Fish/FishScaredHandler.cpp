/*
 * Sorts startled fish by group and decides for each group whether it flees whole or fish by fish.
 * Fish without a usable group are scared during sorting, the groups afterwards.
 */
#include "SharedClasses/Fish/FishScaredHandler.h"

#include <map>

#include "SharedClasses/Fish/BaseFishActorBase.h"
#include "SharedClasses/Fish/FishGroupInfoData.h"

namespace {

// Once ten groups are collected, fish of further groups flee alone, while those of a collected
// group still join it.
constexpr std::size_t kMostGroups = 10;

FishGroupInfoData* groupOf(const BaseFishActorBase& fish) {
    const ActorTrackData* record = fish.getMoveData();
    const bool small = record && FishGroupInfoDataManager::checkFishGroupActivable(record->actorName);
    return small ? fish.getFishGroupInfo() : nullptr;
}

}  // namespace

FishScaredHandler* FishScaredHandler::shareFishScaredHandler() {
    static FishScaredHandler handler;
    return &handler;
}

void FishScaredHandler::scareFish(BaseFishActorBase* fish) const {
    fish->beScared();
}

void FishScaredHandler::scareFishGroup(const FishList& fishes) const {
    if (fishes.empty()) return;
    // The curve is planned once and shared, which keeps the group on one course.
    const BezierSwim curve = fishes.back()->planEscape();
    for (BaseFishActorBase* fish : fishes) {
        fish->runAwayGroup(curve);
    }
}

void FishScaredHandler::handleScaredFish(const FishList& fishes) const {
    std::map<int, FishList> byGroupId;
    for (BaseFishActorBase* fish : fishes) {
        const FishGroupInfoData* group = groupOf(*fish);
        if (group && (byGroupId.size() < kMostGroups || byGroupId.contains(group->getId()))) {
            byGroupId[group->getId()].push_back(fish);
        } else {
            scareFish(fish);
        }
    }
    for (const auto& [id, members] : byGroupId) {
        const FishGroupInfoData& group = *members.front()->getFishGroupInfo();
        // Doubling avoids rounding: 3 of 5 fish give 6 > 5 and flee together, while 2 of 4 give 4
        // > 4 and do not.
        if (2 * std::ssize(members) > group.getFishCount()) {
            // The list is taken from the whole group, so members that were not startled flee too.
            scareFishGroup({group.getFishes().begin(), group.getFishes().end()});
            continue;
        }
        for (BaseFishActorBase* fish : members) {
            scareFish(fish);
        }
    }
}
