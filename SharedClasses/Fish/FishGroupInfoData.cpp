/*
 * Keeps records of fish that swim as a group and reuses them through a manager with an idle and an
 * active list. Activation sets the expected count, addFish then links fish and record both ways,
 * and each lost fish lowers the count. At zero the record clears itself and returns to the idle
 * list. Count and fish list are separate, so the count may exceed the fish added so far.
 */
#include "SharedClasses/Fish/FishGroupInfoData.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "SharedClasses/Fish/BaseFishActorBase.h"

namespace {

// Classes up to 6 may form groups, giving group types up to 7; type 0 is left for a cleared
// record.
constexpr int kLargestGroupClass = 6;

std::unique_ptr<FishGroupInfoDataManager> sharedManager;

}  // namespace

FishGroupInfoData::FishGroupInfoData(int id) : id_(id) {}

FishGroupInfoData::~FishGroupInfoData() {
    resetState();
}

void FishGroupInfoData::activate(int groupType, int fishCount, FishGroupInfoDataManager* manager) {
    groupType_ = groupType;
    fishCount_ = fishCount;
    active_ = true;
    manager_ = manager;
}

void FishGroupInfoData::addFish(BaseFishActorBase* fish) {
    fishes_.emplace_back(fish);
    fish->setFishGroupInfo(this);
}

void FishGroupInfoData::minusFishCount() {
    // The test for a positive count makes late calls on a frozen record harmless.
    if (fishCount_ > 0 && --fishCount_ == 0) freezeSelf();
}

void FishGroupInfoData::minusFishCount(BaseFishActorBase* fish) {
    const auto found = std::find(fishes_.begin(), fishes_.end(), fish);
    // A fish that is not in the list gives an index equal to the list's size. The overload then
    // removes nothing but still counts down.
    minusFishCount(static_cast<int>(found - fishes_.begin()));
}

void FishGroupInfoData::minusFishCount(int index) {
    if (fishCount_ <= 0) return;
    if (index >= 0 && index < std::ssize(fishes_)) {
        // The link back is cleared first, because erasing drops a reference that may be the fish's
        // last.
        fishes_[index]->setFishGroupInfo(nullptr);
        fishes_.erase(fishes_.begin() + index);
    }
    minusFishCount();
}

void FishGroupInfoData::freezeSelf() {
    resetState();
    // Taking the manager out of the field means that a second freeze cannot hand the record in
    // again.
    if (FishGroupInfoDataManager* manager = std::exchange(manager_, nullptr)) manager->freezeFishGroup(this);
}

void FishGroupInfoData::resetState() {
    groupType_ = 0;
    fishCount_ = 0;
    active_ = false;
    for (const auto& fish : fishes_) {
        fish->setFishGroupInfo(nullptr);
    }
    fishes_.clear();
}

FishGroupInfoDataManager* FishGroupInfoDataManager::shareFishGroupInfoDataManager() {
    if (!sharedManager) sharedManager = std::make_unique<FishGroupInfoDataManager>();
    return sharedManager.get();
}

void FishGroupInfoDataManager::purgeInfoDataManager() {
    sharedManager.reset();
}

bool FishGroupInfoDataManager::checkFishGroupActivable(int classIndex) {
    return classIndex <= kLargestGroupClass;
}

FishGroupInfoData* FishGroupInfoDataManager::activateFishGroup(int classIndex, int count) {
    if (!checkFishGroupActivable(classIndex)) return nullptr;
    // A record is made only when none is idle, and it keeps its id through every reuse.
    if (idle_.empty()) idle_.push_back(engine::makeRef<FishGroupInfoData>(nextId_++));
    active_.push_back(std::move(idle_.back()));
    idle_.pop_back();
    active_.back()->activate(obtainGroupTypeByFishName(classIndex), count, this);
    return active_.back();
}

void FishGroupInfoDataManager::freezeFishGroup(FishGroupInfoData* group) {
    const auto found = std::find(active_.begin(), active_.end(), group);
    if (found == active_.end()) return;
    // The reference is copied before the erase, so the record stays alive while its own freezeSelf
    // is still running.
    idle_.push_back(*found);
    active_.erase(found);
}

bool FishGroupInfoDataManager::getHasGroupInScreen(int groupType) const {
    for (const auto& group : active_) {
        // The first active group of this type settles the answer, even if a later one would
        // differ.
        if (group->getGroupType() != groupType) continue;
        return !group->getFishes().empty() && group->getFishes().back()->getMoveData() != nullptr;
    }
    return false;
}
