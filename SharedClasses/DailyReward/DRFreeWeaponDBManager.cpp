/*
 * Reads and writes the free-shot rows, signing the count on each save and checking it on each
 * load. Saving and deleting are both updates, so a level's row must already exist for them to have
 * an effect.
 */
#include "SharedClasses/DailyReward/DRFreeWeaponDBManager.h"

#include "SharedClasses/Data/MarevoDBManager.h"
#include "bridge/Store.h"
#include "engine/core/Clock.h"
#include "engine/core/Text.h"

using engine::format;

namespace {

std::string signatureOf(int count) {
    return wrapper::signUserData(std::to_string(count));
}

}  // namespace

DRFreeWeaponDBManager* DRFreeWeaponDBManager::shareDRFreeWeaponDBManager() {
    static DRFreeWeaponDBManager manager;
    return &manager;
}

freeWeaponModel DRFreeWeaponDBManager::loadDRFreeWeaponData(int weaponId) const {
    const std::vector<freeWeaponModel> rows = MarevoDBManager::sharedManager()->querySQLToGetDRFreeWeapons(
        format("select * from ZDRFREEWEAPON where ZWEAPONID = %d;", weaponId));
    // A missing row and a wrong signature give the same result, a count of 0, so callers need no
    // error path.
    if (!rows.empty() && rows.back().sign == signatureOf(rows.back().cannonNum)) return rows.back();
    return {weaponId, 0, 0, ""};
}

void DRFreeWeaponDBManager::saveDRFreeWeaponData(const freeWeaponModel& row) const {
    // The signature is computed from the current count, and the one held in the row is ignored.
    const std::string statement =
        format("update ZDRFREEWEAPON set ZCANNONNUM = %d, ZGAINDATE = %d, ZSIGN='%s' where ZWEAPONID = %d;",
               row.cannonNum, row.gainDate, signatureOf(row.cannonNum).c_str(), row.weaponId);
    MarevoDBManager::sharedManager()->execSQL(statement, nullptr, nullptr, true);
}

void DRFreeWeaponDBManager::saveDRFreeWeaponDatas(const std::vector<freeWeaponModel>& rows) const {
    for (const freeWeaponModel& row : rows) {
        saveDRFreeWeaponData(row);
    }
}

void DRFreeWeaponDBManager::deleteDRFreeweaponData(int weaponId) const {
    // Blanks the row instead of removing it, since a later save needs a row to update.
    MarevoDBManager::sharedManager()->execSQL(
        format("update ZDRFREEWEAPON set ZCANNONNUM = 0, ZGAINDATE = 0, ZSIGN=' ' where ZWEAPONID = %d;", weaponId));
}

int DRFreeWeaponDBManager::getFreeWeaponTime() const {
    // Counts from 0, so 1 February is 31.
    return engine::localTime().tm_yday;
}
