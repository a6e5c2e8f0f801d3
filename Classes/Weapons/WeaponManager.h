#pragma once

#include "SharedClasses/Weapons/WeaponManagerBase.h"

/// The weapon manager of the single player's seat, in the play scene and in the tutorial.
class WeaponManager : public WeaponManagerBase {
public:
    using WeaponManagerBase::shootTo;

    bool initWithDefaults(engine::Point position, float rotation, GXScene* scene) override;

    void performCannonSwitch(int level) override;
    void changeToSpecialWeapon(int level) override;
    void resetWeapon() override;
    void setWeaponButtonEnable(bool enable) override;
    void setWeaponVisible(bool visible) override;
    int getCurrentWeaponLevel() override;
    void setSpColor() override;
    /// A fight seat's shot. A weapon that cannot fire only turns.
    void shootTo(engine::Point target, ActorType seat);

    void weaponSwitchOutFinished(WeaponBase* weapon) override;
    void weaponSwitchBackNormal(WeaponBase* weapon) override;
    void weaponSwitchNormalLevel(int level) override;

    /// Shows or removes the padlock of the super weapon that is coming in.
    void addButtonUnlock(int level);
    /// Removes a super weapon's arrows and padlock.
    void removeButton();

protected:
    static constexpr int kSuperWeaponEnergy = 1500;
    static constexpr float kSinkTime = 1.0f;

    /// Builds a hidden cannon of this seat and puts it on the screen.
    virtual WeaponBase* addCannon(int level);
    /// How long the cannon takes to rise after a super weapon.
    virtual float returnTime() const { return 1.0f; }

    /// Makes a weapon report to this manager and face the way its seat does.
    void adopt(WeaponBase* weapon);
    /// Prepares the cannon that comes in once the weapon in hand has left.
    void beginCannonSwitch(int level);
    /// Lets the weapon in hand sink to make room for a super weapon.
    void beginSuperWeaponSwitch(WeaponBase* weapon, int zOrder);

private:
    void giveUpSuperWeapon();
    void takeInHand(engine::Ref<WeaponBase>& weapon);
    void bringCannonBack();
    void bringSuperWeaponIn();
};
