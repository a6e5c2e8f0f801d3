#pragma once

#include <cstdint>
#include <vector>

#include "SharedClasses/DailyReward/DRChest.h"
#include "engine/core/Geometry.h"

/// One drawn reward.
struct rewardNum {
    int code = kRewardCoins;
    int amount = 0;

    bool operator==(const rewardNum&) const = default;
};

/// The cannon level that a reward code grants free shots of, or 0.
int freeCannonLevelOf(int rewardCode);

/// One day of the daily reward: which chests the player has, how many are left, and what they pay.
/// The board owns it. The newest model is the shared one.
class DRRewardModel {
public:
    enum ChestType : int { kNoChest = 0, kCopper = 20, kSilver = 30, kGold = 40 };

    DRRewardModel();
    ~DRRewardModel();
    DRRewardModel(const DRRewardModel&) = delete;
    DRRewardModel& operator=(const DRRewardModel&) = delete;

    static DRRewardModel* shareDRRewardModel();

    /// Sets the model up for a day of the streak. A count of -1 takes that day's usual number of chests.
    void generateRewardModel(int loginDay, std::int64_t date, int opened, int count);
    /// Draws from list 1, 2 or 3. A one-time prize that comes out is struck from this model's tables.
    rewardNum generateReward(int list);
    /// Pays a reward.
    void getReward(rewardNum reward);
    /// Releases the starfish that were won, once the board is gone.
    void beginGameSceneReward();
    /// Puts the cannon of a level in the player's hands, unless a super weapon is out.
    void changeWeaponByLevel(int level);

    int getchestCount() const { return chestCount_; }
    void setchestCount(int count) { chestCount_ = count; }
    int getchestType() const { return chestType_; }
    void setchestType(int type) { chestType_ = type; }
    int getloginDay() const { return loginDay_; }
    void setloginDay(int day) { loginDay_ = day; }
    int getrewardCount() const { return rewardCount_; }
    void setrewardCount(int count) { rewardCount_ = count; }
    int getremainingCount() const { return remainingCount_; }
    void setremainingCount(int count) { remainingCount_ = count; }
    std::int64_t getloginDate() const { return loginDate_; }
    void setloginDate(std::int64_t date) { loginDate_ = date; }
    engine::Point getgemPoint() const { return gemPoint_; }
    void setgemPoint(engine::Point point) { gemPoint_ = point; }
    engine::Point getgoldFishPoin() const { return goldFishPoin_; }
    void setgoldFishPoin(engine::Point point) { goldFishPoin_ = point; }
    /// Chests opened since the game last went to the background, for the analytics.
    std::int64_t getcurOpenChestNum() const { return curOpenChestNum_; }
    void setcurOpenChestNum(std::int64_t count) { curOpenChestNum_ = count; }
    const std::vector<rewardNum>& getRewardArray() const { return rewardArray_; }
    void setRewardArray(std::vector<rewardNum> rewards) { rewardArray_ = std::move(rewards); }

private:
    void applyReward(rewardNum reward);

    /// It outlives the board, since it is reported later.
    static inline std::int64_t curOpenChestNum_ = 0;

    int chestType_ = kNoChest;
    int chestCount_ = 9;
    int loginDay_ = 0;
    int rewardCount_ = 0;
    int remainingCount_ = 0;
    std::int64_t loginDate_ = 0;
    engine::Point gemPoint_;
    engine::Point goldFishPoin_;
    std::vector<rewardNum> rewardArray_;
    DRChestRewardData data_;
    int starfishCount_ = 0;
};
