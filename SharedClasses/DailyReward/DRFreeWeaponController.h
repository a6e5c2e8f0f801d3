#pragma once

/// The rules of free cannons: shots of one cannon level that cost no coins and expire with the day.
/// Mission gifts and the daily reward grant them. One controller for the whole process.
class DRFreeWeaponController {
public:
    static DRFreeWeaponController* shareDRFreeWeaponController();

    /// True while the shots of the current cannon level are free.
    bool getbeOnFreeWeapon() const { return beOnFreeWeapon_; }
    void setbeOnFreeWeapon(bool on) { beOnFreeWeapon_ = on; }

    bool beHaveFreeWeapon(int level) const;
    /// Free shots left for the level that the player holds.
    int getRemainFreeCannonCount() const;

    /// Switches to the lowest level that has free shots; false when none has.
    bool changeToFreeWeapon();
    void changeToFreeWeaponByLevel(int level);
    /// Removes the badge and makes shots cost coins again, as choosing a special shell does. The shots are kept.
    void leaveFreeWeapon();
    /// Books one finished free shot, and moves on when it was the level's last.
    void updateFreeWeaponData();
    /// Grants shots for today, replacing the level's count. The caller saves.
    void setFreeWeaponData(int level, int count);

    /// Reads every level from the database, dropping forged and expired counts.
    void loadFreeWeaponDBData();
    /// Writes the levels whose count changed.
    void SaveFreeWeaponCacheData();
    void SaveFreeWeaponDBData();

private:
    DRFreeWeaponController() = default;

    bool beOnFreeWeapon_ = false;
};
