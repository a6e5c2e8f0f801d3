#pragma once

#include <memory>
#include <vector>

#include "SharedClasses/DailyReward/DRRewardModel.h"
#include "SharedClasses/Menus/BaseBoardLayer.h"

namespace engine {
class AtlasLabel;
}
class DRChestSprite;

/// The daily-reward board: nine closed chests of the day's kind, the login streak, and the count of chests left to
/// open. After the last one it shows what the others held and closes by itself. The play scene shows it.
class DRLayer : public BaseBoardLayer {
public:
    ~DRLayer() override;

    bool initWithModel(std::unique_ptr<DRRewardModel> model);
    void removeSelf() override;

    DRRewardModel& getModel() const { return *model_; }
    const std::vector<DRChestSprite*>& getChests() const { return chests_; }

    /// Records a tap in the database.
    void updateRewardData();
    /// A chest's reward has been shown.
    void chestOpened();
    void openAllChest();
    void updateText();
    void updateProgressBar(int day);
    void updateUI() {}

private:
    void initUI();
    void initCounters(float x);
    void initProgressBar(float x);
    void initChests();

    std::unique_ptr<DRRewardModel> model_;
    std::vector<DRChestSprite*> chests_;
    engine::Sprite* progressFill_ = nullptr;
    engine::AtlasLabel* remainingLabel_ = nullptr;
    engine::AtlasLabel* rewardLabel_ = nullptr;
    bool closing_ = false;
};
