#pragma once

#include <vector>

#include "engine/core/Object.h"

class BaseFishActorBase;
class FishGroupInfoDataManager;

/// The small fish of one wave that came all at once, and so may flee together. Its manager owns it.
class FishGroupInfoData : public engine::Object {
public:
    explicit FishGroupInfoData(int id);
    ~FishGroupInfoData() override;

    void activate(int groupType, int fishCount, FishGroupInfoDataManager* manager);
    void addFish(BaseFishActorBase* fish);
    /// Counts the group down by one fish, and freezes it with the last.
    void minusFishCount();
    void minusFishCount(BaseFishActorBase* fish);
    void minusFishCount(int index);
    void freezeSelf();
    void resetState();

    int getId() const { return id_; }
    int getGroupType() const { return groupType_; }
    int getFishCount() const { return fishCount_; }
    bool isActive() const { return active_; }
    const std::vector<engine::Ref<BaseFishActorBase>>& getFishes() const { return fishes_; }

private:
    int id_;
    int groupType_ = 0;
    int fishCount_ = 0;
    bool active_ = false;
    FishGroupInfoDataManager* manager_ = nullptr;
    std::vector<engine::Ref<BaseFishActorBase>> fishes_;
};

/// Hands out and takes back the group records of a play scene, which purges it when it goes.
class FishGroupInfoDataManager {
public:
    static FishGroupInfoDataManager* shareFishGroupInfoDataManager();
    static void purgeInfoDataManager();

    static bool checkFishGroupActivable(int classIndex);
    static int obtainGroupTypeByFishName(int classIndex) { return classIndex + 1; }

    /// A record for `count` fish of a class; null for a class too large to swim in groups.
    FishGroupInfoData* activateFishGroup(int classIndex, int count);
    void freezeFishGroup(FishGroupInfoData* group);
    bool getHasGroupInScreen(int groupType) const;

private:
    std::vector<engine::Ref<FishGroupInfoData>> idle_;
    std::vector<engine::Ref<FishGroupInfoData>> active_;
    int nextId_ = 0;
};
