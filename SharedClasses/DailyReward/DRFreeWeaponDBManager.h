#pragma once

#include <vector>

#include "SharedClasses/DailyReward/DRFreeWeaponModel.h"

/// The statements on the table ZDRFREEWEAPON, whose rows carry a signature of their count.
class DRFreeWeaponDBManager {
public:
    static DRFreeWeaponDBManager* shareDRFreeWeaponDBManager();

    /// The stored row of a level; an empty row of that level when there is none or its signature is wrong.
    freeWeaponModel loadDRFreeWeaponData(int weaponId) const;
    void saveDRFreeWeaponData(const freeWeaponModel& row) const;
    void saveDRFreeWeaponDatas(const std::vector<freeWeaponModel>& rows) const;
    void deleteDRFreeweaponData(int weaponId) const;

    /// Today's day of the year, from 0, in the device's local time.
    int getFreeWeaponTime() const;
};
