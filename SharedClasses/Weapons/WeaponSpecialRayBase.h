#pragma once

#include "SharedClasses/Weapons/WeaponSpecialBase.h"

class GXSprite;

/// The ray, whose beam catches every fish that it touches. This base charges up for two seconds before it fires.
class WeaponSpecialRayBase : public WeaponSpecialBase {
public:
    using WeaponSpecialBase::initWeapon;
    using WeaponSpecialBase::shootTo;

    ~WeaponSpecialRayBase() override;

    bool initWeapon(engine::Point position, int energy, int energyPerShoot) override;
    void switchIn() override;
    /// Sinks, but only while a game is running.
    void switchOut();
    void shootTo(engine::Point target) override;

    /// Lets an animation of light play over the barrel.
    void addSpriteX(const std::string& animationFile, const std::string& texture);
    void loadWeaponEffect();
    GXSprite* getXRayLightSprite() const { return light_.get(); }
    void setXRayLightSprite(GXSprite* light);

protected:
    /// Puts a beam into the scene, where it stays until its animation ends.
    void addBeam(engine::Point origin, engine::Point target, engine::Point direction, ActorType seat, int action);
    void addBeamAlongBarrel();

private:
    void addRayBullet(float);

    engine::Ref<GXSprite> light_;
};
