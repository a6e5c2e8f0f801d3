#pragma once

#include "SharedClasses/Weapons/WeaponSpecialRayBase.h"

/// The single player's ray. It fires at once and shakes the screen; three seconds later it is ready for the next
/// banked shot, or makes way for the cannon.
class WeaponSpecialRay : public WeaponSpecialRayBase {
public:
    void shootTo(engine::Point target) override;
    void shootTo(engine::Point target, ActorType) override { shootTo(target); }

    /// The targets are written as "{%f,%f}".
    virtual void addRayBullet(const std::string& target);
    void addRayBullet(const std::string& target, ActorType seat);

protected:
    void fireAt(engine::Point target);

private:
    void doAddRayBullet(float) { addRayBullet(lastTarget_); }
    void beamEnded();
    void doSpecialShootFinish() { specialShootingFinished(0); }

    std::string lastTarget_;
};

/// A fight seat's ray, which has one shot and a rainbow of its own.
class WeaponSpecialRayFight : public WeaponSpecialRay {
public:
    using WeaponSpecialRay::addRayBullet;
    using WeaponSpecialRay::shootTo;

    void shootTo(engine::Point target) override;
    void addRayBullet(const std::string& target) override;

    void addRainbow(engine::Point offset, bool mirrored);
    void removeRainbow() override;

private:
    int rainbowTag() const { return kFirstRainbowTag + getActorType(); }

    static constexpr int kFirstRainbowTag = 456;
};
