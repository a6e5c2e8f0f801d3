/*
 * Declares the weapon manager that knows its seat and uses it when building, switching and
 * reporting weapons.
 */
#pragma once

#include "Classes/Weapons/WeaponManager.h"

class GameSceneBase;

/// The weapon manager of one seat of the two-player game. Its only super weapon is the ray.
class WeaponManagerFight : public WeaponManager {
public:
    using WeaponManager::initWithDefaults;

    bool initWithDefaults(engine::Point position, float rotation, GameSceneBase* scene, ActorType seat);

    void performCannonSwitch(int level) override;
    void changeToSpecialWeapon(int level) override;
    void updateWeaponDirection(engine::Point target) override;
    void setSpColor() override {}

    void weaponSwitchInFinished(WeaponBase* weapon) override;
    // Goes through the level check of performCannonSwitch, so asking for the level already in hand
    // does nothing.
    void weaponSwitchNormalLevel(int level) override { performCannonSwitch(level); }

    ActorType getCurPlayerActorType() const { return seat_; }
    // Affects only what is built or reported afterwards; this does not touch the weapon in hand.
    void setCurPlayerActorType(ActorType seat) { seat_ = seat; }

protected:
    WeaponBase* addCannon(int level) override;
    float returnTime() const override { return 2.0f; }

private:
    ActorType seat_ = kSeatLeft;
};
