/*
 * Ties the free-shot counts in the model, their rows in the table and the badge on screen to the
 * player's current cannon. Shots are granted and used up in the model, and the badge then reads
 * its number from there. A save compares the model with the counts known to be stored and writes
 * the levels that differ.
 */
#include "SharedClasses/DailyReward/DRFreeWeaponController.h"

#include <algorithm>

#include "SharedClasses/DailyReward/DRFreeWeaponDBManager.h"
#include "SharedClasses/DailyReward/DRFreeWeaponSprite.h"
#include "SharedClasses/DailyReward/DRRewardModel.h"
#include "SharedClasses/Data/MarevoDBManager.h"
#include "SharedClasses/Player/PlayerActorBase.h"

namespace {

DRFreeWeaponModel& model() {
    return *DRFreeWeaponModel::shareDRFreeWeaponModel();
}

const DRFreeWeaponDBManager& table() {
    return *DRFreeWeaponDBManager::shareDRFreeWeaponDBManager();
}

PlayerActorBase& player() {
    return *PlayerActorBase::sharedActor();
}

}  // namespace

DRFreeWeaponController* DRFreeWeaponController::shareDRFreeWeaponController() {
    static DRFreeWeaponController controller;
    return &controller;
}

bool DRFreeWeaponController::beHaveFreeWeapon(int level) const {
    return model().getRemainFreeCannonCount(level) > 0;
}

int DRFreeWeaponController::getRemainFreeCannonCount() const {
    return model().getRemainFreeCannonCount(player().getCurWeaponLevel());
}

bool DRFreeWeaponController::changeToFreeWeapon() {
    const auto& levels = DRFreeWeaponModel::kLevels;
    // kLevels is in ascending order, so the first match is the lowest level.
    const auto lowest = std::ranges::find_if(levels, [this](int level) { return beHaveFreeWeapon(level); });
    if (lowest == levels.end()) return false;
    changeToFreeWeaponByLevel(*lowest);
    return true;
}

void DRFreeWeaponController::changeToFreeWeaponByLevel(int level) {
    DRRewardModel::shareDRRewardModel()->changeWeaponByLevel(level);
    beOnFreeWeapon_ = true;
}

void DRFreeWeaponController::leaveFreeWeapon() {
    DRFreeWeaponSprite::shareDRFreeWeaponSprite()->removeFreeWeaponSprite();
    // Cleared here as well, because removeFreeWeaponSprite returns early when no badge is shown
    // and then leaves the flag alone.
    beOnFreeWeapon_ = false;
}

void DRFreeWeaponController::updateFreeWeaponData() {
    if (player().getGameStart() != kGameStartPlay) return;
    // The count must drop before the badge is refreshed and the remainder tested. If level 3 had 1
    // shot left, it is now 0, and the player moves on to the lowest level that still has some.
    model().updateFreeWeaponItem(player().getCurWeaponLevel());
    DRFreeWeaponSprite::shareDRFreeWeaponSprite()->removeOneSprite();
    if (getRemainFreeCannonCount() > 0 || !beOnFreeWeapon_) return;
    // Leaving comes first because the badge refuses to be set up while the old one is shown. If no
    // other level has shots, the player stays on a paid cannon.
    leaveFreeWeapon();
    changeToFreeWeapon();
}

void DRFreeWeaponController::setFreeWeaponData(int level, int count) {
    // The signature can stay empty, as it is computed when the row is saved.
    model().setFreeWeaponData({level, count, table().getFreeWeaponTime(), ""});
    DRFreeWeaponSprite::shareDRFreeWeaponSprite()->removeOneSprite();
}

void DRFreeWeaponController::loadFreeWeaponDBData() {
    const int today = table().getFreeWeaponTime();
    for (int level : DRFreeWeaponModel::kLevels) {
        freeWeaponModel row = table().loadDRFreeWeaponData(level);
        // Shots granted on day 41 count as 0 on day 42. The table keeps the old row until a later
        // save replaces it.
        if (row.gainDate != today) row.cannonNum = 0;
        // An old row of another level is no reason to end the free shots that the player is firing.
        if (row.cannonNum <= 0 && beOnFreeWeapon_ && level == player().getCurWeaponLevel()) {
            player().removeFreeWeaponAllSprite(level);
        }
        model().setFreeWeaponData(row);
        // Must follow setFreeWeaponData, which resets the saved count to 0; otherwise the next
        // save would rewrite unchanged rows.
        model().setSavedCount(level, row.cannonNum);
    }
}

void DRFreeWeaponController::SaveFreeWeaponCacheData() {
    for (const freeWeaponModel& row : model().getfreeWeaponArray()) {
        if (row.cannonNum == model().getSavedCount(row.weaponId)) continue;
        model().setSavedCount(row.weaponId, row.cannonNum);
        table().saveDRFreeWeaponData(row);
    }
}

void DRFreeWeaponController::SaveFreeWeaponDBData() {
    SaveFreeWeaponCacheData();
    MarevoDBManager_Wrapper::saveAllData();
}
