#pragma once

#include "SharedClasses/Weapons/WeaponCannonBase.h"

/// The cannon of this edition: it fires the selected shell and charges the player of its seat.
class WeaponCannonExtBase : public WeaponCannonBase {
public:
    using WeaponCannonBase::initWeapon;

    bool initWeapon(int level, engine::Point position, ActorType seat);

    void setDirection(engine::Point target) override;
    /// The single seat's shot.
    void shootTo(engine::Point target) override;
    /// A fight seat's shot.
    void shootTo(engine::Point target, ActorType seat) override;
    void showButtonAct(const std::string& name, bool plus) override;

private:
    static constexpr int kFlashTag = 10;

    int bulletAction(ShellType shell) const;
    void recoil(engine::Point target);
    void launch(BulletActor* bullet, PlayerActorBase* payer);
    void romoveAct();
};

template <int Level>
class LevelCannon : public WeaponCannonExtBase {
public:
    using WeaponCannonExtBase::initWeapon;
    bool initWeapon(engine::Point position, int seat) override {
        return initWeapon(Level, position, static_cast<ActorType>(seat));
    }
};

using WeaponCannon1 = LevelCannon<1>;
using WeaponCannon2 = LevelCannon<2>;
using WeaponCannon3 = LevelCannon<3>;
using WeaponCannon4 = LevelCannon<4>;
using WeaponCannon5 = LevelCannon<5>;
using WeaponCannon6 = LevelCannon<6>;
using WeaponCannon7 = LevelCannon<7>;

/// An autoreleased cannon of level 1 to 7; null for any other level.
WeaponCannonExtBase* makeCannon(int level, engine::Point position, ActorType seat);
