#pragma once

class WeaponBase;

/// How a weapon tells its manager that a switch animation is over or that it wants to be replaced.
class WeaponNotification {
public:
    virtual void weaponSwitchInFinished(WeaponBase*) {}
    virtual void weaponSwitchOutFinished(WeaponBase*) {}
    /// A super weapon is spent and the cannon should come back.
    virtual void weaponSwitchBackNormal(WeaponBase*) {}
    /// A cannon's plus or minus button asks for another level.
    virtual void weaponSwitchNormalLevel(int /*level*/) {}

protected:
    ~WeaponNotification() = default;
};
