#pragma once

#include <array>
#include <string>
#include <vector>

/// The free shots of one cannon level: a row of the table ZDRFREEWEAPON.
struct freeWeaponModel {
    int weaponId = 1;
    int cannonNum = 0;
    /// Day of the year, from 0, on which the shots were granted. They expire with it.
    int gainDate = 0;
    std::string sign;
};

/// The free shots of every cannon level, as the game holds them between saves. One for the whole process.
class DRFreeWeaponModel {
public:
    /// The levels that can have free shots, in row order. The super weapons never have any.
    static constexpr std::array<int, 8> kLevels{1, 2, 3, 4, 5, 6, 7, 10};

    static DRFreeWeaponModel* shareDRFreeWeaponModel();

    int getRemainFreeCannonCount(int level) const;
    /// Uses up one shot of the level.
    void updateFreeWeaponItem(int level);
    /// Replaces the row of the same weapon id, and has the next save write it.
    void setFreeWeaponData(const freeWeaponModel& row);

    /// The count that the table is known to hold for a level. A save writes the rows that differ from it.
    int getSavedCount(int level) const;
    void setSavedCount(int level, int count);

    const std::vector<freeWeaponModel>& getfreeWeaponArray() const { return freeWeaponArray_; }
    void setfreeWeaponArray(const std::vector<freeWeaponModel>& rows);
    const std::vector<freeWeaponModel>& getfreeWeaponArrayTemp() const { return freeWeaponArrayTemp_; }
    void setfreeWeaponArrayTemp(std::vector<freeWeaponModel> rows) { freeWeaponArrayTemp_ = std::move(rows); }

private:
    DRFreeWeaponModel();

    std::array<int, kLevels.size()> savedCounts_{};
    std::vector<freeWeaponModel> freeWeaponArray_;
    std::vector<freeWeaponModel> freeWeaponArrayTemp_;
};
