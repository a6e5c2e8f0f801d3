#pragma once

#include <cstdint>
#include <optional>

#include "SharedClasses/DailyReward/DRRecord.h"

/// Where the player stands in the login streak today.
struct DRRewardDay {
    /// The chest count of a day that has no record yet.
    static constexpr int kNotStarted = -1;

    int loginDay = 1;
    int chestsOpened = 0;
    int chestCount = kNotStarted;
};

/// The daily reward's records in the database, and the streak rule that reads them.
class DRDBManager {
public:
    /// Also fixes today's date for the operations below.
    static bool canRewardToday();
    static std::int64_t getCurrentRewardDate() { return currentRewardDate; }
    static DRRewardDay getRewardDaysAndChestOpened();

    static int nextRewardID();
    static int nextRewardDetailID();
    static std::optional<DRRecord> getRewardByDate(std::int64_t date);
    /// -1 when the date has no record.
    static int getRewardIdByDate(std::int64_t date);

    static void saveDRRecord(int continues, std::int64_t date, int chestCount, int openedCount);
    static void saveDRRecordDetail(int item, int count, std::int64_t date);

private:
    static inline std::int64_t currentRewardDate = 0;
};

/// What the reward rules need of the records, wherever those are kept.
class DRDataManeger {
public:
    static bool canRewardToday() { return DRDBManager::canRewardToday(); }
    static DRRewardDay getRewardDaysAndChestOpened() { return DRDBManager::getRewardDaysAndChestOpened(); }
    static std::int64_t getCurrentRewardDate() { return DRDBManager::getCurrentRewardDate(); }
    static void saveDRRecord(int continues, std::int64_t date, int chestCount, int openedCount) {
        DRDBManager::saveDRRecord(continues, date, chestCount, openedCount);
    }
    static void saveDRRecordDetail(int item, int count, std::int64_t date) {
        DRDBManager::saveDRRecordDetail(item, count, date);
    }
};
