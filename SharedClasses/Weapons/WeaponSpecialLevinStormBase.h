#pragma once

#include "SharedClasses/Weapons/WeaponSpecialBase.h"

/// The lightning storm, whose bolt explodes at the aim point and catches every fish near it. It has to be unlocked
/// with gems before it turns or fires.
class WeaponSpecialLevinStormBase : public WeaponSpecialBase {
public:
    using WeaponSpecialBase::initWeapon;
    using WeaponSpecialBase::shootTo;

    ~WeaponSpecialLevinStormBase() override;

    bool initWeapon(engine::Point position, int energy, int energyPerShoot) override;
    void shootTo(engine::Point target) override;
    void stopLevinStormBulletSoundEffect();

private:
    void addLevinStormBullet(float);
    void createLevinStormBullet(engine::Point target);
    void addFlame(float heading);
    void rearm(float) { setShoottingFlag(); }

    engine::Point target_;
    unsigned shootingSound_ = 0;
    bool isPoweredUp_ = false;
};
