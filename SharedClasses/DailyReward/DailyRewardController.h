#pragma once

#include <cstdint>
#include <memory>

class DRLayer;
class DRRewardModel;

/// Builds today's reward model from the stored records, and keeps those records up to date.
class DRRewardController {
public:
    static DRRewardController* sharedController();

    /// Null when today has no chest left.
    std::unique_ptr<DRRewardModel> getDRRewardModel() const;
    /// Writes the day's streak and chest counts.
    void saveDRRecord(int continues, std::int64_t date, int chestCount, int openedCount) const;
    void saveDRRecord(const DRRewardModel& day) const;
    /// Logs one opened chest.
    void saveDRRecordDetail(int item, int count, std::int64_t date) const;
    int daysForReward() const { return -1; }
};

/// The way into the daily reward. Nothing in this edition takes it.
class DailyRewardController {
public:
    static DailyRewardController* sharedController();

    /// Today's board, for the play scene to show; null when today has no chest left.
    DRLayer* getDRLayer() const;
};
