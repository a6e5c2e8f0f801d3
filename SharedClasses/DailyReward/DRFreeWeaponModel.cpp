/*
 * Holds the free-shot counts in memory, with rows and saved counts sharing the index order of
 * kLevels. Levels outside that list read as 0, and writes to them are ignored.
 */
#include "SharedClasses/DailyReward/DRFreeWeaponModel.h"

#include <algorithm>
#include <optional>

namespace {

// Level 10 is in row 7, because the list skips 8 and 9; those two give nothing.
std::optional<std::size_t> rowOf(int level) {
    const auto& levels = DRFreeWeaponModel::kLevels;
    const auto found = std::ranges::find(levels, level);
    if (found == levels.end()) return std::nullopt;
    return static_cast<std::size_t>(found - levels.begin());
}

}  // namespace

DRFreeWeaponModel* DRFreeWeaponModel::shareDRFreeWeaponModel() {
    static DRFreeWeaponModel model;
    return &model;
}

DRFreeWeaponModel::DRFreeWeaponModel() {
    for (int level : kLevels) {
        freeWeaponArray_.emplace_back().weaponId = level;
    }
}

int DRFreeWeaponModel::getRemainFreeCannonCount(int level) const {
    const auto row = rowOf(level);
    return row ? freeWeaponArray_[*row].cannonNum : 0;
}

void DRFreeWeaponModel::updateFreeWeaponItem(int level) {
    // A count above 0 also proves that the level has a row, so rowOf can be dereferenced.
    if (getRemainFreeCannonCount(level) > 0) --freeWeaponArray_[*rowOf(level)].cannonNum;
}

void DRFreeWeaponModel::setFreeWeaponData(const freeWeaponModel& data) {
    const auto row = rowOf(data.weaponId);
    if (!row) return;
    freeWeaponArray_[*row] = data;
    // With 0 as the saved count, a new grant of 20 differs from it and gets written, even if the
    // table already held 20.
    savedCounts_[*row] = 0;
}

int DRFreeWeaponModel::getSavedCount(int level) const {
    const auto row = rowOf(level);
    return row ? savedCounts_[*row] : 0;
}

void DRFreeWeaponModel::setSavedCount(int level, int count) {
    if (const auto row = rowOf(level)) savedCounts_[*row] = count;
}

void DRFreeWeaponModel::setfreeWeaponArray(const std::vector<freeWeaponModel>& rows) {
    for (const freeWeaponModel& data : rows) {
        // Saved counts stay as they are, so the next save writes the rows whose count now differs.
        if (const auto row = rowOf(data.weaponId)) freeWeaponArray_[*row] = data;
    }
}
