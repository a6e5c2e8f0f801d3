/*
 * Joins the stored daily records to the reward model and the board. getDRLayer asks for today's
 * model, writes the day's record and only then builds the board, which takes over the model.
 * Neither controller holds any state; the records are reached through DRDataManeger.
 */
#include "SharedClasses/DailyReward/DailyRewardController.h"

#include "SharedClasses/DailyReward/DRDBManager.h"
#include "SharedClasses/DailyReward/DRLayer.h"

DRRewardController* DRRewardController::sharedController() {
    static DRRewardController controller;
    return &controller;
}

std::unique_ptr<DRRewardModel> DRRewardController::getDRRewardModel() const {
    if (!DRDataManeger::canRewardToday()) return nullptr;
    const DRRewardDay day = DRDataManeger::getRewardDaysAndChestOpened();
    auto model = std::make_unique<DRRewardModel>();
    model->generateRewardModel(day.loginDay, DRDataManeger::getCurrentRewardDate(), day.chestsOpened, day.chestCount);
    // A day whose chests are all opened also gives null, so callers need only one test. The
    // dropped model stops being the shared one as it is destroyed.
    return model->getremainingCount() > 0 ? std::move(model) : nullptr;
}

void DRRewardController::saveDRRecord(int continues, std::int64_t date, int chestCount, int openedCount) const {
    DRDataManeger::saveDRRecord(continues, date, chestCount, openedCount);
}

void DRRewardController::saveDRRecord(const DRRewardModel& day) const {
    // The opened count is derived: 3 given with 1 remaining is stored as 2 opened.
    saveDRRecord(day.getloginDay(), day.getloginDate(), day.getrewardCount(),
                 day.getrewardCount() - day.getremainingCount());
}

void DRRewardController::saveDRRecordDetail(int item, int count, std::int64_t date) const {
    DRDataManeger::saveDRRecordDetail(item, count, date);
}

DailyRewardController* DailyRewardController::sharedController() {
    static DailyRewardController controller;
    return &controller;
}

DRLayer* DailyRewardController::getDRLayer() const {
    const DRRewardController& rewards = *DRRewardController::sharedController();
    std::unique_ptr<DRRewardModel> model = rewards.getDRRewardModel();
    if (!model) return nullptr;
    // Seeing the board is enough to keep the streak going.
    rewards.saveDRRecord(*model);

    auto* board = engine::autoreleased(new DRLayer);
    // If the board cannot be set up, the autorelease pool frees it, and the model goes with
    // whichever of them holds it.
    return board->initWithModel(std::move(model)) ? board : nullptr;
}
