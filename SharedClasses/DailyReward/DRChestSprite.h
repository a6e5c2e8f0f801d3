#pragma once

#include <string>

#include "SharedClasses/DailyReward/DRRewardModel.h"
#include "extern/CCBReader/CObject.h"

namespace engine {
class Sprite;
}
class DRLayer;

/// A reward's picture from a file, or else from a sheet, whose frames are shrunk to fit a cell.
engine::Sprite* getRewardSprite(const std::string& name);

/// One chest of the daily-reward board, which owns it. A tap opens it and pays its reward at once; the reward is then
/// shown flying to where it takes effect.
class DRChestSprite : public CObject {
public:
    static constexpr int kCellCount = 9;

    void initWithMenuTarget(DRLayer* board);
    /// The tap. It does nothing when the day has no chest left.
    void CallBackChestClick();
    /// Shows, without paying it, what a chest that was not picked holds.
    void openRewardChest();

    bool isOpened() const { return opened_; }
    rewardNum getDrawnReward() const { return reward_; }
    /// The picture of a reward.
    std::string getRewardString(int code, int amount) const;

private:
    engine::Point centreOnBoard() const;
    void showReward(engine::Point iconPlace, engine::Point amountPlace);

    void openRewardAnimation();
    void deleteRewardAnimation(engine::Node* chest);
    void deletespriteAnimation(engine::Node* burst);
    void playGoldAnimation(int amount);
    /// A coin has reached the counter.
    void deleteGemsAnimation(engine::Node* coin);
    void DropGemsAnimation();
    void OtherRewardAnimation(const std::string& icon);
    void OtherRewardAnimationEx(const std::string& icon);
    void beginOtherFreeWeaponRewardsAnimation();
    void deleteOtherRewardsAnimation(engine::Node* icon);
    void deleteOtherRewardsExAnimation(engine::Node* panel);
    engine::Point flightTarget() const;

    /// Chests opened or revealed on this board, and which of them is the best one once that has been decided.
    static inline int g_openCount = 0;
    static inline bool g_bUsedBest = false;
    static inline int _bestIndex = 0;

    DRLayer* board_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    rewardNum reward_;
    bool opened_ = false;
};
